// The intro window keeps its pixel sizes at any screen font setting, while the home and solids
// windows scale with it. Runs on an X server whose Xft.dpi is EXPECTED_DPI (at-dpi.sh).
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QSvgWidget>
#include <QtTest>

#include "Fakes.h"
#include "TextFits.h"
#include "UEntrada.h"
#include "USelecao.h"
#include "UVolume.h"

// After Qt's headers, whose names its macros would take.
#include <X11/Xlib.h>

using namespace forms;

namespace {

// The size of a window as the X server has it, in the screen's pixels.
QSize ScreenSize(QWidget* window) {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    XWindowAttributes attributes{};
    if (!x11 || !XGetWindowAttributes(x11->display(), window->winId(), &attributes)) return {};
    return {attributes.width, attributes.height};
}

// Within one pixel: a size in Qt's scaled pixels is rounded to whole ones.
bool Near(QSizeF size, QSizeF expected, qreal slack = 1.0) {
    return qAbs(size.width() - expected.width()) <= slack &&
           qAbs(size.height() - expected.height()) <= slack;
}

QByteArray Describe(QSizeF size, QSizeF expected) {
    return QStringLiteral("%1x%2, expected %3x%4")
        .arg(size.width())
        .arg(size.height())
        .arg(expected.width())
        .arg(expected.height())
        .toUtf8();
}

}  // namespace

class IntroScalingTest : public QObject {
    Q_OBJECT

    FakeServices* fakes = nullptr;
    TFormEntrada* intro = nullptr;
    qreal ratio = 1;

private slots:
    void initTestCase() {
        const int dpi = qEnvironmentVariableIntValue("EXPECTED_DPI");
        QVERIFY2(dpi > 0, "EXPECTED_DPI is not set");
        ratio = QGuiApplication::primaryScreen()->devicePixelRatio();
        // The X server's font setting reached Qt: otherwise nothing here would be tested.
        QCOMPARE(ratio, dpi / 96.0);
        fakes = new FakeServices;
        intro = new TFormEntrada(fakes->services);
        intro->show();
        QVERIFY(QTest::qWaitForWindowExposed(intro));
    }
    void cleanupTestCase() {
        delete intro;
        delete fakes;
    }

    void introWindowKeepsItsPixels() {
        const QSize size = ScreenSize(intro);
        QVERIFY2(Near(size, QSize(691, 581)), Describe(size, QSize(691, 581)));
    }

    void introControlsKeepTheirPixels_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QSize>("size");
        QTest::newRow("panel") << "Panel2" << QSize(688, 575);
        QTest::newRow("picture frame") << "Image1" << QSize(675, 513);
        QTest::newRow("progress bar") << "ProgressBar1" << QSize(689, 17);
        QTest::newRow("button") << "BitBtn1" << QSize(110, 27);
    }
    void introControlsKeepTheirPixels() {
        QFETCH(QString, name);
        QFETCH(QSize, size);
        auto* control = intro->findChild<QWidget*>(name);
        QVERIFY(control);
        const QSizeF onScreen = QSizeF(control->size()) * ratio;
        QVERIFY2(Near(onScreen, size), Describe(onScreen, size));
    }

    void introPictureAndTextKeepTheirPixels() {
        auto* card = intro->findChild<QSvgWidget*>();
        const QSizeF cardOnScreen = QSizeF(card->size()) * ratio;
        QVERIFY2(Near(cardOnScreen, QSize(675, 505)), Describe(cardOnScreen, QSize(675, 505)));
        // The button's 19-pixel font, in the screen's pixels.
        const QFont font = intro->findChild<QPushButton*>(QStringLiteral("BitBtn1"))->font();
        const qreal scaledPixels =
            font.pixelSize() > 0 ? font.pixelSize()
                                 : font.pointSizeF() / 72 * intro->screen()->logicalDotsPerInchY();
        const qreal pixels = scaledPixels * ratio;
        QVERIFY2(qAbs(pixels - 19) < 0.01, QByteArray::number(pixels));
    }

    // Each text within the widget that shows it, at the size it is drawn in.
    void introTextsFitTheirWidgets() {
        const QStringList overflowing = TextsLargerThanTheirWidgets(*intro);
        QVERIFY2(overflowing.isEmpty(), qPrintable(overflowing.join(u'\n')));
    }

    // The home and solids windows are laid out at 96 dpi and scaled to the setting.
    void otherWindowsScale() {
        TFormSelecao home(fakes->services, *intro);
        TFormVolume solids(fakes->services);
        const std::pair<QWidget*, int> windows[] = {{&home, 793}, {&solids, 777}};
        for (const auto& [window, width] : windows) {
            window->show();
            QVERIFY(QTest::qWaitForWindowExposed(window));
            const int onScreen = ScreenSize(window).width();
            QVERIFY2(qAbs(onScreen - width * ratio) <= 1,
                     qPrintable(window->objectName() +
                                QStringLiteral(": %1 for %2").arg(onScreen).arg(width * ratio)));
            window->hide();
        }
    }
};

QTEST_MAIN(IntroScalingTest)
#include "test_intro_scaling.moc"
