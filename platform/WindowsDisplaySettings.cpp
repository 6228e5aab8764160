#include "WindowsDisplaySettings.h"

#ifndef NOMINMAX
#define NOMINMAX
#endif
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

namespace platform::windows {

ScreenSize PrimaryScreenSize() {
    return {GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
}

// Mode 0, not the mode in force, and only the width and height marked, so that nothing else is
// asked to change; no flags: not stored.
bool SwitchPrimaryDisplay(unsigned width, unsigned height) {
    DEVMODEA mode{};
    mode.dmSize = static_cast<WORD>(sizeof(mode));
    if (!EnumDisplaySettingsA(nullptr, 0, &mode)) return false;
    mode.dmFields = DM_PELSWIDTH | DM_PELSHEIGHT;
    mode.dmPelsWidth = width;
    mode.dmPelsHeight = height;
    return ChangeDisplaySettingsA(&mode, 0) == DISP_CHANGE_SUCCESSFUL;
}

}  // namespace platform::windows
