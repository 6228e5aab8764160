// Speed of the solids' pictures: one frame of a solid turning in 3D, the torus the densest, at
// the view's size; and a switch between the views, from the choice to the painted view.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QRadioButton>
#include <QTabWidget>

#include "Fakes.h"
#include "SolidView.h"
#include "UVolume.h"

namespace {

void TurningFrame(benchmark::State& state, calc::SolidKind kind, forms::SolidView::Mode mode) {
    forms::SolidView view(calc::Solid(kind), nullptr);
    view.resize(300, 245);
    view.setMode(mode);
    QImage frame(view.size(), QImage::Format_ARGB32_Premultiplied);
    QKeyEvent turn(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier);
    for (auto _ : state) {
        QApplication::sendEvent(&view, &turn);
        view.render(&frame);
        benchmark::DoNotOptimize(frame.constBits());
    }
}

void BM_TorusFrame(benchmark::State& state) {
    TurningFrame(state, calc::SolidKind::To, forms::SolidView::Mode::Space);
}
void BM_SphereFrame(benchmark::State& state) {
    TurningFrame(state, calc::SolidKind::Esfera, forms::SolidView::Mode::Space);
}
void BM_ConeFrame(benchmark::State& state) {
    TurningFrame(state, calc::SolidKind::Cone, forms::SolidView::Mode::Space);
}
void BM_ConeNetFrame(benchmark::State& state) {
    TurningFrame(state, calc::SolidKind::Cone, forms::SolidView::Mode::Net);
}

// The torus's page in the shown window: each step picks the next view, the drawing, 3D, the
// net, and paints the page's picture area at once, as the screen shows it.
void BM_SwitchViews(benchmark::State& state) {
    FakeServices fakes;
    forms::TFormVolume window(fakes.services);
    window.show();
    const forms::SolidPage& page = window.page(calc::SolidKind::To);
    auto* tabs = window.findChild<QTabWidget*>(QStringLiteral("PageControl1"));
    tabs->setCurrentIndex(int(calc::SolidKind::To));
    QApplication::processEvents();
    std::size_t next = 0;
    for (auto _ : state) {
        next = (next + 1) % page.viewChoices.size();
        page.viewChoices[next]->click();
        QWidget* shown = next == 0 ? page.drawing : static_cast<QWidget*>(page.view);
        shown->repaint();
    }
}

}  // namespace

BENCHMARK(BM_TorusFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SphereFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ConeFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ConeNetFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SwitchViews)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    // Offscreen unless the caller asks for a platform: figures without a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
