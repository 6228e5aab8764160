// The calculator button starts the desktop's calculator found on PATH, detached.
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include "UFuncao.h"

// Checks LaunchCalculator with shell scripts in place of the calculators, in a temporary folder
// that is the whole PATH. A script that runs appends its own name to the file `ran` there, and
// since the program is started detached, that file is how the tests learn what happened.
class LauncherTest : public QObject {
    Q_OBJECT

    // Puts stand-in calculators on a PATH of their own; each one records its name when run.
    static void installCalculators(const QTemporaryDir& folder, const QStringList& names) {
        for (const QString& name : names) {
            QFile script(folder.filePath(name));
            QVERIFY(script.open(QIODevice::WriteOnly));
            script.write("#!/bin/sh\necho " + name.toUtf8() + " >> \"" +
                         folder.filePath(QStringLiteral("ran")).toUtf8() + "\"\n");
            script.close();
            script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        }
        // PATH is replaced, not extended, so a calculator installed elsewhere on the machine is
        // not found through it; the scripts still run because /bin/sh is an absolute path and echo
        // is built into the shell.
        qputenv("PATH", folder.path().toLocal8Bit());
    }

private slots:
    void startsTheFirstCalculatorFound_data() {
        QTest::addColumn<QStringList>("installed");
        QTest::addColumn<QString>("started");
        QTest::newRow("only xcalc") << QStringList{"xcalc"} << "xcalc";
        QTest::newRow("GNOME's first")
            << QStringList{"xcalc", "kcalc", "gnome-calculator"} << "gnome-calculator";
        QTest::newRow("KDE's before the rest") << QStringList{"galculator", "kcalc"} << "kcalc";
    }
    void startsTheFirstCalculatorFound() {
        QFETCH(QStringList, installed);
        QFETCH(QString, started);
        QTemporaryDir folder;
        installCalculators(folder, installed);
        app::LaunchCalculator();
        QFile ran(folder.filePath(QStringLiteral("ran")));
        // The shell creates `ran` before echo writes to it, so the size is awaited too.
        QTRY_VERIFY(ran.exists() && ran.size() > 0);
        QVERIFY(ran.open(QIODevice::ReadOnly));
        QCOMPARE(QString::fromUtf8(ran.readAll()).trimmed(), started);
    }

    void noCalculatorIsNoFailure() {
        QTemporaryDir folder;
        installCalculators(folder, {});
        app::LaunchCalculator();
        // A script started by mistake would need a moment to write, so the check waits first.
        QTest::qWait(200);
        QVERIFY(!QFile::exists(folder.filePath(QStringLiteral("ran"))));
    }
};

QTEST_GUILESS_MAIN(LauncherTest)
#include "test_launcher.moc"
