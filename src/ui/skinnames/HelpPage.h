// Element names of the Help page skin.
#pragma once

#include <array>
#include <string_view>

namespace vornex::skinnames::help_page {

inline constexpr std::string_view kFile = "skin_help_control.ini";

inline constexpr std::string_view kMouseImage = "MouseImage";
inline constexpr std::string_view kSoftwareVersion = "Software Version";
inline constexpr std::string_view kFirmwareVersion = "Firmware Version";
inline constexpr std::string_view kWebImage = "WebImage";
inline constexpr std::string_view kOnline = "Online";
inline constexpr std::string_view kWebsite = "WWW";
inline constexpr std::string_view kHintImage = "HintImage";

// What the page needs of its skin.
inline constexpr std::array<std::string_view, 4> kRequired = {kOnline, kWebsite, kSoftwareVersion,
                                                              kFirmwareVersion};

}  // namespace vornex::skinnames::help_page
