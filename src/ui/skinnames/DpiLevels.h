// The six DPI level selectors that the Sensitivity and Lighting pages share.
#pragma once

#include <array>
#include <string_view>

namespace vornex::skinnames {

inline constexpr std::array<std::string_view, 6> kDpiLevel = {"Mode1", "Mode2", "Mode3",
                                                              "Mode4", "Mode5", "Mode6"};

}  // namespace vornex::skinnames
