// The Vulkan side of glload-info's report: glload-info's own Vulkan selection, loaded through the
// system's Vulkan loader, for an instance of the version it offers and for each physical device,
// each with every extension of the selection that it offers enabled.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace glload_info {

using Flags = std::vector<std::pair<std::string, int>>; // "VK_KHR_surface", flag

struct VulkanDevice {
    std::string name;
    int version = 0;     // the device's apiVersion, major * 10000 + minor
    int load_result = 0; // what vk_load_device_table returned
    Flags extensions;    // the selection's device extensions
};

struct VulkanReport {
    bool loader = false;      // vk_load found the system's Vulkan loader
    int instance_version = 0; // what vk_load returned
    int load_result = 0;      // what vk_load_instance returned; 0 where no instance could be made
    Flags features;           // "1.1", flag
    Flags extensions;         // the selection's instance extensions
    std::vector<VulkanDevice> devices;
};

VulkanReport load_vulkan();

} // namespace glload_info
