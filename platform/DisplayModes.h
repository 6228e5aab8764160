// The display's mode: its current size and a temporary switch of the primary display.
#pragma once

#include <QSize>
#include <QtGlobal>
#include <memory>

namespace platform {

class DisplayModes {
public:
    virtual ~DisplayModes() = default;

    // The primary display's size in pixels, asked of the display server now.
    virtual QSize currentSize() = 0;

    // Whether this display server lets the program switch the display's mode at all: not on
    // Wayland, whose compositor owns the outputs (Xwayland only pretends to switch, for the
    // client that asked), nor where Qt draws nowhere real.
    virtual bool canSwitchModes() = 0;

    // Switches the primary display to width x height at once, changing nothing else and
    // storing nothing as the user's default. True when the display server reports success.
    virtual bool ChangeDisplayResolution(quint16 width, quint16 height) = 0;

    // The size to put back when the program ends: the current one, unless the display is
    // shared with other running programs and one of them switched it away from another size.
    virtual QSize sizeToRestore() { return currentSize(); }
};

// The display service of the platform the program runs on: XRandR on X11, the Windows
// display settings on Windows, and one that never switches anywhere else.
std::unique_ptr<DisplayModes> CreateSystemDisplayModes();

}  // namespace platform
