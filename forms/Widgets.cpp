#include "Widgets.h"

#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScreen>
#include <QSvgRenderer>
#include <QSvgWidget>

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

constexpr char kAccessibleRole[] = "accessibleRole";

// Qt gives a picture and a window made of a plain widget no role a screen reader announces;
// they are given theirs here, for every widget of those kinds, as is any widget given a role
// of its own with SetAccessibleRole.
QAccessibleInterface* AccessibleRole(const QString& className, QObject* object) {
    auto* widget = qobject_cast<QWidget*>(object);
    if (!widget) return nullptr;
    if (const QVariant role = widget->property(kAccessibleRole); role.isValid())
        return new QAccessibleWidget(widget, role.value<QAccessible::Role>());
    if (className == QLatin1String("QSvgWidget"))
        return new QAccessibleWidget(widget, QAccessible::Graphic);
    const QMetaObject* kind = widget->metaObject();
    if (widget->isWindow() && className == QLatin1String(kind->className()) &&
        kind->superClass() == &QWidget::staticMetaObject)
        return new QAccessibleWidget(widget, QAccessible::Window);
    return nullptr;
}

void InstallAccessibleRoles() {
    QAccessible::installFactory(AccessibleRole);
}

// A key held down repeats. Enter held on one window would press the default button of each
// window that comes up while it is held, and so on through the program: Enter acts once a press.
// X sends a held key as a release and a press with one time stamp, which Qt marks as a repeat
// only when it finds both waiting together; the time stamp tells the others.
class HeldEnterFilter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        const bool press = event->type() == QEvent::KeyPress;
        if (!press && event->type() != QEvent::KeyRelease) return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) return false;
        if (!press) {
            lastRelease_ = key->timestamp();
            return false;
        }
        return key->isAutoRepeat() || (key->timestamp() != 0 && key->timestamp() == lastRelease_);
    }

private:
    quint64 lastRelease_ = 0;
};

void PressEnterOnce() {
    QCoreApplication* application = QCoreApplication::instance();
    application->installEventFilter(new HeldEnterFilter(application));
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(SubstituteWindowsFaces)
Q_COREAPP_STARTUP_FUNCTION(InstallAccessibleRoles)
Q_COREAPP_STARTUP_FUNCTION(PressEnterOnce)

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

QSvgWidget* Picture(const QString& file, const QString& name, QWidget* parent,
                    const QString& description) {
    auto* picture = new QSvgWidget(file, parent);
    picture->resize(picture->renderer()->defaultSize());
    picture->setAccessibleName(name);
    picture->setAccessibleDescription(description);
    return picture;
}

void SetAccessibleRole(QWidget* widget, QAccessible::Role role) {
    widget->setProperty(kAccessibleRole, QVariant::fromValue(role));
    // While a screen reader listens, Qt makes a widget's interface as the widget is given its
    // parent, when it is still a plain QWidget; that one is dropped and made anew.
    QAccessibleInterface* made = QAccessible::queryAccessibleInterface(widget);
    if (made && made->role() != role)
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
}

Announcer::Announcer(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Announcer"));
    SetAccessibleRole(this, QAccessible::Notification);
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(0, 0, 0, 0);
    hide();
}

void Announcer::announce(const QString& message) {
    hide();
    setAccessibleName(message);
    show();
}

Memo::Memo(const QStringList& lines, QWidget* parent) : QPlainTextEdit(parent) {
    SetAccessibleRole(this, QAccessible::StaticText);
    setPlainText(lines.join(u'\n'));
    setAccessibleName(toPlainText());
}

void LinkLabel::mouseReleaseEvent(QMouseEvent* event) {
    QLabel::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}

}  // namespace forms
