// The skin generator runs in every clean build: how long drawing and writing take.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <filesystem>
#include <string>

#include "Output.h"
#include "SkinPictures.h"
#include "skins/Skins.h"

namespace {

// Fonts need an application object; one for the whole run, offscreen.
void EnsureApplication() {
    static int argc = 1;
    static char name[] = "vornex_skingen_bench";
    static char* argv[] = {name, nullptr};
    if (QGuiApplication::instance()) return;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(argc, argv);
}

void BM_PaintFrameSkin(benchmark::State& state) {
    EnsureApplication();
    const vornex::skingen::SkinDescription frame =
        vornex::skingen::MainFrameSkin(vornex::skingen::Words());
    for (auto _ : state)
        benchmark::DoNotOptimize(vornex::skingen::PaintSkin(frame));
}
BENCHMARK(BM_PaintFrameSkin)->Unit(benchmark::kMillisecond);

void BM_PaintEverySkin(benchmark::State& state) {
    EnsureApplication();
    const auto skins = vornex::skingen::AllSkins();
    for (auto _ : state) {
        for (const auto& skin : skins)
            benchmark::DoNotOptimize(vornex::skingen::PaintSkin(skin));
    }
}
BENCHMARK(BM_PaintEverySkin)->Unit(benchmark::kMillisecond);

// The whole generator run: skins, thumbs, model pictures and icons on disk.
void BM_WriteProgramFiles(benchmark::State& state) {
    EnsureApplication();
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / "vornex_skingen_bench";
    for (auto _ : state) {
        const std::string failure = vornex::skingen::WriteProgramFiles(folder);
        if (!failure.empty()) state.SkipWithError(failure.c_str());
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_WriteProgramFiles)->Unit(benchmark::kMillisecond);

}  // namespace
