// Display modes on an X server through XRandR 1.2 or later.
#pragma once

#include <QByteArray>
#include <memory>

#include "DisplayModes.h"

namespace platform {

// Opens a connection of its own to the X display `displayName` (empty: $DISPLAY) and works on
// its primary output. Null when the display cannot be opened or has no RandR 1.2.
std::unique_ptr<DisplayModes> CreateXRandrDisplayModes(const QByteArray& displayName);

// The name of the X display Qt's xcb platform is connected to; empty when Qt does not say.
QByteArray QtX11DisplayName();

}  // namespace platform
