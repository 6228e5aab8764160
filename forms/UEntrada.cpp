#include "UEntrada.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFrame>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionProgressBar>

#include <algorithm>

#include "ErrorGuard.h"
#include "Texts.h"
#include "Widgets.h"

namespace forms {
namespace {

constexpr quint16 kTargetWidth = 1024;
constexpr quint16 kTargetHeight = 768;
constexpr int kAnimationSteps = 5000;

const char kResolutionQuestion[] = QT_TRANSLATE_NOOP(
    "forms::TFormEntrada",
    "Este programa foi desenvolvido na resolução de vídeo 1024 X 768.\n"
    "Clicando em \"SIM\" suas configurações do vídeo serão alteradas.\n"
    "Ao encerrar o programa, suas configurações anteriores serão reestabelecidas.");

bool Fits(QSize screen) {
    return screen.width() == kTargetWidth || screen.height() == kTargetHeight;
}

// The intro window is not scaled by the screen's font setting: its sizes are the screen's own
// pixels, turned here into the scaled pixels Qt lays widgets out in.
class ScreenPixels {
public:
    explicit ScreenPixels(const QWidget* window)
        : ratio_(window->screen()->devicePixelRatio()),
          dotsPerInch_(window->screen()->logicalDotsPerInchY()) {}
    int operator()(int pixels) const { return qRound(pixels / ratio_); }
    QSize operator()(QSize size) const { return {(*this)(size.width()), (*this)(size.height())}; }
    template <class W>
    W* place(W* widget, int left, int top, int width, int height) const {
        return Place(widget, (*this)(left), (*this)(top), (*this)(width), (*this)(height));
    }
    QFont arial(int pixels, bool bold) const {
        QFont font = Arial(pixels, bold);
        font.setPointSizeF(pixels / ratio_ * 72.0 / dotsPerInch_);
        return font;
    }

private:
    qreal ratio_;
    qreal dotsPerInch_;
};

// The style draws a button's text centred inside its frame, clipped to the room the frame
// leaves. The frame is in scaled pixels while the intro's sizes are the screen's own, so at
// 150 % and more the Windows styles' frame cut the text's letters ("Avançar" lost its
// cedilla): there the button grows around its centre until the letters are inside.
void GrowToHoldText(QPushButton* button) {
    const QSize room = ButtonTextRoom(*button).size();
    const QSize letters = button->fontMetrics().tightBoundingRect(button->text()).size();
    const int wider = std::max(0, letters.width() - room.width() + 1) / 2;
    const int taller = std::max(0, letters.height() - room.height() + 1) / 2;
    button->setGeometry(button->geometry().adjusted(-wider, -taller, wider, taller));
}

bool HoldsTheWindows(QSize screen) {
    return screen.width() >= kTargetWidth && screen.height() >= kTargetHeight;
}

}  // namespace

void StepBar::showStep(int step) {
    shownStep_ = step;
    const int quarter = (maximum() - minimum()) / 4;
    if (quarter == 0 || (step - minimum()) % quarter == 0 || step == maximum())
        setValue(step);
    else if (movedAChunk())
        repaint();
}

void StepBar::initStyleOption(QStyleOptionProgressBar* option) const {
    QProgressBar::initStyleOption(option);
    option->progress = shownStep_;
}

void StepBar::paintEvent(QPaintEvent* event) {
    paintedStep_ = shownStep_;
    QProgressBar::paintEvent(event);
}

// Whether the bar has moved by a chunk of the style's since it was last painted: the bar is
// painted as often as QProgressBar paints itself for its value, no more.
bool StepBar::movedAChunk() const {
    QStyleOptionProgressBar option;
    initStyleOption(&option);
    const qint64 chunk = style()->pixelMetric(QStyle::PM_ProgressBarChunkWidth, &option, this);
    const qint64 groove =
        style()->subElementRect(QStyle::SE_ProgressBarGroove, &option, this).width();
    const qint64 span = qint64(maximum()) - minimum();
    return qAbs(qint64(shownStep_) - paintedStep_) * groove > chunk * span;
}

TFormEntrada::TFormEntrada(Services& services, QWidget* parent)
    : QWidget(parent, Qt::Window), services_(services) {
    setObjectName(QStringLiteral("FormEntrada"));
    setWindowTitle(QStringLiteral("Quorvane"));
    const ScreenPixels pixels(this);
    resize(pixels(691), pixels(581));
    QPalette black = palette();
    black.setColor(QPalette::Window, Qt::black);
    setPalette(black);
    setAutoFillBackground(true);

    auto* panel = pixels.place(new QFrame(this), 1, 2, 688, 575);
    panel->setObjectName(QStringLiteral("Panel2"));

    // The title card at its own size from the frame's top-left corner, drawn when painted.
    auto* image = pixels.place(new QWidget(panel), 6, 5, 675, 513);
    image->setObjectName(QStringLiteral("Image1"));
    auto* card =
        Picture(LocalFile(Artwork("titlecard")),
                tr("Quorvane Sólidos. Volume e Área Superficial de Sólidos Geométricos"), image);
    QSize cardSize = pixels(card->size());
    if (cardSize.width() > image->width() || cardSize.height() > image->height())
        cardSize.scale(image->size(), Qt::KeepAspectRatio);
    card->resize(cardSize);

    ProgressBar1 = pixels.place(new StepBar(panel), 0, 512, 689, 17);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setTextVisible(false);
    ProgressBar1->hide();

    Label1 = new QLabel(QStringLiteral("Label1"), panel);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setFont(pixels.arial(13, true));
    QPalette whiteOnBlack = Label1->palette();
    whiteOnBlack.setColor(QPalette::WindowText, Qt::white);
    whiteOnBlack.setColor(QPalette::Window, Qt::black);
    Label1->setPalette(whiteOnBlack);
    Label1->setAutoFillBackground(true);
    Label1->move(pixels(4), pixels(533));
    // Sized as it comes up: measuring its text is the first use of its font, which start-up
    // need not wait for.
    Label1->hide();

    BitBtn1 = pixels.place(new QPushButton(tr("Avançar"), panel), 289, 536, 110, 27);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn1->setFont(pixels.arial(19, true));
    BitBtn1->setAutoDefault(true);
    GrowToHoldText(BitBtn1);
    ConnectGuarded(services_.dialogs, BitBtn1, &QPushButton::clicked, this,
                   &TFormEntrada::BitBtn1Click);

    KeepCentredOnScreen(this);
    FormCreate();
}

void TFormEntrada::FormCreate() {
    const QSize found = services_.display.currentSize();
    const QSize saved = services_.display.sizeToRestore();
    SavedWidth = static_cast<quint16>(saved.width());
    SavedHeight = static_cast<quint16>(saved.height());
    // Where the mode cannot be switched (Wayland, Xwayland), a screen that holds the windows
    // is used as it is: asking would only offer a change that cannot happen.
    if (!services_.display.canSwitchModes() && HoldsTheWindows(found)) {
        restoresMode_ = false;
        return;
    }
    if (!Fits(found) && services_.dialogs.askYes(tr(kResolutionQuestion)))
        services_.display.ChangeDisplayResolution(kTargetWidth, kTargetHeight);
    // Start-up goes on; the program ends as soon as its event loop runs, without closing
    // this window, so nothing is put back that was never changed.
    endRequested_ = !Fits(services_.display.currentSize());
}

void TFormEntrada::FormClose() {
    if (restoresMode_) services_.display.ChangeDisplayResolution(SavedWidth, SavedHeight);
}

void TFormEntrada::closeEvent(QCloseEvent* event) {
    closed_ = true;
    event->accept();
    emit closed();
}

void TFormEntrada::BitBtn1Click() {
    MediaPlayer1Notify();
    if (!closed_) emit advanced();
}

void TFormEntrada::MediaPlayer1Notify() {
    ProgressBar1->show();
    Label1->adjustSize();
    Label1->show();
    ProgressBar1->setRange(0, kAnimationSteps);
    for (int i = 0; i <= kAnimationSteps && !closed_; ++i) {
        if (i == 500) {
            Label1->setText(tr("Aguarde! Carregando o programa."));
            Label1->adjustSize();
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        ProgressBar1->showStep(i);
    }
    Label1->hide();
    ProgressBar1->hide();
}

}  // namespace forms
