/*
 * Builds the home window at fixed pixel places and turns its menus, links and button into actions.
 * Each menu entry exists twice, in the menu bar and in the context menu, and both copies share one
 * handler. Clicks and menu choices go through bind, so their handlers run inside the error guard;
 * from there they open a modal window, pass an address to the link service or emit a signal.
 * ShowModal blocks until the window closes, and closing emits closed() on the way.
 */
#include "USelecao.h"

#include <QAction>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QFrame>
#include <QIcon>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

#include "ErrorGuard.h"
#include "Maker.h"
#include "ModalWindow.h"
#include "Texts.h"
#include "ULicenca.h"
#include "URequisitos.h"
#include "UVersao.h"
#include "Widgets.h"

namespace forms {
namespace {

QFrame* Panel(const char* name, QWidget* parent, int left, int top, int width, int height) {
    auto* panel = Place(new QFrame(parent), left, top, width, height);
    panel->setObjectName(QString::fromLatin1(name));
    panel->setFrameShape(QFrame::Box);
    panel->setLineWidth(1);
    return panel;
}

// Returns the label as its own type L, so a LinkLabel comes back with its clicked signal still
// within reach.
template <class L>
L* Text(L* label, const QFont& font, const QColor& colour, int left, int top) {
    label->setFont(font);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
    label->move(left, top);
    // Sized only after the font is set, since the font decides the size; KeepApart later reads the
    // right edge this gives.
    label->adjustSize();
    return label;
}

// Labels placed in a row from the left: where a translation makes one longer than the
// Portuguese text it was placed for, the labels after it move right to keep clear of it.
void KeepApart(std::initializer_list<QLabel*> row) {
    constexpr int kGap = 2;
    int taken = 0;
    for (QLabel* label : row) {
        // Labels only move right, so the row must be given from left to right. With a first label
        // at 71 that is 150 wide, taken becomes 221, and a second one placed at 213 moves to 223.
        if (label->x() < taken + kGap) label->move(taken + kGap, label->y());
        // QRect::right() is the last pixel inside, left + width - 1, so one is added to get the
        // first free pixel.
        taken = label->geometry().right() + 1;
    }
}

}  // namespace

// The handlers take no arguments, so what a signal carries, such as the checked flag of triggered,
// is dropped.
template <class Sender, class Signal>
void TFormSelecao::bind(Sender* sender, Signal signal, void (TFormSelecao::*handler)()) {
    ConnectGuarded(services_.dialogs, sender, signal, this, handler);
}

// The intro window is the parent because window modality blocks a dialog's parent. Qt::Window
// keeps QDialog from choosing the dialog window type by itself.
TFormSelecao::TFormSelecao(Services& services, QWidget& intro)
    : QDialog(&intro, Qt::Window), services_(services) {
    setObjectName(QStringLiteral("FormSelecao"));
    setWindowTitle(QStringLiteral("Quorvane"));
    SetProgramIcon(this);
    setSizeGripEnabled(false);
    const QColor blue(Qt::blue);
    const QColor black(Qt::black);
    KeepFixedTextsReadable(this, {blue, black}, {QPalette::Window, QPalette::Button});

    auto* menuBar = new QMenuBar(this);
    menuBar->setObjectName(QStringLiteral("MainMenu1"));
    popup_ = new QMenu(this);
    popup_->setObjectName(QStringLiteral("PopupMenu1"));
    struct Entry {
        const char* name;
        QString text;
        void (TFormSelecao::*handler)();
    };
    const Entry entries[] = {
        {"Requisitos1", tr("Requisitos para Instalação"), &TFormSelecao::Requisitos1Click},
        {"Verso1", tr("Versão"), &TFormSelecao::Verso1Click},
        {"MenuLicenca", tr("Licença de Uso"), &TFormSelecao::MenuLicencaClick},
    };
    for (const Entry& entry : entries) {
        QAction* mainEntry = menuBar->addAction(entry.text);
        mainEntry->setObjectName(QString::fromLatin1(entry.name));
        bind(mainEntry, &QAction::triggered, entry.handler);
        QAction* popupEntry = popup_->addAction(entry.text);
        // The suffix keeps the two actions apart when looked up by name: Verso1 is the one in the
        // menu bar, Verso1Popup the one in the context menu.
        popupEntry->setObjectName(QString::fromLatin1(entry.name) + QStringLiteral("Popup"));
        bind(popupEntry, &QAction::triggered, entry.handler);
    }

    // The client area below the menu; children sit at fixed places and are cut off, not
    // scrolled, when the window is made smaller.
    auto* client = new QWidget(this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // The layout reserves the menu bar's height at the top, so y = 0 in the client area lies just
    // below it.
    layout->setMenuBar(menuBar);
    layout->addWidget(client);
    // By default a layout holds a top-level window to its minimum size; lifting that lets the user
    // shrink the window over its contents.
    layout->setSizeConstraint(QLayout::SetNoConstraint);

    // Placed 7 pixels left of the client area so that its left border is hidden.
    QFrame* panel4 = Panel("Panel4", client, -7, 3, 800, 566);

    auto* banner = Place(Picture(Artwork("banner"), QStringLiteral("Quorvane Softwares"), panel4),
                         -2, 0, 801, 137);
    banner->setObjectName(QStringLiteral("Image1"));

    QFrame* panel3 = Panel("Panel3", panel4, 6, 153, 785, 273);
    //: The heading over the names of the maker's other programs.
    Text(new QLabel(tr("Softwares"), panel3), Arial(27, true, true), blue, 326, 24);
    Text(new QLabel(Maker(ProductLine1), panel3), Arial(15, true), blue, 221, 76);
    Text(new QLabel(Maker(ProductLine2), panel3), Arial(15, true), blue, 169, 120);
    Text(new QLabel(tr("TEL.: %1").arg(QString::fromUtf16(Telephone)), panel3), Arial(24, true),
         black, 267, 190);

    // The parts of Panel4 are stacked by hand: Panel3 ends at 153 + 273 = 426, Panel1 covers 428
    // to 455, Panel2 458 to 503 and the button 512 to 552, inside a height of 566. A change of one
    // height means moving whatever lies below it.
    QFrame* panel1 = Panel("Panel1", panel4, 6, 428, 785, 27);
    auto* visit = Text(new QLabel(tr("Visite nosso site:"), panel1), Arial(16, true), black, 71, 3);
    auto* site = Text(new LinkLabel(QString::fromUtf16(SiteAddress), panel1), Arial(13, true, true),
                      blue, 213, 3);
    site->setObjectName(QStringLiteral("Label2"));
    auto* slash = Text(new QLabel(QStringLiteral("/"), panel1), Arial(16, true), black, 400, 3);
    auto* mail =
        Text(new LinkLabel(QString::fromUtf16(MailAddress), panel1), Arial(13, true), blue, 411, 3);
    mail->setObjectName(QStringLiteral("Label3"));
    KeepApart({visit, site, slash, mail});
    for (LinkLabel* link : {site, mail}) link->setCursor(Qt::PointingHandCursor);
    bind(site, &LinkLabel::clicked, &TFormSelecao::Label2Click);
    bind(mail, &LinkLabel::clicked, &TFormSelecao::Label3Click);

    QFrame* panel2 = Panel("Panel2", panel4, 6, 458, 785, 45);
    auto* title = Place(new QLabel(QStringLiteral("QUORVANE - SÓLIDOS"), panel2), 0, 0, 785, 45);
    title->setAlignment(Qt::AlignCenter);
    Text(title, Arial(24, true, true), black, 0, 0);
    // Text has just shrunk the label to its caption; the panel's full size is restored so that
    // AlignCenter has room to centre in.
    title->resize(785, 45);

    BtnVolume = Place(new QPushButton(tr("Avançar"), panel4), 269, 512, 258, 40);
    BtnVolume->setObjectName(QStringLiteral("BtnVolume"));
    BtnVolume->setFont(PixelFont(QStringLiteral("Microsoft Sans Serif"), 27, true));
    QPalette buttonText = BtnVolume->palette();
    buttonText.setColor(QPalette::ButtonText, blue);
    BtnVolume->setPalette(buttonText);
    BtnVolume->setIcon(QIcon(Artwork("icons/check")));
    BtnVolume->setIconSize(QSize(18, 18));
    BtnVolume->setDefault(true);
    bind(BtnVolume, &QPushButton::clicked, &TFormSelecao::BtnVolumeClick);

    // Panel4 ends at -7 + 800 = 793 across and 3 + 566 = 569 down, so its right and bottom borders
    // stay visible. The menu bar's height comes on top because the layout takes it from the
    // window.
    resize(793, 570 + menuBar->sizeHint().height());
    KeepCentredOnScreen(this);
}

void TFormSelecao::ShowModal() {
    // Set before exec(), which would otherwise make the dialog modal to the whole application and
    // block the solids window too.
    setWindowModality(Qt::WindowModal);
    exec();
}

bool TFormSelecao::event(QEvent* event) {
    // Comes at each activation, also after a modal window closes, so the focus returns to
    // BtnVolume wherever it was before. The event still goes on to QDialog.
    if (event->type() == QEvent::WindowActivate) FormActivate();
    return QDialog::event(event);
}

void TFormSelecao::FormActivate() {
    BtnVolume->setFocus(Qt::ActiveWindowFocusReason);
}

void TFormSelecao::BtnVolumeClick() {
    // Only a request: this window stays open, and opening the solids window is left to the
    // receiver.
    emit solidsRequested();
}

void TFormSelecao::Requisitos1Click() {
    OpenModal<TFormRequisitos>();
}
void TFormSelecao::Verso1Click() {
    OpenModal<TFormVersao>(services_.dialogs);
}
void TFormSelecao::MenuLicencaClick() {
    OpenModal<TFormLicenca>(services_.dialogs, printers_);
}

void TFormSelecao::Label2Click() {
    // The label shows the address without a scheme, so it is added here; both read the same
    // constant.
    services_.links.open(QUrl(QStringLiteral("http://") + QString::fromUtf16(SiteAddress)));
}

void TFormSelecao::Label3Click() {
    services_.links.open(QUrl(QStringLiteral("mailto:") + QString::fromUtf16(MailAddress)));
}

void TFormSelecao::contextMenuEvent(QContextMenuEvent* event) {
    // popup() returns at once, and it needs screen coordinates because a menu is a window of its
    // own.
    popup_->popup(event->globalPos());
}

void TFormSelecao::keyPressEvent(QKeyEvent* event) {
    // Escape does not close the home window; only its close box and Alt+F4 end the program.
    if (event->key() == Qt::Key_Escape) return;
    // QDialog turns Enter into a press of the default button, so the other keys must reach it.
    QDialog::keyPressEvent(event);
}

void TFormSelecao::FormClose() {
    emit closed();
}

void TFormSelecao::closeEvent(QCloseEvent* event) {
    // closed() goes out first, so directly connected slots run while ShowModal is still inside
    // exec(); QDialog's handler then rejects the dialog, which ends that loop.
    Guarded(services_.dialogs, [this] { FormClose(); });
    QDialog::closeEvent(event);
}

}  // namespace forms
