// The primary display through the Windows display settings. Free of Qt, so that a build for
// Windows without Qt still compiles it against the Windows headers.
#pragma once

namespace platform::windows {

struct ScreenSize {
    int width;
    int height;
};

// The primary display's size in pixels, as the system reports it now.
ScreenSize PrimaryScreenSize();

// Switches the primary display to width x height at once, starting from the description of
// graphics mode 0 and changing nothing else; the change is not stored as the user's default.
// True when the system reports success.
bool SwitchPrimaryDisplay(unsigned width, unsigned height);

}  // namespace platform::windows
