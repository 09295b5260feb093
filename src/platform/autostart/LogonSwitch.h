#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "platform/result/Result.h"

namespace vornex {

// "Start at logon" for this user, kept where the system's desktop reads it.
class LogonSwitch {
  public:
    virtual ~LogonSwitch() = default;
    // Whether the utility starts at this user's logon.
    [[nodiscard]] virtual bool Enabled() const = 0;
    virtual Status SetEnabled(bool enabled) = 0;
};

// This system's switch for the utility named `id` (its application id), which
// starts `executable` with "Hide" in the tray.
std::unique_ptr<LogonSwitch> MakeLogonSwitch(std::string id, std::filesystem::path executable);

}  // namespace vornex
