// Stand-ins for the program's services that record what the windows asked of them.
#pragma once

#include <QApplication>
#include <QSize>
#include <QStringList>
#include <QTimer>
#include <QUrl>
#include <functional>
#include <optional>
#include <vector>

#include "Services.h"

struct RecordingDialogs : forms::Dialogs {
    QStringList errors;
    QStringList questions;
    bool answerYes = true;
    void showError(const QString& message) override { errors << message; }
    bool askYes(const QString& question) override {
        questions << question;
        return answerYes;
    }
    // The answer `choose` gives, by its index; -1 cancels.
    int choice = 0;
    int choose(const QString& question, const QStringList&) override {
        questions << question;
        return choice;
    }
    // The path the save dialog gives back; empty cancels. The suggestions it was opened on.
    QString savePath;
    QStringList suggestedPaths;
    QString askSaveFile(const QString&, const QString& suggested, const QString&) override {
        suggestedPaths << suggested;
        return savePath;
    }
};

// A display of a given size with a set of modes it can switch to, on a server that lets the
// program switch modes or not.
struct FakeDisplay : platform::DisplayModes {
    QSize size{1024, 768};
    std::vector<QSize> modes{{1024, 768}};
    bool switchable = true;
    std::vector<QSize> requests;
    // Set when another program switched the display from the size it found.
    std::optional<QSize> switchedByAnotherFrom;
    QSize currentSize() override { return size; }
    bool canSwitchModes() override { return switchable; }
    QSize sizeToRestore() override { return switchedByAnotherFrom.value_or(size); }
    bool ChangeDisplayResolution(quint16 width, quint16 height) override {
        requests.emplace_back(width, height);
        for (const QSize& mode : modes)
            if (mode == QSize(width, height)) {
                size = mode;
                return true;
            }
        return false;
    }
};

struct RecordingLinks : platform::LinkOpener {
    std::vector<QUrl> opened;
    void open(const QUrl& url) override { opened.push_back(url); }
};

// Services made of the fakes above.
struct FakeServices {
    RecordingDialogs dialogs;
    FakeDisplay display;
    RecordingLinks links;
    int calculatorLaunches = 0;
    forms::Services services{dialogs, display, links, [this] { ++calculatorLaunches; }};
};

// Waits for the next modal window to come up, runs `interaction` on it, then closes it
// unless the interaction already did.
inline void OnNextModal(const std::function<void(QWidget*)>& interaction) {
    auto* poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, [poll, interaction] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal) return;
        poll->stop();
        poll->deleteLater();
        interaction(modal);
        if (modal == QApplication::activeModalWidget()) modal->close();
    });
    poll->start(5);
}
