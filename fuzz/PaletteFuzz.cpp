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
    const bool taken = palette.Load(file).Ok();
    for (int i = 0; i < CustomPalette::kSlotCount; ++i) {
        (void)palette.Color(i);
        (void)palette.Find(palette.Color(i));
    }
    (void)palette.FirstFreeSlot();
    if (!palette.Save(file)) fuzz::Broken("the palette cannot be saved");
    CustomPalette again;
    if (!again.Load(file)) fuzz::Broken("a saved palette cannot be loaded");
    for (int i = 0; i < CustomPalette::kSlotCount; ++i) {
        if (again.SlotValue(i) != palette.SlotValue(i)) fuzz::Broken("a slot changed on reload");
    }
    // A file that was not taken is set aside by the save; the lines are the new file's.
    if (taken && again.Lines() != palette.Lines()) fuzz::Broken("the lines changed on reload");
    return 0;
}
