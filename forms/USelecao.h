// The home window: the maker's banner and contacts, the menus and the way to the solids.
#pragma once

#include <QDialog>

#include "Services.h"
#include "ULicenca.h"

class QMenu;
class QPushButton;

namespace forms {

class TFormSelecao : public QDialog {
    Q_OBJECT
public:
    // `intro` is the window this one is modal to; the solids window stays usable beside it.
    TFormSelecao(Services& services, QWidget& intro);

    // Shows the window, modal to the intro window only, until it closes.
    void ShowModal();

    QMenu* PopupMenu1() const { return popup_; }

signals:
    // "Avançar": the solids window is wanted.
    void solidsRequested();
    // The window has closed: the program is to end.
    void closed();

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void FormActivate();
    void FormClose();
    void BtnVolumeClick();
    void Requisitos1Click();
    void Verso1Click();
    void MenuLicencaClick();
    void Label2Click();
    void Label3Click();
    // Connects an action or a button to a handler run inside the error guard.
    template <class Sender, class Signal>
    void bind(Sender* sender, Signal signal, void (TFormSelecao::*handler)());

    Services& services_;
    QPushButton* BtnVolume;
    QMenu* popup_;
    // The licence window's printer, kept from one opening to the next.
    PrinterChoice printers_;
};

}  // namespace forms
