#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/result/Result.h"

namespace vornex {

// The user's own LED colours: 16 slots A..P, each 0x00BBGGRR or -1 for empty,
// kept as lines "Color<letter>=<hex>" of a text file. Line i counts only for
// slot i and only with its own letter; lines after the sixteenth are kept.
class CustomPalette {
  public:
    static constexpr int kSlotCount = 16;
    static constexpr int kShownSlots = 9;  // the swatches of the lighting page
    static constexpr std::int32_t kEmpty = -1;
    // Far larger than any real palette (16 short lines and what a user added).
    static constexpr std::uintmax_t kMaxPaletteFileBytes = 1u << 20;

    // 16 empty slots.
    CustomPalette();

    // A missing, unreadable or oversized file gives an empty palette; one that
    // is there but cannot be read (or is oversized) is kept until the next save,
    // which sets it aside beside the new one, and the failure names it.
    Status Load(const std::filesystem::path& file);
    // Writes the palette text with CR LF line ends, atomically. A file the
    // last load could not read that cannot be set aside is not written over.
    Status Save(const std::filesystem::path& file);

    // Index 0..15; others do nothing.
    void SetSlot(int index, std::int32_t value);
    // The slot's value; 0 for an empty slot or an index outside 0..15.
    [[nodiscard]] std::uint32_t Color(int index) const;
    [[nodiscard]] std::int32_t SlotValue(int index) const;
    // The first shown slot holding exactly `color`, or -1.
    [[nodiscard]] int Find(std::uint32_t color) const;
    // The first empty shown slot, or -1.
    [[nodiscard]] int FirstFreeSlot() const;

    [[nodiscard]] const std::vector<std::string>& Lines() const { return lines_; }

    // Slot `index` of a line as the file holds it; -1 when the line does not
    // name that slot or holds no number.
    [[nodiscard]] static std::int32_t ParseLine(const std::string& line, int index);
    [[nodiscard]] static std::string FormatLine(int index, std::int32_t value);

  private:
    std::array<std::int32_t, kSlotCount> slots_;
    std::vector<std::string> lines_;
    bool fileNotRead_ = false;
};

// config/customDefineColor.txt of the program folder.
[[nodiscard]] std::filesystem::path PaletteFileName(const std::filesystem::path& programFolder);

}  // namespace vornex
