#include "Desktop.h"

#include <QDesktopServices>
#include <QProcess>
#include <QStandardPaths>

#ifdef Q_OS_WIN
#include <windows.h>
// after windows.h, which it needs
#include <shellapi.h>
#endif

namespace platform {

void DesktopLinkOpener::open(const QUrl& url) {
#ifdef Q_OS_WIN
    // The shell's own handlers: the web address with its default verb, the mail address with
    // "open", as Windows programs ask for them.
    const bool mail = url.scheme() == QLatin1String("mailto");
    const std::wstring address = url.toString(QUrl::FullyEncoded).toStdWString();
    ShellExecuteW(mail ? GetDesktopWindow() : nullptr, mail ? L"open" : nullptr, address.c_str(),
                  nullptr, nullptr, SW_SHOWNORMAL);
#else
    QDesktopServices::openUrl(url);
#endif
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
    QProcess process;
    process.setProgram(program);
#ifdef Q_OS_WIN
    // Shown and activated, as a program started from the shell.
    process.setCreateProcessArgumentsModifier([](QProcess::CreateProcessArguments* arguments) {
        arguments->startupInfo->dwFlags |= STARTF_USESHOWWINDOW;
        arguments->startupInfo->wShowWindow = SW_SHOW;
    });
#endif
    return process.startDetached();
}

}  // namespace platform
