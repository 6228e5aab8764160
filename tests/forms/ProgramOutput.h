// What a program prints, as the tests read a PDF back with poppler's tools or ask the print
// server: its standard output once it has ended well, else nothing.
#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

inline QString ProgramOutput(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(60000) || process.exitCode() != 0) return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}
