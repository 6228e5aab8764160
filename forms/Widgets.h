// Small pieces shared by the windows: pixel fonts, fixed placement, centring, pictures, a
// clickable label.
#pragma once

#include <QAccessible>
#include <QColor>
#include <QFont>
#include <QLabel>
#include <QPalette>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QString>
#include <QStringList>

#include <initializer_list>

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
// mode switched at start-up reaches Qt only after the window has been placed. The window also
// draws itself again a moment after it is first shown: weston's Xwayland (seen with the first
// window of a session on its headless backend) lets a new window's first frame through only
// when the window draws again, and until then neither shows nor places the window, which
// then comes up at the screen's top-left corner.
void KeepCentredOnScreen(QWidget* window);

// The contrast of two colours by WCAG 2: 1 for the same colour, 21 for black on white.
double ContrastRatio(const QColor& first, const QColor& second);
// A text reads on its ground at this contrast or more (WCAG AA).
inline constexpr double kReadableContrast = 4.5;

// The windows fix some text colours (black, blue) that were chosen for a light ground, and
// take their grounds from the system. Where one of `texts` cannot be read on one of the
// system's `grounds`, as in a dark theme, the window takes the light palette those colours
// were chosen for; otherwise it keeps the system's. Called before its children take colours
// from its palette.
void KeepFixedTextsReadable(QWidget* window, std::initializer_list<QColor> texts,
                            std::initializer_list<QPalette::ColorRole> grounds);

// The program's icon, shown by every window.
void SetProgramIcon(QWidget* window);

// The room a push button's style leaves its text inside the frame it draws, which it clips the
// text to: the frame of a (possibly) default button included.
QRect ButtonTextRoom(const QPushButton& button);

// The resource path of a drawing of assets/, named without its extension ("icons/exit"): the
// SVG itself, or its PNG rendering in a build whose Qt has no SVG support, which Qt takes at
// twice the size ("@2x") on a screen scaled above 100 %.
QString Artwork(const char* name);
QString Artwork(const QString& name);

// A picture of one of the drawings, at the drawing's own size. A screen reader finds it as an
// image, by `name` (the words it shows) and `description` (what its marks stand for).
QWidget* Picture(const QString& artwork, const QString& name, QWidget* parent,
                 const QString& description = {});

// Gives a widget the role a screen reader announces it by, in place of the one Qt gives its
// class. Qt's own roles come first for the classes it knows, so the widget's class must have a
// meta-object of its own (Q_OBJECT). Set as the widget is built.
void SetAccessibleRole(QWidget* widget, QAccessible::Role role);

// Keeps what screen readers know of the widgets true to the screen; installed once, before the
// windows are built. Qt tells a screen reader that a widget is showing, but never that it is
// visible, and Orca and AT-SPI keep the state they first read: a widget read while hidden stayed
// "not visible" after it came up, and was left out of Orca's review of the window. So a window's
// widgets tell nothing before the window is made (no screen reader can reach them yet), and a
// page of a stack (the solids window's pages, which a screen reader reaches hidden) is made
// anew for them as it comes up, to be read afresh.
void KeepScreenReadersCurrent();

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
// lines, which Orca reads after its window's title as the window comes up. Its vertical scroll
// bar shows only while a line with text lies below its visible part (a face with taller lines
// than its window was laid out for); blank lines at the end are no reason to scroll.
class Memo : public QPlainTextEdit {
    Q_OBJECT
public:
    Memo(const QStringList& lines, QWidget* parent);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void showScrollBarForHiddenText();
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
