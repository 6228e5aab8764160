#include "UEntrada.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFrame>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSvgRenderer>
#include <QSvgWidget>

#include "ErrorGuard.h"
#include "USelecao.h"
#include "Widgets.h"

namespace forms {
namespace {

constexpr quint16 kTargetWidth = 1024;
constexpr quint16 kTargetHeight = 768;
constexpr int kAnimationSteps = 5000;

const char16_t kResolutionQuestion[] =
    u"Este programa foi desenvolvido na resolução de vídeo 1024 X 768.\n"
    u"Clicando em \"SIM\" suas configurações do vídeo serão alteradas.\n"
    u"Ao encerrar o programa, suas configurações anteriores serão reestabelecidas.";

bool Fits(QSize screen) { return screen.width() == kTargetWidth || screen.height() == kTargetHeight; }

}  // namespace

TFormEntrada::TFormEntrada(Services& services, QWidget* parent)
    : QWidget(parent, Qt::Window), services_(services) {
    setObjectName(QStringLiteral("FormEntrada"));
    setWindowTitle(QStringLiteral("Quorvane"));
    SetProgramIcon(this);
    resize(691, 581);
    QPalette black = palette();
    black.setColor(QPalette::Window, Qt::black);
    setPalette(black);
    setAutoFillBackground(true);

    auto* panel = Place(new QFrame(this), 1, 2, 688, 575);
    panel->setObjectName(QStringLiteral("Panel2"));

    // The title card at its own size from the frame's top-left corner, drawn when painted.
    auto* image = Place(new QWidget(panel), 6, 5, 675, 513);
    image->setObjectName(QStringLiteral("Image1"));
    auto* card = new QSvgWidget(QStringLiteral(":/titlecard.svg"), image);
    QSize cardSize = card->renderer()->defaultSize();
    if (cardSize.width() > image->width() || cardSize.height() > image->height())
        cardSize.scale(image->size(), Qt::KeepAspectRatio);
    card->resize(cardSize);

    ProgressBar1 = Place(new QProgressBar(panel), 0, 512, 689, 17);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setTextVisible(false);
    ProgressBar1->hide();

    Label1 = new QLabel(QStringLiteral("Label1"), panel);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setFont(Arial(13, true));
    Label1->setStyleSheet(QStringLiteral("color: white; background: black;"));
    Label1->move(4, 533);
    Label1->adjustSize();
    Label1->hide();

    BitBtn1 = Place(new QPushButton(QStringLiteral("Avançar"), panel), 289, 536, 110, 27);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn1->setFont(Arial(19, true));
    connect(BitBtn1, &QPushButton::clicked, this,
            [this] { Guarded(services_.dialogs, [this] { BitBtn1Click(); }); });

    KeepCentredOnScreen(this);
    FormCreate();
}

void TFormEntrada::FormCreate() {
    const QSize found = services_.display.currentSize();
    const QSize saved = services_.display.sizeToRestore();
    SavedWidth = static_cast<quint16>(saved.width());
    SavedHeight = static_cast<quint16>(saved.height());
    if (!Fits(found) &&
        services_.dialogs.askYes(QString::fromUtf16(kResolutionQuestion)))
        services_.display.ChangeDisplayResolution(kTargetWidth, kTargetHeight);
    if (!Fits(services_.display.currentSize())) {
        // Start-up goes on; the event loop ends as soon as it runs, without closing this
        // window, so nothing is put back that was never changed.
        endRequested_ = true;
        QMetaObject::invokeMethod(
            QCoreApplication::instance(), [] { QCoreApplication::exit(0); },
            Qt::QueuedConnection);
    }
}

void TFormEntrada::FormClose() {
    services_.display.ChangeDisplayResolution(SavedWidth, SavedHeight);
}

void TFormEntrada::closeEvent(QCloseEvent* event) {
    closed_ = true;
    FormClose();
    event->accept();
    // The intro window is the main window: its closing ends the program.
    QCoreApplication::exit(0);
}

void TFormEntrada::BitBtn1Click() {
    MediaPlayer1Notify();
    if (home_ && !closed_) home_->ShowModal();
}

void TFormEntrada::MediaPlayer1Notify() {
    ProgressBar1->show();
    Label1->show();
    ProgressBar1->setRange(0, kAnimationSteps);
    for (int i = 0; i <= kAnimationSteps && !closed_; ++i) {
        if (i == 500) {
            Label1->setText(QStringLiteral("Aguarde! Carregando o programa."));
            Label1->adjustSize();
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        ProgressBar1->setValue(i);
    }
    Label1->hide();
    ProgressBar1->hide();
}

}  // namespace forms
