#pragma once

#include <cstring>
#include <optional>
#include <string>

namespace vornex::local_channel {

// The address of the socket file at `path`, or nothing when the path does not
// fit. Included after the system's socket headers, which define `Address`.
template <typename Address>
std::optional<Address> UnixAddressOf(const std::string& path) {
    Address address{};
    address.sun_family = AF_UNIX;
    if (path.empty() || path.size() >= sizeof(address.sun_path)) return std::nullopt;
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    return address;
}

}  // namespace vornex::local_channel
