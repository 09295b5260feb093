#include "macros/MacroLibrary.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "profiles/RecordChecksum.h"

namespace vornex {
namespace {

std::uint16_t ReadLeU16(std::span<const std::byte> bytes, std::size_t offset) {
    return static_cast<std::uint16_t>(std::to_integer<unsigned>(bytes[offset]) |
                                      std::to_integer<unsigned>(bytes[offset + 1]) << 8);
}

}  // namespace

std::string LibraryCheck::Describe() const {
    char line[160];
    switch (status) {
        case LibraryStatus::Valid:
            std::snprintf(line, sizeof line, "valid macro library, %d macros", count);
            break;
        case LibraryStatus::Unreadable:
            std::snprintf(line, sizeof line, "cannot be read");
            break;
        case LibraryStatus::WrongSize:
            std::snprintf(line, sizeof line, "%zu bytes, a macro library holds %zu", size,
                          kMacroLibrarySize);
            break;
        case LibraryStatus::CountTooLarge:
            std::snprintf(line, sizeof line, "macro count %d is above %d", count, kMacroSlotCount);
            break;
        case LibraryStatus::ChecksumMismatch:
            std::snprintf(line, sizeof line, "checksum 0x%04X does not match the contents (0x%04X)",
                          unsigned{storedChecksum}, unsigned{expectedChecksum});
            break;
    }
    return line;
}

LibraryCheck CheckLibraryBytes(std::span<const std::byte> bytes) {
    LibraryCheck check;
    check.size = bytes.size();
    if (bytes.size() != kMacroLibrarySize) {
        check.status = LibraryStatus::WrongSize;
        return check;
    }
    check.count = ReadLeU16(bytes, offsetof(MacroLibraryImage, count));
    if (check.count > kMacroSlotCount) {
        check.status = LibraryStatus::CountTooLarge;
        return check;
    }
    check.storedChecksum = ReadLeU16(bytes, kMacroLibraryChecksumOffset);
    check.expectedChecksum = RecordChecksum(bytes.first(kMacroLibraryChecksumOffset));
    if (check.storedChecksum != check.expectedChecksum) {
        check.status = LibraryStatus::ChecksumMismatch;
    }
    return check;
}

int MacroLibrary::Count() const {
    return std::min<int>(image_.count.Get(), kMacroSlotCount);
}

void MacroLibrary::SetCount(int count) {
    image_.count.Set(static_cast<std::uint16_t>(std::clamp(count, 0, kMacroSlotCount)));
}

const ButtonAssignment& MacroLibrary::Slot(int index) const {
    return image_.macroSlots.at(static_cast<std::size_t>(index));
}

ButtonAssignment& MacroLibrary::Slot(int index) {
    return image_.macroSlots.at(static_cast<std::size_t>(index));
}

std::uint16_t MacroLibrary::LibraryChecksum() const {
    return RecordChecksum(Bytes().first(kMacroLibraryChecksumOffset));
}

void MacroLibrary::SealChecksum() {
    image_.checksum.Set(LibraryChecksum());
}

LibraryCheck MacroLibrary::Assign(std::span<const std::byte> bytes) {
    const LibraryCheck check = CheckLibraryBytes(bytes);
    if (check.Valid()) std::memcpy(&image_, bytes.data(), kMacroLibrarySize);
    return check;
}

void MacroLibrary::Clear() {
    image_ = MacroLibraryImage{};
}

std::span<const std::byte, kMacroLibrarySize> MacroLibrary::Bytes() const {
    return std::as_bytes(std::span<const MacroLibraryImage, 1>(&image_, 1));
}

}  // namespace vornex
