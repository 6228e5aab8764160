#include "UVersao.h"

#include <QFrame>
#include <QLabel>

#include "ErrorGuard.h"
#include "Maker.h"
#include "Texts.h"

namespace forms {

namespace {

constexpr int PanelWidth = 360;

void SetBlack(QWidget& widget) {
    QPalette colours = widget.palette();
    colours.setColor(QPalette::WindowText, Qt::black);
    colours.setColor(QPalette::ButtonText, Qt::black);
    widget.setPalette(colours);
}

// A line of plain text centred horizontally on the panel, its top edge at `top`.
void AddCentredLabel(QWidget& panel, const char* name, const QString& text, int top, int pixels) {
    auto* label = new QLabel(text, &panel);
    label->setTextFormat(Qt::PlainText);
    label->setObjectName(QLatin1String(name));
    label->setFont(Arial(pixels, true));
    SetBlack(*label);
    label->adjustSize();
    label->move((PanelWidth - label->width()) / 2, top);
}

}  // namespace

TFormVersao::TFormVersao(Dialogs& dialogs)
    : ModalWindow(QStringLiteral("Quorvane"), ClientSizeOf({388, 267})), BBtnOk(nullptr) {
    KeepFixedTextsReadable(this, {Qt::black}, {QPalette::Button});
    auto* Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
    Panel1->setGeometry(0, 0, PanelWidth, 218);

    AddCentredLabel(*Panel1, "Label1", QStringLiteral("Quorvane"), 8, 24);
    AddCentredLabel(*Panel1, "Label2", Maker(RightsHeading), 88, 16);
    AddCentredLabel(*Panel1, "Label3", QString::fromUtf16(RightsHolder).toUpper(), 112, 12);
    // The address is only shown: it opens nothing when clicked.
    AddCentredLabel(*Panel1, "Label4", QString::fromUtf16(MailAddress), 192, 15);

    BBtnOk = new QPushButton(tr("&OK"), Panel1);
    BBtnOk->setObjectName(QStringLiteral("BBtnOk"));
    BBtnOk->setFont(Arial(13, true));
    SetBlack(*BBtnOk);
    BBtnOk->setToolTip(tr("Clique aqui para sair"));
    BBtnOk->setGeometry((PanelWidth - 75) / 2, 160, 75, 25);
    // Not the default button: Enter presses it only because it has the focus, and it is the
    // window's one control that can take the focus.
    BBtnOk->setAutoDefault(true);
    BBtnOk->setFocus();
    ConnectGuarded(dialogs, BBtnOk, &QPushButton::clicked, this, &TFormVersao::BBtnOkClick);
}

void TFormVersao::BBtnOkClick() {
    close();
}

// The caption's underlined letter presses the focused button with or without Alt, as in a
// Windows dialog; Qt's mnemonic alone answers Alt and the letter only.
void TFormVersao::keyPressEvent(QKeyEvent* event) {
    const auto modifiers = event->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier);
    const QKeySequence mnemonic = QKeySequence::mnemonic(BBtnOk->text());
    if (!mnemonic.isEmpty() && event->key() == mnemonic[0].key() && BBtnOk->hasFocus() &&
        (modifiers == Qt::NoModifier || modifiers == Qt::AltModifier)) {
        BBtnOk->click();
        return;
    }
    ModalWindow::keyPressEvent(event);
}

}  // namespace forms
