// The exercise's unit of length and π, chosen on the solids window with real keys: the units
// beside the fields, the capacity, the results computed with the π chosen, and the choice kept.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTextEdit>
#include <QTranslator>
#include <QtTest>
#include <optional>

#include "Fakes.h"
#include "UVolume.h"

using calc::LengthUnit;
using calc::PiChoice;
using calc::SolidKind;
using forms::SolidPage;
using forms::TFormVolume;

// Works the window mostly by keyboard. `open` builds it with an exercise as if stored by an
// earlier run, `showPage` brings up a solid, `chooseUnit` and `choosePi` go through the two lists,
// and `calculate` types the inputs and presses the button. What the window shows, speaks and asks
// to be kept is then compared with values worked out by hand. The helpers need `open` first, and
// they follow the focus, so the window has to be active.
class ExerciseTermsTest : public QObject {
    Q_OBJECT

private:
    // Both are created by `open` and deleted by `cleanup`, so a test calls `open` once.
    FakeServices* fakes = nullptr;
    TFormVolume* window = nullptr;
    // Each exercise the window asked to have stored, in order; empty as long as nothing was
    // chosen.
    std::vector<calc::Exercise> kept;

    QWidget* focused() { return QApplication::focusWidget(); }

    void open(calc::Exercise stored = {}) {
        fakes = new FakeServices;
        // The stored exercise and the recorder go in before the window is built from these
        // services.
        fakes->services.exercise = stored;
        fakes->services.keepExercise = [this](const calc::Exercise& chosen) {
            kept.push_back(chosen);
        };
        window = new TFormVolume(fakes->services);
        window->show();
        QVERIFY(QTest::qWaitForWindowActive(window));
    }
    const SolidPage& showPage(SolidKind kind) {
        window->findChild<QTabWidget*>(QStringLiteral("PageControl1"))->setCurrentIndex(int(kind));
        const SolidPage& page = window->page(kind);
        // On failure the macro runs a bare `return`, which a function returning a reference can't
        // contain; the lambda takes it instead. Waiting for the focus to reach the first input
        // matters because the keys that follow go to the focused widget.
        [&] { QTRY_COMPARE(focused(), page.inputs().front()); }();
        return page;
    }
    // The choice's mnemonic, then the arrow keys to the item, as a user picks it.
    void choose(QKeySequence mnemonic, QComboBox* box, int value) {
        // Looked up by the enum value stored with the item, as the order of the units depends on
        // the language.
        const int target = box->findData(value);
        QVERIFY(target >= 0);
        QTest::keySequence(focused(), mnemonic);
        QTRY_COMPARE(focused(), box);
        // One item per key, up or down, so the items in between are passed through on the way to
        // the target.
        while (box->currentIndex() != target)
            QTest::keyClick(box, box->currentIndex() < target ? Qt::Key_Down : Qt::Key_Up);
    }
    void chooseUnit(LengthUnit unit) {
        choose(QKeySequence(Qt::ALT | Qt::Key_U), window->unitChoice(), int(unit));
    }
    void choosePi(PiChoice pi) {
        choose(QKeySequence(Qt::ALT | Qt::Key_R), window->piChoice(), int(pi));
    }
    // The inputs typed with the Enter walk, then "Calcular".
    void calculate(const SolidPage& page, const QStringList& inputs) {
        // Choosing a unit or π leaves the focus on its list, so the walk is started again from the
        // first field.
        page.inputs().front()->setFocus();
        for (int i = 0; i < inputs.size(); ++i) {
            QTest::keyClicks(page.inputs()[std::size_t(i)], inputs[i]);
            // Return moves on to the next input, and from the last one to the button, which the
            // comparison below confirms.
            QTest::keyClick(page.inputs()[std::size_t(i)], Qt::Key_Return);
        }
        QCOMPARE(focused(), page.calcular());
        QTest::keyClick(focused(), Qt::Key_Return);
        QVERIFY2(fakes->dialogs.errors.isEmpty(), qPrintable(fakes->dialogs.errors.join(u'|')));
    }

private slots:
    void cleanup() {
        // The window goes before the services it was built on. Deleting null does nothing, so this
        // also holds for a test that never reached `open`.
        delete window;
        delete fakes;
        window = nullptr;
        fakes = nullptr;
        kept.clear();
    }

    // A unit names the problem's unit: the numbers are as without it, and the capacity is the
    // volume in litres or gallons by the relation the formulas show.
    void unitsStandBesideTheFields_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QStringList>("inputs");
        QTest::addColumn<LengthUnit>("unit");
        QTest::addColumn<QStringList>("units");  // length, volume, area, capacity
        QTest::addColumn<QString>("volume");
        QTest::addColumn<QString>("capacity");
        QTest::addColumn<QString>("relation");
        QTest::addColumn<QString>("spoken");
        // 10³ = 1 000 cm³, which is 1 000 mL or one litre. Numbers are expected in Portuguese
        // style: dots group the thousands and the comma precedes the decimals.
        QTest::newRow("cube of 10 cm: one litre")
            << int(SolidKind::Cubo) << QStringList{"10"} << LengthUnit::Centimetre
            << QStringList{"cm", "cm³", "cm²", "L"} << "1.000,000"
            << "1,000"
            << "1 mL = 1 cm³"
            << "1.000,000 centímetros cúbicos, 1,000 litros";
        // The same number as for the centimetre cube, but 1 000 mm³ is only 1 mL.
        QTest::newRow("cube of 10 mm: one millilitre")
            << int(SolidKind::Cubo) << QStringList{"10"} << LengthUnit::Millimetre
            << QStringList{"mm", "mm³", "mm²", "L"} << "1.000,000"
            << "0,001"
            << "1 mL = 1 000 mm³"
            << "1.000,000 milímetros cúbicos, 0,001 litros";
        QTest::newRow("box of 2 x 3 x 4 dm")
            << int(SolidKind::Par) << QStringList{"2", "3", "4"} << LengthUnit::Decimetre
            << QStringList{"dm", "dm³", "dm²", "L"} << "24,000"
            << "24,000"
            << "1 L = 1 dm³"
            << "24,000 decímetros cúbicos, 24,000 litros";
        // 2 × 1 × 0,5 = 1 m³, or 1 000 litres.
        QTest::newRow("water tank of 2 x 1 x 0,5 m")
            << int(SolidKind::Par) << QStringList{"2", "1", "0,5"} << LengthUnit::Metre
            << QStringList{"m", "m³", "m²", "L"} << "1,000"
            << "1.000,000"
            << "1 m³ = 1 000 L"
            << "1,000 metros cúbicos, 1.000,000 litros";
        // 11 × 7 × 3 = 231 in³, exactly one gallon.
        QTest::newRow("box of 11 x 7 x 3 in: one gallon")
            << int(SolidKind::Par) << QStringList{"11", "7", "3"} << LengthUnit::Inch
            << QStringList{"in", "in³", "in²", "gal"} << "231,000"
            << "1,000"
            << "1 gal = 231 in³ = 128 fl oz"
            << "231,000 polegadas cúbicas, 1,000 galões";
        // 1 728 / 231 = 7.4805, rounded to 7,481.
        QTest::newRow("cubic foot") << int(SolidKind::Cubo) << QStringList{"1"} << LengthUnit::Foot
                                    << QStringList{"ft", "ft³", "ft²", "gal"} << "1,000"
                                    << "7,481"
                                    << "1 ft³ = 1 728 in³"
                                    << "1,000 pés cúbicos, 7,481 galões";
    }
    void unitsStandBesideTheFields() {
        QFETCH(int, kind);
        QFETCH(QStringList, inputs);
        QFETCH(LengthUnit, unit);
        QFETCH(QStringList, units);
        QFETCH(QString, volume);
        QFETCH(QString, capacity);
        QFETCH(QString, relation);
        QFETCH(QString, spoken);
        open();
        const SolidPage& page = showPage(SolidKind(kind));
        // Without a unit there is no relation to litres or gallons, so the field isn't shown.
        QVERIFY(page.capacity()->isHidden());
        chooseUnit(unit);
        QVERIFY(page.capacity()->isVisible());
        const int count = int(page.inputs().size());
        // Labels go by field: the inputs, the volume, the surface, and last the capacity at index
        // `fieldCount()`, hence the `<=`. All the inputs share the length unit. For a box with
        // three inputs, 0 to 2 take `units[0]`, 3 takes the cubic unit, 4 the square one and 5 the
        // litre.
        for (int i = 0; i <= page.fieldCount(); ++i) {
            const QString expected = units[i < count ? 0 : i - count + 1];
            QVERIFY(page.unitLabel(i)->isVisible());
            QCOMPARE(page.unitLabel(i)->text(), expected);
            // The unit takes its room from the field, never the neighbour's.
            QLineEdit* field = i < page.fieldCount() ? page.field(i) : page.capacity();
            QVERIFY(page.unitLabel(i)->geometry().left() > field->geometry().right());
        }
        QVERIFY(page.capacity()->accessibleName().startsWith(QStringLiteral("Capacidade:")));
        calculate(page, inputs);
        QCOMPARE(page.volume()->text(), volume);
        QCOMPARE(page.capacity()->text(), capacity);
        const QString formulas = page.formulas()->toPlainText();
        QVERIFY2(formulas.contains(relation), qPrintable(formulas));
        QVERIFY2(formulas.contains(volume + u' ' + units[1]), qPrintable(formulas));
        // The button's description speaks the units in words, not as symbols.
        QVERIFY2(page.calcular()->accessibleDescription().contains(spoken),
                 qPrintable(page.calcular()->accessibleDescription()));
        // The choice is kept for the next run, and holds on every page.
        QVERIFY(!kept.empty());
        // Only the last one is compared, since items passed with the arrow keys may have been kept
        // as well.
        QCOMPARE(kept.back().unit, unit);
        // The sphere's page was never opened here, yet it follows the choice.
        QVERIFY(window->page(SolidKind::Esfera).unitLabel(0)->text() == units[0]);
        // Back to no unit: the page is as it was made, its results kept without units.
        chooseUnit(LengthUnit::None);
        QVERIFY(page.capacity()->isHidden());
        QVERIFY(page.unitLabel(0)->isHidden());
        QCOMPARE(page.volume()->text(), volume);
        // The whole name is compared, so no unit may be left in it.
        QCOMPARE(page.volume()->accessibleName(), QStringLiteral("Volume:"));
        QVERIFY(!page.formulas()->toPlainText().contains(relation));
    }

    // π as the exercise sets it; switching it computes the results shown again.
    void piAsTheExerciseSetsIt_data() {
        QTest::addColumn<PiChoice>("pi");
        QTest::addColumn<QString>("volume");
        QTest::addColumn<QString>("surface");
        QTest::addColumn<QString>("capacity");
        QTest::addColumn<QString>("piLine");
        // A reservoir 4 m across and 5 m tall, worked with π = 3: 60 m³, 60 000 litres.
        QTest::newRow("reservoir, π = 3") << PiChoice::Three << "60,000"
                                          << "84,000"
                                          << "60.000,000"
                                          << "π = 3";
        // With a radius of 2 and a height of 5, the volume is 20π = 62,8 and the surface 2π × 2 ×
        // (2 + 5) = 28π = 87,92. One cubic metre is 1 000 litres, so the capacity reads
        // 62.800,000.
        QTest::newRow("reservoir, π = 3,14") << PiChoice::Hundredths << "62,800"
                                             << "87,920"
                                             << "62.800,000"
                                             << "π = 3,14";
        QTest::newRow("reservoir, π exact") << PiChoice::Exact << "62,832"
                                            << "87,965"
                                            << "62.831,853"
                                            << "";
    }
    void piAsTheExerciseSetsIt() {
        QFETCH(PiChoice, pi);
        QFETCH(QString, volume);
        QFETCH(QString, surface);
        QFETCH(QString, capacity);
        QFETCH(QString, piLine);
        // Starts from a stored exercise, so the unit list has to show metres with nothing chosen.
        open({LengthUnit::Metre, PiChoice::Exact});
        const SolidPage& reservoir = showPage(SolidKind::Cilindro);
        QCOMPARE(window->unitChoice()->currentText(), QStringLiteral("m"));
        // Calculated with the exact π first. The button isn't pressed again after the switch, so
        // the new values have to come from the switch itself.
        calculate(reservoir, {"4", "5"});
        choosePi(pi);
        QCOMPARE(reservoir.volume()->text(), volume);
        QCOMPARE(reservoir.surface()->text(), surface);
        QCOMPARE(reservoir.capacity()->text(), capacity);
        const QString formulas = reservoir.formulas()->toPlainText();
        // The exact π gets no line of its own. Otherwise a whole line has to match, so that "π =
        // 3" isn't taken for found in "π = 3,14".
        if (piLine.isEmpty())
            QVERIFY2(!formulas.contains(QStringLiteral("π =")), qPrintable(formulas));
        else
            QVERIFY2(formulas.split(u'\n').contains(piLine), qPrintable(formulas));
        QVERIFY2(reservoir.calcular()->accessibleDescription().contains(volume),
                 qPrintable(reservoir.calcular()->accessibleDescription()));
        // Choosing the exact π again moves no item, so nothing is kept; this also shows that
        // opening with a stored exercise doesn't store it anew.
        QCOMPARE(kept.empty(), pi == PiChoice::Exact);
    }

    // The finder takes a capacity as it takes a volume: a can of one litre, 10 cm across.
    void findsFromACapacity() {
        open({LengthUnit::Centimetre, PiChoice::Exact});
        const SolidPage& can = showPage(SolidKind::Cilindro);
        QTest::keyClick(focused(), Qt::Key_E, Qt::AltModifier);
        QTRY_VERIFY(can.finder()->isChecked());
        // The capacity takes typing once the finder is on.
        QVERIFY(!can.capacity()->isReadOnly());
        QTest::keyClicks(can.inputs()[0], QStringLiteral("10"));
        QTest::keyClicks(can.capacity(), QStringLiteral("1"));
        can.calcular()->setFocus();
        QTest::keyClick(can.calcular(), Qt::Key_Return);
        QVERIFY2(fakes->dialogs.errors.isEmpty(), qPrintable(fakes->dialogs.errors.join(u'|')));
        // One litre is 1 000 cm³, and 1 000 / (π × 5²) = 12,732. Only the beginning is compared,
        // as a found dimension may show more decimals.
        QVERIFY2(can.inputs()[1]->text().startsWith(QStringLiteral("12,732")),
                 qPrintable(can.inputs()[1]->text()));
        QCOMPARE(can.volume()->text(), QStringLiteral("1.000,000"));
        // A given value stays as it was typed, "1" and not "1,000", while the volume computed from
        // it is formatted.
        QCOMPARE(can.capacity()->text(), QStringLiteral("1"));
        // The height, the volume and the surface are marked as found; the capacity was given, so
        // it isn't.
        QVERIFY(can.found(can.inputs()[1]) && can.found(can.volume()) && can.found(can.surface()));
        QVERIFY(!can.found(can.capacity()));
        QVERIFY(can.calcular()->accessibleDescription().startsWith(
            QStringLiteral("Dimensão H: ") + can.inputs()[1]->text() +
            QStringLiteral(" centímetros.")));
        // The sheet gives the values with their units.
        const std::optional<forms::PageState> sheet = can.sheetState(window->separators());
        QVERIFY(sheet);
        // Just the two values typed, the diameter first and then the capacity, which stands in for
        // the height.
        QCOMPARE(sheet->givens.size(), std::size_t(2));
        QCOMPARE(sheet->givens[1].label, QStringLiteral("Capacidade:"));
        QCOMPARE(sheet->givens[1].text, QStringLiteral("1 L"));
        QCOMPARE(sheet->givens[0].text, QStringLiteral("10 cm"));
        QVERIFY(sheet->formulas.contains(QStringLiteral("1 mL = 1 cm³")));
    }

    // US customary units come first in American English only; the other languages list them
    // last. Each unit is named in words for a screen reader.
    void unitsInTheirOrder_data() {
        QTest::addColumn<QString>("translation");  // none: Portuguese
        QTest::addColumn<QStringList>("order");
        QTest::addColumn<QString>("centimetres");
        QTest::addColumn<QString>("exact");
        QTest::newRow("Portuguese")
            << QString() << QStringList{"—", "mm", "cm", "dm", "m", "in", "ft"} << "centímetros"
            << "exato";
        QTest::newRow("Spanish") << "solidos_es"
                                 << QStringList{"—", "mm", "cm", "dm", "m", "in", "ft"}
                                 << "centímetros"
                                 << "exacto";
        QTest::newRow("American English")
            << "solidos_en" << QStringList{"—", "in", "ft", "mm", "cm", "dm", "m"} << "centimeters"
            << "exact";
    }
    void unitsInTheirOrder() {
        QFETCH(QString, translation);
        QFETCH(QStringList, order);
        QFETCH(QString, centimetres);
        QFETCH(QString, exact);
        QTranslator translator;
        // Without a translator the source texts show, and they are Portuguese.
        if (!translation.isEmpty()) {
            QVERIFY(translator.load(QStringLiteral(":/i18n/") + translation));
            // Installed before `open`, because the window takes its words and the order of its
            // units while it is built.
            QCoreApplication::installTranslator(&translator);
        }
        open();
        // The window is already built, so the checks below read the words it took then.
        QCoreApplication::removeTranslator(&translator);
        QComboBox* units = window->unitChoice();
        QStringList shown;
        for (int i = 0; i < units->count(); ++i) shown << units->itemText(i);
        QCOMPARE(shown, order);
        // Found by its value, as its place changes with the language: third in Portuguese, fifth
        // in American English.
        const int cm = units->findData(int(LengthUnit::Centimetre));
        QCOMPARE(units->itemData(cm, Qt::AccessibleTextRole).toString(), centimetres);
        QCOMPARE(window->piChoice()->itemText(0), exact);
        // The comma is expected in American English too: the translator changes the words, not the
        // decimal separator.
        QCOMPARE(window->piChoice()->itemText(1), QStringLiteral("3,14"));
    }
};

QTEST_MAIN(ExerciseTermsTest)
#include "test_exercise_terms.moc"
