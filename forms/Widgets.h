// Small pieces shared by the windows: pixel fonts, fixed placement, centring, pictures, a
// clickable label.
#pragma once

#include <QFont>
#include <QLabel>
#include <QString>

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

// The resource path of a drawing of assets/, named without its extension ("icons/exit"): the
// SVG itself, or its PNG rendering in a build whose Qt has no SVG support, which Qt takes at
// twice the size ("@2x") on a screen scaled above 100 %.
QString Artwork(const char* name);
QString Artwork(const QString& name);

// A picture of one of the drawings, at the drawing's own size. A screen reader finds it as an
// image, by `name` (the words it shows) and `description` (what its marks stand for).
QWidget* Picture(const QString& artwork, const QString& name, QWidget* parent,
                 const QString& description = {});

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
