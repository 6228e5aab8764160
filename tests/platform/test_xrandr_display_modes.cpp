// The display service on a real X server: Xvfb at 1280x1024 whose primary output also offers
// 1024x768, 1280x768 and 1024x600 (started by with_x_server.sh).
#include <QGuiApplication>
#include <QScreen>
#include <QtTest>

#include "DisplayModes.h"
#include "XRandrDisplayModes.h"
#include "XrandrReport.h"

namespace {

// The size init() expects before each test; cleanup() restores it by the mode name "1280x1024", so
// the two must agree.
const QSize kStartSize(1280, 1024);

QString Output() {
    return qEnvironmentVariable("X_OUTPUT");
}

// Waits for the tool to end. A tool that cannot start or crashes gives a negative code, so it
// counts as failure like a non-zero exit.
bool Xrandr(const QStringList& arguments) {
    return QProcess::execute(QStringLiteral("xrandr"), arguments) == 0;
}

// A mode from cvt's modeline, offered by the output.
void AddMode(const QString& name, const QStringList& cvtArguments) {
    QProcess cvt;
    cvt.start(QStringLiteral("cvt"), cvtArguments);
    QVERIFY(cvt.waitForFinished(10000));
    // cvt prints a comment line, then the line Modeline "name" numbers. The first section takes
    // that second line, the next what follows the second quote, and simplified() leaves single
    // spaces, so that split() yields one argument per value without empty ones.
    const QString modeline = QString::fromLatin1(cvt.readAllStandardOutput())
                                 .section(u'\n', 1, 1)
                                 .section(u'"', 2)
                                 .simplified();
    QVERIFY2(!modeline.isEmpty(), "cvt gave no modeline");
    // The mode is first defined on the server under our own name, then attached to the output;
    // --addmode needs the name to exist.
    QVERIFY(Xrandr(QStringList{QStringLiteral("--newmode"), name} + modeline.split(u' ')));
    QVERIFY(Xrandr({QStringLiteral("--addmode"), Output(), name}));
}

}  // namespace

// One service, made in initTestCase(), serves the tests that read or switch the size, while the
// separate xrandr process changes the display behind its back and reports what the server really
// holds.
class TestXRandrDisplayModes : public QObject {
    Q_OBJECT

    std::unique_ptr<platform::DisplayModes> display;

private slots:
    void initTestCase() {
        QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
        QVERIFY2(!Output().isEmpty(), "run under with_x_server.sh");
        // The interlaced mode is there for the refusal test: its size is offered, but in no
        // progressive form.
        AddMode(QStringLiteral("1152x864i"), {QStringLiteral("-i"), QStringLiteral("1152"),
                                              QStringLiteral("864"), QStringLiteral("60")});
        display = platform::CreateSystemDisplayModes();
        QVERIFY(display);
    }

    // A display that was not restored shows up here, not as a puzzling result in the next test.
    void init() { QCOMPARE(ReadXrandr().primary, kStartSize); }

    // Every test starts from the same screen, whatever the last one did.
    void cleanup() {
        // --primary is given again because one test takes the primary mark away.
        QVERIFY(Xrandr({QStringLiteral("--output"), Output(), QStringLiteral("--primary"),
                        QStringLiteral("--mode"), QStringLiteral("1280x1024")}));
    }

    // Xvfb's outputs, unlike Xwayland's, are real to every client.
    void aPlainXServerLetsTheProgramSwitch() { QVERIFY(display->canSwitchModes()); }

    void currentSizeIsAskedOfTheServerEachTime() {
        QCOMPARE(display->currentSize(), kStartSize);
        // Another client makes this change, so a size remembered from the service's creation would
        // still read 1280x1024.
        QVERIFY(Xrandr({QStringLiteral("--output"), Output(), QStringLiteral("--mode"),
                        QStringLiteral("1280x768")}));
        QCOMPARE(display->currentSize(), QSize(1280, 768));
    }

    void switchesToEachOfferedSizeAndBack_data() {
        QTest::addColumn<QSize>("size");
        QTest::newRow("1024x768") << QSize(1024, 768);
        QTest::newRow("1280x768") << QSize(1280, 768);
        QTest::newRow("1024x600") << QSize(1024, 600);
    }
    void switchesToEachOfferedSizeAndBack() {
        QFETCH(QSize, size);
        // For the row 1024x600 this goes to 1024x600, then to 1280x1024. The output's picture and
        // the whole X screen must both follow each time.
        for (const QSize& to : {size, kStartSize}) {
            QVERIFY(display->ChangeDisplayResolution(quint16(to.width()), quint16(to.height())));
            QCOMPARE(display->currentSize(), to);
            const XrandrReport report = ReadXrandr();
            QCOMPARE(report.primary, to);
            QCOMPARE(report.screen, to);
            // Qt hears of it too, later: that is why the service asks the server.
            QTRY_COMPARE(QGuiApplication::primaryScreen()->size(), to);
        }
    }

    void refusesWhatTheOutputCannotShowAndChangesNothing_data() {
        QTest::addColumn<QSize>("size");
        QTest::newRow("no such mode") << QSize(800, 600);
        QTest::newRow("only an interlaced mode") << QSize(1152, 864);
        QTest::newRow("nothing at all") << QSize(0, 0);
    }
    void refusesWhatTheOutputCannotShowAndChangesNothing() {
        QFETCH(QSize, size);
        const XrandrReport before = ReadXrandr();
        QVERIFY(!display->ChangeDisplayResolution(quint16(size.width()), quint16(size.height())));
        // Comparing the full report also catches changes beyond the size, such as another mode or
        // position.
        QCOMPARE(ReadXrandr().text, before.text);
        QCOMPARE(display->currentSize(), kStartSize);
    }

    void puttingBackTheModeInForceChangesNothing() {
        const XrandrReport before = ReadXrandr();
        // Asking for the size already shown counts as success, unlike a refused size, though the
        // report stays the same in both cases.
        QVERIFY(display->ChangeDisplayResolution(1280, 1024));
        QCOMPARE(ReadXrandr().text, before.text);
    }

    void withoutAPrimaryOutputTheFirstConnectedOneIsUsed() {
        QVERIFY(Xrandr({QStringLiteral("--output"), Output(), QStringLiteral("--noprimary")}));
        QCOMPARE(display->currentSize(), kStartSize);
        QVERIFY(display->ChangeDisplayResolution(1024, 768));
        QCOMPARE(display->currentSize(), QSize(1024, 768));
        // The X screen is compared here because without a primary output the report's primary size
        // stays invalid.
        QCOMPARE(ReadXrandr().screen, QSize(1024, 768));
    }

    void anUnreachableServerGivesNoService() {
        // The factory answers a failed connection with a null pointer, which callers have to check
        // for.
        QVERIFY(!platform::CreateXRandrDisplayModes(QByteArrayLiteral(":4093")));
    }
};

QTEST_MAIN(TestXRandrDisplayModes)
#include "test_xrandr_display_modes.moc"
