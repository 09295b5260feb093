// Loading and saving the macro library file, as the macro manager does at each opening and OK.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "macros/MacroLibraryFile.h"
#include "macros/MacroModel.h"
#include "macros/MacroRecord.h"
#include "support/BenchFolder.h"

namespace vornex {
namespace {

namespace fs = std::filesystem;

// A program folder in the temp folder holding a full library.
class LibraryFolder : public bench::BenchFolder {
  public:
    LibraryFolder() {
        fs::create_directories(path() / "config");
        MacroModel model(path());
        (void)model.LoadMacroLibrary(true);
        for (int i = 0; i < kMacroSlotCount; ++i) {
            const int index = model.AddMacro();
            model.RenameMacro(index,
                              u"Macro " + std::u16string(1, static_cast<char16_t>(u'A' + i % 26)));
        }
        (void)model.SaveMacroLibrary();  // a library that did not load skips the benchmarks
    }
};

void BM_LoadLibraryWithList(benchmark::State& state) {
    LibraryFolder folder;
    MacroModel model(folder.path());
    for (auto _ : state) {
        const LibraryCheck check = model.LoadMacroLibrary(true);
        benchmark::DoNotOptimize(check);
        if (!check.Ok()) state.SkipWithError("library did not load");
    }
}
BENCHMARK(BM_LoadLibraryWithList);

void BM_ReadAndCheckLibraryFile(benchmark::State& state) {
    LibraryFolder folder;
    MacroLibrary library;
    const fs::path file = DefaultMacroLibraryPath(folder.path());
    for (auto _ : state) {
        benchmark::DoNotOptimize(ReadMacroLibraryFile(file, library));
    }
}
BENCHMARK(BM_ReadAndCheckLibraryFile);

void BM_SaveLibrary(benchmark::State& state) {
    LibraryFolder folder;
    MacroModel model(folder.path());
    (void)model.LoadMacroLibrary(true);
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
