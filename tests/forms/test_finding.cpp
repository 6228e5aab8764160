// Finding a dimension on the solids window, driven with real keys and clicks, in the language
// under test (LANGUAGE_UNDER_TEST: pt_BR or en, with the locale's separators).
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTextEdit>
#include <QTranslator>
#include <QtTest>

#include "Fakes.h"
#include "UVolume.h"

using calc::SolidKind;
using forms::SolidPage;
using forms::TFormVolume;

class FindingTest : public QObject {
    Q_OBJECT

private:
    bool english = false;
    QTranslator translator;
    FakeServices* fakes = nullptr;
    TFormVolume* window = nullptr;

    const SolidPage& page(SolidKind kind) { return window->page(kind); }
    // The Portuguese text or the English one, by the language under test.
    QString in(const char* portuguese, const char* inEnglish) const {
        return QString::fromUtf8(english ? inEnglish : portuguese);
    }
    QString decimals(QString text) const {
        // Numbers are written in the table the Brazilian way: the other language swaps the
        // separators.
        if (!english) return text;
        for (QChar& c : text) c = c == u',' ? u'.' : c == u'.' ? u',' : c;
        return text;
    }
    QWidget* focused() { return QApplication::focusWidget(); }

    void showPage(SolidKind kind) {
        window->findChild<QTabWidget*>(QStringLiteral("PageControl1"))->setCurrentIndex(int(kind));
        QTRY_COMPARE(focused(), page(kind).inputs().front());
    }
    // The box's mnemonic, as a user presses it; the button shows itself pressed a moment
    // before it turns.
    void pressMnemonic(const SolidPage& solid) {
        const bool was = solid.finder()->isChecked();
        QTest::keyClick(focused(), english ? Qt::Key_F : Qt::Key_E, Qt::AltModifier);
        QTRY_COMPARE(solid.finder()->isChecked(), !was);
    }
    // Each field's text followed by Enter, from the first input on: the Enter walk.
    void walk(const QStringList& texts) {
        for (const QString& text : texts) {
            QTest::keyClicks(focused(), text);
            QTest::keyClick(focused(), Qt::Key_Return);
        }
    }

private slots:
    void initTestCase() {
        const QString language = qEnvironmentVariable("LANGUAGE_UNDER_TEST");
        QVERIFY2(language == u"pt_BR" || language == u"en", qPrintable(language));
        english = language == u"en";
        if (english) {
            QVERIFY(translator.load(QStringLiteral(":/i18n/solidos_en")));
            QCoreApplication::installTranslator(&translator);
        }
    }
    void init() {
        fakes = new FakeServices;
        window = new TFormVolume(fakes->services);
        window->show();
        QVERIFY(QTest::qWaitForWindowActive(window));
    }
    void cleanup() {
        delete window;
        delete fakes;
    }

    // Its mnemonic turns the box on: the results take input and join the Enter walk, which then
    // goes inputs, volume, surface, "Calcular".
    void keysWalkTheFieldsThatTakeInput() {
        const SolidPage& can = page(SolidKind::Cilindro);
        showPage(SolidKind::Cilindro);
        QCOMPARE(can.finder()->text(), in("&Encontrar uma dimensão", "&Find a dimension"));
        QVERIFY(can.volume()->isReadOnly());
        pressMnemonic(can);
        QVERIFY(can.finder()->isChecked());
        QVERIFY(!can.volume()->isReadOnly());
        QVERIFY(!can.surface()->isReadOnly());
        QCOMPARE(focused(), can.inputs()[0]);
        // A can of one litre, 10 cm across: how tall is it?
        walk({"10", "", "1000", ""});
        QCOMPARE(focused(), can.calcular());
        QTest::keyClick(focused(), Qt::Key_Return);
        QVERIFY2(fakes->dialogs.errors.isEmpty(), qPrintable(fakes->dialogs.errors.join(u'|')));
        QVERIFY2(can.inputs()[1]->text().startsWith(decimals("12,732")),
                 qPrintable(can.inputs()[1]->text()));
        QCOMPARE(can.volume()->text(), QStringLiteral("1000"));
        QCOMPARE(can.surface()->text(), decimals("557,080"));
        const QStringList lines = can.formulas()->toPlainText().split(u'\n');
        QCOMPARE(lines.value(0), QStringLiteral("V = π · 10² · ") + can.inputs()[1]->text() +
                                     decimals(" / 4 = 1.000,000"));
        QCOMPARE(lines.value(1), QStringLiteral("S = π · 10² / 2 + π · 10 · ") +
                                     can.inputs()[1]->text() + decimals(" = 557,080"));
        // The answer is told as results are, and stays on "Calcular" for a screen reader.
        QCOMPARE(focused(), can.calcular());
        QCOMPARE(can.calcular()->accessibleDescription(),
                 in("Dimensão H: ", "Dimension H: ") + can.inputs()[1]->text() +
                     in(". Volume: ", ". Volume: ") + decimals("1.000,000") +
                     in(". Área Superficial Total: ", ". Total Surface Area: ") +
                     decimals("557,080") + u'.');
    }

    // Every dimension is found from either result, the other result filled in.
    void findsFromEitherResult_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QStringList>("fields");  // inputs, volume, surface
        QTest::addColumn<int>("found");
        QTest::addColumn<QString>("dimension");
        QTest::addColumn<QString>("other");
        QTest::newRow("sphere from its surface")
            << int(SolidKind::Esfera) << QStringList{"", "", "100"} << 0 << "5,6419"
            << "94,032";
        QTest::newRow("cube from its volume")
            << int(SolidKind::Cubo) << QStringList{"", "1000", ""} << 0 << "10,000"
            << "600,000";
        QTest::newRow("frustum's small base, searched")
            << int(SolidKind::TCone) << QStringList{"10", "", "4", "205,251", ""} << 1 << "6,000"
            << "219,211";
        QTest::newRow("pyramid's height from its surface")
            << int(SolidKind::PiR) << QStringList{"6", "4", "", "", "70,833"} << 2 << "4,000"
            << "32,000";
    }
    void findsFromEitherResult() {
        QFETCH(int, kind);
        QFETCH(QStringList, fields);
        QFETCH(int, found);
        QFETCH(QString, dimension);
        QFETCH(QString, other);
        const SolidPage& solid = page(SolidKind(kind));
        showPage(SolidKind(kind));
        QTest::mouseClick(solid.finder(), Qt::LeftButton, {},
                          QPoint(8, solid.finder()->height() / 2));
        QVERIFY(solid.finder()->isChecked());
        walk(fields);
        QTest::keyClick(focused(), Qt::Key_Return);
        QVERIFY2(fakes->dialogs.errors.isEmpty(), qPrintable(fakes->dialogs.errors.join(u'|')));
        QCOMPARE(solid.field(found)->text(), decimals(dimension));
        const int count = int(solid.inputs().size());
        QLineEdit* otherField = fields[count].isEmpty() ? solid.volume() : solid.surface();
        QCOMPARE(otherField->text(), decimals(other));
    }

    // Nothing is guessed: each case has its message, the focus goes to the field to fill or to
    // change, and every field keeps the user's text.
    void refusals_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QStringList>("fields");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("inEnglish");
        QTest::addColumn<int>("focus");
        QTest::newRow("neither result")
            << int(SolidKind::Cilindro) << QStringList{"10", "", "", ""}
            << "Atenção !!!! \rInforme o Volume ou a Área Superficial Total."
            << "Attention! \rEnter the Volume or the Total Surface Area." << 2;
        QTest::newRow("both results")
            << int(SolidKind::Cilindro) << QStringList{"10", "", "1000", "500"}
            << "Atenção !!!! \rInforme só um dos dois: Volume ou Área Superficial Total."
            << "Attention! \rEnter only one of the two: Volume or Total Surface Area." << 3;
        QTest::newRow("two dimensions empty")
            << int(SolidKind::Par) << QStringList{"1", "", "", "6", ""}
            << "Atenção !!!! \rSó uma dimensão pode ficar vazia."
            << "Attention! \rOnly one dimension may be left empty." << 1;
        QTest::newRow("no dimension empty")
            << int(SolidKind::Cilindro) << QStringList{"10", "3", "1000", ""}
            << "Atenção !!!! \rDeixe vazia a dimensão a encontrar."
            << "Attention! \rLeave the dimension to find empty." << 0;
        QTest::newRow("cap beyond its hemisphere")
            << int(SolidKind::CEsfera) << QStringList{"4", "", "17", ""}
            << "Atenção !!!! \rCom essas dimensões, Volume <= 16,755."
            << "Attention! \rWith these dimensions, Volume <= 16.755." << 2;
        QTest::newRow("torus tube wider than its ring")
            << int(SolidKind::To) << QStringList{"10", "", "3000", ""}
            << "Atenção !!!! \rCom essas dimensões, Volume <= 2.467,401."
            << "Attention! \rWith these dimensions, Volume <= 2,467.401." << 2;
    }
    void refusals() {
        QFETCH(int, kind);
        QFETCH(QStringList, fields);
        QFETCH(QString, message);
        QFETCH(QString, inEnglish);
        QFETCH(int, focus);
        const SolidPage& solid = page(SolidKind(kind));
        showPage(SolidKind(kind));
        pressMnemonic(solid);
        for (int i = 0; i < fields.size(); ++i) {
            fields[i] = decimals(fields[i]);
            QTest::keyClicks(solid.field(i), fields[i]);
        }
        QTest::mouseClick(solid.calcular(), Qt::LeftButton);
        QCOMPARE(fakes->dialogs.errors, QStringList{english ? inEnglish : message});
        QCOMPARE(focused(), solid.field(focus));
        for (int i = 0; i < fields.size(); ++i) QCOMPARE(solid.field(i)->text(), fields[i]);
    }

    // Changing a field after an answer empties what the program wrote, and only that.
    void changingAFieldEmptiesTheAnswer() {
        const SolidPage& can = page(SolidKind::Cilindro);
        showPage(SolidKind::Cilindro);
        const QString letters = can.formulas()->toPlainText();
        pressMnemonic(can);
        walk({"10", "", "1000", ""});
        QTest::keyClick(focused(), Qt::Key_Return);
        QVERIFY(!can.surface()->text().isEmpty());
        QTest::mouseClick(can.volume(), Qt::LeftButton);
        QTest::keyClick(can.volume(), Qt::Key_End);
        QTest::keyClick(can.volume(), Qt::Key_Backspace);
        QCOMPARE(can.volume()->text(), QStringLiteral("100"));
        QCOMPARE(can.inputs()[0]->text(), QStringLiteral("10"));
        QVERIFY(can.inputs()[1]->text().isEmpty());
        QVERIFY(can.surface()->text().isEmpty());
        QCOMPARE(can.formulas()->toPlainText(), letters);
        QTest::mouseClick(can.calcular(), Qt::LeftButton);
        QVERIFY2(can.inputs()[1]->text().startsWith(decimals("1,273")),
                 qPrintable(can.inputs()[1]->text()));
    }

    // After an answer, "Calcular" answers from what the user gave: again the same with nothing
    // changed; anew after a given is edited; and a found value typed over is a given. The
    // fields the program filled are marked and described as found, and only they.
    void calcularAgainAfterAnAnswer() {
        const SolidPage& can = page(SolidKind::Cilindro);
        showPage(SolidKind::Cilindro);
        pressMnemonic(can);
        walk({"10", "", "1000", ""});
        const auto press = [&] {
            QTest::mouseClick(can.calcular(), Qt::LeftButton);
            QVERIFY2(fakes->dialogs.errors.isEmpty(), qPrintable(fakes->dialogs.errors.join(u'|')));
        };
        const auto marked = [&](std::initializer_list<int> found) {
            for (int i = 0; i < can.fieldCount(); ++i) {
                const bool expected = std::find(found.begin(), found.end(), i) != found.end();
                QCOMPARE(can.foundMark(i)->isVisible(), expected);
                QCOMPARE(can.field(i)->accessibleDescription().isEmpty(), !expected);
                QCOMPARE(can.found(can.field(i)), expected);
            }
        };
        press();
        const QString height = can.inputs()[1]->text();
        const QString formulas = can.formulas()->toPlainText();
        QVERIFY2(height.startsWith(decimals("12,732")), qPrintable(height));
        marked({1, 3});
        QCOMPARE(can.foundMark(1)->text(), in("(resposta)", "(answer)"));

        press();
        QCOMPARE(can.inputs()[1]->text(), height);
        QCOMPARE(can.surface()->text(), decimals("557,080"));
        QCOMPARE(can.formulas()->toPlainText(), formulas);
        marked({1, 3});

        // A given edited: the answer goes, and comes back from the new givens.
        can.inputs()[0]->selectAll();
        QTest::keyClicks(can.inputs()[0], QStringLiteral("20"));
        marked({});
        QVERIFY(can.inputs()[1]->text().isEmpty());
        press();
        QVERIFY2(can.inputs()[1]->text().startsWith(decimals("3,183")),
                 qPrintable(can.inputs()[1]->text()));
        marked({1, 3});

        // The found surface typed over is the user's: with the volume emptied, the height is
        // found from it.
        can.surface()->selectAll();
        QTest::keyClicks(can.surface(), decimals("1000"));
        marked({});
        QVERIFY(can.inputs()[1]->text().isEmpty());
        QCOMPARE(can.volume()->text(), QStringLiteral("1000"));
        can.volume()->selectAll();
        QTest::keyClick(can.volume(), Qt::Key_Backspace);
        press();
        QCOMPARE(can.surface()->text(), decimals("1000"));
        QVERIFY2(can.inputs()[1]->text().startsWith(decimals("5,915")),
                 qPrintable(can.inputs()[1]->text()));
        marked({1, 2});
    }

    // Ticked on or off, the box keeps the dimensions typed; the results and what the program
    // found go. Off again, the page is the one of today: results read only and off the walk,
    // inputs of ten characters, the formulas in letters, "Calcular" computing forwards.
    void switchingBackGivesTodaysPage() {
        const SolidPage& can = page(SolidKind::Cilindro);
        showPage(SolidKind::Cilindro);
        const QPalette face = can.volume()->palette();
        const QStringList letters = can.formulas()->toPlainText().split(u'\n');
        walk({"10", "3"});
        pressMnemonic(can);
        QCOMPARE(can.inputs()[0]->text(), QStringLiteral("10"));
        QCOMPARE(can.inputs()[1]->text(), QStringLiteral("3"));
        can.inputs()[1]->clear();
        walk({"", "", "1000", ""});
        QTest::keyClick(focused(), Qt::Key_Return);
        pressMnemonic(can);
        QVERIFY(!can.finder()->isChecked());
        QCOMPARE(can.inputs()[0]->text(), QStringLiteral("10"));
        for (int i = 1; i < 4; ++i) QVERIFY(can.field(i)->text().isEmpty());
        QVERIFY(can.volume()->isReadOnly());
        QCOMPARE(can.volume()->focusPolicy(), Qt::ClickFocus);
        QCOMPARE(can.surface()->focusPolicy(), Qt::ClickFocus);
        QCOMPARE(can.volume()->palette(), face);
        QCOMPARE(can.inputs()[0]->maxLength(), 10);
        QCOMPARE(can.formulas()->toPlainText().split(u'\n'), letters);
        QCOMPARE(can.calcular()->accessibleDescription(), QString());
        QCOMPARE(focused(), can.inputs()[0]);
        walk({"", "3"});
        QCOMPARE(focused(), can.calcular());
        QTest::keyClick(focused(), Qt::Key_Return);
        QCOMPARE(can.volume()->text(), decimals("235,619"));
        QCOMPARE(can.surface()->text(), decimals("251,327"));
        // Read only again: typing into a result changes nothing.
        QTest::keyClicks(can.volume(), QStringLiteral("5"));
        QCOMPARE(can.volume()->text(), decimals("235,619"));
    }

    // Closed and shown again, the window is as it first came up: the box off on every page.
    void closingTurnsTheBoxOff() {
        const SolidPage& can = page(SolidKind::Cilindro);
        showPage(SolidKind::Cilindro);
        pressMnemonic(can);
        walk({"10", "", "1000", ""});
        window->close();
        window->show();
        QVERIFY(QTest::qWaitForWindowActive(window));
        QVERIFY(!can.finder()->isChecked());
        QVERIFY(can.volume()->isReadOnly());
        for (int i = 0; i < 4; ++i) QVERIFY(can.field(i)->text().isEmpty());
    }
};

QTEST_MAIN(FindingTest)
#include "test_finding.moc"
