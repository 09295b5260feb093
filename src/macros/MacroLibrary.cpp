/*
 * Checks, holds and edits one fixed-size macro library image. Raw bytes are tested for size, then
 * count, then checksum, and they replace the image only when all three pass. Edits to the slots or
 * the count leave the stored checksum word as it was, so it must be sealed after the last edit and
 * before the bytes are written out.
 */
#include "macros/MacroLibrary.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "platform/result/Contract.h"
#include "profiles/RecordChecksum.h"

namespace vornex {
namespace {

std::uint16_t ReadLeU16(std::span<const std::byte> bytes, std::size_t offset) {
    // The low byte comes first whatever the host's byte order: bytes 0x64 0x00 give 0x0064, a
    // count of 100. The caller must make sure that offset + 1 is inside the span.
    return static_cast<std::uint16_t>(std::to_integer<unsigned>(bytes[offset]) |
                                      std::to_integer<unsigned>(bytes[offset + 1]) << 8);
}

}  // namespace

LibraryFailure WrongLibrarySize(std::uintmax_t size) {
    return {LibraryError::WrongSize, std::to_string(size) + " bytes, a macro library holds " +
                                         std::to_string(kMacroLibrarySize)};
}

LibraryFailure UnreadableLibrary(const std::string& systemReason) {
    return {LibraryError::Unreadable, "cannot be read: " + systemReason};
}

LibraryFailure MissingLibrary() {
    return {LibraryError::Missing, "does not exist"};
}

LibraryCheck CheckLibraryBytes(std::span<const std::byte> bytes) {
    // The size has to be settled first: the reads at offsets 0 and 9202 below have no bounds test
    // of their own.
    if (bytes.size() != kMacroLibrarySize) return WrongLibrarySize(bytes.size());
    char line[160];
    const int count = ReadLeU16(bytes, offsetof(MacroLibraryImage, count));
    if (count > kMacroSlotCount) {
        std::snprintf(line, sizeof line, "macro count %d is above %d", count, kMacroSlotCount);
        return LibraryFailure{LibraryError::CountTooLarge, line};
    }
    const unsigned stored = ReadLeU16(bytes, kMacroLibraryChecksumOffset);
    // The sum covers the stale slots past the count too, but not the checksum word itself.
    const unsigned expected = RecordChecksum(bytes.first(kMacroLibraryChecksumOffset));
    if (stored != expected) {
        std::snprintf(line, sizeof line, "checksum 0x%04X does not match the contents (0x%04X)",
                      stored, expected);
        return LibraryFailure{LibraryError::ChecksumMismatch, line};
    }
    return count;
}

int MacroLibrary::Count() const {
    return std::min<int>(image_.count.Get(), kMacroSlotCount);
}

void MacroLibrary::SetCount(int count) {
    // Clamping before the cast keeps a negative count from wrapping: -1 becomes 0, not 65535, and
    // 101 becomes 100.
    image_.count.Set(static_cast<std::uint16_t>(std::clamp(count, 0, kMacroSlotCount)));
}

const ButtonAssignment& MacroLibrary::Slot(int index) const {
    Require(index >= 0 && index < kMacroSlotCount, "macro slot 0..99");
    return image_.macroSlots[static_cast<std::size_t>(index)];
}

ButtonAssignment& MacroLibrary::Slot(int index) {
    Require(index >= 0 && index < kMacroSlotCount, "macro slot 0..99");
    return image_.macroSlots[static_cast<std::size_t>(index)];
}

std::uint16_t MacroLibrary::LibraryChecksum() const {
    return RecordChecksum(Bytes().first(kMacroLibraryChecksumOffset));
}

void MacroLibrary::SealChecksum() {
    image_.checksum.Set(LibraryChecksum());
}

LibraryCheck MacroLibrary::Assign(std::span<const std::byte> bytes) {
    const LibraryCheck check = CheckLibraryBytes(bytes);
    if (check) std::memcpy(&image_, bytes.data(), kMacroLibrarySize);
    return check;
}

void MacroLibrary::Clear() {
    image_ = MacroLibraryImage{};
}

std::span<const std::byte, kMacroLibrarySize> MacroLibrary::Bytes() const {
    return std::as_bytes(std::span<const MacroLibraryImage, 1>(&image_, 1));
}

}  // namespace vornex
