/*
 * A GLFW window cleared through a Vulkan swapchain, on glload's declarations: creates a surface
 * for the window, a device that can present to it and a swapchain; clears one image to a colour,
 * copies it into a buffer the host reads, presents it, then reads the window's middle pixel back
 * from the X server. It ends with status 0 only when both pixels are the colour it cleared to.
 *
 * <glload/vulkan.h> comes first: it defines VK_VERSION_1_0, for which GLFW's header declares
 * its Vulkan functions. GLFW finds the system's Vulkan loader itself, and glload's loader takes
 * its vkGetInstanceProcAddr from GLFW (vk_load), then fills the instance's commands and the
 * device's own entry points; VK_ICD_FILENAMES picks the driver.
 */
#include <glload/vulkan.h>

#define GLFW_INCLUDE_NONE
#include <GLFW/glfw3.h>
#define GLFW_EXPOSE_NATIVE_X11
#include <GLFW/glfw3native.h>
#include <X11/Xutil.h>

#include <stdio.h>
#include <string.h>

/* The size asked of GLFW for the window. Inside run it serves only as the fallback when the
   surface reports no extent of its own; otherwise the swapchain, buffer and sampled pixel follow
   the surface's extent. */
enum { WIDTH = 160, HEIGHT = 120 };
/* The three values differ, so reading red and blue the wrong way round would fail the comparison.
   As floats they are 51/255 = 0.2, 153/255 = 0.6 and 204/255 = 0.8. */
static const uint8_t clear_rgb[3] = {51, 153, 204};

/* GLFW's vkGetInstanceProcAddr, as Vulkan declares it. */
static PFN_vkVoidFunction VKAPI_PTR glfw_instance_proc_addr(VkInstance instance, const char *name) {
    /* The cast is needed because GLFW returns its own function pointer type. The instance may be
       null here, which is how commands such as vkCreateInstance are looked up before an instance
       exists. */
    return (PFN_vkVoidFunction)glfwGetInstanceProcAddress(instance, name);
}

/* Returns 1 so that a caller can print and leave in one statement; the value travels up through
   run and main to become the exit status. */
static int fail(const char *what, VkResult result) {
    fprintf(stderr, "vulkan_glfw_clear: %s failed (VkResult %d)\n", what, (int)result);
    return 1;
}

/* Returns from the enclosing function on failure, so it fits only functions returning int.
   Anything but VK_SUCCESS counts as failure, including positive codes; calls for which
   VK_INCOMPLETE is acceptable are therefore tested by hand instead. The call is evaluated once,
   and its source text becomes the message. */
#define CHECK(call)                                                                                \
    do {                                                                                           \
        VkResult result_ = (call);                                                                 \
        if (result_ != VK_SUCCESS)                                                                 \
            return fail(#call, result_);                                                           \
    } while (0)

/* Returns the index of the first memory type that the resource allows and the host can map
   coherently, or -1 if there is none. Bit i of allowed stands for type i: with allowed = 5 (binary
   101) only types 0 and 2 are considered. */
static int host_memory_type(const VkPhysicalDeviceMemoryProperties *memory, uint32_t allowed) {
    /* Host-visible lets vkMapMemory work on the allocation; host-coherent means the mapped bytes
       can be read without a call to vkInvalidateMappedMemoryRanges, and run makes none. */
    const VkMemoryPropertyFlags wanted =
        VK_MEMORY_PROPERTY_HOST_VISIBLE_BIT | VK_MEMORY_PROPERTY_HOST_COHERENT_BIT;
    /* Vulkan has at most 32 memory types, so the shift by i stays within a 32-bit integer. */
    for (uint32_t i = 0; i < memory->memoryTypeCount; i++)
        if ((allowed & (1u << i)) && (memory->memoryTypes[i].propertyFlags & wanted) == wanted)
            return (int)i;
    return -1;
}

/* A pixel of the image's format as red, green, blue; 0 for a format this example does not read. */
static int pixel_rgb(VkFormat format, const uint8_t *pixel, uint8_t rgb[3]) {
    switch (format) {
    case VK_FORMAT_B8G8R8A8_UNORM:
    case VK_FORMAT_B8G8R8A8_SRGB:
        /* These formats store blue in the lowest byte: the clear colour 51,153,204 lies in memory
           as 204,153,51 followed by alpha, and comes out in red, green, blue order. */
        rgb[0] = pixel[2], rgb[1] = pixel[1], rgb[2] = pixel[0];
        return 1;
    case VK_FORMAT_R8G8B8A8_UNORM:
    case VK_FORMAT_R8G8B8A8_SRGB:
        rgb[0] = pixel[0], rgb[1] = pixel[1], rgb[2] = pixel[2];
        return 1;
    default:
        /* rgb is left untouched here, so a caller must check the result or already know that the
           format is one of the cases above. */
        return 0;
    }
}

/* Compares colours with a tolerance of one step per channel, which absorbs rounding between float
   and 8-bit values: 51 matches 50 to 52, but not 53. The sums are computed as int, so 255 + 1 is
   256 and does not wrap to 0. */
static int near(const uint8_t a[3], const uint8_t b[3]) {
    for (int i = 0; i < 3; i++)
        if (a[i] > b[i] + 1 || b[i] > a[i] + 1)
            return 0;
    return 1;
}

/* Builds a barrier for the first mip level and first array layer of a colour image. It takes
   effect only once recorded with vkCmdPipelineBarrier, whose stage masks must suit the access
   masks given here. */
static VkImageMemoryBarrier layout_change(VkImage image, VkImageLayout from, VkImageLayout to,
                                          VkAccessFlags src, VkAccessFlags dst) {
    VkImageMemoryBarrier barrier;
    /* Zeroing leaves pNext null and the base level and layer at 0. The other Vulkan structures in
       this program are cleared for the same reason: fields not set by hand must hold valid values,
       not stack contents. */
    memset(&barrier, 0, sizeof barrier);
    barrier.sType = VK_STRUCTURE_TYPE_IMAGE_MEMORY_BARRIER;
    barrier.srcAccessMask = src;
    barrier.dstAccessMask = dst;
    barrier.oldLayout = from;
    barrier.newLayout = to;
    /* Zero would name a real queue family, so the fields are set explicitly to say that ownership
       does not change. */
    barrier.srcQueueFamilyIndex = VK_QUEUE_FAMILY_IGNORED;
    barrier.dstQueueFamilyIndex = VK_QUEUE_FAMILY_IGNORED;
    barrier.image = image;
    barrier.subresourceRange.aspectMask = VK_IMAGE_ASPECT_COLOR_BIT;
    barrier.subresourceRange.levelCount = 1;
    barrier.subresourceRange.layerCount = 1;
    return barrier;
}

/* Needs an instance created with GLFW's surface extensions and its commands loaded, and a window
   made without a client API. The surface and everything made from the device belong to this
   function, while the caller keeps the instance and window. Returns 0 when both sampled pixels
   match, 1 otherwise. */
static int run(VkInstance instance, GLFWwindow *window) {

    VkSurfaceKHR surface;
    CHECK(glfwCreateWindowSurface(instance, window, NULL, &surface));

    VkPhysicalDevice physicals[8];
    uint32_t physical_count = 8;
    /* VK_INCOMPLETE means that more than eight devices exist; the first eight are then filled in
       and are enough to search. */
    VkResult listed = vkEnumeratePhysicalDevices(instance, &physical_count, physicals);
    if (listed != VK_SUCCESS && listed != VK_INCOMPLETE)
        return fail("vkEnumeratePhysicalDevices", listed);
    /* The null handle also serves as the "not found yet" flag: both loops stop as soon as it is
       set, so the first suitable device and family win. */
    VkPhysicalDevice physical = VK_NULL_HANDLE;
    uint32_t family = 0;
    for (uint32_t p = 0; p < physical_count && physical == VK_NULL_HANDLE; p++) {
        VkQueueFamilyProperties families[16];
        uint32_t family_count = 16;
        vkGetPhysicalDeviceQueueFamilyProperties(physicals[p], &family_count, families);
        for (uint32_t f = 0; f < family_count && physical == VK_NULL_HANDLE; f++) {
            VkBool32 presents = VK_FALSE;
            CHECK(vkGetPhysicalDeviceSurfaceSupportKHR(physicals[p], f, surface, &presents));
            /* One family must do both jobs, since a single queue records the clear and presents.
               Colour clears are not allowed on a transfer-only queue, and a graphics queue also
               accepts the copy. */
            if (presents && (families[f].queueFlags & VK_QUEUE_GRAPHICS_BIT))
                physical = physicals[p], family = f;
        }
    }
    if (physical == VK_NULL_HANDLE) {
        fprintf(stderr, "vulkan_glfw_clear: no device presents to the window\n");
        return 1;
    }
    VkPhysicalDeviceProperties properties;
    vkGetPhysicalDeviceProperties(physical, &properties);
    printf("device: %s, queue family %u presents to the window\n", properties.deviceName, family);

    /* The create info holds pointers to this value and to the structures and extension array
       below, so they must stay alive until vkCreateDevice and vk_load_device have read them. */
    const float priority = 1.0f;
    VkDeviceQueueCreateInfo queue_info;
    memset(&queue_info, 0, sizeof queue_info);
    queue_info.sType = VK_STRUCTURE_TYPE_DEVICE_QUEUE_CREATE_INFO;
    queue_info.queueFamilyIndex = family;
    queue_info.queueCount = 1;
    queue_info.pQueuePriorities = &priority;
    const char *device_extensions[] = {VK_KHR_SWAPCHAIN_EXTENSION_NAME};
    VkDeviceCreateInfo device_info;
    memset(&device_info, 0, sizeof device_info);
    device_info.sType = VK_STRUCTURE_TYPE_DEVICE_CREATE_INFO;
    device_info.queueCreateInfoCount = 1;
    device_info.pQueueCreateInfos = &queue_info;
    device_info.enabledExtensionCount = 1;
    device_info.ppEnabledExtensionNames = device_extensions;
    VkDevice device;
    CHECK(vkCreateDevice(physical, &device_info, NULL, &device));
    /* Must come before the first device-level call below. The second test confirms that the
       swapchain commands are there before they are used. */
    if (!vk_load_device(device, physical, &device_info) || !vk_has_KHR_swapchain) {
        fprintf(stderr, "vulkan_glfw_clear: the device's commands could not be loaded\n");
        return 1;
    }

    /* A swapchain of images that can be cleared and copied from, in an 8-bit format. */
    VkSurfaceCapabilitiesKHR capabilities;
    CHECK(vkGetPhysicalDeviceSurfaceCapabilitiesKHR(physical, surface, &capabilities));
    /* Transfer destination is what vkCmdClearColorImage needs, transfer source is what the copy
       into the buffer needs. Surfaces guarantee only colour attachment usage, hence the check. */
    const VkImageUsageFlags usage =
        VK_IMAGE_USAGE_TRANSFER_DST_BIT | VK_IMAGE_USAGE_TRANSFER_SRC_BIT;
    if ((capabilities.supportedUsageFlags & usage) != usage) {
        fprintf(stderr, "vulkan_glfw_clear: the surface's images cannot be cleared and copied\n");
        return 1;
    }
    VkSurfaceFormatKHR formats[32];
    uint32_t format_count = 32;
    VkResult got = vkGetPhysicalDeviceSurfaceFormatsKHR(physical, surface, &format_count, formats);
    if (got != VK_SUCCESS && got != VK_INCOMPLETE)
        return fail("vkGetPhysicalDeviceSurfaceFormatsKHR", got);
    VkSurfaceFormatKHR format = {VK_FORMAT_UNDEFINED, VK_COLOR_SPACE_SRGB_NONLINEAR_KHR};
    /* pixel_rgb is called here just for its return value, to learn whether it can read a format;
       the probe pixel and the result carry no meaning. */
    uint8_t probe[4] = {0, 0, 0, 0}, ignored[3];
    /* Takes the first readable format in the surface's order, leaving out the sRGB ones. Clearing
       those would encode the value: 0.2 would be stored as about 124 rather than 51, and the
       comparison with clear_rgb would fail. */
    for (uint32_t i = 0; i < format_count && format.format == VK_FORMAT_UNDEFINED; i++)
        if (pixel_rgb(formats[i].format, probe, ignored) &&
            formats[i].format != VK_FORMAT_B8G8R8A8_SRGB &&
            formats[i].format != VK_FORMAT_R8G8B8A8_SRGB)
            format = formats[i];
    if (format.format == VK_FORMAT_UNDEFINED) {
        fprintf(stderr, "vulkan_glfw_clear: the surface offers no 8-bit UNORM format\n");
        return 1;
    }
    VkExtent2D extent = capabilities.currentExtent;
    /* A width of UINT32_MAX means the surface takes its size from the swapchain, so the size asked
       for the window is used. */
    if (extent.width == UINT32_MAX)
        extent.width = WIDTH, extent.height = HEIGHT;
    VkSwapchainCreateInfoKHR swapchain_info;
    memset(&swapchain_info, 0, sizeof swapchain_info);
    swapchain_info.sType = VK_STRUCTURE_TYPE_SWAPCHAIN_CREATE_INFO_KHR;
    swapchain_info.surface = surface;
    swapchain_info.minImageCount = capabilities.minImageCount;
    swapchain_info.imageFormat = format.format;
    swapchain_info.imageColorSpace = format.colorSpace;
    swapchain_info.imageExtent = extent;
    swapchain_info.imageArrayLayers = 1;
    swapchain_info.imageUsage = usage;
    swapchain_info.imageSharingMode = VK_SHARING_MODE_EXCLUSIVE;
    swapchain_info.preTransform = capabilities.currentTransform;
    swapchain_info.compositeAlpha = VK_COMPOSITE_ALPHA_OPAQUE_BIT_KHR;
    swapchain_info.presentMode = VK_PRESENT_MODE_FIFO_KHR; /* the one every surface offers */
    swapchain_info.clipped = VK_TRUE;
    VkSwapchainKHR swapchain;
    CHECK(vkCreateSwapchainKHR(device, &swapchain_info, NULL, &swapchain));
    /* The images belong to the swapchain and go away with it, so they are not destroyed one by
       one. */
    VkImage images[8];
    uint32_t image_count = 8;
    got = vkGetSwapchainImagesKHR(device, swapchain, &image_count, images);
    if (got != VK_SUCCESS && got != VK_INCOMPLETE)
        return fail("vkGetSwapchainImagesKHR", got);
    printf("swapchain: %u images of %ux%u, format %d\n", image_count, extent.width, extent.height,
           (int)format.format);

    /* The buffer the cleared image is copied into. */
    VkBufferCreateInfo buffer_info;
    memset(&buffer_info, 0, sizeof buffer_info);
    buffer_info.sType = VK_STRUCTURE_TYPE_BUFFER_CREATE_INFO;
    /* Four bytes per pixel, matching the formats accepted above: 160 x 120 x 4 = 76800 bytes. The
       cast comes first so that the product is computed in 64 bits. */
    buffer_info.size = (VkDeviceSize)extent.width * extent.height * 4;
    buffer_info.usage = VK_BUFFER_USAGE_TRANSFER_DST_BIT;
    buffer_info.sharingMode = VK_SHARING_MODE_EXCLUSIVE;
    VkBuffer buffer;
    CHECK(vkCreateBuffer(device, &buffer_info, NULL, &buffer));
    VkMemoryRequirements needs;
    vkGetBufferMemoryRequirements(device, buffer, &needs);
    VkPhysicalDeviceMemoryProperties memory_properties;
    vkGetPhysicalDeviceMemoryProperties(physical, &memory_properties);
    int memory_type = host_memory_type(&memory_properties, needs.memoryTypeBits);
    if (memory_type < 0) {
        fprintf(stderr, "vulkan_glfw_clear: no host-visible memory for the buffer\n");
        return 1;
    }
    VkMemoryAllocateInfo allocate_info;
    memset(&allocate_info, 0, sizeof allocate_info);
    allocate_info.sType = VK_STRUCTURE_TYPE_MEMORY_ALLOCATE_INFO;
    /* The driver's size, not buffer_info.size, is allocated, because it may be larger for
       alignment or padding. */
    allocate_info.allocationSize = needs.size;
    allocate_info.memoryTypeIndex = (uint32_t)memory_type;
    VkDeviceMemory memory;
    CHECK(vkAllocateMemory(device, &allocate_info, NULL, &memory));
    CHECK(vkBindBufferMemory(device, buffer, memory, 0));
    uint8_t *pixels;
    /* The mapping stays in place until vkFreeMemory, which also ends it, so no unmap call is
       needed. */
    CHECK(vkMapMemory(device, memory, 0, VK_WHOLE_SIZE, 0, (void **)&pixels));

    VkSemaphoreCreateInfo semaphore_info;
    memset(&semaphore_info, 0, sizeof semaphore_info);
    semaphore_info.sType = VK_STRUCTURE_TYPE_SEMAPHORE_CREATE_INFO;
    VkSemaphore acquired, rendered;
    CHECK(vkCreateSemaphore(device, &semaphore_info, NULL, &acquired));
    CHECK(vkCreateSemaphore(device, &semaphore_info, NULL, &rendered));
    uint32_t index;
    /* Waits without a time limit for an image index. The image may still be in use when the call
       returns; the acquired semaphore tells the queue when it is free. */
    CHECK(vkAcquireNextImageKHR(device, swapchain, UINT64_MAX, acquired, VK_NULL_HANDLE, &index));
    VkImage image = images[index];

    /* Clear, copy out, and hand the image to the presentation engine. */
    VkCommandPoolCreateInfo pool_info;
    memset(&pool_info, 0, sizeof pool_info);
    pool_info.sType = VK_STRUCTURE_TYPE_COMMAND_POOL_CREATE_INFO;
    pool_info.queueFamilyIndex = family;
    VkCommandPool pool;
    CHECK(vkCreateCommandPool(device, &pool_info, NULL, &pool));
    VkCommandBufferAllocateInfo command_info;
    memset(&command_info, 0, sizeof command_info);
    command_info.sType = VK_STRUCTURE_TYPE_COMMAND_BUFFER_ALLOCATE_INFO;
    command_info.commandPool = pool;
    command_info.level = VK_COMMAND_BUFFER_LEVEL_PRIMARY;
    command_info.commandBufferCount = 1;
    VkCommandBuffer commands;
    CHECK(vkAllocateCommandBuffers(device, &command_info, &commands));
    VkCommandBufferBeginInfo begin_info;
    memset(&begin_info, 0, sizeof begin_info);
    begin_info.sType = VK_STRUCTURE_TYPE_COMMAND_BUFFER_BEGIN_INFO;
    begin_info.flags = VK_COMMAND_BUFFER_USAGE_ONE_TIME_SUBMIT_BIT;
    CHECK(vkBeginCommandBuffer(commands, &begin_info));
    /* Starting from UNDEFINED lets the driver discard the old contents, which is fine because the
       clear overwrites the whole image. There are no earlier writes to keep, so the source access
       is 0. */
    VkImageMemoryBarrier barrier =
        layout_change(image, VK_IMAGE_LAYOUT_UNDEFINED, VK_IMAGE_LAYOUT_TRANSFER_DST_OPTIMAL, 0,
                      VK_ACCESS_TRANSFER_WRITE_BIT);
    vkCmdPipelineBarrier(commands, VK_PIPELINE_STAGE_TOP_OF_PIPE_BIT,
                         VK_PIPELINE_STAGE_TRANSFER_BIT, 0, 0, NULL, 0, NULL, 1, &barrier);
    VkClearColorValue colour;
    for (int i = 0; i < 3; i++)
        colour.float32[i] = clear_rgb[i] / 255.0f;
    colour.float32[3] = 1.0f;
    /* The range is borrowed from the barrier, so the clear covers exactly the level and layer that
       were just moved to the destination layout. */
    vkCmdClearColorImage(commands, image, VK_IMAGE_LAYOUT_TRANSFER_DST_OPTIMAL, &colour, 1,
                         &barrier.subresourceRange);
    /* Makes the clear's writes available to the copy; without it the copy could read the image
       before the clear has finished. */
    barrier = layout_change(image, VK_IMAGE_LAYOUT_TRANSFER_DST_OPTIMAL,
                            VK_IMAGE_LAYOUT_TRANSFER_SRC_OPTIMAL, VK_ACCESS_TRANSFER_WRITE_BIT,
                            VK_ACCESS_TRANSFER_READ_BIT);
    vkCmdPipelineBarrier(commands, VK_PIPELINE_STAGE_TRANSFER_BIT, VK_PIPELINE_STAGE_TRANSFER_BIT,
                         0, 0, NULL, 0, NULL, 1, &barrier);
    VkBufferImageCopy region;
    /* Zero bufferRowLength and bufferImageHeight mean tightly packed rows, and the middle offset
       computed later relies on that. */
    memset(&region, 0, sizeof region);
    region.imageSubresource.aspectMask = VK_IMAGE_ASPECT_COLOR_BIT;
    region.imageSubresource.layerCount = 1;
    region.imageExtent.width = extent.width;
    region.imageExtent.height = extent.height;
    region.imageExtent.depth = 1;
    vkCmdCopyImageToBuffer(commands, image, VK_IMAGE_LAYOUT_TRANSFER_SRC_OPTIMAL, buffer, 1,
                           &region);
    /* An image must be in PRESENT_SRC layout when it is handed to vkQueuePresentKHR. */
    barrier = layout_change(image, VK_IMAGE_LAYOUT_TRANSFER_SRC_OPTIMAL,
                            VK_IMAGE_LAYOUT_PRESENT_SRC_KHR, VK_ACCESS_TRANSFER_READ_BIT, 0);
    vkCmdPipelineBarrier(commands, VK_PIPELINE_STAGE_TRANSFER_BIT,
                         VK_PIPELINE_STAGE_BOTTOM_OF_PIPE_BIT | VK_PIPELINE_STAGE_HOST_BIT, 0, 0,
                         NULL, 0, NULL, 1, &barrier);
    CHECK(vkEndCommandBuffer(commands));
    VkQueue queue;
    vkGetDeviceQueue(device, family, 0, &queue);
    const VkPipelineStageFlags wait_stage = VK_PIPELINE_STAGE_TRANSFER_BIT;
    /* The semaphores chain the steps: the submission waits on acquired and signals rendered, and
       the presentation waits on rendered, so the image is shown only after the commands have run. */
    VkSubmitInfo submit;
    memset(&submit, 0, sizeof submit);
    submit.sType = VK_STRUCTURE_TYPE_SUBMIT_INFO;
    submit.waitSemaphoreCount = 1;
    submit.pWaitSemaphores = &acquired;
    submit.pWaitDstStageMask = &wait_stage;
    submit.commandBufferCount = 1;
    submit.pCommandBuffers = &commands;
    submit.signalSemaphoreCount = 1;
    submit.pSignalSemaphores = &rendered;
    CHECK(vkQueueSubmit(queue, 1, &submit, VK_NULL_HANDLE));
    VkPresentInfoKHR present;
    memset(&present, 0, sizeof present);
    present.sType = VK_STRUCTURE_TYPE_PRESENT_INFO_KHR;
    present.waitSemaphoreCount = 1;
    present.pWaitSemaphores = &rendered;
    present.swapchainCount = 1;
    present.pSwapchains = &swapchain;
    present.pImageIndices = &index;
    CHECK(vkQueuePresentKHR(queue, &present));
    /* Stands in for a fence, as the submission has none. The mapped pixels may be read only after
       this, and the destruction at the end relies on the queue being idle. */
    CHECK(vkQueueWaitIdle(queue));

    uint8_t copied[3] = {0, 0, 0};
    /* Byte offset of the centre pixel. Height is halved before multiplying, so the offset falls on
       a whole row: for 160 x 120 it is (60 * 160 + 80) * 4 = 38720. */
    size_t middle = ((size_t)extent.height / 2 * extent.width + extent.width / 2) * 4;
    /* The result can be ignored because the format was chosen by the same function. */
    pixel_rgb(format.format, pixels + middle, copied);
    printf("cleared to %u,%u,%u; the image copied back holds %u,%u,%u\n", clear_rgb[0],
           clear_rgb[1], clear_rgb[2], copied[0], copied[1], copied[2]);

    /* What the X server shows in the window, once the presentation has reached it. */
    Display *display = glfwGetX11Display();
    Window x_window = glfwGetX11Window(window);
    uint8_t shown[3] = {0, 0, 0};
    /* The presented image may reach the window some time after the queue is idle, so the pixel is
       polled: 50 tries with waits of up to 0.02 seconds, about one second of waiting in all. The
       last value read is kept for the final comparison. */
    for (int attempt = 0; attempt < 50; attempt++) {
        /* Flushes requests and waits for the server to handle them. False keeps queued events,
           which GLFW still has to process. */
        XSync(display, False);
        XImage *picture = XGetImage(display, x_window, (int)extent.width / 2,
                                    (int)extent.height / 2, 1, 1, AllPlanes, ZPixmap);
        /* Without a picture, shown keeps its earlier value and the loop goes on. */
        if (picture) {
            /* The shifts fit a visual with masks 0xff0000, 0xff00 and 0xff: a value of 0x3399cc
               gives 0x33 = 51, 0x99 = 153 and 0xcc = 204. */
            unsigned long value = XGetPixel(picture, 0, 0);
            shown[0] = (uint8_t)((value & picture->red_mask) >> 16);
            shown[1] = (uint8_t)((value & picture->green_mask) >> 8);
            shown[2] = (uint8_t)(value & picture->blue_mask);
            XDestroyImage(picture);
        }
        if (near(shown, clear_rgb))
            break;
        /* Handles window events while waiting and returns early if one arrives, so a try can take
           less than the full time. */
        glfwWaitEventsTimeout(0.02);
    }
    printf("the window shows %u,%u,%u\n", shown[0], shown[1], shown[2]);

    /* Children go before their parents: the device's objects before the device, and the swapchain
       before its surface. The surface must also go before the instance, which main destroys after
       this function returns. */
    vkDestroyCommandPool(device, pool, NULL);
    vkDestroySemaphore(device, acquired, NULL);
    vkDestroySemaphore(device, rendered, NULL);
    vkDestroyBuffer(device, buffer, NULL);
    vkFreeMemory(device, memory, NULL);
    vkDestroySwapchainKHR(device, swapchain, NULL);
    vkDestroyDevice(device, NULL);
    vkDestroySurfaceKHR(instance, surface, NULL);
    /* The negation turns "both match" into 0, the success status that main passes on. */
    return !(near(copied, clear_rgb) && near(shown, clear_rgb));
}

int main(void) {
    if (!glfwInit()) {
        fprintf(stderr, "vulkan_glfw_clear: GLFW cannot start (no display?)\n");
        return 1;
    }
    if (!glfwVulkanSupported()) {
        fprintf(stderr, "vulkan_glfw_clear: GLFW finds no Vulkan loader or no surface extension\n");
        glfwTerminate();
        return 1;
    }
    uint32_t extension_count;
    /* GLFW owns this array and its strings, so they are not freed here; they stay valid until
       glfwTerminate, long enough for the instance creation below. */
    const char **extensions = glfwGetRequiredInstanceExtensions(&extension_count);
    printf("instance extensions for GLFW's surfaces:");
    for (uint32_t i = 0; i < extension_count; i++)
        printf(" %s", extensions[i]);
    printf("\n");

    /* Without this hint GLFW would attach an OpenGL context to the window, and
       glfwCreateWindowSurface would then refuse it. */
    glfwWindowHint(GLFW_CLIENT_API, GLFW_NO_API);
    /* A fixed size keeps the swapchain's extent in step with the window; run creates the swapchain
       once and has no path for rebuilding it. */
    glfwWindowHint(GLFW_RESIZABLE, GLFW_FALSE);
    GLFWwindow *window = glfwCreateWindow(WIDTH, HEIGHT, "vulkan_glfw_clear", NULL, NULL);
    if (!window) {
        fprintf(stderr, "vulkan_glfw_clear: no window\n");
        glfwTerminate();
        return 1;
    }

    VkInstance instance = VK_NULL_HANDLE;
    /* Has to precede vkCreateInstance, since that command is itself obtained through the loader. */
    if (!vk_load(glfw_instance_proc_addr)) {
        fprintf(stderr, "vulkan_glfw_clear: GLFW gives no vkGetInstanceProcAddr\n");
        return 1;
    }
    VkApplicationInfo application;
    memset(&application, 0, sizeof application);
    application.sType = VK_STRUCTURE_TYPE_APPLICATION_INFO;
    application.pApplicationName = "vulkan_glfw_clear";
    /* The core commands used here all belong to Vulkan 1.0; surfaces and swapchains come from
       extensions. */
    application.apiVersion = VK_API_VERSION_1_0;
    VkInstanceCreateInfo instance_info;
    memset(&instance_info, 0, sizeof instance_info);
    instance_info.sType = VK_STRUCTURE_TYPE_INSTANCE_CREATE_INFO;
    instance_info.pApplicationInfo = &application;
    instance_info.enabledExtensionCount = extension_count;
    instance_info.ppEnabledExtensionNames = extensions;
    CHECK(vkCreateInstance(&instance_info, NULL, &instance));
    /* Instance-level commands, including the surface queries in run, are usable only after this.
       The same create info is passed so that the loader sees which extensions were enabled. */
    if (!vk_load_instance(instance, &instance_info) || !vk_has_KHR_surface) {
        fprintf(stderr, "vulkan_glfw_clear: the instance's commands could not be loaded\n");
        return 1;
    }
    int status = run(instance, window);
    /* The surface is already gone when run reaches its end, so the instance can go, then the
       window it was made for, and GLFW last. */
    vkDestroyInstance(instance, NULL);
    glfwDestroyWindow(window);
    glfwTerminate();
    return status;
}
