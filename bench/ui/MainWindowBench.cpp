// The main window in this process: showing it and switching pages.
#include <benchmark/benchmark.h>

#include <QElapsedTimer>

#include "BenchApp.h"
#include "support/OffscreenProgram.h"
#include "ui/window/MainWindow.h"

namespace vornex::bench {
namespace {

// The program with the mouse connected and the window shown.
test::OffscreenProgram& ShownProgram() {
    static test::OffscreenProgram& program = NewProgram();
    static const bool plugged = program.PlugIn();
    static_cast<void>(plugged);
    return program;
}

void BM_SwitchPage(benchmark::State& state) {
    MainWindow& window = ShownProgram().Window();
    int page = 0;
    for (auto _ : state) {
        page = (page + 1) % kPageCount;
        window.SelectPage(page);
        QCoreApplication::processEvents();  // the repaint of the page brought to front
    }
}
BENCHMARK(BM_SwitchPage)->Unit(benchmark::kMicrosecond);

// The window opened from the tray: profiles reloaded, pages refreshed, shown.
void BM_ShowConfigWindow(benchmark::State& state) {
    test::OffscreenProgram& program = ShownProgram();
    for (auto _ : state) {
        program.Window().hide();
        program.shell->ShowConfigWindow(true, false);
        QCoreApplication::processEvents();
    }
}
BENCHMARK(BM_ShowConfigWindow)->Unit(benchmark::kMicrosecond);

// Only the showing, from the tray with the window hidden (its skins holding
// no pictures): reading the pictures again, repainting and the first paint.
void BM_ShowFromTray(benchmark::State& state) {
    test::OffscreenProgram& program = ShownProgram();
    QElapsedTimer timer;
    for (auto _ : state) {
        program.Window().hide();
        QCoreApplication::processEvents();
        timer.start();
        program.shell->ShowConfigWindow(true, false);
        QCoreApplication::processEvents();
        state.SetIterationTime(static_cast<double>(timer.nsecsElapsed()) / 1e9);
    }
}
BENCHMARK(BM_ShowFromTray)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_RefreshPages(benchmark::State& state) {
    MainWindow& window = ShownProgram().Window();
    for (auto _ : state) {
        window.RefreshPages();
    }
}
BENCHMARK(BM_RefreshPages)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace vornex::bench
