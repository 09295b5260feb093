#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

namespace vornex {

// What a second start can ask of the running instance.
enum class InstanceRequest : std::uint32_t {
    kClose = 1135,
    kShow = 1137,
};

// The two values that identify the sender as this program; both travel with
// every request and both must match for the receiver to act.
inline constexpr std::uint16_t kInstanceWordValue = 0x56D8;
inline constexpr std::uint32_t kInstanceLongValue = 0x3A5C9E17;

// On the wire: number (4 bytes), word value (2 bytes), long value (4 bytes),
// little-endian, nothing before or after.
inline constexpr std::size_t kInstanceRequestSize = 10;
using InstanceRequestBytes = std::array<std::uint8_t, kInstanceRequestSize>;

// The one byte the running instance answers a request it took with, so that a
// second start knows it was heard.
inline constexpr std::uint8_t kInstanceRequestTaken = 0x06;

InstanceRequestBytes EncodeInstanceRequest(InstanceRequest request);
// A request only for exactly kInstanceRequestSize bytes with a known number and
// both identifying values; anything else is nullopt.
std::optional<InstanceRequest> ParseInstanceRequest(std::span<const std::uint8_t> bytes);

}  // namespace vornex
