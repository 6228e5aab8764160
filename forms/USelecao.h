// The home window: the maker's banner and contacts, the menus and the way to the solids.
#pragma once

#include <QDialog>

#include "Services.h"

class QMenu;
class QPushButton;

namespace forms {

class TFormEntrada;
class TFormVolume;

class TFormSelecao : public QDialog {
    Q_OBJECT
public:
    // `intro` is the window this one is modal to; the solids window stays usable beside it.
    TFormSelecao(Services& services, TFormEntrada& intro);

    void setSolidsWindow(TFormVolume* solids) { solids_ = solids; }

    // Shows the window, modal to the intro window only, until it closes.
    void ShowModal();

    void BtnVolumeClick();
    void Requisitos1Click();
    void Verso1Click();
    void MenuLicencaClick();
    void Label2Click();
    void Label3Click();

    QMenu* PopupMenu1() const { return popup_; }

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void FormActivate();
    void FormClose();
    // Connects an action or a button to a handler run inside the error guard.
    template <class Sender, class Signal>
    void bind(Sender* sender, Signal signal, void (TFormSelecao::*handler)());

    Services& services_;
    TFormEntrada& intro_;
    TFormVolume* solids_ = nullptr;
    QPushButton* BtnVolume;
    QMenu* popup_;
};

}  // namespace forms
