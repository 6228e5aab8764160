// The program's texts as the windows show them: in the language of the translation installed
// at start-up, or as written (Brazilian Portuguese) where none is.
#pragma once

#include <QCoreApplication>
#include <QFile>
#include <QStringList>

#include <span>
#include <string>
#include <string_view>

#include "errors.h"

namespace forms {

// The language of the texts shown, "pt_BR" where no translation is installed: each translation
// names its own here. The texts that are files of their own (the licence, the title card's
// drawing) come in one file per language, chosen by it (LocalFile).
inline QString ShownLanguage() {
    //: The code of this translation's language, which names its files: es, en, en_GB
    return QCoreApplication::translate("forms::Language", "pt_BR");
}

// ":/forms/licenca.txt" as ":/forms/licenca_es.txt" when the texts shown are Spanish. A
// language of a country ("en_GB") has a file of its own only where it differs from its
// language's ("licenca_en_GB.txt", but "titlecard_en.svg").
inline QString LocalFile(const QString& path) {
    const QString language = ShownLanguage();
    if (language == u"pt_BR") return path;
    const qsizetype dot = path.lastIndexOf(u'.');
    const QString stem = path.left(dot);
    const QString extension = path.mid(dot);
    const QString own = stem + u'_' + language + extension;
    if (!language.contains(u'_') || QFile::exists(own)) return own;
    return stem + u'_' + language.section(u'_', 0, 0) + extension;
}

// One of the engine's texts (the catalogue's captions and labels, its messages).
inline QString Shown(std::string_view engineText) {
    return QCoreApplication::translate("calc", std::string(engineText).c_str());
}

// An engine's failure, its argument (the user's own text) put into the translated message.
inline QString Shown(const calc::CalcError& error) {
    if (error.pattern().find("%1") == std::string_view::npos) return Shown(error.pattern());
    return Shown(error.pattern()).arg(QString::fromStdString(error.argument()));
}

// A message thrown as a std::exception by the windows.
inline QString ShownMessage(const char* message) {
    return QCoreApplication::translate("forms::Messages", message);
}

// The maker's texts of Maker.h.
inline QString Maker(const char* text) {
    return QCoreApplication::translate("forms::Maker", text);
}

// Lines marked in the scope of `Window`; empty and blank lines are kept as they are.
template <class Window>
QStringList Translated(std::span<const char* const> lines) {
    QStringList shown;
    for (const char* line : lines)
        shown << (QString::fromUtf8(line).trimmed().isEmpty() ? QString::fromUtf8(line)
                                                              : Window::tr(line));
    return shown;
}

}  // namespace forms
