#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "languages/StringTables.h"

namespace vornex {

// A text of ours beyond the four string tables, in their four languages: what
// our skins paint and say to screen readers, and the few texts the program
// shows itself. The English text is the key; "%1" and "%2" stand for what the
// caller fills in, in every language.
struct AddedText {
    std::string_view english;
    std::string_view german;
    std::string_view simplifiedChinese;
    std::string_view traditionalChinese;
};

// Every added text, each English text once.
[[nodiscard]] std::span<const AddedText> AddedTexts();

// `english` in `language` (UTF-8); nullopt when it is no added text.
[[nodiscard]] std::optional<std::string_view> FindAddedText(Language language,
                                                            std::string_view english);

// `english` in `language`, or `english` itself when it is no added text.
[[nodiscard]] std::string_view AddedTextIn(Language language, std::string_view english);

}  // namespace vornex
