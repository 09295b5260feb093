/*
 * Times parsing a skin-like INI text held in memory together with listing one of its sections; no
 * file is read.
 */
#include <benchmark/benchmark.h>

#include <string>

#include "platform/ini/IniFile.h"

namespace {

// A skin-sized definition file: a screen section and 60 element lines.
std::string SkinLikeText() {
    std::string text =
        "[SCREEN]\r\nNormal=n.bmp\r\nOver=o.bmp\r\nDown=d.bmp\r\n\r\n[BUTTONPOS]\r\n";
    for (int i = 0; i < 60; ++i) {
        // Only the name and first number vary: i = 7 gives `Element7=70,20,40,16,0,0,1`.
        text +=
            "Element" + std::to_string(i) + "=" + std::to_string(i * 10) + ",20,40,16,0,0,1\r\n";
    }
    return text;
}

void BM_IniParseAndListSection(benchmark::State& state) {
    const std::string text = SkinLikeText();
    for (auto _ : state) {
        const vornex::IniFile ini = vornex::IniFile::Parse(text);
        benchmark::DoNotOptimize(ini.Entries("BUTTONPOS"));
    }
}
BENCHMARK(BM_IniParseAndListSection);

}  // namespace
