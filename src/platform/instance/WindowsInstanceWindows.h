#pragma once

#include <windows.h>

#include <optional>

#include "platform/instance/InstanceRequest.h"

namespace vornex {

// How a second start finds the running instance on Windows: two top-level
// windows of these classes, both with this title once start-up completed.
inline constexpr wchar_t kInstanceApplicationClass[] = L"TApplication";
inline constexpr wchar_t kInstanceMainClass[] = L"TForm1";
inline constexpr char kInstanceWindowTitle[] = "VORNEX Wireless Trackball Mouse";

// A request only for its message number with both identifying values.
inline std::optional<InstanceRequest> RequestOfMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    if (wParam != kInstanceWordValue || static_cast<std::uint32_t>(lParam) != kInstanceLongValue ||
        (static_cast<std::uint64_t>(lParam) >> 32) != 0) {
        return std::nullopt;
    }
    if (message == static_cast<UINT>(InstanceRequest::kClose)) return InstanceRequest::kClose;
    if (message == static_cast<UINT>(InstanceRequest::kShow)) return InstanceRequest::kShow;
    return std::nullopt;
}

}  // namespace vornex
