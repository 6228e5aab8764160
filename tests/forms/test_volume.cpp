// The solids window driven with real key and mouse events on the real widgets.
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

#include "Fakes.h"
#include "UVolume.h"

using calc::SolidKind;
using forms::SolidPage;
using forms::TFormVolume;

namespace {
// The carriage return between heading and sentence is part of the text: tests compare the recorded
// dialog message with this string character for character.
const QString kRequired = QStringLiteral("Atenção !!!! \rCampo de Preenchimento Obrigatório.");
}

// Drives the solids window through its public page accessors and object names, with fake services
// recording dialogs and launches. Qt Test runs the private slots; a slot ending in _data supplies
// the rows for the slot of the same name. init() and cleanup() surround each test and each data
// row, so no text, focus or recorded error carries over from one to the next. Most tests go
// through typeInputs(), which relies on showPage() for the starting focus and leaves the focus on
// Calcular, ready to be pressed.
class VolumeWindowTest : public QObject {
    Q_OBJECT

private:
    // Owned here. The window is built on its services, so it is created before the window and
    // deleted after it.
    FakeServices* fakes = nullptr;
    TFormVolume* window = nullptr;

    // The reference belongs to the current window, so it must not be kept beyond the test that
    // asked for it.
    const SolidPage& page(SolidKind kind) { return window->page(kind); }
    QTabWidget* tabs() { return window->findChild<QTabWidget*>(QStringLiteral("PageControl1")); }
    // Finds a field by object name on any page, shown or hidden. The result is null when the name
    // is missing or belongs to something other than a QLineEdit, so renaming a control breaks the
    // tests that look it up.
    QLineEdit* field(const char* name) {
        return window->findChild<QLineEdit*>(QLatin1String(name));
    }

    // The enum value doubles as the tab index, so the order of SolidKind and the order of the tabs
    // have to agree. The comparison keeps retrying while events are processed, because the focus
    // may reach the first input after the page change itself. If the page is already current
    // nothing changes, and the first input must already have the focus.
    void showPage(SolidKind kind) {
        tabs()->setCurrentIndex(int(kind));
        QTRY_COMPARE(QApplication::focusWidget(), page(kind).inputs().front());
    }
    // Types each input's text followed by Enter, the way a user walks a page.
    void typeInputs(SolidKind kind, const QStringList& texts) {
        // Typing starts from the first input because showPage() waits for the focus to be there.
        showPage(kind);
        for (const QString& text : texts) {
            // The focus widget is asked for again at each step because Return moves it on. With
            // "6" and "4" on the cone page, the first text goes to the first input and the second
            // to the next; the last Return lands on Calcular without pressing it.
            QTest::keyClicks(QApplication::focusWidget(), text);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        }
    }

private slots:
    // Runs before each test and each data row, so a test may assume the first page, empty fields
    // and an empty error list.
    void init() {
        fakes = new FakeServices;
        window = new TFormVolume(fakes->services);
        window->show();
        // Keyboard focus exists only in an active window; without this wait the focus comparisons
        // would depend on timing.
        QVERIFY(QTest::qWaitForWindowActive(window));
    }
    // The window goes first, while the services it was built on still exist.
    void cleanup() {
        delete window;
        delete fakes;
    }

    void buildsEveryPageFromTheCatalogue() {
        // Eleven tabs have indexes 0 to 10, yet the last one is named TabSheet13: the number in an
        // object name is not the tab index.
        QCOMPARE(tabs()->count(), 11);
        QCOMPARE(tabs()->tabText(3), QStringLiteral("Tronco de Cone"));
        QCOMPARE(tabs()->widget(10)->objectName(), QStringLiteral("TabSheet13"));
        // These names come from several pages, including ones not on show. findChild searches the
        // whole widget tree, so a page need not have been opened for its controls to be found.
        for (const char* name : {"EdTCone1", "EdTCone5", "CalcularTCone", "LimparTo", "EdCubo3"})
            QVERIFY2(window->findChild<QWidget*>(QLatin1String(name)), name);
        QLineEdit* input = field("EdTCone2");
        QCOMPARE(input->maxLength(), 10);
        QCOMPARE(input->palette().color(QPalette::Base), QColor(255, 251, 240));
        // A result field refuses typing but takes focus from a click, so its text can be selected
        // and copied while Tab passes it by.
        QVERIFY(field("EdTCone4")->isReadOnly());
        QCOMPARE(field("EdTCone4")->focusPolicy(), Qt::ClickFocus);
        // A screen reader reads each field by its label.
        QList<QLabel*> labels = page(SolidKind::TCone).findChildren<QLabel*>();
        QStringList read;
        // Labels without a buddy are skipped, since nothing ties them to a field. Each pair is
        // written as label text, equals sign and field name, such as "Volume:=EdTCone4", so one
        // string checks both the wording and the link.
        for (QLabel* label : labels)
            if (label->buddy()) read << label->text() + u'=' + label->buddy()->objectName();
        QVERIFY(read.contains(QStringLiteral("Dimensão d:=EdTCone2")));
        QVERIFY(read.contains(QStringLiteral("Volume:=EdTCone4")));
        QVERIFY(read.contains(QStringLiteral("Área Superficial Total:=EdTCone5")));
    }

    // Made smaller than its contents, the window scrolls them; the controls keep their places
    // and only the toolbar follows the width.
    void resizingKeepsControlsInPlace() {
        // Taken before any resize, as the reference that both the smaller and the larger window
        // are compared with.
        const QRect pages = tabs()->geometry();
        auto* toolBar = window->findChild<QWidget*>(QStringLiteral("ToolBar1"));
        auto* scroll = window->findChild<QScrollArea*>(QStringLiteral("ScrollBox"));
        window->resize(400, 300);
        // Retried because the new size reaches the layout through events. Once the toolbar has its
        // width, the unchanged geometry of the tabs means something.
        QTRY_COMPARE(toolBar->width(), 400);
        QCOMPARE(tabs()->geometry(), pages);
        QTRY_VERIFY(scroll->horizontalScrollBar()->isVisible());
        QVERIFY(scroll->verticalScrollBar()->isVisible());
        window->resize(1000, 700);
        QTRY_COMPARE(toolBar->width(), 1000);
        QCOMPARE(tabs()->geometry(), pages);
        // At 1000 wide the contents fit across again, so the horizontal bar has to disappear.
        QTRY_VERIFY(!scroll->horizontalScrollBar()->isVisible());
    }

    void firstShowPutsFocusInFirstInput() {
        QCOMPARE(tabs()->currentIndex(), 0);
        QCOMPARE(QApplication::focusWidget(), field("EdCEsfera1"));
    }

    // Uses both Return and the keypad's Enter, which are different key codes and must both move
    // the focus on.
    void enterWalksInputsThenPressesCalcular() {
        showPage(SolidKind::Cilindro);
        QTest::keyClick(field("EdCilindro1"), Qt::Key_2);
        QTest::keyClick(field("EdCilindro1"), Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), field("EdCilindro2"));
        QTest::keyClick(field("EdCilindro2"), Qt::Key_3);
        QTest::keyClick(field("EdCilindro2"), Qt::Key_Enter);
        QCOMPARE(QApplication::focusWidget(),
                 window->findChild<QWidget*>(QStringLiteral("CalcularCilindro")));
        // The Enter key itself must leave no character behind in the field.
        QCOMPARE(field("EdCilindro2")->text(), QStringLiteral("3"));
        // On Calcular, Return presses the button. With D = 2 and H = 3 the volume is π · 4 · 3 / 4
        // = 3π, or 9,425, and the surface is 2π + 6π = 8π, or 25,133.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(field("EdCilindro3")->text(), QStringLiteral("9,425"));
        QCOMPARE(field("EdCilindro4")->text(), QStringLiteral("25,133"));
    }

    // The filter works on single characters and does not judge the number as a whole. "1,,5"
    // therefore gets through here and is refused when Calcular reads it, as a row of errors_data()
    // shows. The fourteen digits of the last row stop at ten because of the field's maximum
    // length.
    void keyFilter_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("expected");
        QTest::newRow("full stop becomes comma") << "12.5"
                                                 << "12,5";
        QTest::newRow("letters, spaces and minus refused") << "a1 b-2E"
                                                           << "12";
        QTest::newRow("commas are not counted") << "1,,5"
                                                << "1,,5";
        QTest::newRow("at most ten characters") << "12345678901234"
                                                << "1234567890";
    }
    void keyFilter() {
        QFETCH(QString, typed);
        QFETCH(QString, expected);
        QLineEdit* input = field("EdCEsfera1");
        // keyClicks sends one key event per character, so the filter sees each of them, which
        // setText would bypass.
        QTest::keyClicks(input, typed);
        QCOMPARE(input->text(), expected);
    }

    void editingKeysKeepWorking() {
        QLineEdit* input = field("EdCEsfera1");
        QTest::keyClicks(input, QStringLiteral("123"));
        QTest::keyClick(input, Qt::Key_Backspace);
        QCOMPARE(input->text(), QStringLiteral("12"));
        // Home followed by Delete removes the first character, turning "12" into "2" with the
        // cursor at position 0.
        QTest::keyClick(input, Qt::Key_Home);
        QTest::keyClick(input, Qt::Key_Delete);
        QCOMPARE(input->text(), QStringLiteral("2"));
        // The cursor is already at the start, so Left has nowhere to go and the 9 is inserted
        // before the 2.
        QTest::keyClick(input, Qt::Key_Left);
        QTest::keyClick(input, Qt::Key_9);
        QCOMPARE(input->text(), QStringLiteral("92"));
        // Control characters are swallowed: no keyboard paste.
        QApplication::clipboard()->setText(QStringLiteral("777"));
        // Had the paste worked, 777 would have appeared after the 9. Shift+Insert is a different
        // matter: pastedTextIsReported() uses it to paste.
        QTest::keyClick(input, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(input->text(), QStringLiteral("92"));
    }

    // Inputs follow the order of the page's fields: D, H for the hemisphere and D, d, H for the
    // frustum. Results use a comma for decimals, a full stop for thousands and three decimal
    // places.
    void computesEveryKindOfPage_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QStringList>("inputs");
        QTest::addColumn<QString>("volume");
        QTest::addColumn<QString>("surface");
        // H equals D/2, the highest cap allowed. The volume is π · 4 · (2 − 2/3) = 16π/3 and the
        // surface 4π + 8π = 12π.
        QTest::newRow("hemisphere") << int(SolidKind::CEsfera) << QStringList{"4", "2"} << "16,755"
                                    << "37,699";
        QTest::newRow("cone") << int(SolidKind::Cone) << QStringList{"6", "4"} << "37,699"
                              << "75,398";
        // Equal diameters are the limit of the rule D >= d. The slant is then the height, 5, so
        // the surface is 2,25π + 2,25π + 15π = 19,5π, or 61,261.
        QTest::newRow("frustum as cylinder")
            << int(SolidKind::TCone) << QStringList{"3", "3", "5"} << "35,343"
            << "61,261";
        QTest::newRow("cube") << int(SolidKind::Cubo) << QStringList{"10"} << "1.000,000"
                              << "600,000";
        // A full stop and a comma must give the same number. The volume is exactly 0,0625, which
        // shows as 0,063; the surface is 2 · (0,0625 + 0,25 + 0,25) = 1,125.
        QTest::newRow("box, typed fractions")
            << int(SolidKind::Par) << QStringList{"0.25", "0,25", "1"} << "0,063"
            << "1,125";
        QTest::newRow("torus") << int(SolidKind::To) << QStringList{"10", "2"} << "98,696"
                               << "197,392";
        // Ten digits is the most a field takes from the keyboard. Results of this size switch from
        // grouped digits to E notation, still with a decimal comma.
        QTest::newRow("ten nines")
            << int(SolidKind::Cubo) << QStringList{"9999999999"} << "9,999999997E29"
            << "5,9999999988E20";
    }
    void computesEveryKindOfPage() {
        QFETCH(int, kind);
        QFETCH(QStringList, inputs);
        QFETCH(QString, volume);
        QFETCH(QString, surface);
        const SolidPage& solid = page(SolidKind(kind));
        typeInputs(SolidKind(kind), inputs);
        // The focus has reached Calcular only if each input was filled and passed, so this also
        // checks that the row has as many texts as the page has inputs.
        QCOMPARE(QApplication::focusWidget(), solid.calcular());
        QTest::keyClick(solid.calcular(), Qt::Key_Return);
        QCOMPARE(solid.volume()->text(), volume);
        QCOMPARE(solid.surface()->text(), surface);
        QVERIFY(fakes->dialogs.errors.isEmpty());
    }

    // A result wider than its field is shown from its first digit and copied whole.
    void aLongResultShowsItsBeginning() {
        const SolidPage& box = page(SolidKind::Par);
        typeInputs(SolidKind::Par, {"999999", "999999", "999999"});
        QTest::keyClick(box.calcular(), Qt::Key_Return);
        // The exact product ends in 999.999, but doubles of this size lie 128 apart, and the
        // nearest one ends in 999.936. The expected text is that double, written out in full.
        const QString volume = QStringLiteral("999.997.000.002.999.936,000");
        QCOMPARE(box.volume()->text(), volume);
        // Makes sure the case is a real one: if the text fitted, the cursor position would say
        // nothing about which end is visible.
        QVERIFY(box.volume()->fontMetrics().horizontalAdvance(volume) > box.volume()->width());
        for (QLineEdit* result : {box.volume(), box.surface()}) {
            // A line edit scrolls to keep its cursor in view, so position 0 is what shows the
            // leading digits.
            QCOMPARE(result->cursorPosition(), 0);
            result->selectAll();
            result->copy();
            QCOMPARE(QApplication::clipboard()->text(), result->text());
        }
    }

    void changingAnInputEmptiesBothResults() {
        const SolidPage& cube = page(SolidKind::Cubo);
        typeInputs(SolidKind::Cubo, {"2"});
        QTest::mouseClick(cube.calcular(), Qt::LeftButton);
        QCOMPARE(cube.volume()->text(), QStringLiteral("8,000"));
        // The click falls to the right of the single digit, so the cursor ends up after it and
        // typing 5 gives 25. One changed character is enough to empty the results, as they no
        // longer belong to the input.
        QTest::mouseClick(cube.inputs()[0], Qt::LeftButton);
        QTest::keyClick(cube.inputs()[0], Qt::Key_5);
        QVERIFY(cube.volume()->text().isEmpty());
        QVERIFY(cube.surface()->text().isEmpty());
        QCOMPARE(cube.inputs()[0]->text(), QStringLiteral("25"));
    }

    // Each way of leaving a page for another control of the window empties it.
    void leavingAPageEmptiesIt_data() {
        QTest::addColumn<QString>("how");
        QTest::newRow("another page") << "page";
        QTest::newRow("tab from Limpar") << "tab";
        QTest::newRow("shift+tab from first input") << "backtab";
    }
    void leavingAPageEmptiesIt() {
        QFETCH(QString, how);
        const SolidPage& cone = page(SolidKind::Cone);
        typeInputs(SolidKind::Cone, {"6", "4"});
        QTest::keyClick(cone.calcular(), Qt::Key_Return);
        QCOMPARE(cone.volume()->text(), QStringLiteral("37,699"));
        if (how == u"page") {
            showPage(SolidKind::Cubo);
            // Coming back matters: the page has to be found empty when it is shown again, with the
            // focus in its first input.
            tabs()->setCurrentIndex(int(SolidKind::Cone));
            QTRY_COMPARE(QApplication::focusWidget(), cone.inputs()[0]);
        } else if (how == u"tab") {
            // Limpar is the last stop on the page, so Tab goes to the tab bar. The same page stays
            // on show, which means that losing the focus to the tab bar counts as leaving, even
            // without a page change.
            cone.limpar()->setFocus();
            QTest::keyClick(cone.limpar(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(tabs()->tabBar()));
        } else {
            cone.inputs()[0]->setFocus();
            // Qt reports Shift+Tab as its own key, Backtab, with the Shift modifier.
            QTest::keyClick(cone.inputs()[0], Qt::Key_Backtab, Qt::ShiftModifier);
            QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(tabs()->tabBar()));
        }
        // Covers inputs and results alike, since both are line edits on the page.
        for (QLineEdit* edit : cone.findChildren<QLineEdit*>())
            QVERIFY2(edit->text().isEmpty(), qPrintable(edit->objectName()));
    }

    // The formulas below the buttons, in the page's letters, then with the numbers put in and
    // the results as their fields show them, then in letters again once an input changes.
    void formulasFollowTheResults_data() {
        // Lines come in a fixed order: volume, surface, then any slant lengths. Slant lines take
        // the numbers but show no value, and the surface line keeps their letter. A result with π
        // is given as an exact multiple and then, after ≈, as its field shows it; the cube's
        // 1.000,000 simply follows an equals sign.
        QTest::addColumn<int>("kind");
        QTest::addColumn<QStringList>("inputs");
        QTest::addColumn<QStringList>("plain");
        QTest::addColumn<QStringList>("computed");
        QTest::newRow("CEsfera") << int(SolidKind::CEsfera) << QStringList{"4", "2"}
                                 << QStringList{"V = π · H² · (D/2 − H/3)",
                                                "S = π · H · (D − H) + π · D · H"}
                                 << QStringList{"V = π · 2² · (4/2 − 2/3) = 16π/3 ≈ 16,755",
                                                "S = π · 2 · (4 − 2) + π · 4 · 2 = 12π ≈ 37,699"};
        QTest::newRow("Cilindro") << int(SolidKind::Cilindro) << QStringList{"2", "3"}
                                  << QStringList{"V = π · D² · H / 4", "S = π · D² / 2 + π · D · H"}
                                  << QStringList{"V = π · 2² · 3 / 4 = 3π ≈ 9,425",
                                                 "S = π · 2² / 2 + π · 2 · 3 = 8π ≈ 25,133"};
        QTest::newRow("Cone") << int(SolidKind::Cone) << QStringList{"6", "4"}
                              << QStringList{"V = π · D² · H / 12",
                                             "S = π · D² / 4 + π · D · s / 2", "s = √(H² + (D/2)²)"}
                              << QStringList{"V = π · 6² · 4 / 12 = 12π ≈ 37,699",
                                             "S = π · 6² / 4 + π · 6 · s / 2 = 24π ≈ 75,398",
                                             "s = √(4² + (6/2)²)"};
        // Here the slant is √(5² + 0²) = 5, so the surface is 9π/4 + 9π/4 + 15π = 39π/2.
        QTest::newRow("TCone") << int(SolidKind::TCone) << QStringList{"3", "3", "5"}
                               << QStringList{"V = π · H · (D² + D · d + d²) / 12",
                                              "S = π · d² / 4 + π · D² / 4 + π · (D + d) · s / 2",
                                              "s = √(H² + ((D − d)/2)²)"}
                               << QStringList{"V = π · 5 · (3² + 3 · 3 + 3²) / 12 = 45π/4 ≈ 35,343",
                                              "S = π · 3² / 4 + π · 3² / 4 + π · (3 + 3) · s / 2 "
                                              "= 39π/2 ≈ 61,261",
                                              "s = √(5² + ((3 − 3)/2)²)"};
        QTest::newRow("Cubo") << int(SolidKind::Cubo) << QStringList{"10"}
                              << QStringList{"V = A³", "S = 6 · A²"}
                              << QStringList{"V = 10³ = 1.000,000", "S = 6 · 10² = 600,000"};
        // The slant is √(4² + 3²) = 5, so the surface is 50 + 12 + 40 + 30 = 132.
        QTest::newRow("Cunha") << int(SolidKind::Cunha) << QStringList{"3", "10", "4"}
                               << QStringList{"V = A · B · C / 2",
                                              "S = B · s + A · C + B · C + A · B", "s = √(C² + A²)"}
                               << QStringList{"V = 3 · 10 · 4 / 2 = 60,000",
                                              "S = 10 · s + 3 · 4 + 10 · 4 + 3 · 10 = 132,000",
                                              "s = √(4² + 3²)"};
        QTest::newRow("Esfera") << int(SolidKind::Esfera) << QStringList{"2"}
                                << QStringList{"V = 4 · π · (D/2)³ / 3", "S = π · D²"}
                                << QStringList{"V = 4 · π · (2/2)³ / 3 = 4π/3 ≈ 4,189",
                                               "S = π · 2² = 4π ≈ 12,566"};
        // The typed "0.25" appears as 0,25 because the key filter has already changed it in the
        // field. The volume is given exactly as 1/16 before its rounded value, while 1,125 needs
        // no rounding and follows an equals sign.
        QTest::newRow("Par, typed fractions")
            << int(SolidKind::Par) << QStringList{"0.25", "0,25", "1"}
            << QStringList{"V = A · B · C", "S = 2 · (A · B + A · C + B · C)"}
            << QStringList{"V = 0,25 · 0,25 · 1 = 1/16 ≈ 0,063",
                           "S = 2 · (0,25 · 0,25 + 0,25 · 1 + 0,25 · 1) = 1,125"};
        // This page has two slants, one for each pair of sides: u = 5 and w = √20, so the surface
        // is 4 · 5 + 6 · √20 + 24 = 70,833.
        QTest::newRow("PiR") << int(SolidKind::PiR) << QStringList{"6", "4", "4"}
                             << QStringList{"V = A · B · C / 3", "S = B · u + A · w + A · B",
                                            "u = √(C² + (A/2)²)", "w = √(C² + (B/2)²)"}
                             << QStringList{"V = 6 · 4 · 4 / 3 = 32,000",
                                            "S = 4 · u + 6 · w + 6 · 4 = 70,833",
                                            "u = √(4² + (6/2)²)", "w = √(4² + (4/2)²)"};
        // The slant is √(4² + 3²) = 5, so the surface is 100 + 60 + 24 = 184.
        QTest::newRow("PiT") << int(SolidKind::PiT) << QStringList{"6", "10", "4"}
                             << QStringList{"V = A · B · C / 2", "S = 2 · B · s + A · B + A · C",
                                            "s = √(C² + (A/2)²)"}
                             << QStringList{"V = 6 · 10 · 4 / 2 = 120,000",
                                            "S = 2 · 10 · s + 6 · 10 + 6 · 4 = 184,000",
                                            "s = √(4² + (6/2)²)"};
        QTest::newRow("To") << int(SolidKind::To) << QStringList{"10", "2"}
                            << QStringList{"V = π² · D · d² / 4", "S = π² · D · d"}
                            << QStringList{"V = π² · 10 · 2² / 4 = 10π² ≈ 98,696",
                                           "S = π² · 10 · 2 = 20π² ≈ 197,392"};
        QTest::newRow("Cubo, general notation")
            << int(SolidKind::Cubo) << QStringList{"9999999999"}
            << QStringList{"V = A³", "S = 6 · A²"}
            << QStringList{"V = 9999999999³ = 9,999999997E29",
                           "S = 6 · 9999999999² = 5,9999999988E20"};
    }
    void formulasFollowTheResults() {
        QFETCH(int, kind);
        QFETCH(QStringList, inputs);
        QFETCH(QStringList, plain);
        QFETCH(QStringList, computed);
        const SolidPage& solid = page(SolidKind(kind));
        // The page is opened before typing so that the formulas in letters can be read first.
        // typeInputs() then opens it again, which changes nothing.
        showPage(SolidKind(kind));
        QCOMPARE(solid.formulas()->toPlainText().split(u'\n'), plain);
        typeInputs(SolidKind(kind), inputs);
        QTest::keyClick(solid.calcular(), Qt::Key_Return);
        QCOMPARE(solid.formulas()->toPlainText().split(u'\n'), computed);
        QVERIFY(solid.rect().contains(solid.formulas()->geometry()));
        QVERIFY(solid.formulas()->y() > solid.limpar()->geometry().bottom());
        // The laid-out text must be no taller than the visible area; otherwise the last lines
        // could be reached only by scrolling.
        QVERIFY(solid.formulas()->document()->size().height() <=
                solid.formulas()->viewport()->height());
        QTest::mouseClick(solid.inputs().back(), Qt::LeftButton);
        // Backspace removes a digit from the last input, and that one edit has to bring the
        // letters back along with emptying the results.
        QTest::keyClick(solid.inputs().back(), Qt::Key_Backspace);
        QCOMPARE(solid.formulas()->toPlainText().split(u'\n'), plain);
    }

    // With the longest inputs that can be typed, every page shows all of its lines, wrapped
    // where needed, inside the page and below its buttons.
    void longestInputsFitBelowTheButtons() {
        const QString nines = QStringLiteral("9999999999");
        for (const calc::SolidInfo& info : calc::kSolids) {
            const SolidPage& solid = page(info.kind);
            // One text for each letter in the catalogue entry, so a solid added there is covered
            // without changing this test.
            QStringList inputs(qsizetype(info.letters.size()), nines);
            // The cap's height may not exceed D/2, here 4999999999,5. This is the largest
            // ten-digit whole number allowed; ten nines would be refused and the formulas would
            // stay in letters.
            if (info.kind == SolidKind::CEsfera) inputs[1] = QStringLiteral("4999999999");
            typeInputs(info.kind, inputs);
            QTest::keyClick(solid.calcular(), Qt::Key_Return);
            // Finding the nines proves that the substituted lines are on show; the shorter text in
            // letters could pass the size checks without testing anything.
            QVERIFY2(solid.formulas()->toPlainText().contains(nines), info.suffix.data());
            QVERIFY(solid.rect().contains(solid.formulas()->geometry()));
            QVERIFY(solid.formulas()->y() > solid.limpar()->geometry().bottom());
            QVERIFY2(solid.formulas()->document()->size().height() <=
                         solid.formulas()->viewport()->height(),
                     info.suffix.data());
        }
        // Checked once at the end, because the list gathers the errors of the whole loop.
        QVERIFY(fakes->dialogs.errors.isEmpty());
    }

    // Wherever the results are emptied, or a computation is refused, the formulas are in
    // letters.
    void formulasInLettersWithoutResults_data() {
        QTest::addColumn<QString>("how");
        QTest::newRow("Limpar") << "limpar";
        QTest::newRow("another page") << "page";
        QTest::newRow("window closed") << "close";
        QTest::newRow("refused") << "refused";
    }
    void formulasInLettersWithoutResults() {
        QFETCH(QString, how);
        const SolidPage& cone = page(SolidKind::Cone);
        typeInputs(SolidKind::Cone, {"6", "4"});
        const QString plain = QStringLiteral(
            "V = π · D² · H / 12\nS = π · D² / 4 + π · D · s / 2\ns = √(H² + (D/2)²)");
        QTest::keyClick(cone.calcular(), Qt::Key_Return);
        // Without this check the test would pass even if the formulas had never left the letters.
        QVERIFY(cone.formulas()->toPlainText() != plain);
        if (how == u"limpar") {
            QTest::mouseClick(cone.limpar(), Qt::LeftButton);
        } else if (how == u"page") {
            showPage(SolidKind::Cubo);
        } else if (how == u"close") {
            window->close();
        } else {
            // Clearing the input already brings the letters back. The press that follows is
            // refused, and the test makes sure the refusal does not put numbers in.
            cone.inputs()[1]->clear();
            QTest::mouseClick(cone.calcular(), Qt::LeftButton);
            QCOMPARE(fakes->dialogs.errors, QStringList{kRequired});
        }
        QCOMPARE(cone.formulas()->toPlainText(), plain);
    }

    // The formulas are read, selected and copied, never typed into or reached with Tab; a
    // screen reader finds them by name, with their text.
    void formulasAreReadOnlyTextOffTheTabChain() {
        const SolidPage& par = page(SolidKind::Par);
        typeInputs(SolidKind::Par, {"1", "2", "3"});
        QTest::keyClick(par.calcular(), Qt::Key_Return);
        const QString shown = par.formulas()->toPlainText();
        QVERIFY(shown.startsWith(QStringLiteral("V = 1 · 2 · 3 = 6,000\n")));

        QAccessibleInterface* read = QAccessible::queryAccessibleInterface(par.formulas());
        QVERIFY(read);
        QCOMPARE(read->text(QAccessible::Name), QStringLiteral("Fórmulas"));
        QVERIFY(read->state().readOnly);
        QAccessibleTextInterface* text = read->textInterface();
        QVERIFY(text);
        QCOMPARE(text->text(0, text->characterCount()), shown);

        // A double click selects a number, which copies; typing changes nothing.
        QTextCursor at = par.formulas()->textCursor();
        // One position past the start places the point inside the number, after its first digit,
        // so the double click lands on the number and not on the space before it.
        at.setPosition(int(shown.indexOf(QStringLiteral("6,000"))) + 1);
        QTest::mouseDClick(par.formulas()->viewport(), Qt::LeftButton, {},
                           par.formulas()->cursorRect(at).center());
        QVERIFY(par.formulas()->textCursor().hasSelection());
        par.formulas()->copy();
        // How far a double click reaches depends on where Qt sees word boundaries in "6,000", so
        // any part of the shown text is accepted. The next check is needed because an empty string
        // is contained in every text.
        QVERIFY(shown.contains(QApplication::clipboard()->text()));
        QVERIFY(!QApplication::clipboard()->text().isEmpty());
        QTest::keyClicks(par.formulas(), QStringLiteral("9x"));
        QTest::keyClick(par.formulas(), Qt::Key_Backspace);
        QCOMPARE(par.formulas()->toPlainText(), shown);
        QCOMPARE(par.volume()->text(), QStringLiteral("6,000"));

        par.inputs()[0]->setFocus();
        QList<QWidget*> walked;
        // Five Tabs from the first input have to visit the other two inputs, Calcular, Limpar and
        // the tab bar. A stop at a result field or at the formulas would shift the list and fail
        // the comparison.
        for (int step = 0; step < 5; ++step) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            walked << QApplication::focusWidget();
        }
        const QList<QWidget*> order{par.inputs()[1], par.inputs()[2], par.calcular(), par.limpar(),
                                    tabs()->tabBar()};
        QCOMPARE(walked, order);
    }

    void errors_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QStringList>("inputs");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("focus");  // empty: stays on Calcular
        QTest::newRow("all empty names the first")
            << int(SolidKind::TCone) << QStringList{"", "", ""} << kRequired << "EdTCone1";
        QTest::newRow("H empty") << int(SolidKind::CEsfera) << QStringList{"4", ""} << kRequired
                                 << "EdCEsfera2";
        // Shows the order of the checks: an empty input further on is reported before an
        // unreadable one ahead of it, so emptiness is tested on the whole page before any number
        // is read.
        QTest::newRow("unreadable D, H empty")
            << int(SolidKind::CEsfera) << QStringList{"1,,5", ""} << kRequired << "EdCEsfera2";
        // An unreadable number is quoted in the message and moves no focus, unlike an empty field
        // or a broken rule between dimensions.
        QTest::newRow("unreadable D") << int(SolidKind::Cilindro) << QStringList{"1,,5", "2"}
                                      << "'1,,5' is not a valid floating point value."
                                      << "";
        // The limit is 4/2 = 2, so 2,001 is just over it. The focus goes to D, the first field of
        // the page, although H was the last one entered.
        QTest::newRow("cap too high")
            << int(SolidKind::CEsfera) << QStringList{"4", "2,001"} << "Atenção !!!! \rH <= D/2."
            << "EdCEsfera1";
        QTest::newRow("frustum upside down") << int(SolidKind::TCone) << QStringList{"3", "4", "1"}
                                             << "Atenção !!!! \rDimensão D >= Dimensão d."
                                             << "EdTCone1";
    }
    void errors() {
        QFETCH(int, kind);
        QFETCH(QStringList, inputs);
        QFETCH(QString, message);
        QFETCH(QString, focus);
        const SolidPage& solid = page(SolidKind(kind));
        showPage(SolidKind(kind));
        // The inputs must be filled before the results below are planted, because changing an
        // input empties both results.
        for (std::size_t i = 0; i < solid.inputs().size(); ++i)
            solid.inputs()[i]->setText(inputs[qsizetype(i)]);
        solid.volume()->setText(QStringLiteral("old volume"));
        solid.surface()->setText(QStringLiteral("old surface"));
        solid.calcular()->setFocus();
        // Space is the usual key for pressing a focused button, so this covers a second way in
        // besides Return and the mouse.
        QTest::keyClick(solid.calcular(), Qt::Key_Space);
        QCOMPARE(fakes->dialogs.errors, QStringList{message});
        QWidget* expected = focus.isEmpty() ? solid.calcular() : window->findChild<QWidget*>(focus);
        QCOMPARE(QApplication::focusWidget(), expected);
        // A refused computation leaves the result fields exactly as they were: it neither empties
        // nor overwrites them.
        QCOMPARE(solid.volume()->text(), QStringLiteral("old volume"));
        QCOMPARE(solid.surface()->text(), QStringLiteral("old surface"));
    }

    // Pasted text reaches the field unfiltered; the message quotes it whole, a NUL shown as ␀.
    void pastedTextIsReported_data() {
        // Neither text can be typed, as the key filter refuses E and control characters. 1E400 is
        // well formed but beyond the largest double, about 1,8E308, so it gets the overflow
        // message and not the one for unreadable text.
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("message");
        QTest::newRow("overflow") << "1E400"
                                  << "Floating point overflow.";
        QTest::newRow("NUL inside")
            << QStringLiteral("1") + QChar(u'\0') + QStringLiteral("2")
            << QStringLiteral("'1\u24002' is not a valid floating point value.");
    }
    void pastedTextIsReported() {
        QFETCH(QString, pasted);
        QFETCH(QString, message);
        const SolidPage& cube = page(SolidKind::Cubo);
        showPage(SolidKind::Cubo);
        QApplication::clipboard()->setText(pasted);
        QTest::keyClick(cube.inputs()[0], Qt::Key_Insert, Qt::ShiftModifier);
        // Confirms that the paste arrived unchanged, including the NUL, before the message about
        // it is judged.
        QCOMPARE(cube.inputs()[0]->text(), pasted);
        QTest::mouseClick(cube.calcular(), Qt::LeftButton);
        QCOMPARE(fakes->dialogs.errors, QStringList{message});
        // The refused text stays in the field, where the user can correct it.
        QCOMPARE(cube.inputs()[0]->text(), pasted);
    }

    void helpWindowIsModalAndLeavesThePageAsItWas_data() {
        QTest::addColumn<bool>("byKey");
        QTest::newRow("help button clicked") << false;
        QTest::newRow("F1") << true;
    }
    void helpWindowIsModalAndLeavesThePageAsItWas() {
        QFETCH(bool, byKey);
        const SolidPage& cone = page(SolidKind::Cone);
        typeInputs(SolidKind::Cone, {"6", "4"});
        QTest::keyClick(cone.calcular(), Qt::Key_Return);
        bool solidsBlocked = false;
        QString caption;
        // Set up before the key or click, so that it is already waiting when the help window
        // opens. It writes to local variables by reference, and the retried caption check further
        // down gives it time to run before they go out of scope.
        OnNextModal([&](QWidget* help) {
            caption = help->windowTitle();
            // Either sign will do: the solids window is disabled, or the help window is the active
            // modal one.
            solidsBlocked = !window->isEnabled() || QApplication::activeModalWidget() == help;
        });
        if (byKey)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
        else
            QTest::mouseClick(window->findChild<QToolButton*>(QStringLiteral("ToolButton6")),
                              Qt::LeftButton);
        QTRY_COMPARE(caption, QStringLiteral("Como Utilizar"));
        QVERIFY(solidsBlocked);
        // Opening help moves the focus out of the page but does not count as leaving it, so inputs
        // and results survive.
        QCOMPARE(cone.volume()->text(), QStringLiteral("37,699"));
        QCOMPARE(cone.inputs()[1]->text(), QStringLiteral("4"));
        // Back in the solids window, the focus is where it was.
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
        QCOMPARE(QApplication::focusWidget(), cone.calcular());
    }

    void calculatorButtonLaunchesAndKeepsThePage() {
        const SolidPage& cube = page(SolidKind::Cubo);
        typeInputs(SolidKind::Cubo, {"3"});
        QTest::mouseClick(window->findChild<QToolButton*>(QStringLiteral("ToolButton4")),
                          Qt::LeftButton);
        // The fake counts launches, so no calculator program has to start. Clicking the toolbar
        // button must also leave the typed input alone.
        QCOMPARE(fakes->calculatorLaunches, 1);
        QCOMPARE(cube.inputs()[0]->text(), QStringLiteral("3"));
    }

    void closingResetsToFirstPageAndKeepsPlace() {
        typeInputs(SolidKind::Cone, {"6", "4"});
        // Puts text on a page that is not on show, so the reset has to reach hidden pages and not
        // just the current one.
        page(SolidKind::CEsfera).inputs()[0]->setText(QStringLiteral("9"));
        window->setGeometry(40, 50, 600, 400);
        // Read back from the window, so the later comparison uses the geometry it really took.
        const QRect placed = window->geometry();
        QTest::mouseClick(window->findChild<QToolButton*>(QStringLiteral("ToolButton2")),
                          Qt::LeftButton);
        QVERIFY(!window->isVisible());
        for (QLineEdit* edit : window->findChildren<QLineEdit*>())
            QVERIFY2(edit->text().isEmpty(), qPrintable(edit->objectName()));
        // The same window object is shown again: closing hides and resets it but does not destroy
        // it, which cleanup() also depends on.
        window->show();
        QVERIFY(QTest::qWaitForWindowActive(window));
        QCOMPARE(tabs()->currentIndex(), 0);
        QCOMPARE(window->geometry(), placed);
        // The focus has to return to the first page's first input, though it was on the cone page
        // at closing.
        QTRY_COMPARE(QApplication::focusWidget(), field("EdCEsfera1"));
    }
};

// Supplies main() with a QApplication, which the widgets need. Because the Q_OBJECT class is
// defined in a .cpp file, its generated meta-object code has to be included after it.
QTEST_MAIN(VolumeWindowTest)
#include "test_volume.moc"
