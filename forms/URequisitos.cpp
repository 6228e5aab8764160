#include "URequisitos.h"

#include <QStringList>

namespace forms {

namespace {

const QStringList RequirementLines = {
    QStringLiteral("REQUISITOS NECESSÁRIOS:"),
    QString(),
    QStringLiteral("1) Pentium III ou superior;"),
    QStringLiteral("2) Driver CD_ ROM;"),
    QStringLiteral("3) Windows 98 ou Xp;"),
    QStringLiteral("4) 256 MB de Memória RAM;"),
    QStringLiteral("5) 50 MB de memória livre no HD;"),
    QStringLiteral("6) Resolução de Vídeo = 1024 x 768;"),
    QStringLiteral("7) Outlook Express."),
};

}  // namespace

TFormRequisitos::TFormRequisitos()
    : ModalWindow(QStringLiteral("Requisitos para instalação"), ClientSizeOf({439, 259})) {
    KeepFixedTextsReadable(this, {Qt::black}, {QPalette::Button});
    // Centred in the client area.
    QPlainTextEdit* memo = NewMemo(this, {8, 8, 414, 215}, RequirementLines);
    memo->setFont(Arial(16, true));
    QPalette colours = memo->palette();
    colours.setColor(QPalette::Base, colours.color(QPalette::Button));
    colours.setColor(QPalette::Text, Qt::black);
    memo->setPalette(colours);
}

}  // namespace forms
