#include "QtTranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace app {

void InstallQtTranslations(QCoreApplication& application) {
    auto* translator = new QTranslator(&application);
    // "qtbase_pt_BR.qm", falling back to "qtbase_pt.qm"; Debian ships them in
    // qt6-translations-l10n.
    if (translator->load(QLocale::system(), QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(translator);
    else
        delete translator;
}

}  // namespace app
