#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <type_traits>

namespace vornex {

// A little-endian integer field of a file or wire record. Byte storage keeps
// the record free of host alignment and byte order.
template <typename T>
struct LittleEndian {
    static_assert(std::is_integral_v<T>);
    std::array<std::uint8_t, sizeof(T)> bytes{};

    [[nodiscard]] constexpr T Get() const {
        std::make_unsigned_t<T> value = 0;
        for (std::size_t i = sizeof(T); i-- > 0;) {
            value = static_cast<std::make_unsigned_t<T>>((value << 8) | bytes[i]);
        }
        return static_cast<T>(value);
    }
    constexpr void Set(T value) {
        auto raw = static_cast<std::make_unsigned_t<T>>(value);
        for (std::size_t i = 0; i < sizeof(T); ++i) {
            bytes[i] = static_cast<std::uint8_t>(raw & 0xFF);
            raw = static_cast<std::make_unsigned_t<T>>(raw >> 8);
        }
    }
};

using LeU16 = LittleEndian<std::uint16_t>;
using LeI32 = LittleEndian<std::int32_t>;
using LeU32 = LittleEndian<std::uint32_t>;

static_assert(sizeof(LeU16) == 2 && alignof(LeU16) == 1);
static_assert(sizeof(LeI32) == 4 && alignof(LeI32) == 1);

}  // namespace vornex
