/*
 * Finds the system calculator and starts it detached, if there is one.
 */
#include "UFuncao.h"

#include "Desktop.h"

namespace app {

void LaunchCalculator() {
    const QString calculator = platform::FindSystemCalculator();
    if (!calculator.isEmpty()) platform::StartDetached(calculator);
}

}  // namespace app
