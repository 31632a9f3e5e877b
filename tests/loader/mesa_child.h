// Running a case on Mesa's real driver: in a forked child of its own, so that environment
// settings Mesa reads once per process apply to that case alone, with a hidden window whose
// context is current. Independent of the loader, so that any selection's tests can use it.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

struct GLFWwindow;

namespace gridlet::test {

// Runs body in a forked child; its assertion failures are printed there and fail the case here.
void run_in_child(const std::function<void()> &body);

// A hidden window on display with the given environment and GLFW hints, its context current;
// null (and a failed case) when none is made. The caller ends GLFW with glfwTerminate.
GLFWwindow *open_context(const char *title, const std::string &display,
                         const std::vector<std::pair<const char *, const char *>> &environment,
                         const std::vector<std::pair<int, int>> &hints);

// The hints of an OpenGL ES context of that version, made through EGL.
std::vector<std::pair<int, int>> es_hints(int major, int minor = 0);

// The hints of a forward-compatible core-profile context of that version.
std::vector<std::pair<int, int>> core_hints(int major, int minor);

// Runs body in a forked child with its standard error captured: the signal that ended the child
// (0 for none) and what it wrote there.
std::pair<int, std::string> run_to_signal(const std::function<void()> &body);

// The version a context's version text gives, read independently of the loader; 0, 0 if none.
std::pair<int, int> version_in_text(const char *text);

// What the current context says of itself, through entry points GLFW resolves directly.
struct ContextReport {
    std::string version_text;
    int major = 0; // from the text
    int minor = 0;
    std::set<std::string> extensions; // by index from 3.0 on, else from the one string
    bool has_extension_string = false;
};
ContextReport report_of_current_context();

// A real call through a selection's entry points: clears to (0.25, 0.5, 0.75, 1), reads the
// lower-left pixel back as RGBA bytes and expects its colour; the alpha is the caller's to check.
// The constants are spelled out so that any selection's header may be the one included.
template <class ClearColor, class Clear, class ReadPixels>
std::array<unsigned char, 4> expect_clear_reads_back(ClearColor clear_color, Clear clear,
                                                     ReadPixels read_pixels) {
    const unsigned color_buffer_bit = 0x4000, rgba = 0x1908, unsigned_byte = 0x1401;
    clear_color(0.25f, 0.5f, 0.75f, 1.0f);
    clear(color_buffer_bit);
    std::array<unsigned char, 4> pixel = {};
    read_pixels(0, 0, 1, 1, rgba, unsigned_byte, pixel.data());
    EXPECT_NEAR(pixel[0], 64, 1);
    EXPECT_NEAR(pixel[1], 128, 1);
    EXPECT_NEAR(pixel[2], 191, 1);
    return pixel;
}

} // namespace gridlet::test
