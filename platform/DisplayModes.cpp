#include "DisplayModes.h"

#include <QGuiApplication>
#include <QScreen>

#if defined(Q_OS_WIN)
#ifndef NOMINMAX
#define NOMINMAX
#endif
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>
#elif defined(SOLIDOS_XRANDR)
#include "XRandrDisplayModes.h"
#endif

namespace platform {
namespace {

#if defined(Q_OS_WIN)

class WindowsDisplayModes final : public DisplayModes {
public:
    QSize currentSize() override {
        return QSize(GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN));
    }

    bool canSwitchModes() override { return true; }

    // Starts from the description of graphics mode 0, not the mode in force, and marks only
    // the width and height, so nothing else is asked to change; no flags: not stored.
    bool ChangeDisplayResolution(quint16 width, quint16 height) override {
        DEVMODEA mode{};
        mode.dmSize = static_cast<WORD>(sizeof(mode));
        if (!EnumDisplaySettingsA(nullptr, 0, &mode)) return false;
        mode.dmFields = DM_PELSWIDTH | DM_PELSHEIGHT;
        mode.dmPelsWidth = width;
        mode.dmPelsHeight = height;
        return ChangeDisplaySettingsA(&mode, 0) == DISP_CHANGE_SUCCESSFUL;
    }
};

#else

// Where the program cannot switch modes (Wayland, the offscreen platform, an X server without
// RandR): it reports the screen Qt knows and touches nothing.
class FixedDisplayModes final : public DisplayModes {
public:
    QSize currentSize() override {
        const QScreen* screen = QGuiApplication::primaryScreen();
        return screen ? screen->size() : QSize();
    }
    bool canSwitchModes() override { return false; }
    bool ChangeDisplayResolution(quint16, quint16) override { return false; }
};

#endif

}  // namespace

std::unique_ptr<DisplayModes> CreateSystemDisplayModes() {
#if defined(Q_OS_WIN)
    return std::make_unique<WindowsDisplayModes>();
#else
#if defined(SOLIDOS_XRANDR)
    if (QGuiApplication::platformName() == QLatin1String("xcb")) {
        if (auto xrandr = CreateXRandrDisplayModes(QtX11DisplayName())) return xrandr;
    }
#endif
    return std::make_unique<FixedDisplayModes>();
#endif
}

}  // namespace platform
