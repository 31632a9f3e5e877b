// The Vulkan loader on Mesa's lavapipe: every slot, every device-table member and every flag
// against what the Vulkan loader and the driver answer themselves, asked directly; the list of
// the selection's commands and their levels (slot_list.inc) is read from vk.xml apart from the
// generator.
#include <glload/vk_loader.h>

#include <gtest/gtest.h>

#include <dlfcn.h>

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <set>
#include <string>
#include <vector>

namespace {

// One row per entry of slot_list.inc. Rows may share a name under different groups, so whether a
// command is enabled is asked through any_enabled, not of a single row.
struct Slot {
    const char *name;
    // Holds where the slot is, not what it held at start-up, so the same row can be read again
    // after each load.
    GlProc *address;  // the process-wide slot
    ptrdiff_t member; // its place in GlVkDeviceTable, or -1
    // 0 is asked for with no instance, 1 with an instance, 2 with a device through
    // vkGetDeviceProcAddr.
    int level;
    const char *group;
    bool device_extension;
};

// Every device-level command has a member of the table, by its own name; no other has one.
#define GLLOAD_TEST_MEMBER_0(name) -1
#define GLLOAD_TEST_MEMBER_1(name) -1
// Levels 0 and 1 give -1, which the device-table check skips. Level 2 takes offsetof, so a
// device-level command without a member of its own name stops the build.
#define GLLOAD_TEST_MEMBER_2(name) static_cast<ptrdiff_t>(offsetof(GlVkDeviceTable, name))
// The level is pasted into a macro name, so the list must give it as a plain digit 0, 1 or 2, not
// as an expression.
#define GLLOAD_TEST_SLOT(name, level, group, device)                                               \
    {#name,                                                                                        \
     reinterpret_cast<GlProc *>(&vk_slot_##name),                                                  \
     GLLOAD_TEST_MEMBER_##level(name),                                                             \
     level,                                                                                        \
     group,                                                                                        \
     device},
// The list mixes slot and flag entries and is included twice; in each pass the macro of the other
// kind expands to nothing.
#define GLLOAD_TEST_FLAG(flag, name, device)

const Slot slots[] = {
#include "slot_list.inc"
};
#undef GLLOAD_TEST_SLOT
#undef GLLOAD_TEST_FLAG

struct Flag {
    int *flag;
    const char *extension;
    bool device_extension;
};
#define GLLOAD_TEST_SLOT(name, level, group, device)
#define GLLOAD_TEST_FLAG(flag, name, device) {&flag, name, device},
const Flag flags[] = {
#include "slot_list.inc"
};
#undef GLLOAD_TEST_SLOT
#undef GLLOAD_TEST_FLAG

// Copies the pointer's bits so that answers of the Vulkan type compare with slots of type GlProc.
// A null answer stays null.
GlProc as_proc(PFN_vkVoidFunction f) {
    GlProc p;
    std::memcpy(&p, &f, sizeof p);
    return p;
}

// The Vulkan loader's own answers, through its own exports, not through glload.
struct System {
    // Must be declared before get_instance_proc_addr, whose initializer uses it. If the library
    // does not open, both are null and the test's first assertion stops there.
    void *library = dlopen("libvulkan.so.1", RTLD_NOW | RTLD_LOCAL);
    PFN_vkGetInstanceProcAddr get_instance_proc_addr =
        library
            ? reinterpret_cast<PFN_vkGetInstanceProcAddr>(dlsym(library, "vkGetInstanceProcAddr"))
            : nullptr;
};

// Opened at the first use and not closed by the test, so the addresses taken from it stay valid
// through the suite's teardown.
System &system_loader() {
    static System system;
    return system;
}

// Needs get_instance_proc_addr to be non-null, which the test asserts before calling this. The
// first enumeration gives only the count, the second fills that many entries.
std::set<std::string> offered_instance_extensions() {
    auto enumerate = reinterpret_cast<PFN_vkEnumerateInstanceExtensionProperties>(
        system_loader().get_instance_proc_addr(nullptr, "vkEnumerateInstanceExtensionProperties"));
    uint32_t count = 0;
    enumerate(nullptr, &count, nullptr);
    std::vector<VkExtensionProperties> properties(count);
    enumerate(nullptr, &count, properties.data());
    std::set<std::string> names;
    for (const auto &p : properties)
        names.insert(p.extensionName);
    return names;
}

// A group is either a version such as "1.2" or an extension name, and extension names start with
// VK_.
bool is_version(const char *group) {
    return std::strncmp(group, "VK_", 3) != 0;
}

// Packs as the loads do: "1.2" gives 1 * 10000 + 2 = 10002. It reads characters 0 and 2 alone, so
// major and minor must be one digit each.
int packed(const char *version) {
    return (version[0] - '0') * 10000 + (version[2] - '0');
}

// Which groups are enabled, by the version loaded and the extensions' names.
struct Enabled {
    int version;
    std::set<std::string> extensions;
    // Versions are cumulative: at 10002 the group "1.1" (10001) is in and "1.3" (10003) is out. An
    // extension counts only if it is named in the set.
    bool operator()(const Slot &slot) const {
        return is_version(slot.group) ? packed(slot.group) <= version
                                      : extensions.count(slot.group) > 0;
    }
};

// A command is expected as soon as one of the groups that bring it is enabled, even when the row
// at hand belongs to a group that is not.
bool any_enabled(const char *name, const Enabled &enabled, int level) {
    for (const Slot &slot : slots)
        if (std::strcmp(slot.name, name) == 0 && slot.level == level && enabled(slot))
            return true;
    return false;
}

class VulkanLoader : public testing::Test {
  protected:
    // Devices go before the instance they were made from. The handles are static so that they are
    // still reachable here when an ASSERT has ended the test early.
    static void TearDownTestSuite() {
        for (VkDevice device : devices)
            vk_slot_vkDestroyDevice(device, nullptr);
        if (instance)
            vk_slot_vkDestroyInstance(instance, nullptr);
    }
    static VkInstance instance;
    static VkPhysicalDevice physical;
    static std::vector<VkDevice> devices;
};
VkInstance VulkanLoader::instance;
VkPhysicalDevice VulkanLoader::physical;
std::vector<VkDevice> VulkanLoader::devices;

// One run through the loads, in the order a program makes them.
TEST_F(VulkanLoader, EverySlotAndFlagIsTheDriversAnswer) {
    ASSERT_NE(system_loader().get_instance_proc_addr, nullptr) << dlerror();
    const auto gipa = system_loader().get_instance_proc_addr;

    // Before any load, nothing can be loaded from an instance or a device.
    EXPECT_EQ(vk_load_instance(reinterpret_cast<VkInstance>(1), nullptr), 0);

    // vk_load(NULL): the global commands, the version offered, the instance extensions offered.
    const int offered = vk_load(nullptr);
    uint32_t own_version = 0;
    reinterpret_cast<PFN_vkEnumerateInstanceVersion>(gipa(nullptr, "vkEnumerateInstanceVersion"))(
        &own_version);
    // The patch number is dropped: any 1.3.x packs to 10003.
    ASSERT_EQ(offered, static_cast<int>(VK_API_VERSION_MAJOR(own_version) * 10000 +
                                        VK_API_VERSION_MINOR(own_version)));
    ASSERT_GE(offered, 10003) << "the tests ask for an instance of Vulkan 1.3";
    const std::set<std::string> offered_extensions = offered_instance_extensions();
    // With no device yet, a device extension's flag must be clear. An instance extension's flag
    // means "offered" at this point, and "enabled" only after vk_load_instance.
    for (const Flag &flag : flags)
        EXPECT_EQ(*flag.flag, !flag.device_extension && offered_extensions.count(flag.extension))
            << flag.extension << " offered";
    for (const Slot &slot : slots) {
        if (slot.level == 0) {
            EXPECT_EQ(*slot.address, as_proc(gipa(nullptr, slot.name))) << slot.name;
        }
    }
    EXPECT_EQ(vk_slot_vkGetInstanceProcAddr, gipa);

    // An instance of 1.2 with one of the extensions offered (VK_KHR_surface) and not another
    // (VK_EXT_debug_utils, which the loader offers too).
    ASSERT_TRUE(offered_extensions.count("VK_KHR_surface"));
    const char *instance_extensions[] = {"VK_KHR_surface"};
    VkApplicationInfo application = {};
    application.sType = VK_STRUCTURE_TYPE_APPLICATION_INFO;
    // Lower than the 1.3 asserted above, so that the load must keep to the version asked for: 1.3
    // is on offer, yet its flag must be 0 below.
    application.apiVersion = VK_MAKE_API_VERSION(0, 1, 2, 0);
    VkInstanceCreateInfo instance_info = {};
    instance_info.sType = VK_STRUCTURE_TYPE_INSTANCE_CREATE_INFO;
    instance_info.pApplicationInfo = &application;
    instance_info.enabledExtensionCount = 1;
    instance_info.ppEnabledExtensionNames = instance_extensions;
    ASSERT_EQ(vk_slot_vkCreateInstance(&instance_info, nullptr, &instance), VK_SUCCESS);
    ASSERT_EQ(vk_load_instance(instance, &instance_info), 10002);
    EXPECT_EQ(vk_has_1_2, 1);
    EXPECT_EQ(vk_has_1_3, 0);
    const Enabled at_instance = {10002, {"VK_KHR_surface"}};
    // Flags that were set for extensions merely offered must be cleared again here.
    for (const Flag &flag : flags)
        EXPECT_EQ(*flag.flag, at_instance.extensions.count(flag.extension) > 0) << flag.extension;
    for (const Slot &slot : slots) {
        if (slot.level == 0)
            continue;
        // Device-level slots are checked too: until a device is loaded they hold the instance's
        // answer. A command of no enabled group must be null whatever the query would say.
        const GlProc expected = any_enabled(slot.name, at_instance, slot.level)
                                    ? as_proc(gipa(instance, slot.name))
                                    : nullptr;
        EXPECT_EQ(*slot.address, expected)
            << slot.name << " of " << slot.group << " after the instance";
    }

    // Room for one device only; with more present the call returns VK_INCOMPLETE, which is still a
    // success.
    uint32_t count = 1;
    const VkResult listed = vk_slot_vkEnumeratePhysicalDevices(instance, &count, &physical);
    ASSERT_TRUE(listed == VK_SUCCESS || listed == VK_INCOMPLETE) << listed;
    ASSERT_NE(physical, nullptr);
    VkPhysicalDeviceProperties properties;
    vk_slot_vkGetPhysicalDeviceProperties(physical, &properties);
    ASSERT_EQ(std::strncmp(properties.deviceName, "llvmpipe", 8), 0) << properties.deviceName;

    // One device with the swapchain and one without, each in a table of its own; the first in
    // the process-wide slots too.
    float priority = 1.0f;
    // The family index stays 0 from the initializer, so each device gets one queue of the first
    // family.
    VkDeviceQueueCreateInfo queue = {};
    queue.sType = VK_STRUCTURE_TYPE_DEVICE_QUEUE_CREATE_INFO;
    queue.queueCount = 1;
    queue.pQueuePriorities = &priority;
    const char *swapchain[] = {"VK_KHR_swapchain"};
    VkDeviceCreateInfo device_infos[2] = {};
    for (VkDeviceCreateInfo &info : device_infos) {
        info.sType = VK_STRUCTURE_TYPE_DEVICE_CREATE_INFO;
        info.queueCreateInfoCount = 1;
        info.pQueueCreateInfos = &queue;
    }
    device_infos[0].enabledExtensionCount = 1;
    device_infos[0].ppEnabledExtensionNames = swapchain;
    // Devices are kept in the order of device_infos, since the checks below pair devices[d] with
    // device_infos[d].
    for (const VkDeviceCreateInfo &info : device_infos) {
        VkDevice device = nullptr;
        ASSERT_EQ(vk_slot_vkCreateDevice(physical, &info, nullptr, &device), VK_SUCCESS);
        devices.push_back(device);
    }
    const auto gdpa =
        reinterpret_cast<PFN_vkGetDeviceProcAddr>(gipa(instance, "vkGetDeviceProcAddr"));
    EXPECT_EQ(vk_load_device(nullptr, physical, &device_infos[0]), 0);
    const int device_version = vk_load_device(devices[0], physical, &device_infos[0]);
    const int physical_version =
        static_cast<int>(VK_API_VERSION_MAJOR(properties.apiVersion) * 10000 +
                         VK_API_VERSION_MINOR(properties.apiVersion));
    // The instance's version caps the device's: a driver of 1.3 gives min(10002, 10003) = 10002,
    // one of 1.1 would give 10001.
    EXPECT_EQ(device_version, std::min(10002, physical_version));
    const Enabled on_device = {device_version, {"VK_KHR_surface", "VK_KHR_swapchain"}};
    for (const Flag &flag : flags)
        EXPECT_EQ(*flag.flag, on_device.extensions.count(flag.extension) > 0) << flag.extension;
    for (const Slot &slot : slots) {
        if (slot.level == 2 && any_enabled(slot.name, on_device, 2)) {
            EXPECT_EQ(*slot.address, as_proc(gdpa(devices[0], slot.name))) << slot.name;
        } else if (slot.level == 1 && slot.device_extension &&
                   any_enabled(slot.name, on_device, 1)) {
            EXPECT_EQ(*slot.address, as_proc(gipa(instance, slot.name))) << slot.name;
        }
    }

    GlVkDeviceTable tables[2];
    std::memset(tables, 0xA5, sizeof tables); // a member left unset shows
    for (int d = 0; d < 2; ++d) {
        ASSERT_EQ(vk_load_device_table(&tables[d], devices[d], physical, &device_infos[d]),
                  device_version);
        // For the second device the swapchain stays out of the set, so members that only it brings
        // are expected to be null, not left at the fill pattern.
        Enabled enabled = {device_version, {"VK_KHR_surface"}};
        if (d == 0)
            enabled.extensions.insert("VK_KHR_swapchain");
        for (const Slot &slot : slots) {
            if (slot.member < 0)
                continue;
            GlProc member;
            // Members have different function pointer types, so each is read as bytes at its
            // offset.
            std::memcpy(&member, reinterpret_cast<const char *>(&tables[d]) + slot.member,
                        sizeof member);
            const GlProc expected =
                any_enabled(slot.name, enabled, 2) ? as_proc(gdpa(devices[d], slot.name)) : nullptr;
            EXPECT_EQ(member, expected) << slot.name << " in the table of device " << d;
        }
        // Loading a table also rewrites the process-wide flags: after the second device this one
        // is 0, although the process-wide slots still serve the first. It must therefore be
        // checked inside the loop, before the next load.
        EXPECT_EQ(vk_has_KHR_swapchain, d == 0);
        EXPECT_EQ(vk_has_KHR_surface, 1);
    }
    // The process-wide slots stay the first device's.
    EXPECT_EQ(reinterpret_cast<GlProc>(vk_slot_vkCreateSwapchainKHR),
              as_proc(gdpa(devices[0], "vkCreateSwapchainKHR")));
    EXPECT_EQ(tables[1].vkCreateSwapchainKHR, nullptr);

    // A member is the driver's own entry point, not the Vulkan loader's exported trampoline.
    void *trampoline = dlsym(system_loader().library, "vkCmdDraw");
    ASSERT_NE(trampoline, nullptr);
    EXPECT_NE(reinterpret_cast<void *>(tables[0].vkCmdDraw), trampoline);
    EXPECT_EQ(reinterpret_cast<GlProc>(tables[0].vkCmdDraw),
              as_proc(gdpa(devices[0], "vkCmdDraw")));
    // The equality above would also hold if both sides were null; this rules that out.
    EXPECT_NE(tables[0].vkCmdDraw, nullptr);
}

} // namespace
