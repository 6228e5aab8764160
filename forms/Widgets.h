// Small pieces shared by the windows: pixel fonts, fixed placement, centring, pictures, a
// clickable label.
#pragma once

#include <QAccessible>
#include <QFont>
#include <QLabel>
#include <QPlainTextEdit>
#include <QString>
#include <QStringList>

class QSvgWidget;

namespace forms {

// Fonts are given in pixels, as the windows are laid out in pixels.
QFont PixelFont(const QString& family, int pixels, bool bold = false, bool underline = false);
QFont Arial(int pixels, bool bold = false, bool underline = false);

// Places a child at a fixed position and size: resizing the window moves nothing.
template <class W>
W* Place(W* widget, int left, int top, int width, int height) {
    widget->setGeometry(left, top, width, height);
    return widget;
}

void CentreOnScreen(QWidget* window);
// Centres the window now and again whenever the primary screen changes size: a display
// mode switched at start-up reaches Qt only after the window has been placed.
void KeepCentredOnScreen(QWidget* window);

// The program's icon, shown by every window.
void SetProgramIcon(QWidget* window);

// A picture drawn from an SVG file, at the file's own size. A screen reader finds it as an
// image, by `name` (the words it shows) and `description` (what its marks stand for).
QSvgWidget* Picture(const QString& file, const QString& name, QWidget* parent,
                    const QString& description = {});

// Gives a widget the role a screen reader announces it by, in place of the one Qt gives its
// class. Qt's own roles come first for the classes it knows, so the widget's class must have a
// meta-object of its own (Q_OBJECT). Set as the widget is built.
void SetAccessibleRole(QWidget* widget, QAccessible::Role role);

// Tells a screen reader a message, without changing what the window shows or where the focus
// is. Qt 6.4 has no call for this, and Orca cannot read the events Qt sends when the focused
// control's description or name changes; a notification that comes up, Orca speaks at once. So
// this is an empty, unfocusable notification, named after the message and shown anew for each.
class Announcer : public QWidget {
    Q_OBJECT
public:
    explicit Announcer(QWidget* parent);
    void announce(const QString& message);
};

// A read-only text of fixed lines. Not being a tab stop, it never has the keyboard's focus, so
// a screen reader would not read it; it is given to one as a static text named by all its
// lines, which Orca reads after its window's title as the window comes up.
class Memo : public QPlainTextEdit {
    Q_OBJECT
public:
    Memo(const QStringList& lines, QWidget* parent);
};

// A label that reacts to a click, with the hand cursor.
class LinkLabel : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;
signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};

}  // namespace forms
