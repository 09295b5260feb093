#pragma once

#include <string>
#include <string_view>

namespace vornex::test {

// `text` (LF line ends) as the program writes a new settings file on this
// system: the line ends of Windows' private-profile files are CR LF.
inline std::string NativeText(std::string_view text) {
#if defined(_WIN32)
    std::string native;
    for (const char c : text) {
        if (c == '\n') native += '\r';
        native += c;
    }
    return native;
#else
    return std::string(text);
#endif
}

}  // namespace vornex::test
