#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "profiles/ActionRecord.h"

namespace vornex {

inline constexpr int kMacroNameMaxChars = ButtonAssignment::kNameUnits - 1;

// Delay flag bits of a ButtonAssignment.
inline constexpr std::uint8_t kDelayOn = 0x01;
inline constexpr std::uint8_t kDelayFixed = 0x02;  // only together with kDelayOn
inline constexpr std::uint8_t kDelayNewRecordMark = 0x04;

enum class DelayMode { Off, On, Fixed };
enum class RepeatMode { None, ByCount, UntilPressedAgain, UntilReleased };

[[nodiscard]] DelayMode DelayModeOf(const ButtonAssignment& record);
// The first repeat-mode byte that is set; None when a hand-made file sets none.
[[nodiscard]] RepeatMode RepeatModeOf(const ButtonAssignment& record);
void SetRepeatMode(ButtonAssignment& record, RepeatMode mode);

// A new macro: the stock macro action record with an empty list, repeated once by count,
// delay on with the new-record mark, fixed delay 20, no name.
[[nodiscard]] ButtonAssignment StockMacroRecord();

// The name up to its first zero unit, never more than 15 units.
[[nodiscard]] std::u16string MacroName(const ButtonAssignment& record);
// Clears all 32 name bytes, then stores at most 15 units of `name`.
void SetMacroName(ButtonAssignment& record, std::u16string_view name);
// Zeroes unit 15, so a name read from a file is cut at 15 characters.
void TerminateMacroName(ButtonAssignment& record);

}  // namespace vornex
