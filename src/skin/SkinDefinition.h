#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/result/Result.h"
#include "skin/SkinTypes.h"

namespace vornex {

class IniFile;

// One "BUTTONPOS" entry: name, x, y, w, h, dx, dy, and optionally what a
// screen reader calls the element (UTF-8, may hold commas).
struct ElementDefinition {
    std::string name;
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;
    int dx = 0;
    int dy = 0;
    std::string spokenName = {};
};

// An entry the skin ignores, and why: an element entry that makes no element,
// or a colour that does not read as one.
struct SkippedEntry {
    std::string key;
    std::string value;
    std::string reason;
};

// The parsed definition file; file names are as written, not yet checked.
struct SkinDefinition {
    std::string mask;
    std::string normal;
    std::string over;
    std::string down;
    std::string disable;
    // What a window drawn by the skin is called and says, for task switchers
    // and screen readers (the words painted into its pictures); may be empty.
    std::string title;
    std::string description;
    // The keyboard focus ring's colour; without one it contrasts with the picture under it.
    std::optional<SkinColor> focusColor;
    std::vector<ElementDefinition> elements;  // in key order
    std::vector<SkippedEntry> skipped;
};

inline constexpr std::size_t kMaxElementNameLength = 259;
// Coordinates beyond this are refused so element arithmetic cannot overflow.
inline constexpr int kMaxElementCoordinate = 1'000'000;

// Parses "name,x,y,w,h,dx,dy" as "%[^,],%d,%d,%d,%d,%d,%d" does: the name runs up to
// the first comma, numbers stop at the first field that does not convert and the
// missing ones count as 0; a field after dy is the spoken name. Returns the reason when the entry
// makes no element.
struct ElementParse {
    std::optional<ElementDefinition> element;
    std::string reason;
};
ElementParse ParseElementEntry(std::string_view value);

// "[SCREEN] FocusColor=BBGGRR": six hexadecimal digits of a 0x00BBGGRR colour,
// as the palette file writes colours, optionally after "0x".
inline constexpr std::string_view kFocusColorKey = "FocusColor";
// The colour of such a value; nullopt for anything else ("#RRGGBB" included:
// its bytes run the other way).
std::optional<SkinColor> ParseSkinColor(std::string_view value);

SkinDefinition ParseSkinDefinition(const IniFile& ini);
// A definition is a few kilobytes; anything this large is not one.
inline constexpr std::uintmax_t kMaxDefinitionBytes = 4u << 20;

// Fails when the file cannot be read or is larger than kMaxDefinitionBytes.
Result<SkinDefinition> LoadSkinDefinition(const std::filesystem::path& file);

}  // namespace vornex
