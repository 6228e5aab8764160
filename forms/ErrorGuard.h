// Every event handler runs inside Guarded: no exception crosses Qt's event loop, and each
// failure reaches the error display.
#pragma once

#include <exception>
#include <utility>

#include <QString>

#include "Dialogs.h"
#include "errors.h"

namespace forms {

template <class Handler>
void Guarded(Dialogs& dialogs, Handler&& handler) noexcept {
    try {
        std::forward<Handler>(handler)();
    } catch (const calc::CalcError& error) {
        dialogs.showError(WithVisibleNulls(WithFullStop(QString::fromStdString(error.message()))));
    } catch (const std::exception& error) {
        dialogs.showError(WithFullStop(QString::fromUtf8(error.what())));
    }
}

}  // namespace forms
