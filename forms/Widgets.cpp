#include "Widgets.h"

#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QStackedWidget>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTextBlock>
#ifdef SOLIDOS_SVG_ARTWORK
#include <QSvgRenderer>
#include <QSvgWidget>
#endif
#include <QTimer>

#include <algorithm>
#include <cmath>

namespace forms {

namespace {

#ifdef SOLIDOS_SVG_ARTWORK
using PictureWidget = QSvgWidget;
#else
// A drawing's PNG renderings, the one for the screen's scale painted at the drawing's size.
class PictureWidget : public QWidget {
public:
    PictureWidget(const QString& file, QWidget* parent) : QWidget(parent), drawing_(file) {
        resize(drawing_.availableSizes().value(0));
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        drawing_.paint(&painter, rect());
    }

private:
    QIcon drawing_;
};
#endif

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
    if (dynamic_cast<PictureWidget*>(widget))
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

namespace {

double RelativeLuminance(const QColor& colour) {
    const auto linear = [](double channel) {
        return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    const QColor rgb = colour.toRgb();
    return 0.2126 * linear(rgb.redF()) + 0.7152 * linear(rgb.greenF()) +
           0.0722 * linear(rgb.blueF());
}

// The light palette the windows were designed on: grey faces (240, 240, 240), black text,
// white fields. (A style's standard palette will not do: under a platform theme it is the
// system's, dark in a dark theme.)
QPalette DesignedPalette() {
    return QPalette(QColor(240, 240, 240));
}

}  // namespace

double ContrastRatio(const QColor& first, const QColor& second) {
    const auto [darker, lighter] =
        std::minmax({RelativeLuminance(first), RelativeLuminance(second)});
    return (lighter + 0.05) / (darker + 0.05);
}

void KeepFixedTextsReadable(QWidget* window, std::initializer_list<QColor> texts,
                            std::initializer_list<QPalette::ColorRole> grounds) {
    const QPalette system = window->palette();
    for (const QPalette::ColorRole ground : grounds) {
        for (const QColor& text : texts) {
            if (ContrastRatio(text, system.color(ground)) < kReadableContrast) {
                window->setPalette(DesignedPalette());
                return;
            }
        }
    }
}

QFont PixelFont(const QString& family, int pixels, bool bold, bool underline) {
    QFont font(family);
    font.setPixelSize(pixels);
    font.setBold(bold);
    font.setUnderline(underline);
    return font;
}

QFont Arial(int pixels, bool bold, bool underline) {
    QFont font = PixelFont(QStringLiteral("Arial"), pixels, bold, underline);
#ifdef Q_OS_WIN
    // At 100 % Qt for Windows draws hinted text with GDI, each glyph at a whole pixel: the
    // kerning of a capital "A" and a space (-0.6 pixel) took a whole pixel of the 3-pixel space
    // and the words ran together ("LICENÇADE"). Hinted vertically only, the face is drawn with
    // DirectWrite at fractions of a pixel, as Qt does at any other scale and as on Linux.
    // (DirectWrite takes outline faces only: "MS Sans Serif" is a bitmap on Windows.)
    font.setHintingPreference(QFont::PreferVerticalHinting);
#endif
    return font;
}

void CentreOnScreen(QWidget* window) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) return;
    QRect frame = window->frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    window->move(frame.topLeft());
}

namespace {

// Draws the window again a moment after it is first shown, and once more later.
class DrawAgainAfterFirstShow : public QObject {
public:
    explicit DrawAgainAfterFirstShow(QWidget* window) : QObject(window), window_(window) {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::Show) return false;
        window_->removeEventFilter(this);
        for (const int milliseconds : {250, 1000})
            QTimer::singleShot(milliseconds, window_, [window = window_] { window->update(); });
        return false;
    }

private:
    QWidget* window_;
};

}  // namespace

void KeepCentredOnScreen(QWidget* window) {
    CentreOnScreen(window);
    if (QScreen* screen = QGuiApplication::primaryScreen())
        QObject::connect(screen, &QScreen::geometryChanged, window,
                         [window] { CentreOnScreen(window); });
    new DrawAgainAfterFirstShow(window);
}

QRect ButtonTextRoom(const QPushButton& button) {
    QStyleOptionButton option;
    option.initFrom(&button);
    if (button.autoDefault()) option.features |= QStyleOptionButton::AutoDefaultButton;
    if (button.isDefault()) option.features |= QStyleOptionButton::DefaultButton;
    return button.style()->subElementRect(QStyle::SE_PushButtonContents, &option, &button);
}

void SetProgramIcon(QWidget* window) {
    window->setWindowIcon(QIcon(Artwork("icons/solidos")));
}

QString Artwork(const QString& name) {
#ifdef SOLIDOS_SVG_ARTWORK
    return QStringLiteral(":/%1.svg").arg(name);
#else
    return QStringLiteral(":/%1.png").arg(name);
#endif
}

QString Artwork(const char* name) {
    return Artwork(QString::fromLatin1(name));
}

QWidget* Picture(const QString& artwork, const QString& name, QWidget* parent,
                 const QString& description) {
    auto* picture = new PictureWidget(artwork, parent);
#ifdef SOLIDOS_SVG_ARTWORK
    picture->resize(picture->renderer()->defaultSize());
#endif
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

namespace {

QAccessible::UpdateHandler updateBeforeUs = nullptr;
void TellWhatShows(QAccessibleEvent* event);

void Forward(QAccessibleEvent* event) {
    QAccessible::installUpdateHandler(updateBeforeUs);
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(TellWhatShows);
}

void TellWhatShows(QAccessibleEvent* event) {
    auto* widget = qobject_cast<QWidget*>(event->object());
    if (!widget) return Forward(event);
    if (!widget->window()->windowHandle()) return;
#ifndef Q_OS_WIN
    // A page that comes up is told as gone and made anew, so that AT-SPI's clients read its
    // state afresh; Qt's bridge on Windows is not the one that leaves "visible" out.
    if (event->type() == QAccessible::ObjectShow &&
        qobject_cast<QStackedWidget*>(widget->parentWidget())) {
        QAccessibleEvent gone(widget, QAccessible::ObjectDestroyed);
        Forward(&gone);
        QAccessible::deleteAccessibleInterface(
            QAccessible::uniqueId(QAccessible::queryAccessibleInterface(widget)));
        QAccessibleEvent made(widget, QAccessible::ObjectCreated);
        Forward(&made);
    }
#endif
    Forward(event);
}

}  // namespace

void KeepScreenReadersCurrent() {
    updateBeforeUs = QAccessible::installUpdateHandler(TellWhatShows);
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
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setPlainText(lines.join(u'\n'));
    setAccessibleName(toPlainText());
}

// Also called as the viewport changes size, with the scroll bar or the font. The scroll bar is
// set after the event: a change of the viewport's size made while Qt delivers a pending one
// to it would be lost, and the text would keep the width it was wrapped at.
void Memo::resizeEvent(QResizeEvent* event) {
    QPlainTextEdit::resizeEvent(event);
    QMetaObject::invokeMethod(this, &Memo::showScrollBarForHiddenText, Qt::QueuedConnection);
}

void Memo::showScrollBarForHiddenText() {
    // The bottom of the last line with text, the blocks laid out one below the other.
    qreal bottom = document()->documentMargin();
    qreal textBottom = 0;
    for (QTextBlock block = document()->begin(); block.isValid(); block = block.next()) {
        bottom += blockBoundingGeometry(block).height();
        if (!block.text().trimmed().isEmpty()) textBottom = bottom;
    }
    setVerticalScrollBarPolicy(textBottom > viewport()->height() ? Qt::ScrollBarAlwaysOn
                                                                 : Qt::ScrollBarAlwaysOff);
}

void LinkLabel::mouseReleaseEvent(QMouseEvent* event) {
    QLabel::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}

}  // namespace forms
