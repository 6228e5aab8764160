#include "Desktop.h"

#include <QDesktopServices>
#include <QProcess>
#include <QStandardPaths>

namespace platform {

void DesktopLinkOpener::open(const QUrl& url) {
    QDesktopServices::openUrl(url);
}

QString FindSystemCalculator() {
#ifdef Q_OS_WIN
    return QStringLiteral("calc.exe");
#else
    for (const char* name :
         {"gnome-calculator", "kcalc", "mate-calc", "galculator", "qalculate-gtk", "xcalc"}) {
        const QString path = QStandardPaths::findExecutable(QString::fromLatin1(name));
        if (!path.isEmpty()) return path;
    }
    return {};
#endif
}

bool StartDetached(const QString& program) {
    return QProcess::startDetached(program, {});
}

}  // namespace platform
