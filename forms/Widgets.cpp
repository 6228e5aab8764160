#include "Widgets.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QIcon>
#include <QMouseEvent>
#include <QScreen>

namespace forms {

namespace {

// The windows name the Windows faces; Liberation Sans is metric-compatible with Arial and
// stands in for the two sans-serif system faces as well. Installed once, as the application
// object is created, before any window asks for a font.
void SubstituteWindowsFaces() {
    for (const QString& face : {QStringLiteral("Arial"), QStringLiteral("MS Sans Serif"),
                                QStringLiteral("Microsoft Sans Serif")})
        QFont::insertSubstitution(face, QStringLiteral("Liberation Sans"));
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(SubstituteWindowsFaces)

QFont PixelFont(const QString& family, int pixels, bool bold, bool underline) {
    QFont font(family);
    font.setPixelSize(pixels);
    font.setBold(bold);
    font.setUnderline(underline);
    return font;
}

QFont Arial(int pixels, bool bold, bool underline) {
    return PixelFont(QStringLiteral("Arial"), pixels, bold, underline);
}

void CentreOnScreen(QWidget* window) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) return;
    QRect frame = window->frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    window->move(frame.topLeft());
}

void KeepCentredOnScreen(QWidget* window) {
    CentreOnScreen(window);
    if (QScreen* screen = QGuiApplication::primaryScreen())
        QObject::connect(screen, &QScreen::geometryChanged, window,
                         [window] { CentreOnScreen(window); });
}

void SetProgramIcon(QWidget* window) {
    window->setWindowIcon(QIcon(QStringLiteral(":/icons/solidos.svg")));
}

void LinkLabel::mouseReleaseEvent(QMouseEvent* event) {
    QLabel::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}

}  // namespace forms
