// Loading and saving the macro library file, as the macro manager does at each opening and OK.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>
#include <string>

#include "macros/MacroLibraryFile.h"
#include "macros/MacroModel.h"
#include "macros/MacroRecord.h"

namespace vornex {
namespace {

namespace fs = std::filesystem;

// A program folder in the temp folder holding a full library, removed at the end.
class BenchFolder {
  public:
    BenchFolder()
        : path_(fs::temp_directory_path() /
                ("vornex-bench-" + std::to_string(std::random_device()()))) {
        fs::create_directories(path_ / "config");
        MacroModel model(path_);
        model.LoadMacroLibrary(true);
        for (int i = 0; i < kMacroSlotCount; ++i) {
            const int index = model.AddMacro();
            model.RenameMacro(index,
                              u"Macro " + std::u16string(1, static_cast<char16_t>(u'A' + i % 26)));
        }
        model.SaveMacroLibrary();
    }
    ~BenchFolder() {
        std::error_code ignored;
        fs::remove_all(path_, ignored);
    }
    BenchFolder(const BenchFolder&) = delete;
    BenchFolder& operator=(const BenchFolder&) = delete;

    [[nodiscard]] const fs::path& path() const { return path_; }

  private:
    fs::path path_;
};

void BM_LoadLibraryWithList(benchmark::State& state) {
    BenchFolder folder;
    MacroModel model(folder.path());
    for (auto _ : state) {
        const LibraryCheck check = model.LoadMacroLibrary(true);
        benchmark::DoNotOptimize(check);
        if (!check.Valid()) state.SkipWithError("library did not load");
    }
}
BENCHMARK(BM_LoadLibraryWithList);

void BM_ReadAndCheckLibraryFile(benchmark::State& state) {
    BenchFolder folder;
    MacroLibrary library;
    const fs::path file = DefaultMacroLibraryPath(folder.path());
    for (auto _ : state) {
        benchmark::DoNotOptimize(ReadMacroLibraryFile(file, library));
    }
}
BENCHMARK(BM_ReadAndCheckLibraryFile);

void BM_SaveLibrary(benchmark::State& state) {
    BenchFolder folder;
    MacroModel model(folder.path());
    model.LoadMacroLibrary(true);
    for (auto _ : state) {
        if (!model.SaveMacroLibrary()) state.SkipWithError("library was not written");
    }
}
BENCHMARK(BM_SaveLibrary);

void BM_LibraryChecksum(benchmark::State& state) {
    MacroLibrary library;
    for (auto _ : state)
        benchmark::DoNotOptimize(library.LibraryChecksum());
}
BENCHMARK(BM_LibraryChecksum);

}  // namespace
}  // namespace vornex
