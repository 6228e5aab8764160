// What the program asks of the desktop: opening links and starting other programs.
#pragma once

#include <QString>
#include <QUrl>

namespace platform {

class LinkOpener {
public:
    virtual ~LinkOpener() = default;
    // Hands the address to the desktop's own handler; its answer is ignored.
    virtual void open(const QUrl& url) = 0;
};

class DesktopLinkOpener : public LinkOpener {
public:
    void open(const QUrl& url) override;
};

// The operating system's calculator: on Linux the first desktop calculator found on PATH,
// on Windows "calc.exe". Empty when there is none.
QString FindSystemCalculator();

// Starts a program detached from this one, never through a shell. True when it started.
bool StartDetached(const QString& program);

}  // namespace platform
