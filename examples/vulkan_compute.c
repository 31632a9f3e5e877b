/*
 * A headless Vulkan program on glload's declarations: creates an instance and a device, has a
 * compute shader fill a buffer (values[i] = i * scale + offset) and reads it back. It ends with
 * status 0 only when every value read back is the one the shader was to write.
 *
 * The shader is shipped as its SPIR-V words (below, with its GLSL), so building the example
 * needs no shader compiler. glload's loader finds the system's Vulkan loader (vk_load(NULL):
 * libvulkan.so.1) and fills the slots that <glload/vulkan.h> gives the usual names: the global
 * commands, the instance's, then the device's own entry points (vk_load_device);
 * VK_ICD_FILENAMES picks the driver, e.g. Mesa's lavapipe.
 */
#include <glload/vulkan.h>

#include <stdio.h>
#include <string.h>

/*
 * #version 450
 * layout(local_size_x = 64) in;
 * layout(std430, set = 0, binding = 0) buffer Values { uint values[]; };
 * layout(push_constant) uniform Fill { uint scale; uint offset; } fill;
 * void main() {
 *     uint i = gl_GlobalInvocationID.x;
 *     values[i] = i * fill.scale + fill.offset;
 * }
 */
static const uint32_t fill_shader[] = {
    0x07230203, 0x00010000, 0x0008000b, 0x00000028, 0x00000000, 0x00020011, 0x00000001, 0x0006000b,
    0x00000001, 0x4c534c47, 0x6474732e, 0x3035342e, 0x00000000, 0x0003000e, 0x00000000, 0x00000001,
    0x0006000f, 0x00000005, 0x00000004, 0x6e69616d, 0x00000000, 0x0000000b, 0x00060010, 0x00000004,
    0x00000011, 0x00000040, 0x00000001, 0x00000001, 0x00040047, 0x0000000b, 0x0000000b, 0x0000001c,
    0x00040047, 0x00000010, 0x00000006, 0x00000004, 0x00050048, 0x00000011, 0x00000000, 0x00000023,
    0x00000000, 0x00030047, 0x00000011, 0x00000003, 0x00040047, 0x00000013, 0x00000022, 0x00000000,
    0x00040047, 0x00000013, 0x00000021, 0x00000000, 0x00050048, 0x00000018, 0x00000000, 0x00000023,
    0x00000000, 0x00050048, 0x00000018, 0x00000001, 0x00000023, 0x00000004, 0x00030047, 0x00000018,
    0x00000002, 0x00040047, 0x00000027, 0x0000000b, 0x00000019, 0x00020013, 0x00000002, 0x00030021,
    0x00000003, 0x00000002, 0x00040015, 0x00000006, 0x00000020, 0x00000000, 0x00040017, 0x00000009,
    0x00000006, 0x00000003, 0x00040020, 0x0000000a, 0x00000001, 0x00000009, 0x0004003b, 0x0000000a,
    0x0000000b, 0x00000001, 0x0004002b, 0x00000006, 0x0000000c, 0x00000000, 0x00040020, 0x0000000d,
    0x00000001, 0x00000006, 0x0003001d, 0x00000010, 0x00000006, 0x0003001e, 0x00000011, 0x00000010,
    0x00040020, 0x00000012, 0x00000002, 0x00000011, 0x0004003b, 0x00000012, 0x00000013, 0x00000002,
    0x00040015, 0x00000014, 0x00000020, 0x00000001, 0x0004002b, 0x00000014, 0x00000015, 0x00000000,
    0x0004001e, 0x00000018, 0x00000006, 0x00000006, 0x00040020, 0x00000019, 0x00000009, 0x00000018,
    0x0004003b, 0x00000019, 0x0000001a, 0x00000009, 0x00040020, 0x0000001b, 0x00000009, 0x00000006,
    0x0004002b, 0x00000014, 0x0000001f, 0x00000001, 0x00040020, 0x00000023, 0x00000002, 0x00000006,
    0x0004002b, 0x00000006, 0x00000025, 0x00000040, 0x0004002b, 0x00000006, 0x00000026, 0x00000001,
    0x0006002c, 0x00000009, 0x00000027, 0x00000025, 0x00000026, 0x00000026, 0x00050036, 0x00000002,
    0x00000004, 0x00000000, 0x00000003, 0x000200f8, 0x00000005, 0x00050041, 0x0000000d, 0x0000000e,
    0x0000000b, 0x0000000c, 0x0004003d, 0x00000006, 0x0000000f, 0x0000000e, 0x00050041, 0x0000001b,
    0x0000001c, 0x0000001a, 0x00000015, 0x0004003d, 0x00000006, 0x0000001d, 0x0000001c, 0x00050084,
    0x00000006, 0x0000001e, 0x0000000f, 0x0000001d, 0x00050041, 0x0000001b, 0x00000020, 0x0000001a,
    0x0000001f, 0x0004003d, 0x00000006, 0x00000021, 0x00000020, 0x00050080, 0x00000006, 0x00000022,
    0x0000001e, 0x00000021, 0x00060041, 0x00000023, 0x00000024, 0x00000013, 0x00000015, 0x0000000f,
    0x0003003e, 0x00000024, 0x00000022, 0x000100fd, 0x00010038,
};

/* GROUP_SIZE has to equal the shader's local_size_x, and VALUE_COUNT has to be a multiple of it,
   because the dispatch divides one by the other in whole numbers. With 4100 values, 4100 / 64
   would still give 64 groups, and the last four values would never be written. */
enum { VALUE_COUNT = 4096, GROUP_SIZE = 64 };
/* Pushed to the shader byte for byte, so the order has to be that of its Fill block: scale at
   offset 0, offset at offset 4. The check at the end computes the expected values from the same
   array. */
static const uint32_t fill_constants[2] = {3, 7}; /* scale, offset */

/* Returns 1, so that a caller can report and leave in one statement; run and main hand that on as
   the exit status. */
static int fail(const char *what, VkResult result) {
    fprintf(stderr, "vulkan_compute: %s failed (VkResult %d)\n", what, (int)result);
    return 1;
}

/* Returns from the function around it, so it fits only where an int status is returned. The call's
   own source text becomes the message. Whatever is not VK_SUCCESS counts as failure, positive
   codes such as VK_INCOMPLETE included. The do-while makes it a single statement, which is what
   lets it stand under an if without braces, as in main. */
#define CHECK(call)                                                                                \
    do {                                                                                           \
        VkResult result_ = (call);                                                                 \
        if (result_ != VK_SUCCESS)                                                                 \
            return fail(#call, result_);                                                           \
    } while (0)

/* The index of a memory type that the buffer may use and the host can read coherently. */
static int host_memory_type(VkPhysicalDeviceMemoryProperties *memory, uint32_t allowed) {
    /* Host-visible is needed to map the memory at all; coherent lets the values be read without
       vkInvalidateMappedMemoryRanges, which this program does not call. */
    const VkMemoryPropertyFlags wanted =
        VK_MEMORY_PROPERTY_HOST_VISIBLE_BIT | VK_MEMORY_PROPERTY_HOST_COHERENT_BIT;
    /* Bit i of allowed stands for memory type i. With allowed 0x6, type 0 is passed over even if
       it is host-visible, and type 1 is taken if it has both flags, else type 2. Both flags are
       compared, since a type with only one of them would also give a nonzero mask. Vulkan has at
       most 32 memory types, so the shift stays within the word. */
    for (uint32_t i = 0; i < memory->memoryTypeCount; i++)
        if ((allowed & (1u << i)) && (memory->memoryTypes[i].propertyFlags & wanted) == wanted)
            return (int)i;
    /* No index is negative, so the caller can tell this from type 0, which is a valid answer. */
    return -1;
}

/* Does the whole compute job on an instance whose commands are already loaded. Returns 0 only if
   the values read back match, else 1; the instance stays the caller's to destroy. */
static int run(VkInstance instance) {

    /* On the way in, the room for handles; on the way out, how many were written. Only the first
       device listed is used. */
    uint32_t count = 1;
    VkPhysicalDevice physical = VK_NULL_HANDLE;
    VkResult listed = vkEnumeratePhysicalDevices(instance, &count, &physical);
    /* VK_INCOMPLETE only means that there are more devices than the one asked for, so it is no
       error here, and CHECK would be too strict. Success with a count of 0 leaves physical null,
       and is reported with VkResult 0. */
    if ((listed != VK_SUCCESS && listed != VK_INCOMPLETE) || count == 0)
        return fail("vkEnumeratePhysicalDevices", listed);
    VkPhysicalDeviceProperties properties;
    vkGetPhysicalDeviceProperties(physical, &properties);
    printf("device: %s, Vulkan %u.%u.%u\n", properties.deviceName,
           VK_API_VERSION_MAJOR(properties.apiVersion), VK_API_VERSION_MINOR(properties.apiVersion),
           VK_API_VERSION_PATCH(properties.apiVersion));

    VkQueueFamilyProperties families[16];
    /* The capacity of the array going in, the number of families written coming out; families
       beyond the sixteenth are not looked at. */
    uint32_t family_count = 16;
    vkGetPhysicalDeviceQueueFamilyProperties(physical, &family_count, families);
    /* family_count is one past the last valid index and so means "none found". The loop runs only
       while family still has that value, which makes the first compute family win: with 3 families
       of which 1 and 2 can compute, family goes from 3 to 1 and the loop ends. */
    uint32_t family = family_count;
    for (uint32_t i = 0; i < family_count && family == family_count; i++)
        if (families[i].queueFlags & VK_QUEUE_COMPUTE_BIT)
            family = i;
    if (family == family_count) {
        fprintf(stderr, "vulkan_compute: the device has no compute queue\n");
        return 1;
    }

    const float priority = 1.0f;
    VkDeviceQueueCreateInfo queue_info;
    /* Zeroing first leaves pNext, flags and the other members not set below at null or 0, which
       Vulkan reads as "not used". The same goes for the other structures filled this way; without
       it they would hold stray stack contents. */
    memset(&queue_info, 0, sizeof queue_info);
    queue_info.sType = VK_STRUCTURE_TYPE_DEVICE_QUEUE_CREATE_INFO;
    queue_info.queueFamilyIndex = family;
    queue_info.queueCount = 1;
    queue_info.pQueuePriorities = &priority;
    VkDeviceCreateInfo device_info;
    memset(&device_info, 0, sizeof device_info);
    device_info.sType = VK_STRUCTURE_TYPE_DEVICE_CREATE_INFO;
    device_info.queueCreateInfoCount = 1;
    device_info.pQueueCreateInfos = &queue_info;
    VkDevice device;
    CHECK(vkCreateDevice(physical, &device_info, NULL, &device));
    /* Has to come before the first command on the device, as those below go through the slots it
       fills. It takes the same create info that the device was made with. */
    if (!vk_load_device(device, physical, &device_info)) {
        fprintf(stderr, "vulkan_compute: the device's commands could not be loaded\n");
        return 1;
    }

    /* The buffer, in memory the host reads back. */
    VkBufferCreateInfo buffer_info;
    memset(&buffer_info, 0, sizeof buffer_info);
    buffer_info.sType = VK_STRUCTURE_TYPE_BUFFER_CREATE_INFO;
    buffer_info.size = VALUE_COUNT * sizeof(uint32_t);
    buffer_info.usage = VK_BUFFER_USAGE_STORAGE_BUFFER_BIT;
    buffer_info.sharingMode = VK_SHARING_MODE_EXCLUSIVE;
    VkBuffer buffer;
    CHECK(vkCreateBuffer(device, &buffer_info, NULL, &buffer));
    /* The size may be larger than the 16384 bytes asked for, and memoryTypeBits says which memory
       types the buffer accepts; both are known only once the buffer exists. */
    VkMemoryRequirements needs;
    vkGetBufferMemoryRequirements(device, buffer, &needs);
    VkPhysicalDeviceMemoryProperties memory_properties;
    vkGetPhysicalDeviceMemoryProperties(physical, &memory_properties);
    int memory_type = host_memory_type(&memory_properties, needs.memoryTypeBits);
    if (memory_type < 0) {
        fprintf(stderr, "vulkan_compute: no host-visible memory for the buffer\n");
        return 1;
    }
    VkMemoryAllocateInfo allocate_info;
    memset(&allocate_info, 0, sizeof allocate_info);
    allocate_info.sType = VK_STRUCTURE_TYPE_MEMORY_ALLOCATE_INFO;
    allocate_info.allocationSize = needs.size;
    allocate_info.memoryTypeIndex = (uint32_t)memory_type;
    VkDeviceMemory memory;
    CHECK(vkAllocateMemory(device, &allocate_info, NULL, &memory));
    /* Binding has to come before the buffer is written into a descriptor set. Offset 0 meets
       whatever alignment the buffer requires. */
    CHECK(vkBindBufferMemory(device, buffer, memory, 0));
    uint32_t *values;
    /* Stays mapped while the shader runs, which Vulkan allows; values is valid until
       vkUnmapMemory. */
    CHECK(vkMapMemory(device, memory, 0, VK_WHOLE_SIZE, 0, (void **)&values));
    /* Makes each value 4294967295, while the largest the shader writes is 4095 * 3 + 7 = 12292. A
       dispatch that wrote nothing therefore cannot pass the check. */
    memset(values, 0xff, VALUE_COUNT * sizeof(uint32_t)); /* nothing the shader writes */

    /* The pipeline: one storage buffer, two push constants. */
    VkShaderModuleCreateInfo module_info;
    memset(&module_info, 0, sizeof module_info);
    module_info.sType = VK_STRUCTURE_TYPE_SHADER_MODULE_CREATE_INFO;
    /* In bytes, not in words; sizeof the array gives that directly. */
    module_info.codeSize = sizeof fill_shader;
    module_info.pCode = fill_shader;
    VkShaderModule module;
    CHECK(vkCreateShaderModule(device, &module_info, NULL, &module));
    VkDescriptorSetLayoutBinding binding;
    memset(&binding, 0, sizeof binding);
    /* Has to match the binding number in the shader. The set number is not given here: it is the
       layout's place in pSetLayouts below, hence set 0. */
    binding.binding = 0;
    binding.descriptorType = VK_DESCRIPTOR_TYPE_STORAGE_BUFFER;
    binding.descriptorCount = 1;
    binding.stageFlags = VK_SHADER_STAGE_COMPUTE_BIT;
    VkDescriptorSetLayoutCreateInfo set_layout_info;
    memset(&set_layout_info, 0, sizeof set_layout_info);
    set_layout_info.sType = VK_STRUCTURE_TYPE_DESCRIPTOR_SET_LAYOUT_CREATE_INFO;
    set_layout_info.bindingCount = 1;
    set_layout_info.pBindings = &binding;
    VkDescriptorSetLayout set_layout;
    CHECK(vkCreateDescriptorSetLayout(device, &set_layout_info, NULL, &set_layout));
    /* 8 bytes from offset 0, the shader's two uints. vkCmdPushConstants has to stay inside this
       range and name the same stage. */
    VkPushConstantRange push_range = {VK_SHADER_STAGE_COMPUTE_BIT, 0, sizeof fill_constants};
    VkPipelineLayoutCreateInfo layout_info;
    memset(&layout_info, 0, sizeof layout_info);
    layout_info.sType = VK_STRUCTURE_TYPE_PIPELINE_LAYOUT_CREATE_INFO;
    layout_info.setLayoutCount = 1;
    layout_info.pSetLayouts = &set_layout;
    layout_info.pushConstantRangeCount = 1;
    layout_info.pPushConstantRanges = &push_range;
    VkPipelineLayout layout;
    CHECK(vkCreatePipelineLayout(device, &layout_info, NULL, &layout));
    VkComputePipelineCreateInfo pipeline_info;
    memset(&pipeline_info, 0, sizeof pipeline_info);
    pipeline_info.sType = VK_STRUCTURE_TYPE_COMPUTE_PIPELINE_CREATE_INFO;
    pipeline_info.stage.sType = VK_STRUCTURE_TYPE_PIPELINE_SHADER_STAGE_CREATE_INFO;
    pipeline_info.stage.stage = VK_SHADER_STAGE_COMPUTE_BIT;
    pipeline_info.stage.module = module;
    pipeline_info.stage.pName = "main";
    pipeline_info.layout = layout;
    VkPipeline pipeline;
    CHECK(vkCreateComputePipelines(device, VK_NULL_HANDLE, 1, &pipeline_info, NULL, &pipeline));

    /* Room for exactly one set with one storage buffer; a second buffer or set needs larger
       numbers here and in maxSets. */
    VkDescriptorPoolSize pool_size = {VK_DESCRIPTOR_TYPE_STORAGE_BUFFER, 1};
    VkDescriptorPoolCreateInfo pool_info;
    memset(&pool_info, 0, sizeof pool_info);
    pool_info.sType = VK_STRUCTURE_TYPE_DESCRIPTOR_POOL_CREATE_INFO;
    pool_info.maxSets = 1;
    pool_info.poolSizeCount = 1;
    pool_info.pPoolSizes = &pool_size;
    VkDescriptorPool pool;
    CHECK(vkCreateDescriptorPool(device, &pool_info, NULL, &pool));
    VkDescriptorSetAllocateInfo set_info;
    memset(&set_info, 0, sizeof set_info);
    set_info.sType = VK_STRUCTURE_TYPE_DESCRIPTOR_SET_ALLOCATE_INFO;
    set_info.descriptorPool = pool;
    set_info.descriptorSetCount = 1;
    set_info.pSetLayouts = &set_layout;
    VkDescriptorSet set;
    CHECK(vkAllocateDescriptorSets(device, &set_info, &set));
    VkDescriptorBufferInfo described = {buffer, 0, VK_WHOLE_SIZE};
    VkWriteDescriptorSet write;
    memset(&write, 0, sizeof write);
    write.sType = VK_STRUCTURE_TYPE_WRITE_DESCRIPTOR_SET;
    write.dstSet = set;
    write.dstBinding = 0;
    write.descriptorCount = 1;
    write.descriptorType = VK_DESCRIPTOR_TYPE_STORAGE_BUFFER;
    write.pBufferInfo = &described;
    /* Done before the set is bound in the command buffer: changing a set after that would make the
       recorded commands invalid. */
    vkUpdateDescriptorSets(device, 1, &write, 0, NULL);

    /* Record the dispatch, make its writes visible to the host, submit and wait. */
    VkCommandPoolCreateInfo command_pool_info;
    memset(&command_pool_info, 0, sizeof command_pool_info);
    command_pool_info.sType = VK_STRUCTURE_TYPE_COMMAND_POOL_CREATE_INFO;
    /* Command buffers from this pool may only be submitted to queues of this family, so it is the
       family that the device's queue was made from. */
    command_pool_info.queueFamilyIndex = family;
    VkCommandPool command_pool;
    CHECK(vkCreateCommandPool(device, &command_pool_info, NULL, &command_pool));
    VkCommandBufferAllocateInfo command_info;
    memset(&command_info, 0, sizeof command_info);
    command_info.sType = VK_STRUCTURE_TYPE_COMMAND_BUFFER_ALLOCATE_INFO;
    command_info.commandPool = command_pool;
    command_info.level = VK_COMMAND_BUFFER_LEVEL_PRIMARY;
    command_info.commandBufferCount = 1;
    VkCommandBuffer commands;
    CHECK(vkAllocateCommandBuffers(device, &command_info, &commands));
    VkCommandBufferBeginInfo begin_info;
    memset(&begin_info, 0, sizeof begin_info);
    begin_info.sType = VK_STRUCTURE_TYPE_COMMAND_BUFFER_BEGIN_INFO;
    begin_info.flags = VK_COMMAND_BUFFER_USAGE_ONE_TIME_SUBMIT_BIT;
    CHECK(vkBeginCommandBuffer(commands, &begin_info));
    vkCmdBindPipeline(commands, VK_PIPELINE_BIND_POINT_COMPUTE, pipeline);
    vkCmdBindDescriptorSets(commands, VK_PIPELINE_BIND_POINT_COMPUTE, layout, 0, 1, &set, 0, NULL);
    vkCmdPushConstants(commands, layout, VK_SHADER_STAGE_COMPUTE_BIT, 0, sizeof fill_constants,
                       fill_constants);
    /* Counts work groups, not values: 4096 / 64 = 64 groups of 64 invocations, so
       gl_GlobalInvocationID.x runs from 0 to 4095, once for each value. */
    vkCmdDispatch(commands, VALUE_COUNT / GROUP_SIZE, 1, 1);
    VkMemoryBarrier to_host;
    memset(&to_host, 0, sizeof to_host);
    to_host.sType = VK_STRUCTURE_TYPE_MEMORY_BARRIER;
    /* Waiting for the queue shows that the shader has finished, but not that its writes have
       reached the host. This barrier does that, and coherent memory does not replace it. */
    to_host.srcAccessMask = VK_ACCESS_SHADER_WRITE_BIT;
    to_host.dstAccessMask = VK_ACCESS_HOST_READ_BIT;
    vkCmdPipelineBarrier(commands, VK_PIPELINE_STAGE_COMPUTE_SHADER_BIT, VK_PIPELINE_STAGE_HOST_BIT,
                         0, 1, &to_host, 0, NULL, 0, NULL);
    CHECK(vkEndCommandBuffer(commands));
    VkQueue queue;
    /* Index 0 is the only queue there is, as queueCount was 1. */
    vkGetDeviceQueue(device, family, 0, &queue);
    VkSubmitInfo submit;
    memset(&submit, 0, sizeof submit);
    submit.sType = VK_STRUCTURE_TYPE_SUBMIT_INFO;
    submit.commandBufferCount = 1;
    submit.pCommandBuffers = &commands;
    CHECK(vkQueueSubmit(queue, 1, &submit, VK_NULL_HANDLE));
    /* Stands in for a fence, as none is passed to the submit. Until it returns, values may not be
       read and nothing the commands use may be destroyed. */
    CHECK(vkQueueWaitIdle(queue));

    int wrong = 0;
    /* The expected value is worked out here by the shader's formula: values[0] is 7, values[1] is
       10, values[4095] is 12292. */
    for (uint32_t i = 0; i < VALUE_COUNT; i++)
        if (values[i] != i * fill_constants[0] + fill_constants[1]) {
            /* Only the first four mismatches are printed, but wrong goes on counting, so the
               summary below gives the full number. */
            if (wrong++ < 4)
                fprintf(stderr, "vulkan_compute: values[%u] is %u, not %u\n", i, values[i],
                        i * fill_constants[0] + fill_constants[1]);
        }
    if (wrong)
        printf("read back %d of %d values wrong\n", wrong, VALUE_COUNT);
    else
        printf("read back %d values, values[i] = i * %u + %u: all as the shader wrote them\n",
               VALUE_COUNT, fill_constants[0], fill_constants[1]);

    /* From here on values must not be used. Freeing the pools also frees the command buffer and
       the descriptor set, which is why neither is freed by itself; the device goes last, after the
       objects made from it. */
    vkUnmapMemory(device, memory);
    vkDestroyCommandPool(device, command_pool, NULL);
    vkDestroyDescriptorPool(device, pool, NULL);
    vkDestroyPipeline(device, pipeline, NULL);
    vkDestroyPipelineLayout(device, layout, NULL);
    vkDestroyDescriptorSetLayout(device, set_layout, NULL);
    vkDestroyShaderModule(device, module, NULL);
    vkDestroyBuffer(device, buffer, NULL);
    vkFreeMemory(device, memory, NULL);
    vkDestroyDevice(device, NULL);
    /* Reduced to 0 or 1, as the count itself would not do for an exit status: where only the low 8
       bits are kept, 256 wrong values would read as success. */
    return wrong != 0;
}

int main(void) {
    /* The order is fixed: this fills the global commands, among them vkCreateInstance; the
       instance then gives vk_load_instance its commands, and run needs those to list devices and
       make one. */
    if (!vk_load(NULL)) {
        fprintf(stderr, "vulkan_compute: no Vulkan loader (libvulkan.so.1)\n");
        return 1;
    }
    VkInstance instance = VK_NULL_HANDLE;
    /* Stays at 1.0 where the version command is missing, since a loader without it is a Vulkan 1.0
       one. */
    uint32_t version = VK_API_VERSION_1_0;
    if (vk_slot_vkEnumerateInstanceVersion) /* null before Vulkan 1.1 */
        CHECK(vkEnumerateInstanceVersion(&version));
    printf("Vulkan instance %u.%u.%u, declarations of VK_HEADER_VERSION %d\n",
           VK_API_VERSION_MAJOR(version), VK_API_VERSION_MINOR(version),
           VK_API_VERSION_PATCH(version), VK_HEADER_VERSION);

    VkApplicationInfo application;
    memset(&application, 0, sizeof application);
    application.sType = VK_STRUCTURE_TYPE_APPLICATION_INFO;
    application.pApplicationName = "vulkan_compute";
    /* The version the program is written for, not the one printed above. A Vulkan 1.0
       implementation may refuse it with VK_ERROR_INCOMPATIBLE_DRIVER, which CHECK then reports. */
    application.apiVersion = VK_API_VERSION_1_1;
    VkInstanceCreateInfo instance_info;
    memset(&instance_info, 0, sizeof instance_info);
    instance_info.sType = VK_STRUCTURE_TYPE_INSTANCE_CREATE_INFO;
    instance_info.pApplicationInfo = &application;
    CHECK(vkCreateInstance(&instance_info, NULL, &instance));
    if (!vk_load_instance(instance, &instance_info)) {
        fprintf(stderr, "vulkan_compute: the instance's commands could not be loaded\n");
        return 1;
    }
    /* Kept in a variable so that the instance can be destroyed before main returns it. */
    int status = run(instance);
    vkDestroyInstance(instance, NULL);
    return status;
}
