// Every event handler runs inside Guarded: no exception crosses Qt's event loop, and each
// failure reaches the error display. Signals reach their handlers through ConnectGuarded, so
// that no handler bound to a control can run outside the guard.
#pragma once

#include <exception>
#include <type_traits>
#include <utility>

#include <QObject>
#include <QString>

#include "Dialogs.h"
#include "Texts.h"
#include "errors.h"

namespace forms {

template <class Handler>
void Guarded(Dialogs& dialogs, Handler&& handler) noexcept {
    try {
        std::forward<Handler>(handler)();
    } catch (const calc::CalcError& error) {
        dialogs.showError(WithVisibleNulls(WithFullStop(Shown(error))));
    } catch (const std::exception& error) {
        dialogs.showError(WithFullStop(ShownMessage(error.what())));
    }
}

// Connects `signal` of `sender` to `handler`, run inside Guarded each time the signal is
// emitted, for as long as `receiver` lives. `handler` is a member function of `receiver` or a
// callable; the signal's arguments are not passed on.
template <class Sender, class Signal, class Receiver, class Handler>
QMetaObject::Connection ConnectGuarded(Dialogs& dialogs, Sender* sender, Signal signal,
                                       Receiver* receiver, Handler handler) {
    return QObject::connect(sender, signal, receiver, [&dialogs, receiver, handler] {
        Guarded(dialogs, [&] {
            if constexpr (std::is_member_function_pointer_v<Handler>)
                (receiver->*handler)();
            else
                handler();
        });
    });
}

}  // namespace forms
