// Flat tables of element names, put together at compile time from single
// names and arrays of names.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>
#include <tuple>

namespace vornex::skinnames {

// One flat table from names and arrays of names, in the order given.
template <typename... Parts>
constexpr auto NameTable(const Parts&... parts) {
    constexpr std::size_t count = (std::tuple_size_v<Parts> + ...);
    std::array<std::string_view, count> table{};
    std::size_t next = 0;
    auto append = [&](const auto& part) {
        for (std::string_view name : part)
            table[next++] = name;
    };
    (append(parts), ...);
    return table;
}

constexpr std::array<std::string_view, 1> One(std::string_view name) {
    return {name};
}

}  // namespace vornex::skinnames
