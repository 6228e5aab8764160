// The exercise's unit and π: kept in the user's settings, set for one run on the command line.
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include "ExerciseChoices.h"

using calc::Exercise;
using calc::LengthUnit;
using calc::PiChoice;

// Checks the two sources of an exercise's unit and π. ExerciseAskedFor lays the command line over
// the choices handed to it and reports a mistake through a string; StoreExercise and
// StoredExercise carry the pair through an INI file, which the tests keep in a temporary folder,
// away from the user's own settings. Rows come from the _data slots and reach the test by column
// name. The two enums are declared as metatypes because the table columns hold them as values of
// their own type.
Q_DECLARE_METATYPE(calc::LengthUnit)
Q_DECLARE_METATYPE(calc::PiChoice)

class ExerciseChoicesTest : public QObject {
    Q_OBJECT

private slots:
    void commandLineSetsTheChoicesForOneRun_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<LengthUnit>("unit");
        QTest::addColumn<PiChoice>("pi");
        QTest::addColumn<bool>("mistaken");
        // The stored choices are centimetres and π = 3.
        const auto row = [](const char* name, QStringList arguments, LengthUnit unit, PiChoice pi,
                            bool mistaken) {
            // The program's own name comes first, as in QCoreApplication::arguments(), so a row of
            // "--unit", "mm" is handed over as three strings with the option at index 1.
            arguments.prepend(QStringLiteral("Solidos"));
            QTest::newRow(name) << arguments << unit << pi << mistaken;
        };
        row("none", {}, LengthUnit::Centimetre, PiChoice::Three, false);
        row("unit", {"--unit", "mm"}, LengthUnit::Millimetre, PiChoice::Three, false);
        row("no unit", {"--unit", "none"}, LengthUnit::None, PiChoice::Three, false);
        row("feet", {"--unit", "ft"}, LengthUnit::Foot, PiChoice::Three, false);
        row("pi", {"--pi", "3.14"}, LengthUnit::Centimetre, PiChoice::Hundredths, false);
        row("both", {"--pi", "exact", "--unit", "m"}, LengthUnit::Metre, PiChoice::Exact, false);
        row("unknown unit", {"--unit", "km"}, LengthUnit::Centimetre, PiChoice::Three, true);
        row("unit in capitals", {"--unit", "CM"}, LengthUnit::Centimetre, PiChoice::Three, true);
        row("missing unit", {"--unit"}, LengthUnit::Centimetre, PiChoice::Three, true);
        row("pi with a comma", {"--pi", "3,14"}, LengthUnit::Centimetre, PiChoice::Three, true);
        // One mistake drops the whole command line: the unit is a good one, but with 22/7 refused
        // the result is the stored centimetres and π = 3, not a mix of the two.
        row("bad pi after a good unit", {"--unit", "in", "--pi", "22/7"}, LengthUnit::Centimetre,
            PiChoice::Three, true);
    }
    void commandLineSetsTheChoicesForOneRun() {
        QFETCH(QStringList, arguments);
        QFETCH(LengthUnit, unit);
        QFETCH(PiChoice, pi);
        QFETCH(bool, mistaken);
        QString error;
        const Exercise asked =
            app::ExerciseAskedFor(arguments, {LengthUnit::Centimetre, PiChoice::Three}, &error);
        QCOMPARE(asked.unit, unit);
        QCOMPARE(asked.pi, pi);
        QCOMPARE(!error.isEmpty(), mistaken);
    }

    void choicesAreKept() {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString file = folder.filePath(QStringLiteral("Solidos.ini"));
        for (const calc::LengthUnitInfo& info : calc::kLengthUnits) {
            for (const PiChoice pi : {PiChoice::Exact, PiChoice::Hundredths, PiChoice::Three}) {
                {
                    // The inner block ends the writer's life, which flushes its values to the
                    // file, before the reader is made. The same file serves all the passes, so a
                    // choice that StoreExercise failed to overwrite would show up as the previous
                    // pass's value.
                    QSettings settings(file, QSettings::IniFormat);
                    app::StoreExercise(settings, {info.unit, pi});
                }
                const QSettings settings(file, QSettings::IniFormat);
                const Exercise read = app::StoredExercise(settings);
                QCOMPARE(read.unit, info.unit);
                QCOMPARE(read.pi, pi);
            }
        }
    }

    // A value that cannot be read gives that choice's default; a readable one stands.
    void foreignOrDamagedSettingsGiveTheDefaults_data() {
        QTest::addColumn<QByteArray>("contents");
        QTest::addColumn<LengthUnit>("unit");
        QTest::addColumn<PiChoice>("pi");
        QTest::newRow("empty") << QByteArray() << LengthUnit::None << PiChoice::Exact;
        QTest::newRow("another program's")
            << QByteArray("[General]\ncolour=blue\n") << LengthUnit::None << PiChoice::Exact;
        QTest::newRow("unknown unit, good pi") << QByteArray("[exercise]\nunit=km\npi=3.14\n")
                                               << LengthUnit::None << PiChoice::Hundredths;
        QTest::newRow("good unit, number for pi") << QByteArray("[exercise]\nunit=dm\npi=3.1416\n")
                                                  << LengthUnit::Decimetre << PiChoice::Exact;
        // An unquoted comma makes QSettings read a list of strings, so neither value is a single
        // text, and the defaults apply even though both lists start with a known choice.
        QTest::newRow("lists") << QByteArray("[exercise]\nunit=cm, mm\npi=3, 3.14\n")
                               << LengthUnit::None << PiChoice::Exact;
        // The @ByteArray form comes back as a QByteArray, not a string; the unit is refused
        // although its bytes spell cm.
        QTest::newRow("byte arrays")
            << QByteArray("[exercise]\nunit=@ByteArray(cm)\npi=@ByteArray(\\0\\x1)\n")
            << LengthUnit::None << PiChoice::Exact;
        QTest::newRow("broken variant") << QByteArray("[exercise]\nunit=@Variant(\\0\\0\\0\\x7f)\n")
                                        << LengthUnit::None << PiChoice::Exact;
        // The length is given because the bytes contain zeros: without it QByteArray would stop at
        // the first one, after two bytes.
        QTest::newRow("binary") << QByteArray("\xff\xfe\0[exer\x01\nunit\0=cm\n\x80\x81", 22)
                                << LengthUnit::None << PiChoice::Exact;
    }
    void foreignOrDamagedSettingsGiveTheDefaults() {
        QFETCH(QByteArray, contents);
        QFETCH(LengthUnit, unit);
        QFETCH(PiChoice, pi);
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString path = folder.filePath(QStringLiteral("Solidos.ini"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(contents);
        file.close();
        const QSettings settings(path, QSettings::IniFormat);
        const Exercise read = app::StoredExercise(settings);
        QCOMPARE(read.unit, unit);
        QCOMPARE(read.pi, pi);
    }
};

QTEST_GUILESS_MAIN(ExerciseChoicesTest)
#include "test_exercise_choices.moc"
