// What the xrandr tool says of the X server: the display service is checked against a client
// other than itself.
#pragma once

#include <QProcess>
#include <QRegularExpression>
#include <QSize>
#include <QString>
#include <QStringList>

struct XrandrReport {
    QString text;   // the whole report, to see that nothing changed
    QSize screen;   // the X screen
    QSize primary;  // the primary output's picture
};

inline QString RunXrandr(const QStringList& arguments) {
    QProcess xrandr;
    xrandr.start(QStringLiteral("xrandr"), arguments);
    if (!xrandr.waitForFinished(10000) || xrandr.exitCode() != 0) return {};
    return QString::fromLocal8Bit(xrandr.readAllStandardOutput());
}

inline XrandrReport ReadXrandr() {
    XrandrReport report;
    report.text = RunXrandr({QStringLiteral("--current")});
    const auto screen =
        QRegularExpression(QStringLiteral(R"(current (\d+) x (\d+),)")).match(report.text);
    if (screen.hasMatch())
        report.screen = QSize(screen.captured(1).toInt(), screen.captured(2).toInt());
    const auto primary = QRegularExpression(QStringLiteral(R"( connected primary (\d+)x(\d+)\+)"))
                             .match(report.text);
    if (primary.hasMatch()) {
        report.primary = QSize(primary.captured(1).toInt(), primary.captured(2).toInt());
    }
    return report;
}
