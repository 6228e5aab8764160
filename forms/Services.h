// What the windows receive from the program: the dialogs seam and the platform's services.
#pragma once

#include <functional>

#include "Desktop.h"
#include "Dialogs.h"
#include "DisplayModes.h"

namespace forms {

struct Services {
    Dialogs& dialogs;
    platform::DisplayModes& display;
    platform::LinkOpener& links;
    std::function<void()> launchCalculator;
};

}  // namespace forms
