// glload-info: makes one OpenGL context, loads it with glload and reports what the loader found.
//
// Usage: glload-info [--core MAJOR.MINOR | --es MAJOR] [--json] [-h | --help]
//   (neither)   GLFW's default context: OpenGL, of whatever version and profile the driver gives
//   --core M.m  an OpenGL M.m core profile context, forward compatible
//   --es M      an OpenGL ES M.0 context, made through EGL
// The context belongs to a hidden 32x32 window on the display that DISPLAY names; on Windows,
// glload-info.exe makes it through WGL (wglCreateContext's, or wglCreateContextAttribsARB's for
// --core) and has no --es, as it loads no EGL.
//
// Plain output, for people:
//   context: default | core M.m | es M
//   version text: <GL_VERSION as the context gives it, or (null)>
//   packed version: <major * 10000 + minor as glload reads them from that text; 0 without one>
//   load result: <what gl_load returned: the packed version, or 0 for a failed load>
//   feature flags: 1.0=1 1.1=1 ... 3.3=0
//     <on an OpenGL ES context, one line that says what the flags and groups mean there>
//   extensions: <indexed|string> strategy, detection <succeeded|failed|not run>
//     GL_ARB_multisample=1
//     GL_ARB_robustness=0
//     GL_KHR_debug=1
//   window system: GLX, load result 10004      EGL for an OpenGL ES context
//     features: 1.0=1 1.1=1 1.2=1 1.3=1 1.4=1
//     GLX_ARB_create_context=1
//     ...
//   groups (filled/size):
//     1.0 306/306
//     2.0 93/95 null: glFirst glSecond
//     3.0 0/84 not loaded
//   vulkan: instance version 10003, load result 10003      or "vulkan: no loader"
//     features: 1.0=1 1.1=1 1.2=1 1.3=1
//     VK_KHR_surface=1
//     ...
//     device 0: llvmpipe (LLVM 15.0.6, 256 bits), version 10003, load result 10003
//       VK_KHR_swapchain=1
//       ...
//
// JSON output (--json), one object:
//   {"context": "default" | "core M.m" | "es M", "api": "gl" | "gles",
//    "version_text": string | null, "packed_version": int, "load_result": int,
//    "features": {"1.0": bool, ..., "3.3": bool},
//    "extensions": {"strategy": "indexed" | "string", "detected": bool,
//                   "flags": {"GL_ARB_multisample": bool, "GL_ARB_robustness": bool,
//                             "GL_KHR_debug": bool}},
//    "window_system": {"api": "GLX" | "EGL", "load_result": int,
//                      "features": {"1.0": bool, ...}, "extensions": {"GLX_...": bool, ...}},
//    "groups": [{"name": "1.0", "flag": bool, "size": int, "filled": int, "null": [string]},
//               ...],
//    "vulkan": null | {"instance_version": int, "load_result": int,
//                      "features": {"1.0": bool, ...}, "extensions": {"VK_...": bool, ...},
//                      "devices": [{"name": string, "version": int, "load_result": int,
//                                   "extensions": {"VK_...": bool, ...}}, ...]}}
// Groups come in load order, null names in the group's load order. Strings are plain ASCII.
//
// The strategy is the one glload takes for the packed version: indexed (glGetStringi) from
// 30000 up, the GL_EXTENSIONS string below. "filled" counts the group's slots that hold an
// address after the load, whichever group stored it, since extension groups share slots with
// version groups; a group whose flag is 0 was not loaded. On OpenGL ES (the version text begins
// "OpenGL ES") the flags and groups are still desktop OpenGL's, taken up to the ES version's
// number, and a filled slot is only the driver's answer for that name.
//
// The window-system part is glx_load (display and screen of the window) for an OpenGL context,
// GLX being what GLFW makes those with, or for an OpenGL ES one egl_load, first without a
// display, then for the context's; its flags are those of glload-info's GLX and EGL selections.
// On Windows it is wgl_load for the window's device context, with every WGL extension's flag.
//
// The Vulkan part, apart from the context, is glload-info's Vulkan selection loaded through the
// system's Vulkan loader (vk_load(NULL)): "instance_version" is the version it offers, and
// "load_result" what vk_load_instance returned for an instance of that version with every
// instance extension of the selection that it offers enabled, 0 where no instance could be made
// (no driver: then the flags are those of vk_load, and there are no devices). Each physical
// device is made into a device with every device extension of the selection it offers, and
// loaded into a table of its own (vk_load_device_table): its flags are that load's. Without a
// Vulkan loader the text says "vulkan: no loader" and the JSON "vulkan": null. A build without
// Vulkan's registry has no Vulkan part.
//
// Exit status: 0 after a report, whatever the loader found; 1 when GLFW cannot start or the
// context cannot be made (a line "glload-info: ..." says which, after a line "glload-info:
// GLFW: ..." for each error GLFW reported), or when the report or usage text cannot be written
// (one line "Error: cannot write ..."); 2 for a bad command line (a line "glload-info: ..."
// naming the fault, then the usage text, on stderr).

#include <glload/gl_introspect.h>
#include "context.h"
#include "json_quote.h"
#ifdef GLLOAD_INFO_VULKAN
#include "vulkan_report.h"
#endif

#ifndef _WIN32
#include "standard_streams.h"

#include <signal.h>
#endif

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

const char usage_text[] = "Usage: glload-info [--core MAJOR.MINOR | --es MAJOR] [--json]\n"
                          "  --core M.m  an OpenGL M.m core profile context, forward compatible\n"
                          "  --es M      an OpenGL ES M context, made through EGL\n"
                          "  --json      one JSON object instead of text\n"
                          "  -h, --help  this text\n"
#ifdef _WIN32
                          "Without --core or --es the context is wglCreateContext's.\n";
#else
                          "Without --core or --es the context is GLFW's default one.\n";
#endif

using glload_info::Kind;

struct Request {
    Kind kind = Kind::standard;
    int major = 0;
    int minor = 0;
    bool json = false;
};

// What a load found, read right after it while the context is still current.
struct Report {
    std::string context;
    bool has_text = false;
    std::string version_text;
    int packed = 0;
    int load_result = 0;
    bool detection_run = false;
    bool detected = false;
    bool es = false; // the version text is an OpenGL ES one
    glload_info::WindowSystemReport window_system;
#ifdef GLLOAD_INFO_VULKAN
    glload_info::VulkanReport vulkan;
#endif
};

// Whether everything written to stdout so far has reached it; says what went wrong if not.
bool stdout_written(const char *what) {
    if (std::fflush(stdout) == 0 && !std::ferror(stdout))
        return true;
    std::fprintf(stderr, "Error: cannot write the %s to standard output: %s\n", what,
                 std::strerror(errno));
    return false;
}

[[noreturn]] void usage_error(const char *message) {
    std::fprintf(stderr, "glload-info: %s\n%s", message, usage_text);
    std::exit(2);
}

// Reads a decimal number of one to three digits at p, advancing p past it.
bool read_number(const char *&p, int &out) {
    int value = 0;
    int digits = 0;
    for (; *p >= '0' && *p <= '9'; ++p) {
        if (++digits > 3)
            return false;
        value = value * 10 + (*p - '0');
    }
    out = value;
    return digits > 0;
}

Request parse_request(int argc, char **argv) {
    Request request;
    bool chosen = false;
    for (int i = 1; i < argc; ++i) {
        const char *arg = argv[i];
        if (std::strcmp(arg, "-h") == 0 || std::strcmp(arg, "--help") == 0) {
            std::fputs(usage_text, stdout);
            std::exit(stdout_written("usage text") ? 0 : 1);
        } else if (std::strcmp(arg, "--json") == 0) {
            request.json = true;
        } else if (std::strcmp(arg, "--core") == 0 || std::strcmp(arg, "--es") == 0) {
            const bool core = arg[2] == 'c';
            if (chosen)
                usage_error("give at most one of --core and --es");
            if (i + 1 >= argc)
                usage_error(core ? "--core needs MAJOR.MINOR, as in --core 3.3"
                                 : "--es needs MAJOR, as in --es 3");
            const char *p = argv[++i];
            bool ok = read_number(p, request.major);
            if (core)
                ok = ok && *p++ == '.' && read_number(p, request.minor);
            if (!ok || *p != '\0')
                usage_error(core ? "--core needs MAJOR.MINOR, as in --core 3.3"
                                 : "--es needs MAJOR, as in --es 3");
            request.kind = core ? Kind::core : Kind::es;
            chosen = true;
        } else {
            std::string message = "unknown argument: ";
            message += arg;
            usage_error(message.c_str());
        }
    }
    return request;
}

std::string describe(const Request &request) {
    switch (request.kind) {
    case Kind::core:
        return "core " + std::to_string(request.major) + "." + std::to_string(request.minor);
    case Kind::es:
        return "es " + std::to_string(request.major);
    case Kind::standard:
        break;
    }
    return "default";
}

// Loads the current context, then repeats the loader's two detection steps on their own, so
// that the report can tell a failed extension detection from an unreadable version.
Report load_current_context() {
    Report report;
    report.load_result = gl_load(glload_info::context_query());
    const GLubyte *text = gl_slot_glGetString ? gl_slot_glGetString(GL_VERSION) : nullptr;
    if (text) {
        report.has_text = true;
        report.version_text = reinterpret_cast<const char *>(text);
        report.es = report.version_text.compare(0, 9, "OpenGL ES") == 0;
        report.packed = gl_detect_version();
        report.detection_run = true;
        report.detected = gl_detect_extensions(report.packed) != 0;
    }
    return report;
}

bool is_extension(const GlGroup &group) {
    return group.major == 0;
}

const char *strategy(int packed) {
    return packed >= 30000 ? "indexed" : "string";
}

// Calls visit(name, filled) for each of the group's commands, in load order.
template <typename Visit>
void for_each_command(const GlGroup &group, Visit visit) {
    for (int i = 0; i < group.size; ++i) {
        const int command = group.commands[i];
        visit(gl_command_names[command], gl_slot_value(command) != nullptr);
    }
}

int filled_count(const GlGroup &group) {
    int filled = 0;
    for_each_command(group, [&](const char *, bool is_filled) { filled += is_filled; });
    return filled;
}

#ifdef GLLOAD_INFO_VULKAN
void print_vulkan_text(const glload_info::VulkanReport &vulkan) {
    if (!vulkan.loader) {
        std::printf("vulkan: no loader\n");
        return;
    }
    std::printf("vulkan: instance version %d, load result %d\n  features:", vulkan.instance_version,
                vulkan.load_result);
    for (const auto &[name, flag] : vulkan.features)
        std::printf(" %s=%d", name.c_str(), flag);
    std::printf("\n");
    for (const auto &[name, flag] : vulkan.extensions)
        std::printf("  %s=%d\n", name.c_str(), flag);
    for (size_t d = 0; d < vulkan.devices.size(); ++d) {
        const glload_info::VulkanDevice &device = vulkan.devices[d];
        std::printf("  device %zu: %s, version %d, load result %d\n", d, device.name.c_str(),
                    device.version, device.load_result);
        for (const auto &[name, flag] : device.extensions)
            std::printf("    %s=%d\n", name.c_str(), flag);
    }
}
#endif

void print_text(const Report &report) {
    std::printf("context: %s\n", report.context.c_str());
    std::printf("version text: %s\n", report.has_text ? report.version_text.c_str() : "(null)");
    std::printf("packed version: %d\n", report.packed);
    std::printf("load result: %d\n", report.load_result);
    std::printf("feature flags:");
    for (const GlGroup &group : gl_groups)
        if (!is_extension(group))
            std::printf(" %s=%d", group.name, *group.flag);
    if (report.es)
        std::printf("\n  on OpenGL ES: desktop OpenGL's flags and groups, up to the ES version's "
                    "number; a filled slot is the driver's address for the name, which ES may "
                    "lack");
    std::printf("\nextensions: %s strategy, detection %s\n", strategy(report.packed),
                !report.detection_run ? "not run"
                : report.detected     ? "succeeded"
                                      : "failed");
    for (const GlGroup &group : gl_groups)
        if (is_extension(group))
            std::printf("  %s=%d\n", group.name, *group.flag);
    const glload_info::WindowSystemReport &ws = report.window_system;
    std::printf("window system: %s, load result %d\n  features:", ws.api.c_str(), ws.load_result);
    for (const auto &[name, flag] : ws.features)
        std::printf(" %s=%d", name.c_str(), flag);
    std::printf("\n");
    for (const auto &[name, flag] : ws.extensions)
        std::printf("  %s=%d\n", name.c_str(), flag);
    std::printf("groups (filled/size):\n");
    for (const GlGroup &group : gl_groups) {
        std::printf("  %s %d/%d", group.name, filled_count(group), group.size);
        if (!*group.flag) {
            std::printf(" not loaded\n");
            continue;
        }
        const char *separator = " null:";
        for_each_command(group, [&](const char *name, bool is_filled) {
            if (!is_filled) {
                std::printf("%s %s", separator, name);
                separator = "";
            }
        });
        std::printf("\n");
    }
#ifdef GLLOAD_INFO_VULKAN
    print_vulkan_text(report.vulkan);
#endif
}

const char *json_bool(int value) {
    return value ? "true" : "false";
}

#ifdef GLLOAD_INFO_VULKAN
// A JSON object of flags, by name.
void print_json_flags(const std::vector<std::pair<std::string, int>> &flags) {
    std::printf("{");
    const char *separator = "";
    for (const auto &[name, flag] : flags) {
        std::printf("%s%s: %s", separator, glload_info::json_quote(name.c_str()).c_str(),
                    json_bool(flag));
        separator = ", ";
    }
    std::printf("}");
}

void print_vulkan_json(const glload_info::VulkanReport &vulkan) {
    if (!vulkan.loader) {
        std::printf(",\n  \"vulkan\": null");
        return;
    }
    std::printf(",\n  \"vulkan\": {\"instance_version\": %d, \"load_result\": %d, \"features\": ",
                vulkan.instance_version, vulkan.load_result);
    print_json_flags(vulkan.features);
    std::printf(",\n    \"extensions\": ");
    print_json_flags(vulkan.extensions);
    std::printf(",\n    \"devices\": [");
    const char *separator = "";
    for (const glload_info::VulkanDevice &device : vulkan.devices) {
        std::printf(
            "%s\n      {\"name\": %s, \"version\": %d, \"load_result\": %d, \"extensions\": ",
            separator, glload_info::json_quote(device.name.c_str()).c_str(), device.version,
            device.load_result);
        print_json_flags(device.extensions);
        std::printf("}");
        separator = ",";
    }
    std::printf("]}");
}
#endif

void print_json(const Report &report) {
    using glload_info::json_quote;
    std::printf("{\n  \"context\": %s,\n  \"api\": \"%s\",\n",
                json_quote(report.context.c_str()).c_str(), report.es ? "gles" : "gl");
    std::printf("  \"version_text\": %s,\n",
                json_quote(report.has_text ? report.version_text.c_str() : nullptr).c_str());
    std::printf("  \"packed_version\": %d,\n  \"load_result\": %d,\n", report.packed,
                report.load_result);

    std::printf("  \"features\": {");
    const char *separator = "";
    for (const GlGroup &group : gl_groups) {
        if (is_extension(group))
            continue;
        std::printf("%s%s: %s", separator, json_quote(group.name).c_str(), json_bool(*group.flag));
        separator = ", ";
    }
    std::printf("},\n");

    std::printf("  \"extensions\": {\"strategy\": \"%s\", \"detected\": %s, \"flags\": {",
                strategy(report.packed), json_bool(report.detected));
    separator = "";
    for (const GlGroup &group : gl_groups) {
        if (!is_extension(group))
            continue;
        std::printf("%s%s: %s", separator, json_quote(group.name).c_str(), json_bool(*group.flag));
        separator = ", ";
    }
    std::printf("}},\n");

    const glload_info::WindowSystemReport &ws = report.window_system;
    std::printf("  \"window_system\": {\"api\": %s, \"load_result\": %d,",
                json_quote(ws.api.c_str()).c_str(), ws.load_result);
    for (const auto *list : {&ws.features, &ws.extensions}) {
        std::printf(" %s: {", list == &ws.features ? "\"features\"" : "\"extensions\"");
        separator = "";
        for (const auto &[name, flag] : *list) {
            std::printf("%s%s: %s", separator, json_quote(name.c_str()).c_str(), json_bool(flag));
            separator = ", ";
        }
        std::printf("}%s", list == &ws.features ? "," : "");
    }
    std::printf("},\n");

    std::printf("  \"groups\": [");
    const char *group_separator = "\n";
    for (const GlGroup &group : gl_groups) {
        std::printf("%s    {\"name\": %s, \"flag\": %s, \"size\": %d, \"filled\": %d, \"null\": [",
                    group_separator, json_quote(group.name).c_str(), json_bool(*group.flag),
                    group.size, filled_count(group));
        separator = "";
        for_each_command(group, [&](const char *name, bool is_filled) {
            if (!is_filled) {
                std::printf("%s%s", separator, json_quote(name).c_str());
                separator = ", ";
            }
        });
        std::printf("]}");
        group_separator = ",\n";
    }
    std::printf("\n  ]");
#ifdef GLLOAD_INFO_VULKAN
    print_vulkan_json(report.vulkan);
#endif
    std::printf("\n}\n");
}

} // namespace

int main(int argc, char **argv) {
#ifndef _WIN32
    // A pipe that nobody reads fails the write, which says so, instead of ending the program.
    signal(SIGPIPE, SIG_IGN);
    // Before anything opens a file: writing the report into a closed stdout must fail.
    gridlet::reopen_closed_standard_streams();
#endif
    const Request request = parse_request(argc, argv);

    if (!glload_info::open_context(request.kind, request.major, request.minor, describe(request)))
        return 1;
    Report report = load_current_context();
    report.context = describe(request);
    report.window_system = glload_info::load_context_window_system(request.kind == Kind::es);
#ifdef GLLOAD_INFO_VULKAN
    report.vulkan = glload_info::load_vulkan();
#endif
    if (request.json)
        print_json(report);
    else
        print_text(report);
    const bool written = stdout_written("report");

    glload_info::close_context();
    return written ? 0 : 1;
}
