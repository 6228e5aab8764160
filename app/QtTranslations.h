// Qt's own texts (the fields' context menu, the print dialog) in the user's language.
#pragma once

class QCoreApplication;

namespace app {

// Installs Qt's translation for the system locale, from Qt's translations folder, when there
// is one. The program's own texts are not translated and stay as written.
void InstallQtTranslations(QCoreApplication& application);

}  // namespace app
