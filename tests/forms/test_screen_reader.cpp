// What a screen reader reads of the windows: a real AT-SPI client reads them on a real X server,
// over the session's accessibility bus.
#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTextEdit>
#include <QtTest>

#include "Fakes.h"
#include "UEntrada.h"
#include "UVolume.h"
#include "Widgets.h"

using calc::SolidKind;

namespace {

// What the reader prints for the showing objects with this name (and role, if given). The
// reader asks this program over D-Bus, which is answered from the event loop, so the test
// waits with QTRY rather than blocking.
QString ReadOverAtSpi(const QStringList& nameAndRole) {
    QProcess reader;
    reader.start(QStringLiteral(READ_OVER_ATSPI),
                 QStringList{QCoreApplication::applicationName()} + nameAndRole);
    if (!reader.waitForStarted()) return QStringLiteral("the reader did not start");
    if (!QTest::qWaitFor([&reader] { return reader.state() == QProcess::NotRunning; }, 60000))
        return QStringLiteral("the reader hung");
    if (reader.exitStatus() != QProcess::NormalExit || reader.exitCode() != 0)
        return QString::fromUtf8(reader.readAllStandardError());
    return QString::fromUtf8(reader.readAllStandardOutput());
}

// What the windows tell accessibility tools, recorded on its way to the bridge to the bus.
struct Told {
    QAccessible::Event type;
    const QObject* object;
    QVariant value;  // of a value change
};
QList<Told> told;
void RecordAndPassOn(QAccessibleEvent* event) {
    QVariant value;
    if (event->type() == QAccessible::ValueChanged)
        value = static_cast<QAccessibleValueChangeEvent*>(event)->value();
    told.append({event->type(), event->object(), value});
    QAccessible::installUpdateHandler(nullptr);
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(RecordAndPassOn);
}

QList<QAccessible::Event> ToldOf(const QObject* object) {
    QList<QAccessible::Event> events;
    for (const Told& event : std::as_const(told))
        if (event.object == object) events.append(event.type);
    return events;
}

void ShowPage(forms::TFormVolume& window, SolidKind kind) {
    window.findChild<QTabWidget*>(QStringLiteral("PageControl1"))->setCurrentIndex(int(kind));
}

}  // namespace

class ScreenReaderTest : public QObject {
    Q_OBJECT

private slots:
    // The windows below are built while the bridge to the accessibility bus is up, as they
    // are when a screen reader runs before the program shows them.
    void initTestCase() {
        QWidget first;
        first.show();
        QVERIFY(QTest::qWaitForWindowExposed(&first));
        QTRY_VERIFY_WITH_TIMEOUT(QAccessible::isActive(), 5000);
        QAccessible::installUpdateHandler(RecordAndPassOn);
        forms::KeepScreenReadersCurrent();
    }

    // A window built hidden tells nothing of its widgets before it is made; a page that comes
    // up is told as gone and made anew before it shows, so that a screen reader that read it
    // hidden reads it afresh.
    void hiddenWidgetsReadAfresh() {
        FakeServices fakes;
        told.clear();
        forms::TFormVolume window(fakes.services);
        QCOMPARE(told.size(), 0);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(!told.isEmpty());

        QWidget* cone = window.findChild<QWidget*>(QStringLiteral("TabSheet4"));
        const auto idOf = [](QWidget* widget) {
            return QAccessible::uniqueId(QAccessible::queryAccessibleInterface(widget));
        };
        const QAccessible::Id hidden = idOf(cone);
        told.clear();
        ShowPage(window, SolidKind::Cone);
        QCOMPARE(ToldOf(cone),
                 (QList<QAccessible::Event>{QAccessible::ObjectDestroyed,
                                            QAccessible::ObjectCreated, QAccessible::ObjectShow}));
        QVERIFY(idOf(cone) != hidden);
    }

    // After "Calcular" the focus stays on the button; the results reach a screen reader as a
    // notification named after them, and the page as a panel named after its solid.
    void resultsAreAnnounced() {
        FakeServices fakes;
        forms::TFormVolume window(fakes.services);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const forms::SolidPage& cap = window.page(SolidKind::CEsfera);
        QTest::keyClicks(cap.inputs()[0], QStringLiteral("6"));
        QTest::keyClicks(cap.inputs()[1], QStringLiteral("3"));
        cap.calcular()->setFocus();
        QTest::keyClick(cap.calcular(), Qt::Key_Return);
        QCOMPARE(cap.surface()->text(), QStringLiteral("84,823"));
        QCOMPARE(window.focusWidget(), cap.calcular());

        const QString results = QStringLiteral("Volume: 56,549. Área Superficial Total: 84,823.");
        QCOMPARE(ReadOverAtSpi({results, QStringLiteral("notification")}),
                 results + QStringLiteral("\nnotification\n\n"));
        QCOMPARE(ReadOverAtSpi({QStringLiteral("Calota Esférica"), QStringLiteral("panel")}),
                 QStringLiteral("Calota Esférica\npanel\n\n"));
    }

    // The loading animation paints every one of its 5001 steps, but accessibility tools are
    // told the bar's value at each quarter only.
    void loadingBarToldByQuarters() {
        FakeServices fakes;
        forms::TFormEntrada intro(fakes.services);
        intro.show();
        QVERIFY(QTest::qWaitForWindowExposed(&intro));
        const auto* bar = intro.findChild<QProgressBar*>(QStringLiteral("ProgressBar1"));
        told.clear();
        intro.findChild<QPushButton*>(QStringLiteral("BitBtn1"))->click();
        QList<int> values;
        for (const Told& event : std::as_const(told))
            if (event.type == QAccessible::ValueChanged && event.object == bar)
                values.append(event.value.toInt());
        QCOMPARE(values, (QList<int>{0, 1250, 2500, 3750, 5000}));
    }

    void formulasWithNameAndNumbers() {
        FakeServices fakes;
        forms::TFormVolume window(fakes.services);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const forms::SolidPage& cone = window.page(SolidKind::Cone);
        ShowPage(window, SolidKind::Cone);
        QTest::keyClicks(cone.inputs()[0], QStringLiteral("6"));
        QTest::keyClicks(cone.inputs()[1], QStringLiteral("4"));
        QTest::mouseClick(cone.calcular(), Qt::LeftButton);
        QCOMPARE(cone.volume()->text(), QStringLiteral("37,699"));

        QCOMPARE(ReadOverAtSpi({QStringLiteral("Fórmulas")}),
                 QStringLiteral("Fórmulas\nread-only\n"
                                "V = π · 6² · 4 / 12 = 12π ≈ 37,699\n"
                                "S = π · 6² / 4 + π · 6 · s / 2 = 24π ≈ 75,398\n"
                                "s = √(4² + (6/2)²)\n"));
    }

    // Pictures are images named by the words they show; a solid's drawing also tells what
    // each of its letters measures, which the fields' labels ("Dimensão D:") do not.
    void picturesAreNamedImages() {
        FakeServices fakes;
        forms::TFormEntrada intro(fakes.services);
        intro.show();
        QVERIFY(QTest::qWaitForWindowExposed(&intro));
        QCOMPARE(ReadOverAtSpi({QStringLiteral("Quorvane"), QStringLiteral("frame")}),
                 QStringLiteral("Quorvane\nframe\n\n"));
        QCOMPARE(ReadOverAtSpi({QStringLiteral(
                     "Quorvane Sólidos. Volume e Área Superficial de Sólidos Geométricos")}),
                 QStringLiteral("Quorvane Sólidos. Volume e Área Superficial de Sólidos "
                                "Geométricos\nimage\n\n"));

        forms::TFormVolume solids(fakes.services);
        solids.show();
        QVERIFY(QTest::qWaitForWindowExposed(&solids));
        ShowPage(solids, SolidKind::TCone);
        QCOMPARE(ReadOverAtSpi({QStringLiteral("Tronco de Cone"), QStringLiteral("image")}),
                 QStringLiteral("Tronco de Cone\nimage\n"
                                "D: diâmetro da base maior; d: diâmetro da base menor; "
                                "H: altura\n"));
    }
};

QTEST_MAIN(ScreenReaderTest)
#include "test_screen_reader.moc"
