// The Vulkan loader on Mesa's lavapipe, beside its floor and volk (libvulkan-volk-dev, the
// baseline): vk_load_instance + vk_load_device against the vkGet*ProcAddr calls they make
// (recorded from one load and replayed), and against volkLoadInstance + volkLoadDevice; a million
// vkCmdDraw recorded through a device table's member against through volk's table. The instance
// and the device enable every extension of the selection that lavapipe offers, so that glload
// loads all it can; volk loads every command its header knows whatever is enabled.
// tools/bench-vulkan runs the benchmarks interleaved and prints ratios of medians.
#include <glload/vulkan.h>

#include <benchmark/benchmark.h>

#include <dlfcn.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

extern "C" {
// The volk half is reached through plain C functions. The instance, device and command buffer are
// dispatchable handles, which are pointers, so they pass as void * without a cast.
int volk_side_initialize(void);
void volk_side_load(void *instance, void *device);
void volk_side_load_table(void *device);
void volk_side_draws(void *command_buffer, int count);
void *volk_side_draw_entry(void);
}

namespace {

// Draws in one benchmark iteration: a round of 1 ms means 1 ns a draw.
constexpr int draws = 1000000;

// The real entry points, saved by make_setup before any recording. The recording functions forward
// to them and floor_queries calls them directly.
PFN_vkGetInstanceProcAddr system_gipa;
PFN_vkGetDeviceProcAddr system_gdpa;

// One load's queries, as the loader made them: the handle (an instance, a device or null) and
// the name, and which entry point took them.
struct Query {
    // Selects system_gdpa or system_gipa at replay, and with it the type that handle is cast back
    // to.
    bool device;
    void *handle;
    std::string name;
};
// Grows only while recording is true, which is during one load in make_setup. After that it stays
// fixed, so its size is the number of queries in each timed load.
std::vector<Query> recorded;
bool recording = false;

PFN_vkVoidFunction VKAPI_PTR recording_gdpa(VkDevice device, const char *name) {
    if (recording)
        recorded.push_back({true, device, name});
    return system_gdpa(device, name);
}

// Besides noting the query, this answers a request for vkGetDeviceProcAddr with recording_gdpa.
// Without that swap, the queries a loader makes through the device entry point would go straight
// to the driver and be absent from the replay.
PFN_vkVoidFunction VKAPI_PTR recording_gipa(VkInstance instance, const char *name) {
    if (recording)
        recorded.push_back({false, instance, name});
    if (std::strcmp(name, "vkGetDeviceProcAddr") == 0)
        return reinterpret_cast<PFN_vkVoidFunction>(recording_gdpa);
    return system_gipa(instance, name);
}

// Everything the benchmarks share. The create infos are members, not locals of make_setup, because
// they point at one another and at the name lists, and glload_load passes them to the loader again
// in each iteration.
struct Setup {
    VkInstance instance = VK_NULL_HANDLE;
    VkPhysicalDevice physical = VK_NULL_HANDLE;
    VkDevice device = VK_NULL_HANDLE;
    VkInstanceCreateInfo instance_info = {};
    VkDeviceCreateInfo device_info = {};
    VkApplicationInfo application = {};
    VkDeviceQueueCreateInfo queue = {};
    float priority = 1.0f;
    // Owns the text that the pointers in both extension lists refer to.
    std::vector<std::string> names;
    std::vector<const char *> instance_extensions;
    std::vector<const char *> device_extensions;
    VkCommandPool pool = VK_NULL_HANDLE;
    VkCommandBuffer commands = VK_NULL_HANDLE;
    GlVkDeviceTable table;
    bool ready = false;
};

Setup setup;

// Builds the instance, device and command buffer, records one load, then readies volk. The order
// matters: each stage calls through pointers the previous load filled in. Returns false at the
// first step that fails.
bool make_setup() {
    if (!vk_load(nullptr))
        return false;
    system_gipa = vk_slot_vkGetInstanceProcAddr;
    uint32_t count = 0;
    vkEnumerateInstanceExtensionProperties(nullptr, &count, nullptr);
    std::vector<VkExtensionProperties> offered(count);
    vkEnumerateInstanceExtensionProperties(nullptr, &count, offered.data());
    // The lists keep c_str() pointers into these strings, and a reallocation would move short
    // strings along with their characters. The reserve keeps them in place for up to 1024 instance
    // and device names together.
    setup.names.reserve(1024);
    for (const VkExtensionProperties &e : offered) {
        setup.names.push_back(e.extensionName);
        setup.instance_extensions.push_back(setup.names.back().c_str());
    }
    setup.application.sType = VK_STRUCTURE_TYPE_APPLICATION_INFO;
    setup.application.apiVersion = VK_API_VERSION_1_3;
    setup.instance_info.sType = VK_STRUCTURE_TYPE_INSTANCE_CREATE_INFO;
    setup.instance_info.pApplicationInfo = &setup.application;
    setup.instance_info.enabledExtensionCount =
        static_cast<uint32_t>(setup.instance_extensions.size());
    setup.instance_info.ppEnabledExtensionNames = setup.instance_extensions.data();
    if (vkCreateInstance(&setup.instance_info, nullptr, &setup.instance) != VK_SUCCESS ||
        !vk_load_instance(setup.instance, &setup.instance_info))
        return false;
    // Read after vk_load_instance has filled the slot and before the recording load, so that
    // recording_gdpa forwards to the real function and not to itself.
    system_gdpa = vk_slot_vkGetDeviceProcAddr;
    // Room for one device: the first one listed is used. With more present the call returns
    // VK_INCOMPLETE, which is positive, so only negative results count as failure.
    count = 1;
    if (vkEnumeratePhysicalDevices(setup.instance, &count, &setup.physical) < 0 || count == 0)
        return false;
    count = 0;
    vkEnumerateDeviceExtensionProperties(setup.physical, nullptr, &count, nullptr);
    offered.resize(count);
    vkEnumerateDeviceExtensionProperties(setup.physical, nullptr, &count, offered.data());
    for (const VkExtensionProperties &e : offered) {
        setup.names.push_back(e.extensionName);
        setup.device_extensions.push_back(setup.names.back().c_str());
    }
    // queueFamilyIndex stays 0 from the empty initialiser, so the single queue comes from family
    // 0.
    setup.queue.sType = VK_STRUCTURE_TYPE_DEVICE_QUEUE_CREATE_INFO;
    setup.queue.queueCount = 1;
    setup.queue.pQueuePriorities = &setup.priority;
    setup.device_info.sType = VK_STRUCTURE_TYPE_DEVICE_CREATE_INFO;
    setup.device_info.queueCreateInfoCount = 1;
    setup.device_info.pQueueCreateInfos = &setup.queue;
    setup.device_info.enabledExtensionCount = static_cast<uint32_t>(setup.device_extensions.size());
    setup.device_info.ppEnabledExtensionNames = setup.device_extensions.data();
    // The device is loaded twice over: into the global slots, which the load benchmark refills,
    // and into setup.table, which the draw benchmarks call through.
    if (vkCreateDevice(setup.physical, &setup.device_info, nullptr, &setup.device) != VK_SUCCESS ||
        !vk_load_device(setup.device, setup.physical, &setup.device_info) ||
        !vk_load_device_table(&setup.table, setup.device, setup.physical, &setup.device_info))
        return false;
    // The zeroed fields matter: family 0 matches the device's queue, and without the flag for
    // resetting single buffers, record_draws has to reset the whole pool.
    VkCommandPoolCreateInfo pool_info = {};
    pool_info.sType = VK_STRUCTURE_TYPE_COMMAND_POOL_CREATE_INFO;
    VkCommandBufferAllocateInfo buffer_info = {};
    buffer_info.sType = VK_STRUCTURE_TYPE_COMMAND_BUFFER_ALLOCATE_INFO;
    buffer_info.level = VK_COMMAND_BUFFER_LEVEL_PRIMARY;
    buffer_info.commandBufferCount = 1;
    if (setup.table.vkCreateCommandPool(setup.device, &pool_info, nullptr, &setup.pool) !=
        VK_SUCCESS)
        return false;
    buffer_info.commandPool = setup.pool;
    if (setup.table.vkAllocateCommandBuffers(setup.device, &buffer_info, &setup.commands) !=
        VK_SUCCESS)
        return false;

    // One load of each through the recording queries: the floor's calls.
    vk_load(recording_gipa);
    // Switched on after vk_load, so its own queries stay out and the list holds just what
    // vk_load_instance and vk_load_device ask for.
    recording = true;
    vk_load_instance(setup.instance, &setup.instance_info);
    vk_load_device(setup.device, setup.physical, &setup.device_info);
    recording = false;
    // Loads again through the real entry point, so that the timed loads do not pass through the
    // recording functions.
    vk_load(system_gipa);
    vk_load_instance(setup.instance, &setup.instance_info);
    vk_load_device(setup.device, setup.physical, &setup.device_info);

    if (!volk_side_initialize())
        return false;
    // volk gets the same instance and device, so both loaders face the same enabled extensions.
    volk_side_load(setup.instance, setup.device);
    volk_side_load_table(setup.device);
    return true;
}

// One iteration is an instance load followed by a device load, the same pair that was recorded, so
// the counter gives the queries per iteration.
void glload_load(benchmark::State &state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(vk_load_instance(setup.instance, &setup.instance_info));
        benchmark::DoNotOptimize(vk_load_device(setup.device, setup.physical, &setup.device_info));
    }
    state.counters["queries"] = static_cast<double>(recorded.size());
}

// Replays the recorded queries in their order with their original handles, storing nothing. What
// glload_load takes beyond this is the loader's own work.
void floor_queries(benchmark::State &state) {
    for (auto _ : state) {
        for (const Query &q : recorded) {
            PFN_vkVoidFunction f =
                q.device ? system_gdpa(static_cast<VkDevice>(q.handle), q.name.c_str())
                         : system_gipa(static_cast<VkInstance>(q.handle), q.name.c_str());
            benchmark::DoNotOptimize(f);
        }
    }
    state.counters["queries"] = static_cast<double>(recorded.size());
}

void volk_load(benchmark::State &state) {
    for (auto _ : state)
        volk_side_load(setup.instance, setup.device);
}

// A million draws recorded, the command buffer reset between rounds.
template <typename Record>
void record_draws(benchmark::State &state, Record record) {
    VkCommandBufferBeginInfo begin = {};
    begin.sType = VK_STRUCTURE_TYPE_COMMAND_BUFFER_BEGIN_INFO;
    for (auto _ : state) {
        setup.table.vkBeginCommandBuffer(setup.commands, &begin);
        record();
        setup.table.vkEndCommandBuffer(setup.commands);
        // A recorded buffer must return to its initial state before the next begin. Resetting the
        // pool does that, and it is kept out of the timing because it discards a million commands.
        state.PauseTiming();
        setup.table.vkResetCommandPool(setup.device, setup.pool, 0);
        state.ResumeTiming();
    }
}

void glload_table_draws(benchmark::State &state) {
    record_draws(state, [] {
        // Read from the table once a round, so the loop times the calls through the pointer and
        // not a repeated load of the member.
        const PFN_vkCmdDraw draw = setup.table.vkCmdDraw;
        for (int i = 0; i < draws; ++i)
            draw(setup.commands, 3, 1, 0, 0);
    });
}

void volk_table_draws(benchmark::State &state) {
    // The count is handed over whole, so this side makes one call a round, not one a draw.
    record_draws(state, [] { volk_side_draws(setup.commands, draws); });
}

} // namespace

int main(int argc, char **argv) {
    benchmark::Initialize(&argc, argv);
    // Must succeed before any benchmark runs, since they use setup without checking it.
    if (!make_setup()) {
        std::fprintf(stderr,
                     "vk_loader_bench: no Vulkan instance and device (VK_ICD_FILENAMES?)\n");
        return 1;
    }
    VkPhysicalDeviceProperties properties;
    vkGetPhysicalDeviceProperties(setup.physical, &properties);
    void *own = reinterpret_cast<void *>(setup.table.vkCmdDraw);
    // The Vulkan loader's exported vkCmdDraw, its trampoline, which the tables do not hold.
    void *vulkan = dlopen("libvulkan.so.1", RTLD_NOW | RTLD_NOLOAD);
    // The addresses show what each draw benchmark really calls: if both tables hold the same one,
    // a difference in their times does not come from the driver's function. RTLD_NOLOAD only finds
    // a library already in the process, so the last address is null when it is not there.
    std::printf("device %s; %zu instance and %zu device extensions enabled; %zu queries a load\n"
                "vkCmdDraw: glload's table %p, volk's table %p, vkGetDeviceProcAddr %p, "
                "the Vulkan loader's export %p\n",
                properties.deviceName, setup.instance_extensions.size(),
                setup.device_extensions.size(), recorded.size(), own, volk_side_draw_entry(),
                reinterpret_cast<void *>(system_gdpa(setup.device, "vkCmdDraw")),
                vulkan ? dlsym(vulkan, "vkCmdDraw") : nullptr);
    // Registered at run time, after the setup, under names whose prefix lets a filter pick the
    // loads or the draws.
    benchmark::RegisterBenchmark("load/glload", glload_load);
    benchmark::RegisterBenchmark("load/floor", floor_queries);
    benchmark::RegisterBenchmark("load/volk", volk_load);
    benchmark::RegisterBenchmark("draws/glload_table", glload_table_draws)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("draws/volk_table", volk_table_draws)
        ->Unit(benchmark::kMillisecond);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
