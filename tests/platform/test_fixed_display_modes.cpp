// Where Qt does not draw on X (here its offscreen platform, as on Wayland), the display
// service never switches, even with an X server at hand (started by with_x_server.sh).
#include <QGuiApplication>
#include <QScreen>
#include <QtTest>

#include "DisplayModes.h"
#include "XrandrReport.h"

class TestFixedDisplayModes : public QObject {
    Q_OBJECT

private slots:
    void switchesNothingAndReportsQtsScreen() {
        QVERIFY(QGuiApplication::platformName() != QStringLiteral("xcb"));
        const XrandrReport before = ReadXrandr();
        QVERIFY2(before.primary.isValid(), "run under with_x_server.sh");

        const auto display = platform::CreateSystemDisplayModes();
        QCOMPARE(display->currentSize(), QGuiApplication::primaryScreen()->size());
        QVERIFY(!display->canSwitchModes());
        QVERIFY(!display->ChangeDisplayResolution(1024, 768));
        QCOMPARE(ReadXrandr().text, before.text);
    }
};

QTEST_MAIN(TestFixedDisplayModes)
#include "test_fixed_display_modes.moc"
