// The information windows: each is created by the code that opens it, shown modally and
// destroyed as soon as the modal show returns.
#pragma once

#include <utility>

#include <QDialog>
#include <QKeyEvent>
#include <QPalette>
#include <QPlainTextEdit>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

#include "Widgets.h"

namespace forms {

// Creates the window, shows it modally (every other window of the program is disabled
// meanwhile), ignores how it was closed and destroys it on return. The window never asks to
// be deleted on close, so it is destroyed exactly once, here.
template <class Form, class... Args>
void OpenModal(Args&&... args) {
    Form window(std::forward<Args>(args)...);
    window.exec();
}

// Outer sizes include the ordinary frame, taken as 4-pixel borders and a 23-pixel title bar
// at 96 dpi; a window's own size is its client area.
inline QSize ClientSizeOf(QSize outerSize) {
    return outerSize - QSize(8, 27);
}

// A read-only multi-line text of fixed lines at a fixed place, wrapping long lines at its
// width, without a horizontal scroll bar and out of the tab order (a click still focuses it).
inline QPlainTextEdit* NewMemo(QWidget* parent, const QRect& geometry, const QStringList& lines) {
    auto* memo = new Memo(lines, parent);
    memo->setObjectName(QStringLiteral("Memo1"));
    memo->setGeometry(geometry);
    memo->setReadOnly(true);
    memo->setFocusPolicy(Qt::ClickFocus);
    memo->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    return memo;
}

// An information window: a top-level window with the ordinary sizeable frame, the program's
// icon and the button-face background. Its children have fixed places and sizes, so resizing
// moves and stretches nothing. It has neither a default nor a cancel button: Escape does not
// close it. It is centred on the screen before its window is created (the window manager of
// Xwayland keeps a window where it was created and ignores later moves) and again as it is
// shown, allowing for its frame where that is known by then.
class ModalWindow : public QDialog {
public:
    ModalWindow(const QString& caption, QSize clientSize) {
        setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                       Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
        setWindowTitle(caption);
        SetProgramIcon(this);
        setBackgroundRole(QPalette::Button);
        setAutoFillBackground(true);
        resize(clientSize);
        CentreOnScreen(this);
    }

protected:
    void showEvent(QShowEvent* event) override {
        QDialog::showEvent(event);
        CentreOnScreen(this);
    }
    void keyPressEvent(QKeyEvent* event) override {
        if (event->matches(QKeySequence::Cancel)) {
            event->accept();
            return;
        }
        QDialog::keyPressEvent(event);
    }
};

}  // namespace forms
