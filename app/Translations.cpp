/*
 * Chooses the language from the user's list of preferences or from the "--lang" argument, then
 * loads the catalogues for it into the application. Choosing has no side effects; installing adds
 * translators and removes none, so a second call would lay its catalogues over the first ones.
 */
#include "Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace app {

namespace {

// QLocale fills in a territory the name leaves out: "en" becomes the United States and falls to
// the default.
bool WritesBritishSpelling(QLocale::Territory territory) {
    switch (territory) {
        case QLocale::UnitedKingdom:
        case QLocale::Australia:
        case QLocale::NewZealand:
        case QLocale::Ireland:
        case QLocale::India:
        case QLocale::SouthAfrica:
            return true;
        default:
            return false;
    }
}

}  // namespace

Language LanguageFor(const QStringList& preferred) {
    for (qsizetype i = 0; i < preferred.size(); ++i) {
        const QString& name = preferred[i];
        // This counts in the first place only. Further down the list "C" is passed over: "fr-FR",
        // "C", "es-ES" gives Spanish.
        if (i == 0 && (name == u"C" || name == u"POSIX")) return Language::Portuguese;
        switch (QLocale(name).language()) {
            case QLocale::Portuguese:
                return Language::Portuguese;
            case QLocale::Spanish:
                return Language::Spanish;
            case QLocale::English:
                // QLocale reads the C locale as English (United States); only a name that
                // says English is taken for it.
                if (name.startsWith(u"en"))
                    return WritesBritishSpelling(QLocale(name).territory())
                               ? Language::BritishEnglish
                               : Language::English;
                // Leaves the switch, not the loop, so the next preferred name is tried.
                break;
            default:
                break;
        }
    }
    // An empty list ends here too.
    return Language::English;
}

// Both a missing option and an unknown code give nullopt; only `error` tells them apart, so the
// caller must pass it in empty.
std::optional<Language> LanguageAskedFor(const QStringList& arguments, QString* error) {
    const qsizetype at = arguments.indexOf(QStringLiteral("--lang"));
    if (at < 0) return std::nullopt;
    const QString code = arguments.value(at + 1);
    // Codes are compared whole and with their case: "pt" and "en_gb" are refused. A new language
    // has to be added to this list and to the message below, as well as to LanguageCode.
    for (const Language language :
         {Language::Portuguese, Language::Spanish, Language::English, Language::BritishEnglish})
        if (code == LanguageCode(language)) return language;
    if (error) *error = QStringLiteral("--lang takes pt_BR, es, en or en_GB, not \"%1\"").arg(code);
    return std::nullopt;
}

QString LanguageCode(Language language) {
    switch (language) {
        case Language::Portuguese:
            return QStringLiteral("pt_BR");
        case Language::Spanish:
            return QStringLiteral("es");
        case Language::BritishEnglish:
            return QStringLiteral("en_GB");
        case Language::English:
            break;
    }
    return QStringLiteral("en");
}

namespace {

// A catalogue that cannot be loaded is dropped without a message, and the texts stay as the
// earlier translators or the source give them. load() also tries shorter names, cutting at "_" or
// ".": without "qtbase_pt_BR.qm" it looks for "qtbase_pt.qm".
void Install(QCoreApplication& application, const QString& file, const QString& folder) {
    auto* translator = new QTranslator(&application);
    if (translator->load(file, folder))
        QCoreApplication::installTranslator(translator);
    else
        delete translator;
}

}  // namespace

void InstallTranslations(QCoreApplication& application, Language language) {
    // A path in the program's own resources, so these catalogues need no folder on disk.
    const QString program = QStringLiteral(":/i18n");
    // Qt's texts are written in English; Debian ships their translations in
    // qt6-translations-l10n, the Windows build carries its own.
    const QString qt = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    switch (language) {
        case Language::Portuguese:
            Install(application, QStringLiteral("qtbase_pt_BR"), qt);
            break;
        case Language::Spanish:
            Install(application, QStringLiteral("solidos_es"), program);
            Install(application, QStringLiteral("qtbase_es"), qt);
            break;
        case Language::English:
            Install(application, QStringLiteral("solidos_en"), program);
            break;
        case Language::BritishEnglish:
            Install(application, QStringLiteral("solidos_en"), program);
            // Installed last, searched first.
            Install(application, QStringLiteral("solidos_en_GB"), program);
            break;
    }
}

}  // namespace app
