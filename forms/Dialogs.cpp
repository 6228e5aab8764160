#include "Dialogs.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>

#include "Widgets.h"

namespace forms {

QString WithFullStop(const QString& message) {
    if (!message.isEmpty() && message.back() > QLatin1Char('.')) return message + u'.';
    return message;
}

QString WithVisibleNulls(QString message) {
    return message.replace(QChar(u'\0'), QChar(u'\u2400'));
}

QString ApplicationTitle(const QString& executablePath) {
    QString name = QFileInfo(executablePath).fileName();
    name.truncate(name.indexOf(u'.') < 0 ? name.size() : name.indexOf(u'.'));
    return name.left(1) + name.mid(1).toLower();
}

namespace {
QString Title() {
    return ApplicationTitle(QCoreApplication::applicationFilePath());
}

// The display resolution question. A message box whose only button is "&Yes" would take Esc
// and its close button for that button: here Esc does nothing and closing it is no answer.
class QuestionBox : public QMessageBox {
public:
    explicit QuestionBox(const QString& question)
        : QMessageBox(QMessageBox::NoIcon, Title(), question, QMessageBox::Yes) {
        setDefaultButton(QMessageBox::Yes);
        // The button reads "&Yes" in Portuguese too, as the program always showed it, whatever
        // Qt's own texts say; the other languages say yes in their own words.
        button(QMessageBox::Yes)->setText(QCoreApplication::translate("forms::Dialogs", "&Yes"));
        setWindowModality(Qt::ApplicationModal);
    }

protected:
    void keyPressEvent(QKeyEvent* event) override {
        if (event->matches(QKeySequence::Cancel)) return;
        QMessageBox::keyPressEvent(event);
    }
    void closeEvent(QCloseEvent* event) override { QDialog::closeEvent(event); }
    // Again as it is shown: where the frame is known by then, this allows for it.
    void showEvent(QShowEvent* event) override {
        QMessageBox::showEvent(event);
        CentreOnScreen(this);
    }
};
}  // namespace

void MessageBoxDialogs::showError(const QString& message) {
    QMessageBox box(QMessageBox::Critical, Title(), message, QMessageBox::Ok);
    box.setWindowModality(Qt::ApplicationModal);
    // The messages break their lines with a carriage return. Qt's text layout takes it for a
    // line break, but a label drawn as plain text, as the Windows styles draw the box's text,
    // shows it as a space: the text is laid out as selectable text, as the Fusion style does.
    // The text itself is left as it is, for Ctrl+C copies it.
    box.setTextInteractionFlags(box.textInteractionFlags() | Qt::TextSelectableByMouse);
    box.exec();
}

bool MessageBoxDialogs::askYes(const QString& question) {
    // Centred on the primary screen, the one whose size is in question, before its window is
    // created: the window manager of Xwayland keeps a window where it was created and ignores
    // later moves and resizes. A message box takes its size only as it is shown, so a twin is
    // laid out off the screen first.
    QuestionBox box(question);
    {
        QuestionBox twin(question);
        twin.setWindowModality(Qt::NonModal);
        twin.setAttribute(Qt::WA_DontShowOnScreen);
        twin.show();
        box.resize(twin.size());
    }
    CentreOnScreen(&box);
    box.exec();
    return box.clickedButton() == box.button(QMessageBox::Yes);
}

int MessageBoxDialogs::choose(const QString& question, const QStringList& answers) {
    QMessageBox box(QMessageBox::Question, Title(), question, QMessageBox::NoButton);
    box.setWindowModality(Qt::ApplicationModal);
    QList<QAbstractButton*> buttons;
    for (const QString& answer : answers) buttons << box.addButton(answer, QMessageBox::AcceptRole);
    box.addButton(QMessageBox::Cancel);
    if (!buttons.isEmpty()) box.setDefaultButton(static_cast<QPushButton*>(buttons.front()));
    box.exec();
    return static_cast<int>(buttons.indexOf(box.clickedButton()));
}

QString MessageBoxDialogs::askSaveFile(const QString& title, const QString& suggested,
                                       const QString& filter) {
    return QFileDialog::getSaveFileName(QApplication::activeWindow(), title, suggested, filter);
}

}  // namespace forms
