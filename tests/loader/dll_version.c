/* Prints what Windows reads of a DLL's version resource, and fails unless its fixed and its
 * text versions are the one given:  dll_version FILE.dll MAJOR.MINOR.PATCH */
#include <windows.h>

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

/* Loads the DLL's version resource into a heap buffer, looks up its fixed block and two strings
   there, and compares both versions with the argument. Exits 2 on a wrong argument count, 1 on a
   failed read or check, 0 otherwise. */
int main(int argc, char **argv) {
    if (argc != 3) {
        fprintf(stderr, "usage: dll_version FILE.dll MAJOR.MINOR.PATCH\n");
        return 2;
    }
    DWORD ignored = 0;
    DWORD size = GetFileVersionInfoSizeA(argv[1], &ignored);
    if (size == 0) {
        fprintf(stderr, "FAIL: %s has no version resource (error %lu)\n", argv[1],
                (unsigned long)GetLastError());
        return 1;
    }
    void *info = malloc(size);
    if (!info || !GetFileVersionInfoA(argv[1], 0, size, info)) {
        fprintf(stderr, "FAIL: cannot read the version resource of %s\n", argv[1]);
        return 1;
    }
    /* VerQueryValueA hands back pointers into info, so info must outlive the last use of fixed,
       text and description. */
    VS_FIXEDFILEINFO *fixed = NULL;
    UINT length = 0;
    /* The length and signature are checked before the fields behind them are read. */
    if (!VerQueryValueA(info, "\\", (void **)&fixed, &length) || length < sizeof *fixed ||
        fixed->dwSignature != VS_FFI_SIGNATURE) {
        fprintf(stderr, "FAIL: %s has no fixed version information\n", argv[1]);
        return 1;
    }
    /* Each half packs two 16-bit numbers: 1.2.3 is MS 0x00010002 and LS 0x00030000. The low word
       of LS is not compared. */
    char fixed_text[64];
    snprintf(fixed_text, sizeof fixed_text, "%lu.%lu.%lu",
             (unsigned long)HIWORD(fixed->dwFileVersionMS),
             (unsigned long)LOWORD(fixed->dwFileVersionMS),
             (unsigned long)HIWORD(fixed->dwFileVersionLS));
    /* A missing string becomes "", which strcmp and printf can take and which fails the check
       below. */
    const char *text = NULL;
    if (!VerQueryValueA(info, "\\StringFileInfo\\040904B0\\FileVersion", (void **)&text, &length))
        text = "";
    const char *description = NULL;
    if (!VerQueryValueA(info, "\\StringFileInfo\\040904B0\\FileDescription", (void **)&description,
                        &length))
        description = "";
    printf("file version %s, text \"%s\", type %s, description \"%s\"\n", fixed_text, text,
           fixed->dwFileType == VFT_DLL ? "DLL" : "not a DLL", description);
    int ok = strcmp(fixed_text, argv[2]) == 0 && strcmp(text, argv[2]) == 0 &&
             fixed->dwFileType == VFT_DLL && description[0] != '\0';
    if (!ok)
        fprintf(stderr, "FAIL: expected version %s of a DLL, with a description\n", argv[2]);
    free(info);
    return ok ? 0 : 1;
}
