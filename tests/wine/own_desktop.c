/*
 * own_desktop PROGRAM [ARG...]: runs the program on a desktop of its own, with this program's
 * standard handles, and exits with its status (125 when it cannot be started).
 *
 * Under Wine the programs of a prefix share its default desktop, which belongs to the X display
 * of the program that made it and ends a moment after its last program; a program started on
 * another X server just then can meet a desktop whose display is going. On a desktop of its own
 * a program's windows stay on its own X server.
 */
#include <windows.h>

#include <stdio.h>
#include <wchar.h>

/* The command line after this program's own name, as it was given. */
static wchar_t *after_own_name(wchar_t *line) {
    int quoted = 0;
    for (; *line && (quoted || (*line != L' ' && *line != L'\t')); ++line)
        if (*line == L'"')
            quoted = !quoted;
    while (*line == L' ' || *line == L'\t')
        ++line;
    return line;
}

static int fail(const char *step) {
    fprintf(stderr, "own_desktop: %s failed (error %lu)\n", step, (unsigned long)GetLastError());
    return 125;
}

int main(void) {
    wchar_t *command = after_own_name(GetCommandLineW());
    wchar_t name[64];
    STARTUPINFOW startup;
    PROCESS_INFORMATION process;
    DWORD status = 125;

    if (!*command) {
        fputs("usage: own_desktop PROGRAM [ARG...]\n", stderr);
        return 125;
    }
    swprintf(name, sizeof name / sizeof name[0], L"own-desktop-%lu",
             (unsigned long)GetCurrentProcessId());
    if (!CreateDesktopW(name, NULL, NULL, 0, GENERIC_ALL, NULL))
        return fail("CreateDesktop");

    ZeroMemory(&startup, sizeof startup);
    startup.cb = sizeof startup;
    startup.lpDesktop = name;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
    startup.hStdOutput = GetStdHandle(STD_OUTPUT_HANDLE);
    startup.hStdError = GetStdHandle(STD_ERROR_HANDLE);
    if (!CreateProcessW(NULL, command, NULL, NULL, TRUE, 0, NULL, NULL, &startup, &process))
        return fail("CreateProcess");
    WaitForSingleObject(process.hProcess, INFINITE);
    if (!GetExitCodeProcess(process.hProcess, &status))
        return fail("GetExitCodeProcess");
    return (int)status;
}
