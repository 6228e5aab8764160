#include "Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace app {

Language LanguageFor(const QStringList& preferred) {
    for (qsizetype i = 0; i < preferred.size(); ++i) {
        const QString& name = preferred[i];
        if (i == 0 && (name == u"C" || name == u"POSIX")) return Language::Portuguese;
        switch (QLocale(name).language()) {
            case QLocale::Portuguese:
                return Language::Portuguese;
            case QLocale::Spanish:
                return Language::Spanish;
            case QLocale::English:
                // QLocale reads the C locale as English (United States); only a name that
                // says English is taken for it.
                if (name.startsWith(u"en")) return Language::English;
                break;
            default:
                break;
        }
    }
    return Language::English;
}

std::optional<Language> LanguageAskedFor(const QStringList& arguments, QString* error) {
    const qsizetype at = arguments.indexOf(QStringLiteral("--lang"));
    if (at < 0) return std::nullopt;
    const QString code = arguments.value(at + 1);
    for (const Language language : {Language::Portuguese, Language::Spanish, Language::English})
        if (code == LanguageCode(language)) return language;
    if (error) *error = QStringLiteral("--lang takes pt_BR, es or en, not \"%1\"").arg(code);
    return std::nullopt;
}

QString LanguageCode(Language language) {
    switch (language) {
        case Language::Portuguese:
            return QStringLiteral("pt_BR");
        case Language::Spanish:
            return QStringLiteral("es");
        case Language::English:
            break;
    }
    return QStringLiteral("en");
}

namespace {

void Install(QCoreApplication& application, const QString& file, const QString& folder) {
    auto* translator = new QTranslator(&application);
    if (translator->load(file, folder))
        QCoreApplication::installTranslator(translator);
    else
        delete translator;
}

}  // namespace

void InstallTranslations(QCoreApplication& application, Language language) {
    const QString code = LanguageCode(language);
    if (language != Language::Portuguese)
        Install(application, QStringLiteral("solidos_") + code, QStringLiteral(":/i18n"));
    // Qt's texts are written in English; Debian ships their translations in
    // qt6-translations-l10n, the Windows build carries its own.
    if (language != Language::English)
        Install(application, QStringLiteral("qtbase_") + code,
                QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}

}  // namespace app
