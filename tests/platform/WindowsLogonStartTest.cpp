// "Start at logon" on Windows: the value in the user's Run key that the
// system reads at logon, written and removed by the switch.
#include <gtest/gtest.h>
#include <windows.h>

#include <optional>
#include <string>

#include "platform/autostart/LogonSwitch.h"

namespace vornex {
namespace {

constexpr wchar_t kRunKey[] = L"Software\\Microsoft\\Windows\\CurrentVersion\\Run";
constexpr char kId[] = "io.github.vornex.utility.test";
// This has to stay the same text as kId, because the registry value is named after the id given to
// MakeLogonSwitch.
constexpr wchar_t kValue[] = L"io.github.vornex.utility.test";

// Gives nothing when the value is missing, is not a plain string or does not fit in 512
// characters.
std::optional<std::wstring> RunValue() {
    wchar_t data[512] = {};
    DWORD size = sizeof data;
    if (::RegGetValueW(HKEY_CURRENT_USER, kRunKey, kValue, RRF_RT_REG_SZ, nullptr, data, &size) !=
        ERROR_SUCCESS) {
        return std::nullopt;
    }
    return std::wstring(data);
}

class RunKeyLogonStart : public ::testing::Test {
  protected:
    // Clearing before and after keeps a value left by an interrupted run from being read as
    // switched on. The result is ignored because deleting a missing value fails harmlessly.
    void SetUp() override { ::RegDeleteKeyValueW(HKEY_CURRENT_USER, kRunKey, kValue); }
    void TearDown() override { ::RegDeleteKeyValueW(HKEY_CURRENT_USER, kRunKey, kValue); }
};

TEST_F(RunKeyLogonStart, OnWritesTheQuotedProgramWithHideAndOffRemovesIt) {
    const auto logon = MakeLogonSwitch(kId, "C:/Program Files/VORNEX/vornex.exe");
    EXPECT_FALSE(logon->Enabled());
    for (int round = 0; round < 2; ++round) {  // switching twice changes nothing more
        ASSERT_TRUE(logon->SetEnabled(true).Ok());
        EXPECT_TRUE(logon->Enabled());
        // Forward slashes become backslashes, and the quotes keep the space in "Program Files"
        // from splitting the path from its argument.
        EXPECT_EQ(RunValue(), L"\"C:\\Program Files\\VORNEX\\vornex.exe\" Hide");
    }
    for (int round = 0; round < 2; ++round) {
        ASSERT_TRUE(logon->SetEnabled(false).Ok());
        EXPECT_FALSE(logon->Enabled());
        EXPECT_EQ(RunValue(), std::nullopt);
    }
}

TEST_F(RunKeyLogonStart, AnEmptyValueDoesNotStartAnything) {
    ASSERT_EQ(::RegSetKeyValueW(HKEY_CURRENT_USER, kRunKey, kValue, REG_SZ, L"", sizeof(wchar_t)),
              ERROR_SUCCESS);
    const auto logon = MakeLogonSwitch(kId, "C:/VORNEX/vornex.exe");
    EXPECT_FALSE(logon->Enabled());
    // Switching on replaces a value that is already there.
    ASSERT_TRUE(logon->SetEnabled(true).Ok());
    EXPECT_EQ(RunValue(), L"\"C:\\VORNEX\\vornex.exe\" Hide");
}

}  // namespace
}  // namespace vornex
