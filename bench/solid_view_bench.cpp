// Speed of the solids' pictures: one frame of a solid turning in 3D, the torus the densest, at
// the view's size; and a switch between the views, from the choice to the painted view.
// Qt Test's benchmarks, so that the same program measures on Linux and on Windows (under Wine):
// run it with -median 9 for steady figures.
#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QRadioButton>
#include <QTabWidget>
#include <QtTest>

#include "Fakes.h"
#include "SolidView.h"
#include "UVolume.h"

using calc::SolidKind;
using forms::SolidView;

class SolidViewBench : public QObject {
    Q_OBJECT

private slots:
    // A key turns the solid a step; the frame is then painted at the view's size.
    void turningFrame_data() {
        QTest::addColumn<SolidKind>("kind");
        QTest::addColumn<SolidView::Mode>("mode");
        QTest::newRow("torus") << SolidKind::To << SolidView::Mode::Space;
        QTest::newRow("sphere") << SolidKind::Esfera << SolidView::Mode::Space;
        QTest::newRow("cone") << SolidKind::Cone << SolidView::Mode::Space;
        QTest::newRow("cone net") << SolidKind::Cone << SolidView::Mode::Net;
    }
    void turningFrame() {
        QFETCH(SolidKind, kind);
        QFETCH(SolidView::Mode, mode);
        SolidView view(calc::Solid(kind), nullptr);
        view.resize(300, 245);
        view.setMode(mode);
        QImage frame(view.size(), QImage::Format_ARGB32_Premultiplied);
        QKeyEvent turn(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier);
        QBENCHMARK {
            QApplication::sendEvent(&view, &turn);
            view.render(&frame);
        }
    }

    // The torus's page in the shown window: each step picks the next view, the drawing, 3D, the
    // net, and paints the page's picture area at once, as the screen shows it.
    void switchViews() {
        FakeServices fakes;
        forms::TFormVolume window(fakes.services);
        window.show();
        const forms::SolidPage& page = window.page(SolidKind::To);
        window.findChild<QTabWidget*>(QStringLiteral("PageControl1"))
            ->setCurrentIndex(int(SolidKind::To));
        QApplication::processEvents();
        std::size_t next = 0;
        QBENCHMARK {
            next = (next + 1) % page.viewChoices().size();
            page.viewChoices()[next]->click();
            QWidget* shown = next == 0 ? page.drawing() : static_cast<QWidget*>(page.view());
            shown->repaint();
        }
    }
};

int main(int argc, char** argv) {
#ifndef Q_OS_WIN
    // Offscreen unless the caller asks for a platform: figures without a display. Qt for Windows
    // is built with its own platform alone.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
#endif
    QApplication application(argc, argv);
    SolidViewBench bench;
    return QTest::qExec(&bench, argc, argv);
}

#include "solid_view_bench.moc"
