// The solids window under the regional settings the test runs in (LC_ALL, one run per locale):
// the locale is in force for the C library as well as for Qt, the separators are the locale's,
// and a fraction typed with either key computes.
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QtTest>
#include <clocale>

#include "Fakes.h"
#include "UVolume.h"

using calc::SolidKind;

namespace {

struct Settings {
    const char* locale;
    const char* decimal;    // the program's, from Qt
    const char* thousands;  // the program's, from Qt
    const char* cDecimal;   // the C library's
};

// Without regional settings (C, POSIX) the program uses the Brazilian separators.
constexpr Settings kSettings[] = {
    {"pt_BR.UTF-8", ",", ".", ","},
    {"en_US.UTF-8", ".", ",", "."},
    {"de_CH.UTF-8", ".", "\u2019", "."},
    {"C", ",", ".", "."},
};

const Settings* CurrentSettings() {
    const QByteArray locale = qgetenv("LC_ALL");
    for (const Settings& settings : kSettings)
        if (locale == settings.locale) return &settings;
    return nullptr;
}

}  // namespace

class RegionalTest : public QObject {
    Q_OBJECT

    const Settings* settings = nullptr;

    QString Decimal() const { return QString::fromUtf8(settings->decimal); }
    QString Thousands() const { return QString::fromUtf8(settings->thousands); }

private slots:
    void initTestCase() {
        settings = CurrentSettings();
        QVERIFY2(settings, "LC_ALL names no locale of the table");
    }

    // A locale that is named but not generated leaves the C library in "C" (scripts/locales.sh
    // generates them).
    void localeIsInForceForTheCLibrary() {
        QCOMPARE(std::setlocale(LC_ALL, nullptr), settings->locale);
        QCOMPARE(std::localeconv()->decimal_point, settings->cDecimal);
    }

    void separatorsAreTheLocales() {
        const calc::Separators separators = forms::RegionalSeparators();
        QCOMPARE(QString::fromStdString(separators.decimal), Decimal());
        QCOMPARE(QString::fromStdString(separators.thousands), Thousands());
    }

    void typedFractionComputes_data() {
        QTest::addColumn<QString>("typed");
        QTest::newRow("full stop") << "12.5";
        QTest::newRow("comma") << "12,5";
    }
    void typedFractionComputes() {
        QFETCH(QString, typed);
        FakeServices fakes;
        forms::TFormVolume window(fakes.services);
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        const forms::SolidPage& cube = window.page(SolidKind::Cubo);
        window.findChild<QTabWidget*>(QStringLiteral("PageControl1"))
            ->setCurrentIndex(int(SolidKind::Cubo));
        QTRY_COMPARE(QApplication::focusWidget(), cube.inputs()[0]);
        QTest::keyClicks(cube.inputs()[0], typed);
        QCOMPARE(cube.inputs()[0]->text(), QStringLiteral("12") + Decimal() + u'5');
        QTest::mouseClick(cube.calcular(), Qt::LeftButton);
        QCOMPARE(fakes.dialogs.errors, QStringList());
        QCOMPARE(cube.volume()->text(),
                 u'1' + Thousands() + QStringLiteral("953") + Decimal() + QStringLiteral("125"));
        QCOMPARE(cube.surface()->text(), QStringLiteral("937") + Decimal() + QStringLiteral("500"));
    }
};

QTEST_MAIN(RegionalTest)
#include "test_regional.moc"
