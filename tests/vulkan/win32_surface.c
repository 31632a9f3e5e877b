/* The Win32 platform's declarations as a Windows compiler reads them, with <windows.h>. */
#define VK_USE_PLATFORM_WIN32_KHR
#include <glload/vk_types.h>

int main(void) {
    VkWin32SurfaceCreateInfoKHR info = {VK_STRUCTURE_TYPE_WIN32_SURFACE_CREATE_INFO_KHR, NULL, 0,
                                        GetModuleHandleW(NULL), GetDesktopWindow()};
    PFN_vkCreateWin32SurfaceKHR create = NULL;
    return create != NULL || info.hinstance == NULL || VK_KHR_win32_surface != 1;
}
