// GLFW's own X connection, for the few requests the program makes to the X server itself.
#ifndef GRIDLET_X11_DISPLAY_H
#define GRIDLET_X11_DISPLAY_H

#define GLFW_INCLUDE_NONE
#include <GLFW/glfw3.h>
#define GLFW_EXPOSE_NATIVE_X11
#include <GLFW/glfw3native.h>

namespace gridlet {

// The connection GLFW's windows live on; null where GLFW does not run on X11.
inline Display *glfw_x11_display() {
#if defined(GLFW_PLATFORM_X11)
    // Where GLFW picks its platform at run time, asking another one for X11 objects is an error.
    if (glfwGetPlatform() != GLFW_PLATFORM_X11)
        return nullptr;
#endif
    return glfwGetX11Display();
}

} // namespace gridlet

#endif
