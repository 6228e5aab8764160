// The program's message boxes, behind a seam so that tests read them without a modal box.
#pragma once

#include <QString>
#include <QStringList>

namespace forms {

class Dialogs {
public:
    virtual ~Dialogs() = default;
    // The error display's box: OK button, error icon, the application's title as caption.
    // `message` is shown as given (WithFullStop has already been applied).
    virtual void showError(const QString& message) = 0;
    // The display resolution question: no icon, the single default button "&Yes".
    // True only when the user answered with that button.
    virtual bool askYes(const QString& question) = 0;
    // A question answered by one of `answers`, the first being the default: its index, or -1
    // when the box is closed or Esc is pressed.
    virtual int choose(const QString& question, const QStringList& answers) = 0;
    // The system's file dialog for saving, opened on `suggested` (a full path) and asking before
    // a file is overwritten: the path chosen, or empty when cancelled.
    virtual QString askSaveFile(const QString& title, const QString& suggested,
                                const QString& filter) = 0;
};

class MessageBoxDialogs : public Dialogs {
public:
    void showError(const QString& message) override;
    bool askYes(const QString& question) override;
    int choose(const QString& question, const QStringList& answers) override;
    QString askSaveFile(const QString& title, const QString& suggested,
                        const QString& filter) override;
};

// Appends "." to a message whose last character sorts after ".".
QString WithFullStop(const QString& message);

// The message with each NUL character, which a message box would show as nothing or take for
// the text's end, written as the visible symbol U+2400.
QString WithVisibleNulls(QString message);

// The executable's file name without its folder and everything from its first ".",
// every letter after the first in lower case.
QString ApplicationTitle(const QString& executablePath);

}  // namespace forms
