// The pointer settings on Windows: what a download applies lands in the
// registry values the system keeps them in (and reads back at logon), and
// reads back the same through the system parameters.
#include <gtest/gtest.h>
#include <windows.h>

#include <optional>
#include <string>

#include "device/PointerApply.h"
#include "platform/pointer/WindowsPointerBackend.h"

namespace vornex {
namespace {

constexpr wchar_t kMouseKey[] = L"Control Panel\\Mouse";
constexpr wchar_t kDesktopKey[] = L"Control Panel\\Desktop";

// Reads back what was stored for the user as text, numbers included. A missing value, another
// registry type or text beyond 63 characters gives nothing, which then fails the comparison with
// the expected string.
std::optional<std::wstring> UserValue(const wchar_t* key, const wchar_t* name) {
    wchar_t data[64] = {};
    DWORD size = sizeof data;
    if (RegGetValueW(HKEY_CURRENT_USER, key, name, RRF_RT_REG_SZ, nullptr, data, &size) !=
        ERROR_SUCCESS) {
        return std::nullopt;
    }
    return std::wstring(data);
}

PointerSettings Settings(int speed, int precision, int doubleClick, int lines, int onePage) {
    PointerSettings s{};
    s.speed.Set(speed);
    s.enhancePrecision = static_cast<std::uint8_t>(precision);
    s.doubleClickMs.Set(doubleClick);
    s.wheelLines.Set(lines);
    s.onePagePerNotch = static_cast<std::uint8_t>(onePage);
    return s;
}

// The user's settings as they were, put back after each test.
class WindowsPointer : public ::testing::Test {
  protected:
    // Everything is read before a test changes it, since TearDown writes these members back.
    void SetUp() override {
        ASSERT_TRUE(SystemParametersInfoW(SPI_GETMOUSESPEED, 0, &speed_, 0));
        ASSERT_TRUE(SystemParametersInfoW(SPI_GETMOUSE, 0, mouse_, 0));
        ASSERT_TRUE(SystemParametersInfoW(SPI_GETWHEELSCROLLLINES, 0, &lines_, 0));
        // The double-click time has its own getter; system parameters offer only the setter used
        // in TearDown.
        doubleClick_ = GetDoubleClickTime();
    }
    void TearDown() override {
        // The first flag stores the change in the user's profile, the second tells running
        // programs. Without the first, the test's values would return at the next logon.
        const UINT flags = SPIF_UPDATEINIFILE | SPIF_SENDCHANGE;
        // This call takes the speed itself in the pointer argument, not an address. Going through
        // INT_PTR widens it to pointer size first.
        SystemParametersInfoW(SPI_SETMOUSESPEED, static_cast<UINT>(speed_),
                              reinterpret_cast<void*>(static_cast<INT_PTR>(speed_)), flags);
        SystemParametersInfoW(SPI_SETMOUSE, 0, mouse_, flags);
        SystemParametersInfoW(SPI_SETWHEELSCROLLLINES, lines_, nullptr, flags);
        SystemParametersInfoW(SPI_SETDOUBLECLICKTIME, doubleClick_, nullptr, flags);
    }

    WindowsPointerBackend backend_;

  private:
    // TearDown runs even when an assertion in SetUp stops it early, so these need usable values
    // from the start.
    int speed_ = 10;
    // Two thresholds followed by the acceleration level, as SPI_GETMOUSE fills them.
    int mouse_[3] = {};
    UINT lines_ = 3;
    UINT doubleClick_ = 500;
};

TEST_F(WindowsPointer, ADownloadStoresEachSettingWhereTheSystemKeepsIt) {
    struct Case {
        PointerSettings stored;
        const wchar_t* sensitivity;
        const wchar_t* acceleration;
        const wchar_t* doubleClick;
        const wchar_t* wheel;
    };
    // The first two rows use the highest and lowest values the test expects to be stored. In the
    // third, one page per notch overrides the 5 lines: the registry holds 4294967295, the largest
    // 32-bit number, and the backend reports it as -1.
    const Case cases[] = {
        {Settings(20, 1, 900, 10, 0), L"20", L"1", L"900", L"10"},
        {Settings(1, 0, 200, 1, 0), L"1", L"0", L"200", L"1"},
        {Settings(7, 1, 640, 5, 1), L"7", L"1", L"640", L"4294967295"},
    };
    for (const Case& c : cases) {
        ApplyPointerSettings(c.stored, backend_);
        EXPECT_EQ(UserValue(kMouseKey, L"MouseSensitivity"), c.sensitivity);
        EXPECT_EQ(UserValue(kMouseKey, L"MouseSpeed"), c.acceleration);
        EXPECT_EQ(UserValue(kMouseKey, L"DoubleClickSpeed"), c.doubleClick);
        EXPECT_EQ(UserValue(kDesktopKey, L"WheelScrollLines"), c.wheel);
        EXPECT_EQ(backend_.Speed(), c.stored.speed.Get());
        EXPECT_EQ(backend_.Acceleration(), c.stored.enhancePrecision);
        EXPECT_EQ(backend_.DoubleClickTime(), c.stored.doubleClickMs.Get());
        EXPECT_EQ(backend_.WheelScrollLines(),
                  c.stored.onePagePerNotch ? -1 : c.stored.wheelLines.Get());
    }
}

// Out of range: the system keeps what it had.
TEST_F(WindowsPointer, ValuesOutOfRangeLeaveTheSystemAsItWas) {
    ApplyPointerSettings(Settings(12, 0, 450, 4, 0), backend_);
    // Speed 21, 901 ms and 11 lines are each one above the highest values stored in the test
    // above, so the 12, 450 and 4 applied just before must remain.
    ApplyPointerSettings(Settings(21, 0, 901, 11, 0), backend_);
    EXPECT_EQ(UserValue(kMouseKey, L"MouseSensitivity"), L"12");
    EXPECT_EQ(UserValue(kMouseKey, L"DoubleClickSpeed"), L"450");
    EXPECT_EQ(UserValue(kDesktopKey, L"WheelScrollLines"), L"4");
    EXPECT_EQ(backend_.Speed(), 12);
}

}  // namespace
}  // namespace vornex
