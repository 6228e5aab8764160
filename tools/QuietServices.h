// Services for running the windows outside the program, in snapshots and benchmarks: a display
// that already has the size the windows are laid out for, and dialogs and links that never
// wait for anyone.
#pragma once

#include "Services.h"

namespace tools {

struct QuietDisplay : platform::DisplayModes {
    QSize currentSize() override { return {1024, 768}; }
    bool canSwitchModes() override { return true; }
    bool ChangeDisplayResolution(quint16, quint16) override { return true; }
};

struct QuietDialogs : forms::Dialogs {
    void showError(const QString&) override {}
    bool askYes(const QString&) override { return false; }
    int choose(const QString&, const QStringList&) override { return -1; }
    QString askSaveFile(const QString&, const QString&, const QString&) override { return {}; }
};

struct QuietLinks : platform::LinkOpener {
    void open(const QUrl&) override {}
};

struct QuietServices {
    QuietDisplay display;
    QuietDialogs dialogs;
    QuietLinks links;
    forms::Services services{dialogs, display, links, [] {}};
};

}  // namespace tools
