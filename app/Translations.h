// The language of the program's texts and of Qt's own (context menus, the print dialog): the
// system's, or the one asked for on the command line.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

class QCoreApplication;

namespace app {

// English is written in American spelling, or in British spelling ("Licence") for the
// countries that write it.
enum class Language { Portuguese, Spanish, English, BritishEnglish };

// The language for the user's preferred languages, most preferred first (as
// QLocale::uiLanguages() gives them: "es-ES", "pt-BR", "C"): the first of them that is
// Portuguese, Spanish or English. None of them (another language) gives English; a C or POSIX
// locale first, which means no language was set, gives Portuguese, the program's own. English
// of the United Kingdom, Australia, New Zealand, Ireland, India or South Africa gives British
// English; of any other country, or of none ("en"), American.
Language LanguageFor(const QStringList& preferred);

// The language given by "--lang pt_BR|es|en|en_GB" among the program's arguments, if any.
// An unknown value is a mistake of the user's, reported in `error`.
std::optional<Language> LanguageAskedFor(const QStringList& arguments, QString* error);

// "pt_BR", "es", "en" or "en_GB".
QString LanguageCode(Language language);

// Installs the translations of the program's texts and of Qt's own into `language`. The
// program's texts are written in Brazilian Portuguese and need none for it; British English is
// the English catalogue with a small one of the texts spelt otherwise over it.
void InstallTranslations(QCoreApplication& application, Language language);

}  // namespace app
