#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace vornex {

// Start value of the 16-bit sum that guards profile records and the macro
// library file. Files written with another start value are rejected.
inline constexpr std::uint16_t kRecordChecksumSeed = 0x4E58;

// kRecordChecksumSeed plus every byte, keeping 16 bits.
[[nodiscard]] constexpr std::uint16_t RecordChecksum(std::span<const std::byte> bytes) {
    std::uint16_t sum = kRecordChecksumSeed;
    for (std::byte b : bytes)
        sum = static_cast<std::uint16_t>(sum + std::to_integer<unsigned>(b));
    return sum;
}

}  // namespace vornex
