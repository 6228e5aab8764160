// Two programs on one display, each with a connection of its own (started by with_x_server.sh
// at 1280x1024, with 1024x768 and 1280x768 offered): whatever the order in which they end, and
// whether they end normally or are killed, the last one out leaves the display in the size
// found before the first one switched, and while either runs it stays at 1024x768.
#include <QtTest>
#include <memory>

#include "XRandrDisplayModes.h"
#include "XrandrReport.h"

namespace {

const QSize kUserSize(1280, 1024);
const QSize kProgramSize(1024, 768);

// One running program's display service and the size its intro window saved at start.
struct Program {
    std::unique_ptr<platform::DisplayModes> display;
    QSize saved;
};

Program Start() {
    Program program{platform::CreateXRandrDisplayModes({}), {}};
    if (program.display) program.saved = program.display->sizeToRestore();
    return program;
}

// Ends normally, putting back the size it saved, or is killed: its connection just closes.
void End(Program& program, bool killed) {
    if (!killed)
        program.display->ChangeDisplayResolution(quint16(program.saved.width()),
                                                 quint16(program.saved.height()));
    program.display.reset();
}

bool SetMode(const QString& mode) {
    return QProcess::execute(QStringLiteral("xrandr"),
                             {QStringLiteral("--output"), qEnvironmentVariable("X_OUTPUT"),
                              QStringLiteral("--mode"), mode}) == 0;
}

}  // namespace

class TestSharedDisplayModes : public QObject {
    Q_OBJECT

private slots:
    void init() { QVERIFY(SetMode(QStringLiteral("1280x1024"))); }

    void lastOneOutPutsTheFoundSizeBack_data() {
        QTest::addColumn<bool>("switcherEndsFirst");
        QTest::addColumn<bool>("firstKilled");
        QTest::newRow("switcher ends first") << true << false;
        QTest::newRow("other ends first") << false << false;
        QTest::newRow("switcher killed first") << true << true;
        QTest::newRow("other killed first") << false << true;
    }
    void lastOneOutPutsTheFoundSizeBack() {
        QFETCH(bool, switcherEndsFirst);
        QFETCH(bool, firstKilled);
        Program switcher = Start();
        QVERIFY(switcher.display);
        QCOMPARE(switcher.saved, kUserSize);
        QVERIFY(switcher.display->ChangeDisplayResolution(1024, 768));

        // The second program finds 1024x768 and asks nothing, but saves the user's size.
        Program other = Start();
        QCOMPARE(other.display->currentSize(), kProgramSize);
        QCOMPARE(other.saved, kUserSize);

        Program& first = switcherEndsFirst ? switcher : other;
        Program& second = switcherEndsFirst ? other : switcher;
        End(first, firstKilled);
        QCOMPARE(ReadXrandr().primary, kProgramSize);
        End(second, false);
        QCOMPARE(ReadXrandr().primary, kUserSize);
    }

    // A program killed while alone leaves its record behind; a later program on a display the
    // user has set again since saves what it finds, not that record.
    void recordOfKilledProgramIsIgnored() {
        Program killed = Start();
        QVERIFY(killed.display->ChangeDisplayResolution(1024, 768));
        End(killed, true);
        QVERIFY(SetMode(QStringLiteral("1280x768")));
        Program next = Start();
        Program beside = Start();
        QCOMPARE(next.saved, QSize(1280, 768));
        QCOMPARE(beside.saved, QSize(1280, 768));
        End(beside, false);
        End(next, false);
        QCOMPARE(ReadXrandr().primary, QSize(1280, 768));
    }
};

QTEST_GUILESS_MAIN(TestSharedDisplayModes)
#include "test_shared_display_modes.moc"
