// The lighting page in this process: one step of a colour picker drag, and a
// full refresh of the pages with its repaint.
#include <benchmark/benchmark.h>

#include <QMouseEvent>

#include "BenchApp.h"
#include "support/OffscreenProgram.h"
#include "ui/pages/LightingPage.h"
#include "ui/widgets/ColorPicker.h"
#include "ui/window/MainWindow.h"

namespace vornex::bench {
namespace {

// The program with the mouse connected and the lighting page in front.
test::OffscreenProgram& LightingProgram() {
    static test::OffscreenProgram& program = NewProgram();
    static const bool ready = [] {
        const bool plugged = program.PlugIn();
        program.Window().SelectPage(kLightingPage);
        QCoreApplication::processEvents();
        return plugged;
    }();
    static_cast<void>(ready);
    return program;
}

// One pointer move with the button held: the pick, the level's record update,
// the swatches, numbers and cross-hair repainted.
void BM_PickerDragStep(benchmark::State& state) {
    MainWindow& window = LightingProgram().Window();
    auto& page = static_cast<LightingPage&>(*window.PageAt(kLightingPage));
    ColorField* field = page.Picker()->Field();
    const QSize size = field->size();
    int step = 0;
    for (auto _ : state) {
        ++step;
        const QPointF at(step % size.width(), (step / size.width()) % size.height());
        QMouseEvent move(QEvent::MouseMove, at, field->mapToGlobal(at), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(field, &move);
        QCoreApplication::processEvents();  // the repaint
    }
}
BENCHMARK(BM_PickerDragStep)->Unit(benchmark::kMicrosecond);

// RefreshPages as a profile change or a reported DPI level runs it, with the repaint.
void BM_RefreshPagesPainted(benchmark::State& state) {
    MainWindow& window = LightingProgram().Window();
    for (auto _ : state) {
        window.RefreshPages();
        QCoreApplication::processEvents();
    }
}
BENCHMARK(BM_RefreshPagesPainted)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace vornex::bench
