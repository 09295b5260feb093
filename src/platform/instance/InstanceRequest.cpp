/*
 * Turns an instance request into its ten wire bytes and back. Encoding and parsing share the same
 * offsets and byte-by-byte helpers, so the layout does not depend on the host's byte order.
 */
#include "platform/instance/InstanceRequest.h"

namespace vornex {
namespace {

constexpr std::size_t kWordOffset = 4;
constexpr std::size_t kLongOffset = 6;

// Lowest byte first: 1135 is 0x46F, so it goes out as 6F 04 00 00.
void PutLe(InstanceRequestBytes& bytes, std::size_t offset, std::uint32_t value, int size) {
    for (int i = 0; i < size; ++i)
        bytes[offset + i] = static_cast<std::uint8_t>(value >> (8 * i));
}

std::uint32_t GetLe(std::span<const std::uint8_t> bytes, std::size_t offset, int size) {
    std::uint32_t value = 0;
    for (int i = 0; i < size; ++i)
        value |= std::uint32_t{bytes[offset + i]} << (8 * i);
    return value;
}

}  // namespace

InstanceRequestBytes EncodeInstanceRequest(InstanceRequest request) {
    InstanceRequestBytes bytes{};
    PutLe(bytes, 0, static_cast<std::uint32_t>(request), 4);
    PutLe(bytes, kWordOffset, kInstanceWordValue, 2);
    PutLe(bytes, kLongOffset, kInstanceLongValue, 4);
    return bytes;
}

std::optional<InstanceRequest> ParseInstanceRequest(std::span<const std::uint8_t> bytes) {
    // Checked first, because GetLe indexes the span without a bounds check.
    if (bytes.size() != kInstanceRequestSize) return std::nullopt;
    if (GetLe(bytes, kWordOffset, 2) != kInstanceWordValue) return std::nullopt;
    if (GetLe(bytes, kLongOffset, 4) != kInstanceLongValue) return std::nullopt;
    const std::uint32_t number = GetLe(bytes, 0, 4);
    // The enum's fixed 32-bit type can hold any number, so the cast is valid before the number is
    // known.
    switch (static_cast<InstanceRequest>(number)) {
        case InstanceRequest::kClose:
        case InstanceRequest::kShow:
            return static_cast<InstanceRequest>(number);
    }
    return std::nullopt;
}

}  // namespace vornex
