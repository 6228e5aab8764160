// The program's language: from the user's preferred languages, or from "--lang".
#include <QtTest>

#include "Translations.h"

using app::Language;

// Checks the two ways the program settles on a language. LanguageFor goes through the preferred
// languages in order, passes over those it does not know and falls back to English;
// LanguageAskedFor looks for --lang in the arguments and returns an optional, with a mistake
// described in a string. Both tests are tables, filled by a _data slot and run once per row. The
// metatype lets a Language be a column value.
Q_DECLARE_METATYPE(Language)

class LanguageTest : public QObject {
    Q_OBJECT

private slots:
    void followsTheFirstKnownLanguage_data() {
        QTest::addColumn<QStringList>("preferred");
        QTest::addColumn<Language>("language");
        QTest::newRow("Brazil") << QStringList{"pt-BR"} << Language::Portuguese;
        QTest::newRow("Portugal") << QStringList{"pt-PT", "pt"} << Language::Portuguese;
        QTest::newRow("Spain") << QStringList{"es-ES", "es"} << Language::Spanish;
        QTest::newRow("Mexico") << QStringList{"es-MX"} << Language::Spanish;
        // The country decides between the two kinds of English: the United States, Canada and a
        // bare en give English, while the other countries listed here give BritishEnglish.
        QTest::newRow("United States") << QStringList{"en-US"} << Language::English;
        QTest::newRow("English, no country") << QStringList{"en"} << Language::English;
        QTest::newRow("Canada") << QStringList{"en-CA"} << Language::English;
        QTest::newRow("United Kingdom") << QStringList{"en-GB", "en"} << Language::BritishEnglish;
        QTest::newRow("Australia") << QStringList{"en-AU"} << Language::BritishEnglish;
        // The underscore form has to be understood as well as the hyphen.
        QTest::newRow("New Zealand") << QStringList{"en_NZ"} << Language::BritishEnglish;
        QTest::newRow("Ireland") << QStringList{"en-IE"} << Language::BritishEnglish;
        QTest::newRow("India") << QStringList{"en-IN"} << Language::BritishEnglish;
        QTest::newRow("South Africa") << QStringList{"en-ZA"} << Language::BritishEnglish;
        QTest::newRow("German, then British")
            << QStringList{"de-DE", "en-GB"} << Language::BritishEnglish;
        QTest::newRow("Germany") << QStringList{"de-DE", "de"} << Language::English;
        QTest::newRow("French, then Spanish") << QStringList{"fr-FR", "es-ES"} << Language::Spanish;
        QTest::newRow("Spanish before Portuguese")
            << QStringList{"es-AR", "pt-BR"} << Language::Spanish;
        // C and POSIX name a locale without a language and lead to Portuguese. That differs from
        // an empty list or one of unknown languages, which lead to English.
        QTest::newRow("no language set") << QStringList{"C"} << Language::Portuguese;
        QTest::newRow("POSIX") << QStringList{"POSIX"} << Language::Portuguese;
        QTest::newRow("nothing at all") << QStringList{} << Language::English;
    }
    void followsTheFirstKnownLanguage() {
        QFETCH(QStringList, preferred);
        QFETCH(Language, language);
        QCOMPARE(app::LanguageFor(preferred), language);
    }

    void commandLineChoosesTheLanguage_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("language");  // -1: none asked for
        QTest::addColumn<bool>("mistaken");
        QTest::newRow("none") << QStringList{"Solidos"} << -1 << false;
        QTest::newRow("pt_BR") << QStringList{"Solidos", "--lang", "pt_BR"}
                               << int(Language::Portuguese) << false;
        QTest::newRow("es") << QStringList{"Solidos", "--lang", "es"} << int(Language::Spanish)
                            << false;
        QTest::newRow("en") << QStringList{"Solidos", "--lang", "en"} << int(Language::English)
                            << false;
        QTest::newRow("en_GB") << QStringList{"Solidos", "--lang", "en_GB"}
                               << int(Language::BritishEnglish) << false;
        // A mistake also returns no language, so the caller has to look at the error to tell it
        // from an absent --lang.
        QTest::newRow("unknown") << QStringList{"Solidos", "--lang", "fr"} << -1 << true;
        QTest::newRow("missing value") << QStringList{"Solidos", "--lang"} << -1 << true;
    }
    void commandLineChoosesTheLanguage() {
        QFETCH(QStringList, arguments);
        QFETCH(int, language);
        QFETCH(bool, mistaken);
        QString error;
        const std::optional<Language> asked = app::LanguageAskedFor(arguments, &error);
        // The optional is flattened to an int to match the table column; -1 can mean none as long
        // as no Language has that value.
        QCOMPARE(asked ? int(*asked) : -1, language);
        QCOMPARE(!error.isEmpty(), mistaken);
    }
};

QTEST_GUILESS_MAIN(LanguageTest)
#include "test_language.moc"
