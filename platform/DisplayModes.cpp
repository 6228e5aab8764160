/*
 * Chooses which display service the program gets. A Windows build has only the one that passes its
 * calls on to platform::windows; elsewhere the XRandR one is tried first if it is built in, and
 * the fixed one is what remains. The caller owns the result, which is never null.
 */
#include "DisplayModes.h"

#include <QGuiApplication>
#include <QScreen>

#if defined(Q_OS_WIN)
#include "WindowsDisplaySettings.h"
#elif defined(SOLIDOS_XRANDR)
#include "XRandrDisplayModes.h"
#endif

namespace platform {
namespace {

#if defined(Q_OS_WIN)

class WindowsDisplayModes final : public DisplayModes {
public:
    QSize currentSize() override {
        const windows::ScreenSize size = windows::PrimaryScreenSize();
        return QSize(size.width, size.height);
    }

    bool canSwitchModes() override { return true; }

    bool ChangeDisplayResolution(quint16 width, quint16 height) override {
        return windows::SwitchPrimaryDisplay(width, height);
    }
};

#else

// Where the program cannot switch modes (Wayland, the offscreen platform, an X server without
// RandR): it reports the screen Qt knows and touches nothing.
class FixedDisplayModes final : public DisplayModes {
public:
    QSize currentSize() override {
        const QScreen* screen = QGuiApplication::primaryScreen();
        // Without a primary screen the answer is QSize(), which is -1 x -1 and invalid, not 0 x 0.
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
    // The platform name is known only once the QGuiApplication exists; before that the choice
    // falls through to the fixed service.
    if (QGuiApplication::platformName() == QLatin1String("xcb")) {
        if (auto xrandr = CreateXRandrDisplayModes(QtX11DisplayName())) return xrandr;
    }
#endif
    return std::make_unique<FixedDisplayModes>();
#endif
}

}  // namespace platform
