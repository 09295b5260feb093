#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <type_traits>

#include "platform/result/Result.h"
#include "profiles/ActionRecord.h"
#include "profiles/LittleEndian.h"

namespace vornex {

inline constexpr int kMacroSlotCount = 100;

// The library exactly as a ".ted" file holds it.
struct MacroLibraryImage {
    LeU16 count;  // slots 0..count-1 are the macros, the rest is stale
    std::array<ButtonAssignment, kMacroSlotCount> macroSlots;
    LeU16 checksum;
};

static_assert(offsetof(MacroLibraryImage, count) == 0);
static_assert(offsetof(MacroLibraryImage, macroSlots) == 2);
static_assert(offsetof(MacroLibraryImage, macroSlots) + 99 * sizeof(ButtonAssignment) == 9110);
static_assert(offsetof(MacroLibraryImage, checksum) == 9202);
static_assert(sizeof(MacroLibraryImage) == 9204);
static_assert(std::is_trivially_copyable_v<MacroLibraryImage>);

inline constexpr std::size_t kMacroLibrarySize = sizeof(MacroLibraryImage);
inline constexpr std::size_t kMacroLibraryChecksumOffset = offsetof(MacroLibraryImage, checksum);

// Why a library file cannot be used.
// Missing and Unreadable say nothing of the file's content; the others mean it
// was read and is damaged.
enum class LibraryError { Missing, Unreadable, WrongSize, CountTooLarge, ChecksumMismatch };

// The reason is one line for messages and the command-line tool:
// "9203 bytes, a macro library holds 9204", "macro count 101 is above 100".
using LibraryFailure = KindedFailure<LibraryError>;
// The number of macros a usable library holds, or why it cannot be used.
using LibraryCheck = Result<int, LibraryFailure>;

// "<size> bytes, a macro library holds 9204".
[[nodiscard]] LibraryFailure WrongLibrarySize(std::uintmax_t size);
// "cannot be read: <the system's reason>".
[[nodiscard]] LibraryFailure UnreadableLibrary(const std::string& systemReason);
// "does not exist".
[[nodiscard]] LibraryFailure MissingLibrary();

// Size, slot count and checksum of a library file's bytes.
[[nodiscard]] LibraryCheck CheckLibraryBytes(std::span<const std::byte> bytes);

// The one library image of the program: up to 100 macros and the stored checksum word.
class MacroLibrary {
  public:
    MacroLibrary() = default;  // empty

    // The stored count, never above the 100 slots that exist.
    [[nodiscard]] int Count() const;
    void SetCount(int count);

    [[nodiscard]] bool IsSlot(int index) const { return index >= 0 && index < kMacroSlotCount; }
    // Slot `index` (0..99), whether or not it holds a macro.
    [[nodiscard]] const ButtonAssignment& Slot(int index) const;
    [[nodiscard]] ButtonAssignment& Slot(int index);

    // The checksum of offsets 0..9201 of the image as it is now.
    [[nodiscard]] std::uint16_t LibraryChecksum() const;
    // Puts LibraryChecksum() into the checksum word.
    void SealChecksum();

    // Takes `bytes` when they pass CheckLibraryBytes; otherwise the image stays as it was.
    LibraryCheck Assign(std::span<const std::byte> bytes);
    void Clear();

    [[nodiscard]] std::span<const std::byte, kMacroLibrarySize> Bytes() const;
    [[nodiscard]] const MacroLibraryImage& Image() const { return image_; }

  private:
    MacroLibraryImage image_{};
};

}  // namespace vornex
