/*
 * Runs the registered benchmarks under one QApplication, then destroys their shared programs while
 * it still exists.
 */
#include <benchmark/benchmark.h>

#include "BenchApp.h"

int main(int argc, char** argv) {
    // The offscreen platform unless the environment names another.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt is shown only the program name, so it leaves the benchmark flags in argv for Initialize.
    int appArgc = 1;
    QApplication app(appArgc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    vornex::bench::Programs().clear();
    return 0;
}
