#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "profiles/RecordChecksum.h"

namespace vornex::test {

// A macro library file built byte by byte at the file format's offsets, so the tests do not
// lean on the structs they check.
class LibraryBytes {
  public:
    static constexpr std::size_t kSize = 9204;
    static constexpr std::size_t kSlotSize = 92;

    LibraryBytes() : bytes_(kSize, '\0') {}

    static constexpr std::size_t SlotOffset(int slot) { return 2 + kSlotSize * slot; }

    LibraryBytes& Count(unsigned count) {
        Put16(0, count);
        return *this;
    }
    LibraryBytes& Byte(std::size_t offset, unsigned value) {
        bytes_.at(offset) = static_cast<char>(value);
        return *this;
    }
    // A name of ASCII letters, one UTF-16LE unit each, without a terminator of its own.
    LibraryBytes& Name(int slot, std::string_view name) {
        for (std::size_t i = 0; i < name.size(); ++i)
            Put16(SlotOffset(slot) + 2 * i, name[i]);
        return *this;
    }
    // Seed plus every byte before the checksum word.
    LibraryBytes& Seal() {
        unsigned sum = kRecordChecksumSeed;
        for (std::size_t i = 0; i < kSize - 2; ++i)
            sum += static_cast<unsigned char>(bytes_[i]);
        Put16(kSize - 2, sum & 0xFFFF);
        return *this;
    }
    [[nodiscard]] const std::string& str() const { return bytes_; }

    static unsigned Get16(const std::string& bytes, std::size_t offset) {
        return static_cast<unsigned char>(bytes[offset]) |
               static_cast<unsigned char>(bytes[offset + 1]) << 8;
    }

  private:
    void Put16(std::size_t offset, unsigned value) {
        bytes_.at(offset) = static_cast<char>(value & 0xFF);
        bytes_.at(offset + 1) = static_cast<char>((value >> 8) & 0xFF);
    }
    std::string bytes_;
};

}  // namespace vornex::test
