// Starting the operating system's calculator.
#pragma once

namespace app {

// Starts the system calculator; a failure shows nothing.
void LaunchCalculator();

}  // namespace app
