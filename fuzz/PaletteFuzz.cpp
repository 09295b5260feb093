// The palette file as start-up loads it, then saved and loaded again: the
// second load must give the same slots and lines.
#include <cstdint>
#include <span>

#include "profiles/CustomPalette.h"
#include "support/FuzzFolder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace vornex;
    static const fuzz::FuzzFolder folder;
    const auto file = folder.Write("config/customDefineColor.txt", std::span(data, size));
    CustomPalette palette;
    palette.Load(file);
    for (int i = 0; i < CustomPalette::kSlotCount; ++i) {
        (void)palette.Color(i);
        (void)palette.Find(palette.Color(i));
    }
    (void)palette.FirstFreeSlot();
    if (!palette.Save(file)) fuzz::Broken("the palette cannot be saved");
    CustomPalette again;
    again.Load(file);
    for (int i = 0; i < CustomPalette::kSlotCount; ++i) {
        if (again.SlotValue(i) != palette.SlotValue(i)) fuzz::Broken("a slot changed on reload");
    }
    if (again.Lines() != palette.Lines()) fuzz::Broken("the lines changed on reload");
    return 0;
}
