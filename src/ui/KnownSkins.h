#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "skin/SkinDefinition.h"

namespace vornex {

// What a skin file is shown as; page skins are stacked at the frame's page position.
enum class KnownSkinKind { Frame, Page, MessageBox, Dialog };

// A skin definition file the program opens, and the element names it must
// declare for its window to work, in groups that several files share. A required
// entry "A|B" is met by either name.
struct KnownSkin {
    std::string_view file;
    KnownSkinKind kind;
    std::span<const std::span<const std::string_view>> required;
};

// The files of a complete skins folder: the frame, its pages in page order,
// the message boxes and the dialogs.
std::span<const KnownSkin> KnownSkins();

// The entry of `file` (exact name), or nullptr for a file the program does not open.
const KnownSkin* FindKnownSkin(std::string_view file);

// The required entries of `skin` that no element of `elements` meets, as written
// in the table ("OK|BUTTON_OK|Ok" when none of the three is there).
std::vector<std::string> MissingElementNames(const KnownSkin& skin,
                                             std::span<const ElementDefinition> elements);

}  // namespace vornex
