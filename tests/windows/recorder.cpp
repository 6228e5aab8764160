// A stand-in for a program the Windows build starts (the calculator, the shell's web and mail
// handlers): appends to the file named by SOLIDOS_RECORD a line with its own file name, the show
// command it was started with, and its arguments, then ends.
#include <windows.h>

#include <cstdio>
#include <cwchar>

int wmain(int argc, wchar_t* argv[]) {
    const wchar_t* record = _wgetenv(L"SOLIDOS_RECORD");
    if (!record) return 1;
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    GetStartupInfoW(&startup);
    const int show = (startup.dwFlags & STARTF_USESHOWWINDOW) ? startup.wShowWindow : -1;
    const wchar_t* name = std::wcsrchr(argv[0], L'\\');
    FILE* file = _wfopen(record, L"a, ccs=UTF-8");
    if (!file) return 1;
    std::fwprintf(file, L"%ls %d", name ? name + 1 : argv[0], show);
    for (int i = 1; i < argc; ++i) std::fwprintf(file, L" %ls", argv[i]);
    std::fwprintf(file, L"\n");
    std::fclose(file);
    return 0;
}
