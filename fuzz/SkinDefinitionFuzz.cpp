// A skin definition file's text as the skin loader parses it, then the hit
// test of every element it made at a few pointer positions, as a pointer move
// over the window runs it.
#include <cstdint>
#include <string_view>

#include "platform/ini/IniFile.h"
#include "skin/HitTest.h"
#include "skin/SkinDefinition.h"
#include "support/FuzzFolder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace vornex;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const SkinDefinition definition = ParseSkinDefinition(IniFile::Parse(text));
    constexpr int kPoints[][2] = {{0, 0}, {10, 10}, {-5, 7}, {1000, 1000}, {-1000000, 1000000}};
    for (const ElementDefinition& e : definition.elements) {
        for (const int value : {e.x, e.y, e.w, e.h, e.dx, e.dy}) {
            if (value < -kMaxElementCoordinate || value > kMaxElementCoordinate)
                fuzz::Broken("an element coordinate beyond the accepted range");
        }
        for (const auto& point : kPoints)
            (void)Inside(SkinRect{e.x, e.y, e.x + e.w, e.y + e.h}, e.dx, e.dy, point[0], point[1]);
    }
    return 0;
}
