// "Start at logon" on Windows: a value of the user's Run key that starts the
// executable with "Hide"; switched off, the value is gone.
#include <windows.h>

#include <string>

#include "platform/autostart/LogonSwitch.h"

namespace vornex {
namespace {

constexpr wchar_t kRunKey[] = L"Software\\Microsoft\\Windows\\CurrentVersion\\Run";

// Going through filesystem::path leaves the conversion from the narrow encoding to the standard
// library; a plain ASCII id keeps its characters.
std::wstring Widened(const std::string& text) {
    return std::filesystem::path(text).wstring();
}

std::string RegistryError(const char* what, LSTATUS code) {
    return std::string(what) +
           " HKEY_CURRENT_USER\\Software\\Microsoft\\Windows\\CurrentVersion\\Run"
           " failed (error " +
           std::to_string(code) + ")";
}

class RunKeyLogonStart final : public LogonSwitch {
  public:
    // The quotes keep a path with spaces in one piece: C:/My Apps/tool.exe becomes "C:\My
    // Apps\tool.exe" Hide. make_preferred works on the by-value parameter, so the caller's path
    // keeps its slashes.
    RunKeyLogonStart(std::string id, std::filesystem::path executable)
        : name_(Widened(id)),
          command_(L"\"" + executable.make_preferred().wstring() + L"\" Hide") {}

    [[nodiscard]] bool Enabled() const override {
        DWORD size = 0;
        // With no data buffer the call reports just the size, in bytes. A value of another type
        // than REG_SZ fails the query, and one no longer than its terminator counts as off.
        const LSTATUS read = ::RegGetValueW(HKEY_CURRENT_USER, kRunKey, name_.c_str(),
                                            RRF_RT_REG_SZ, nullptr, nullptr, &size);
        return read == ERROR_SUCCESS && size > sizeof(wchar_t);
    }

    Status SetEnabled(bool enabled) override {
        if (Enabled() == enabled) return {};
        if (!enabled) {
            const LSTATUS removed = ::RegDeleteKeyValueW(HKEY_CURRENT_USER, kRunKey, name_.c_str());
            // A value that vanished since the check above is already in the wanted state.
            if (removed != ERROR_SUCCESS && removed != ERROR_FILE_NOT_FOUND) {
                return Failure{RegistryError("removing the value from", removed)};
            }
            return {};
        }
        // The size is in bytes and includes the terminator: 20 characters give (20 + 1) * 2 = 42.
        const auto bytes = static_cast<DWORD>((command_.size() + 1) * sizeof(wchar_t));
        const LSTATUS written = ::RegSetKeyValueW(HKEY_CURRENT_USER, kRunKey, name_.c_str(), REG_SZ,
                                                  command_.c_str(), bytes);
        if (written != ERROR_SUCCESS)
            return Failure{RegistryError("writing a value into", written)};
        return {};
    }

  private:
    std::wstring name_;
    std::wstring command_;
};

}  // namespace

std::unique_ptr<LogonSwitch> MakeLogonSwitch(std::string id, std::filesystem::path executable) {
    return std::make_unique<RunKeyLogonStart>(std::move(id), std::move(executable));
}

}  // namespace vornex
