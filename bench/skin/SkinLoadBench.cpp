// Reading the main window's generated skin as a 1x screen needs it, and as a
// high-density one does: its 1x pictures and then their 2x files.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "skin/SkinData.h"

namespace vornex {
namespace {

void BM_LoadFrameSkin(benchmark::State& state) {
    const int scale = static_cast<int>(state.range(0));
    const std::filesystem::path folder = std::filesystem::path(VORNEX_BENCH_PROGRAM_DIR) / "skins";
    for (auto _ : state) {
        SkinDataLoad load = LoadSkinData(folder, "skin_config.ini");
        if (!load.ok) {
            state.SkipWithError(load.error.c_str());
            return;
        }
        if (scale == 1) {
            benchmark::DoNotOptimize(load.data.normal);
            continue;
        }
        const LookPictures unit{load.data.normal, load.data.over, load.data.down,
                                load.data.disable};
        std::optional<LookPictures> sharp =
            LoadScaledLooks(folder, load.data.definition, unit, scale);
        if (!sharp) {
            state.SkipWithError("the frame skin has no 2x pictures");
            return;
        }
        benchmark::DoNotOptimize(sharp->normal);
        benchmark::DoNotOptimize(ScaleThumbs(folder, load.data.thumbs, scale));
    }
}
BENCHMARK(BM_LoadFrameSkin)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vornex
