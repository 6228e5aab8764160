/*
 * Shows the installation requirements in a modal window, as a translated list in one memo that is
 * coloured like a button face.
 */
#include "URequisitos.h"

#include <QStringList>

#include "Texts.h"

namespace forms {

namespace {

// QT_TRANSLATE_NOOP only marks a text for extraction and leaves it in Portuguese; the lookup waits
// until the constructor runs.
constexpr const char* RequirementLines[] = {
    QT_TRANSLATE_NOOP("forms::TFormRequisitos", "REQUISITOS NECESSÁRIOS:"),
    "",
    QT_TRANSLATE_NOOP("forms::TFormRequisitos", "1) Pentium III ou superior;"),
    QT_TRANSLATE_NOOP("forms::TFormRequisitos", "2) Driver CD_ ROM;"),
    QT_TRANSLATE_NOOP("forms::TFormRequisitos", "3) Windows 98 ou Xp;"),
    QT_TRANSLATE_NOOP("forms::TFormRequisitos", "4) 256 MB de Memória RAM;"),
    QT_TRANSLATE_NOOP("forms::TFormRequisitos", "5) 50 MB de memória livre no HD;"),
    QT_TRANSLATE_NOOP("forms::TFormRequisitos", "6) Resolução de Vídeo = 1024 x 768;"),
    QT_TRANSLATE_NOOP("forms::TFormRequisitos", "7) Outlook Express."),
};

}  // namespace

TFormRequisitos::TFormRequisitos()
    : ModalWindow(tr("Requisitos para instalação"), ClientSizeOf({439, 259})) {
    KeepFixedTextsReadable(this, {Qt::black}, {QPalette::Button});
    // Centred in the client area.
    QPlainTextEdit* memo =
        NewMemo(this, {8, 8, 414, 215}, Translated<TFormRequisitos>(RequirementLines));
    memo->setFont(Arial(16, true));
    QPalette colours = memo->palette();
    // A text edit fills its background from Base, not from Button, so the Button colour is copied
    // into that role.
    colours.setColor(QPalette::Base, colours.color(QPalette::Button));
    colours.setColor(QPalette::Text, Qt::black);
    memo->setPalette(colours);
}

}  // namespace forms
