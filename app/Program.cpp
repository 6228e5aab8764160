/*
 * Builds the intro window at once and the other two later, and ties their signals into one way
 * out: closing the home window closes the intro window, whose closed signal calls end(). start()
 * must come before the event loop runs, as the work it puts off is queued there.
 */
#include "Program.h"

#include <QEvent>
#include <QMetaObject>
#include <utility>

#include "ErrorGuard.h"
#include "Widgets.h"

namespace app {

using forms::ConnectGuarded;

namespace {

// Calls `then` once, from the event loop, after the watched widget's first paint.
class FirstPaintWatch : public QObject {
public:
    // The watched widget owns the watch, so a widget destroyed unpainted takes the pending call
    // with it.
    FirstPaintWatch(QWidget& watched, std::function<void()> then)
        : QObject(&watched), then_(std::move(then)) {
        watched.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && then_) {
            watched->removeEventFilter(this);
            // The filter sees the event before the widget paints, hence the queued call. Emptying
            // then_ keeps a second paint from calling again.
            QMetaObject::invokeMethod(this, std::exchange(then_, {}), Qt::QueuedConnection);
        }
        return false;
    }

private:
    std::function<void()> then_;
};

}  // namespace

Program::Program(forms::Services& services, std::function<void()> quit)
    : services_(services), quit_(std::move(quit)), intro_(services) {
    forms::Dialogs& dialogs = services_.dialogs;
    ConnectGuarded(dialogs, &intro_, &forms::TFormEntrada::advanced, &intro_,
                   [this] { home().ShowModal(); });
    ConnectGuarded(dialogs, &intro_, &forms::TFormEntrada::closed, &intro_, [this] { end(); });
}

void Program::start() {
    intro_.show();
    if (intro_.endRequested()) {
        // exit() does nothing before the loop runs, so the call is queued. It goes to quit_ and
        // not end(), which would run FormClose.
        QMetaObject::invokeMethod(
            &intro_, [this] { quit_(); }, Qt::QueuedConnection);
        return;
    }
    // The icon is drawn from its SVG at every size the desktop asks for, which the window's
    // first appearance need not wait for.
    new FirstPaintWatch(intro_, [this] {
        forms::SetProgramIcon(&intro_);
        buildHiddenWindows();
    });
}

forms::TFormSelecao& Program::home() {
    buildHiddenWindows();
    return *home_;
}

forms::TFormVolume& Program::solids() {
    buildHiddenWindows();
    return *solids_;
}

void Program::buildHiddenWindows() {
    // home_ stands for both windows, so the first paint and an earlier call to home() or solids()
    // can both come here.
    if (home_) return;
    forms::Dialogs& dialogs = services_.dialogs;
    home_.emplace(services_, intro_);
    solids_.emplace(services_);
    ConnectGuarded(dialogs, &*home_, &forms::TFormSelecao::solidsRequested, &*solids_,
                   &forms::TFormVolume::bringForward);
    ConnectGuarded(dialogs, &*home_, &forms::TFormSelecao::closed, &intro_,
                   [this] { intro_.close(); });
}

void Program::end() {
    if (!ended_) {
        // Set before FormClose, so that a call to end() from within it does not run it again.
        ended_ = true;
        forms::Guarded(services_.dialogs, [this] { intro_.FormClose(); });
    }
    quit_();
}

}  // namespace app
