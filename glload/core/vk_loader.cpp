// The Vulkan loader core: the versions and extensions a load is for, the queries of each level,
// and the order of the loads. It is the same for every Vulkan selection; the groups (each split
// by the level its commands are found at), their flags and their loaders come from the generated
// slot table (glload::vk).

#include <glload/vk_loader.h>
#include "gl_selection.h"

#include <cstddef>
#include <cstdlib>
#include <cstring>

#ifdef _WIN32
#include <windows.h>
#else
#include <dlfcn.h>
#endif

namespace {

namespace vk = glload::vk;
constexpr glload::SlotTable table = {vk::selection, vk::group_flag, vk::load_group,
                                     vk::find_extension};
constexpr glload::KindTable kinds = {vk::group_kind, vk::load_group};

// A group's kind, as the generator (vk_loader.py) writes it: its level in the low bits, and a
// bit for the parts of a device extension.
constexpr int global_level = 0;
constexpr int instance_level = 1;
constexpr int device_level = 2;
constexpr int level_bits = 3;
constexpr int device_extension = 4;
constexpr uint32_t version_1_0 = VK_MAKE_API_VERSION(0, 1, 0, 0);

// The one command the core calls beyond Vulkan 1.0's, which every selection has, declared here so
// that a 1.0 selection's core builds too.
using EnumerateInstanceVersion = VkResult(VKAPI_PTR *)(uint32_t *version);

// What the loads after vk_load need of the earlier ones.
PFN_vkGetInstanceProcAddr get_instance_proc_addr;
uint32_t offered_version;
VkInstance loaded_instance;
uint32_t instance_version;
PFN_vkGetDeviceProcAddr get_device_proc_addr;

// Entry points stored as bytes: each query's answer is a pointer to a function of another type.
template <typename To, typename From>
To cast_function(From from) {
    To to;
    static_assert(sizeof to == sizeof from, "function pointers of one size");
    std::memcpy(&to, &from, sizeof to);
    return to;
}

template <typename Function>
Function instance_command(VkInstance instance, const char *name) {
    return cast_function<Function>(get_instance_proc_addr(instance, name));
}

struct InstanceQuery {
    VkInstance instance;
};
GlProc GLLOAD_CALL query_instance(const char *name, void *user) {
    return cast_function<GlProc>(
        get_instance_proc_addr(static_cast<const InstanceQuery *>(user)->instance, name));
}

struct DeviceQuery {
    VkDevice device;
};
GlProc GLLOAD_CALL query_device(const char *name, void *user) {
    return cast_function<GlProc>(
        get_device_proc_addr(static_cast<const DeviceQuery *>(user)->device, name));
}

// The system's loader, opened once and kept: its entry points are the slots' from then on.
PFN_vkGetInstanceProcAddr system_loader() {
#ifdef _WIN32
    static HMODULE library = LoadLibraryA("vulkan-1.dll");
    return library ? cast_function<PFN_vkGetInstanceProcAddr>(
                         GetProcAddress(library, "vkGetInstanceProcAddr"))
                   : nullptr;
#else
    static void *library = dlopen("libvulkan.so.1", RTLD_NOW | RTLD_LOCAL);
    return library
               ? cast_function<PFN_vkGetInstanceProcAddr>(dlsym(library, "vkGetInstanceProcAddr"))
               : nullptr;
#endif
}

// A version's major and minor, the patch and variant aside.
bool before(uint32_t a, uint32_t b) {
    return (a & ~0xFFFu & ~(7u << 29)) < (b & ~0xFFFu & ~(7u << 29));
}

int set_version(uint32_t version) {
    const int major = static_cast<int>(VK_API_VERSION_MAJOR(version));
    const int minor = static_cast<int>(VK_API_VERSION_MINOR(version));
    glload::set_version_flags(table, major, minor);
    return glload::pack_version(major, minor);
}

void mark_names(uint32_t count, const char *const *names) {
    for (uint32_t i = 0; names && i < count; ++i)
        if (names[i])
            glload::mark_extension(table, names[i], std::strlen(names[i]));
}

// A name in an array of VK_MAX_EXTENSION_NAME_SIZE bytes, which a driver should end with a zero.
template <size_t size>
size_t name_length(const char (&name)[size]) {
    const void *end = std::memchr(name, 0, size);
    return end ? static_cast<size_t>(static_cast<const char *>(end) - name) : size;
}

// The instance extensions offered, from vkEnumerateInstanceExtensionProperties; none where the
// list cannot be read whole.
void mark_offered_extensions() {
    const auto enumerate = instance_command<PFN_vkEnumerateInstanceExtensionProperties>(
        nullptr, "vkEnumerateInstanceExtensionProperties");
    uint32_t count = 0;
    if (!enumerate || enumerate(nullptr, &count, nullptr) != VK_SUCCESS || count == 0)
        return;
    auto *properties =
        static_cast<VkExtensionProperties *>(std::malloc(count * sizeof(VkExtensionProperties)));
    if (properties && enumerate(nullptr, &count, properties) == VK_SUCCESS)
        for (uint32_t i = 0; i < count; ++i)
            glload::mark_extension(
                table, properties[i].extensionName,
                strnlen(properties[i].extensionName, sizeof properties[i].extensionName));
    std::free(properties);
}

// The device's version and extensions as flags; its version packed, or 0 where it cannot load.
int set_device_flags(VkDevice device, VkPhysicalDevice physical_device,
                     const VkDeviceCreateInfo *info) {
    if (!loaded_instance || !get_device_proc_addr || !device)
        return 0;
    uint32_t version = instance_version;
    const auto properties = instance_command<PFN_vkGetPhysicalDeviceProperties>(
        loaded_instance, "vkGetPhysicalDeviceProperties");
    if (physical_device && properties) {
        // Storage rather than an object, whatever the registry makes of the other members.
        alignas(VkPhysicalDeviceProperties) unsigned char own[sizeof(VkPhysicalDeviceProperties)];
        properties(physical_device, reinterpret_cast<VkPhysicalDeviceProperties *>(own));
        uint32_t physical_version;
        std::memcpy(&physical_version, own + offsetof(VkPhysicalDeviceProperties, apiVersion),
                    sizeof physical_version);
        if (before(physical_version, version))
            version = physical_version;
    }
    const int packed = set_version(version);
    glload::clear_extension_flags_of_kind(table, kinds, device_extension, device_extension);
    if (info)
        mark_names(info->enabledExtensionCount, info->ppEnabledExtensionNames);
    return packed;
}

} // namespace

extern "C" {

int GLLOAD_CALL vk_load(PFN_vkGetInstanceProcAddr entry) {
    get_instance_proc_addr = entry ? entry : system_loader();
    loaded_instance = nullptr;
    get_device_proc_addr = nullptr;
    if (!get_instance_proc_addr) {
        glload::clear_flags(table);
        return 0;
    }
    // A Vulkan 1.0 loader has no vkEnumerateInstanceVersion.
    offered_version = version_1_0;
    const auto enumerate_version =
        instance_command<EnumerateInstanceVersion>(nullptr, "vkEnumerateInstanceVersion");
    if (enumerate_version && enumerate_version(&offered_version) != VK_SUCCESS)
        offered_version = version_1_0;
    const int packed = set_version(offered_version);
    glload::clear_extension_flags(table);
    mark_offered_extensions();
    InstanceQuery global = {nullptr};
    glload::load_groups_of_kind(table, kinds, level_bits, global_level, query_instance, &global,
                                nullptr);
    // Every selection has Vulkan 1.0, and so this slot; a loader before 1.2 does not give it
    // for a null instance.
    vk_slot_vkGetInstanceProcAddr = get_instance_proc_addr;
    return packed;
}

int GLLOAD_CALL vk_load_instance(VkInstance instance, const VkInstanceCreateInfo *info) {
    if (!get_instance_proc_addr || !instance)
        return 0;
    const uint32_t asked = info && info->pApplicationInfo && info->pApplicationInfo->apiVersion
                               ? info->pApplicationInfo->apiVersion
                               : version_1_0;
    instance_version = before(asked, offered_version) ? asked : offered_version;
    loaded_instance = instance;
    get_device_proc_addr =
        instance_command<PFN_vkGetDeviceProcAddr>(instance, "vkGetDeviceProcAddr");
    const int packed = set_version(instance_version);
    glload::clear_extension_flags(table);
    if (info)
        mark_names(info->enabledExtensionCount, info->ppEnabledExtensionNames);
    InstanceQuery query = {instance};
    glload::load_groups_of_kind(table, kinds, level_bits, instance_level, query_instance, &query,
                                nullptr);
    glload::load_groups_of_kind(table, kinds, level_bits, device_level, query_instance, &query,
                                nullptr);
    return packed;
}

int GLLOAD_CALL vk_load_device(VkDevice device, VkPhysicalDevice physical_device,
                               const VkDeviceCreateInfo *info) {
    const int packed = set_device_flags(device, physical_device, info);
    if (!packed)
        return 0;
    DeviceQuery own = {device};
    glload::load_groups_of_kind(table, kinds, level_bits, device_level, query_device, &own,
                                nullptr);
    InstanceQuery instance = {loaded_instance};
    glload::load_groups_of_kind(table, kinds, level_bits | device_extension,
                                instance_level | device_extension, query_instance, &instance,
                                nullptr);
    return packed;
}

int GLLOAD_CALL vk_load_device_table(GlVkDeviceTable *device_table, VkDevice device,
                                     VkPhysicalDevice physical_device,
                                     const VkDeviceCreateInfo *info) {
    if (!device_table)
        return 0;
    const int packed = set_device_flags(device, physical_device, info);
    if (!packed)
        return 0;
    std::memset(device_table, 0, sizeof *device_table);
    DeviceQuery own = {device};
    glload::load_groups_of_kind(table, kinds, level_bits, device_level, query_device, &own,
                                reinterpret_cast<char *>(device_table));
    return packed;
}

} // extern "C"
