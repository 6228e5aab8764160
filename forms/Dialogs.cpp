#include "Dialogs.h"

#include <QApplication>
#include <QFileInfo>
#include <QMessageBox>

namespace forms {

QString WithFullStop(const QString& message) {
    if (!message.isEmpty() && message.back() > QLatin1Char('.')) return message + u'.';
    return message;
}

QString ApplicationTitle(const QString& executablePath) {
    QString name = QFileInfo(executablePath).fileName();
    name.truncate(name.indexOf(u'.') < 0 ? name.size() : name.indexOf(u'.'));
    return name.left(1) + name.mid(1).toLower();
}

namespace {
QString Title() { return ApplicationTitle(QCoreApplication::applicationFilePath()); }
}  // namespace

void MessageBoxDialogs::showError(const QString& message) {
    QMessageBox box(QMessageBox::Critical, Title(), message, QMessageBox::Ok);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}

bool MessageBoxDialogs::askYes(const QString& question) {
    QMessageBox box(QMessageBox::NoIcon, Title(), question, QMessageBox::Yes);
    box.setDefaultButton(QMessageBox::Yes);
    box.setWindowModality(Qt::ApplicationModal);
    // Without an escape button, Esc does nothing; closing the box is not an answer.
    box.setEscapeButton(static_cast<QAbstractButton*>(nullptr));
    return box.exec() == QMessageBox::Yes && box.clickedButton() == box.button(QMessageBox::Yes);
}

}  // namespace forms
