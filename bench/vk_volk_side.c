/*
 * The Vulkan loader benchmark's baseline: the same loads and calls through volk (Debian's
 * libvulkan-volk-dev), by its documented interface alone, in a source of its own since its
 * header is the system's Vulkan headers and glload's replaces them.
 */
#include <volk.h>

static struct VolkDeviceTable table;

int volk_side_initialize(void) {
    return volkInitialize() == VK_SUCCESS;
}

void volk_side_load(void *instance, void *device) {
    volkLoadInstance((VkInstance)instance);
    volkLoadDevice((VkDevice)device);
}

void volk_side_load_table(void *device) {
    volkLoadDeviceTable(&table, (VkDevice)device);
}

/* vkCmdDraw through the table, as glload's side records it. */
void volk_side_draws(void *command_buffer, int count) {
    for (int i = 0; i < count; ++i)
        table.vkCmdDraw((VkCommandBuffer)command_buffer, 3, 1, 0, 0);
}

/* The table's vkCmdDraw, to show it is the driver's entry point as glload's is. */
void *volk_side_draw_entry(void) {
    union {
        PFN_vkCmdDraw function;
        void *object;
    } entry;
    entry.function = table.vkCmdDraw;
    return entry.object;
}
