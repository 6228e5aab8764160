// What the windows receive from the program: the dialogs seam and the platform's services.
#pragma once

#include <functional>

#include "Desktop.h"
#include "Dialogs.h"
#include "DisplayModes.h"
#include "units.h"

namespace forms {

struct Services {
    Dialogs& dialogs;
    platform::DisplayModes& display;
    platform::LinkOpener& links;
    std::function<void()> launchCalculator;
    // The exercise's unit of length and π the solids window starts with, and where a choice
    // made on it is kept for the next run.
    calc::Exercise exercise = {};
    std::function<void(const calc::Exercise&)> keepExercise = {};
};

}  // namespace forms
