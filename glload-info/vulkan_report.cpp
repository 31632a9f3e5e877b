/*
 * Builds the Vulkan report in one pass: load the global commands, make an instance, load it, then
 * make, load and destroy one logical device for each physical device. Three tables, expanded from
 * the same selection list, pair each name with the address of a vk_has_ flag. Those flags are
 * globals shared by the loads, so each step copies them into the report right after its own load,
 * before a later one runs. Failures are not thrown but show as zero results and zero flags.
 */
#include "vulkan_report.h"

#include <glload/vulkan.h>

#include <cstring>

namespace glload_info {
namespace {

// Holds the flag's address rather than its value, since the tables are built before any load has
// set it.
struct Named {
    const char *name;
    const int *flag;
};

// The selection's versions and extensions, as glload-info/CMakeLists.txt lists them.
const Named versions[] = {
#define GLLOAD_INFO_VK_VERSION(suffix, name) {name, &vk_has_##suffix},
#define GLLOAD_INFO_VK_INSTANCE_EXTENSION(suffix)
#define GLLOAD_INFO_VK_DEVICE_EXTENSION(suffix)
#include "vulkan_selection.inc"
#undef GLLOAD_INFO_VK_VERSION
#undef GLLOAD_INFO_VK_INSTANCE_EXTENSION
#undef GLLOAD_INFO_VK_DEVICE_EXTENSION
};
// The list is included once per table with only one macro expanding to an entry, so a suffix
// KHR_surface becomes {"VK_KHR_surface", &vk_has_KHR_surface}.
const Named instance_extensions[] = {
#define GLLOAD_INFO_VK_VERSION(suffix, name)
#define GLLOAD_INFO_VK_INSTANCE_EXTENSION(suffix) {"VK_" #suffix, &vk_has_##suffix},
#define GLLOAD_INFO_VK_DEVICE_EXTENSION(suffix)
#include "vulkan_selection.inc"
#undef GLLOAD_INFO_VK_VERSION
#undef GLLOAD_INFO_VK_INSTANCE_EXTENSION
#undef GLLOAD_INFO_VK_DEVICE_EXTENSION
};
const Named device_extensions[] = {
#define GLLOAD_INFO_VK_VERSION(suffix, name)
#define GLLOAD_INFO_VK_INSTANCE_EXTENSION(suffix)
#define GLLOAD_INFO_VK_DEVICE_EXTENSION(suffix) {"VK_" #suffix, &vk_has_##suffix},
#include "vulkan_selection.inc"
#undef GLLOAD_INFO_VK_VERSION
#undef GLLOAD_INFO_VK_INSTANCE_EXTENSION
#undef GLLOAD_INFO_VK_DEVICE_EXTENSION
};

// Copies the flags as they stand at the call, so it has to follow the load whose result is wanted.
Flags read_flags(const Named *list, size_t count) {
    Flags flags;
    for (size_t i = 0; i < count; ++i)
        flags.emplace_back(list[i].name, *list[i].flag);
    return flags;
}

// Drops the patch number: 1.3.250 becomes 1 * 10000 + 3 = 10003.
int packed(uint32_t version) {
    return static_cast<int>(VK_API_VERSION_MAJOR(version) * 10000 + VK_API_VERSION_MINOR(version));
}

// The names of the list that a device offers, to be enabled.
std::vector<const char *> offered_by(VkPhysicalDevice physical) {
    uint32_t count = 0;
    std::vector<VkExtensionProperties> offered;
    if (vkEnumerateDeviceExtensionProperties(physical, nullptr, &count, nullptr) == VK_SUCCESS) {
        offered.resize(count);
        // Anything but VK_SUCCESS empties the list, VK_INCOMPLETE included, which comes back if
        // the list grew between the two calls.
        if (vkEnumerateDeviceExtensionProperties(physical, nullptr, &count, offered.data()) !=
            VK_SUCCESS)
            offered.clear();
    }
    std::vector<const char *> names;
    // The names returned are the table's own string literals, not the driver's copies, so they
    // stay valid once offered is gone.
    for (const Named &extension : device_extensions)
        for (const VkExtensionProperties &properties : offered)
            if (std::strncmp(properties.extensionName, extension.name,
                             sizeof properties.extensionName) == 0)
                names.push_back(extension.name);
    return names;
}

VulkanDevice load_device(VkPhysicalDevice physical) {
    VulkanDevice report;
    VkPhysicalDeviceProperties properties;
    vkGetPhysicalDeviceProperties(physical, &properties);
    // The length is bounded by the array, so the read cannot run past deviceName.
    report.name.assign(properties.deviceName,
                       strnlen(properties.deviceName, sizeof properties.deviceName));
    report.version = packed(properties.apiVersion);

    // Must outlive info, which points into it and is read again by vk_load_device_table after the
    // device is made.
    const std::vector<const char *> enabled = offered_by(physical);
    const float priority = 1.0f;
    VkDeviceQueueCreateInfo queue = {};
    queue.sType = VK_STRUCTURE_TYPE_DEVICE_QUEUE_CREATE_INFO;
    queue.queueFamilyIndex = 0;
    queue.queueCount = 1;
    queue.pQueuePriorities = &priority;
    VkDeviceCreateInfo info = {};
    info.sType = VK_STRUCTURE_TYPE_DEVICE_CREATE_INFO;
    info.queueCreateInfoCount = 1;
    info.pQueueCreateInfos = &queue;
    info.enabledExtensionCount = static_cast<uint32_t>(enabled.size());
    info.ppEnabledExtensionNames = enabled.data();
    VkDevice device = VK_NULL_HANDLE;
    if (vkCreateDevice(physical, &info, nullptr, &device) == VK_SUCCESS) {
        GlVkDeviceTable table;
        report.load_result = vk_load_device_table(&table, device, physical, &info);
        report.extensions = read_flags(device_extensions, std::size(device_extensions));
        // The device is destroyed through its own table, and before load_vulkan destroys the
        // instance, as Vulkan requires of child objects.
        if (table.vkDestroyDevice)
            table.vkDestroyDevice(device, nullptr);
    } else {
        // Without a device each extension is still listed, with 0, and load_result keeps its
        // initial 0.
        for (const Named &extension : device_extensions)
            report.extensions.emplace_back(extension.name, 0);
    }
    return report;
}

} // namespace

VulkanReport load_vulkan() {
    VulkanReport report;
    report.instance_version = vk_load(nullptr);
    // With no loader the report goes back with empty lists, since no later call could be made.
    report.loader = report.instance_version != 0;
    if (!report.loader)
        return report;
    // After vk_load, an instance extension's flag says whether the Vulkan loader offers it.
    std::vector<const char *> enabled;
    for (const Named &extension : instance_extensions)
        if (*extension.flag)
            enabled.push_back(extension.name);
    VkApplicationInfo application = {};
    application.sType = VK_STRUCTURE_TYPE_APPLICATION_INFO;
    application.pApplicationName = "glload-info";
    // Unpacks what vk_load returned: 10003 gives major 10003 / 10000 = 1 and minor 10003 % 10000 =
    // 3.
    application.apiVersion =
        VK_MAKE_API_VERSION(0, report.instance_version / 10000, report.instance_version % 10000, 0);
    VkInstanceCreateInfo info = {};
    info.sType = VK_STRUCTURE_TYPE_INSTANCE_CREATE_INFO;
    info.pApplicationInfo = &application;
    info.enabledExtensionCount = static_cast<uint32_t>(enabled.size());
    info.ppEnabledExtensionNames = enabled.data();
    VkInstance instance = VK_NULL_HANDLE;
    if (vkCreateInstance(&info, nullptr, &instance) != VK_SUCCESS) {
        // No driver: nothing is loaded beyond the global commands.
        report.features = read_flags(versions, std::size(versions));
        // Written as 0 rather than read from the flags, which at this point still tell what the
        // loader offers, not what an instance has enabled.
        for (const Named &extension : instance_extensions)
            report.extensions.emplace_back(extension.name, 0);
        return report;
    }
    report.load_result = vk_load_instance(instance, &info);
    report.features = read_flags(versions, std::size(versions));
    report.extensions = read_flags(instance_extensions, std::size(instance_extensions));
    uint32_t count = 0;
    std::vector<VkPhysicalDevice> physicals;
    if (vkEnumeratePhysicalDevices(instance, &count, nullptr) == VK_SUCCESS) {
        physicals.resize(count);
        if (vkEnumeratePhysicalDevices(instance, &count, physicals.data()) < 0)
            physicals.clear();
        physicals.resize(count);
    }
    for (VkPhysicalDevice physical : physicals)
        report.devices.push_back(load_device(physical));
    vkDestroyInstance(instance, nullptr);
    return report;
}

} // namespace glload_info
