#include "Program.h"

#include <QMetaObject>

#include "ErrorGuard.h"

namespace app {

using forms::ConnectGuarded;

Program::Program(forms::Services& services, std::function<void()> quit)
    : services_(services),
      quit_(std::move(quit)),
      intro_(services),
      home_(services, intro_),
      solids_(services) {
    forms::Dialogs& dialogs = services_.dialogs;
    ConnectGuarded(dialogs, &intro_, &forms::TFormEntrada::advanced, &home_,
                   &forms::TFormSelecao::ShowModal);
    ConnectGuarded(dialogs, &home_, &forms::TFormSelecao::solidsRequested, &solids_,
                   &forms::TFormVolume::bringForward);
    ConnectGuarded(dialogs, &home_, &forms::TFormSelecao::closed, &intro_,
                   [this] { intro_.close(); });
    ConnectGuarded(dialogs, &intro_, &forms::TFormEntrada::closed, &intro_, [this] { end(); });
}

void Program::start() {
    intro_.show();
    if (intro_.endRequested())
        QMetaObject::invokeMethod(
            &intro_, [this] { quit_(); }, Qt::QueuedConnection);
}

void Program::end() {
    if (!ended_) {
        ended_ = true;
        forms::Guarded(services_.dialogs, [this] { intro_.FormClose(); });
    }
    quit_();
}

}  // namespace app
