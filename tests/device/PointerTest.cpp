/*
 * Checks how a profile's pointer settings reach the desktop. `ApplyPointerSettings` compares each
 * stored value with what a backend reports and writes only those that are valid and different. The
 * first test runs this on a backend held in memory, where writes can be counted. The rest depends
 * on the platform: elsewhere than on Windows the GSettings backend is tested for its speed mapping
 * and for reading back what it wrote, while on Windows real system settings are changed, checked
 * in the registry and restored after each test.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

#include "device/DeviceTestSupport.h"
#include "device/PointerApply.h"
#if defined(_WIN32)
#include <windows.h>

#include "platform/pointer/WindowsPointerBackend.h"
#else
#include "platform/pointer/GSettingsPointerBackend.h"
#endif

namespace vornex::test {
namespace {

// Takes plain numbers, including invalid ones: the tables below rely on a speed of 21 or 11 lines
// reaching the apply step unchanged, so that the refusal happens there.
PointerSettings Settings(int speed, int precision, int doubleClick, int lines, int onePage) {
    PointerSettings s{};
    s.speed.Set(speed);
    s.enhancePrecision = static_cast<std::uint8_t>(precision);
    s.doubleClickMs.Set(doubleClick);
    s.wheelLines.Set(lines);
    s.onePagePerNotch = static_cast<std::uint8_t>(onePage);
    return s;
}

struct ApplyCase {
    const char* name;
    PointerSettings stored;
    MemoryPointerBackend::Values before;
    MemoryPointerBackend::Values after;
    // Tells a skipped setting from one rewritten with the same value, which the values in `after`
    // alone could not show.
    int writes;
};

TEST(PointerTest, EachSettingIsWrittenOnlyWhenValidAndDifferent) {
    const MemoryPointerBackend::Values desk{10, 0, 500, 3};
    // The values run speed, acceleration, double-click time, wheel lines. The edges show the
    // accepted ranges: speed 1 to 20, time 200 to 900 ms, at most 10 lines. One page per notch is
    // written as -1, but a line count of 0 is refused even then. Acceleration is compared as on or
    // off, so a desktop value of 2 already satisfies a stored 1 and is left alone.
    const ApplyCase cases[] = {
        {"all applied", Settings(20, 1, 900, 10, 0), desk, {20, 1, 900, 10}, 4},
        {"already equal", Settings(10, 0, 500, 3, 0), desk, desk, 0},
        {"speed 0", Settings(0, 0, 500, 3, 0), desk, desk, 0},
        {"speed 21", Settings(21, 0, 500, 3, 0), desk, desk, 0},
        {"speed 1", Settings(1, 0, 500, 3, 0), desk, {1, 0, 500, 3}, 1},
        {"199 ms", Settings(10, 0, 199, 3, 0), desk, desk, 0},
        {"901 ms", Settings(10, 0, 901, 3, 0), desk, desk, 0},
        {"200 ms", Settings(10, 0, 200, 3, 0), desk, {10, 0, 200, 3}, 1},
        {"one page", Settings(10, 0, 500, 3, 1), desk, {10, 0, 500, -1}, 1},
        {"one page, 0 lines", Settings(10, 0, 500, 0, 1), desk, desk, 0},
        {"11 lines", Settings(10, 0, 500, 11, 0), desk, desk, 0},
        {"acceleration 2 is on", Settings(10, 1, 500, 3, 0), {10, 2, 500, 3}, {10, 2, 500, 3}, 0},
        {"precision off", Settings(10, 0, 500, 3, 0), {10, 2, 500, 3}, desk, 1},
        // A read the desktop cannot answer skips that setting only.
        {"unreadable",
         Settings(20, 1, 900, 10, 0),
         {std::nullopt, std::nullopt, 500, std::nullopt},
         {std::nullopt, std::nullopt, 900, std::nullopt},
         1},
    };
    for (const ApplyCase& c : cases) {
        // A new backend for each case starts from `before` with no writes counted.
        MemoryPointerBackend backend(c.before);
        ApplyPointerSettings(c.stored, backend);
        EXPECT_EQ(backend.Current().speed, c.after.speed) << c.name;
        EXPECT_EQ(backend.Current().acceleration, c.after.acceleration) << c.name;
        EXPECT_EQ(backend.Current().doubleClickTime, c.after.doubleClickTime) << c.name;
        EXPECT_EQ(backend.Current().wheelScrollLines, c.after.wheelScrollLines) << c.name;
        EXPECT_EQ(backend.WriteCount(), c.writes) << c.name;
    }
}

#if !defined(_WIN32)  // the GNOME desktop's settings

TEST(PointerTest, DesktopSpeedMapping) {
    // The two halves meet at the defaults: the profile's 10 is the desktop's 0.
    struct Case {
        int speed;
        double desktop;
    };
    // Below 10 there are nine steps down to -1, so 4 gives -6/9, which is -2/3. Above 10 there are
    // ten steps up to 1, so 15 gives 5/10, which is 0.5.
    for (const Case& c : {Case{1, -1.0}, Case{4, -2.0 / 3.0}, Case{10, 0.0}, Case{11, 0.1},
                          Case{15, 0.5}, Case{20, 1.0}}) {
        EXPECT_DOUBLE_EQ(GSettingsPointerBackend::SpeedToDesktop(c.speed), c.desktop) << c.speed;
    }
    // Each speed has to survive the trip there and back, or a setting just applied would look
    // different at the next download and be written again.
    for (int speed = 1; speed <= 20; ++speed) {
        EXPECT_EQ(GSettingsPointerBackend::SpeedFromDesktop(
                      GSettingsPointerBackend::SpeedToDesktop(speed)),
                  speed);
    }
    // An untouched desktop reads as the profile's default.
    EXPECT_EQ(GSettingsPointerBackend::SpeedFromDesktop(0.0), 10);
    // Values between steps go to the nearest speed: -0.05 is 0.45 of a step below 10, and 0.04 is
    // 0.4 of a step above it, so both read as 10.
    EXPECT_EQ(GSettingsPointerBackend::SpeedFromDesktop(-0.05), 10);
    EXPECT_EQ(GSettingsPointerBackend::SpeedFromDesktop(0.04), 10);
    EXPECT_EQ(GSettingsPointerBackend::SpeedFromDesktop(-5.0), 1);
    EXPECT_EQ(GSettingsPointerBackend::SpeedFromDesktop(5.0), 20);
    // NaN compares false with every number, so limiting by comparison would not catch it; the
    // default is expected instead.
    EXPECT_EQ(GSettingsPointerBackend::SpeedFromDesktop(std::nan("")), 10);
    // Out-of-range speeds are clamped, never sent past the desktop's range.
    EXPECT_DOUBLE_EQ(GSettingsPointerBackend::SpeedToDesktop(0), -1.0);
    EXPECT_DOUBLE_EQ(GSettingsPointerBackend::SpeedToDesktop(21), 1.0);
}

// Sets an environment variable for one test and puts the old value back.
class ScopedEnvironment {
  public:
    // The old state is read in the initialisers, before the body overwrites it. `had_` is needed
    // because `qgetenv` returns an empty array both for an unset variable and for an empty one.
    ScopedEnvironment(const char* name, const QByteArray& value)
        : name_(name), had_(qEnvironmentVariableIsSet(name)), old_(qgetenv(name)) {
        qputenv(name, value);
    }
    ~ScopedEnvironment() {
        if (had_) {
            qputenv(name_, old_);
        } else {
            qunsetenv(name_);
        }
    }
    // A copy would restore the variable a second time, possibly while another value is meant to be
    // in force.
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

  private:
    // Only the pointer is kept, so the name has to outlive the object; a string literal does.
    const char* name_;
    bool had_;
    QByteArray old_;
};

TEST(PointerTest, GSettingsBackendRoundTripsInMemory) {
    // Has to come before the backend is created. GSettings then keeps its values in this process
    // and the user's desktop stays untouched.
    const ScopedEnvironment memory("GSETTINGS_BACKEND", "memory");
    GSettingsPointerBackend backend;
    // scripts/setup-deps.sh installs the schema, so its absence is a failure, not a skip.
    ASSERT_TRUE(backend.Available()) << "install gsettings-desktop-schemas";
    ASSERT_TRUE(backend.SetSpeed(15));
    EXPECT_EQ(backend.Speed(), 15);
    ASSERT_TRUE(backend.SetAcceleration(0));
    EXPECT_EQ(backend.Acceleration(), 0);
    ASSERT_TRUE(backend.SetAcceleration(1));
    EXPECT_EQ(backend.Acceleration(), 1);
    ASSERT_TRUE(backend.SetDoubleClickTime(640));
    EXPECT_EQ(backend.DoubleClickTime(), 640);
    // No wheel setting on this desktop: the step is skipped.
    EXPECT_EQ(backend.WheelScrollLines(), std::nullopt);
    // The missing setting is announced by `Supports` as well as by an empty read, while the three
    // others are reported as present.
    EXPECT_FALSE(backend.Supports(PointerSetting::WheelScrollLines));
    for (const PointerSetting setting :
         {PointerSetting::Speed, PointerSetting::Acceleration, PointerSetting::DoubleClickTime})
        EXPECT_TRUE(backend.Supports(setting));
}

#endif

#if defined(_WIN32)
// Windows: what a download applies lands in the registry values the system
// keeps the settings in (and reads back at logon), and reads back the same.

constexpr wchar_t kMouseKey[] = L"Control Panel\\Mouse";
// Only the wheel setting is looked up here; the other three are under the mouse key.
constexpr wchar_t kDesktopKey[] = L"Control Panel\\Desktop";

// Accepts string values only. A missing value, another type or text too long for the buffer gives
// `nullopt`, which fails the comparison in the tests.
std::optional<std::wstring> UserValue(const wchar_t* key, const wchar_t* name) {
    wchar_t data[64] = {};
    DWORD size = sizeof data;
    if (RegGetValueW(HKEY_CURRENT_USER, key, name, RRF_RT_REG_SZ, nullptr, data, &size) !=
        ERROR_SUCCESS) {
        return std::nullopt;
    }
    return std::wstring(data);
}

// The user's settings as they were, put back after each test.
class WindowsPointer : public ::testing::Test {
  protected:
    // These tests change the real settings of the logged-in user, so the current ones are read
    // first; a failed read stops the test before its body runs.
    void SetUp() override {
        ASSERT_TRUE(SystemParametersInfoW(SPI_GETMOUSESPEED, 0, &speed_, 0));
        ASSERT_TRUE(SystemParametersInfoW(SPI_GETMOUSE, 0, mouse_, 0));
        ASSERT_TRUE(SystemParametersInfoW(SPI_GETWHEELSCROLLLINES, 0, &lines_, 0));
        doubleClick_ = GetDoubleClickTime();
    }
    void TearDown() override {
        // The flags store the value in the user's profile and tell running programs about it, so
        // the restore covers both the registry and the live session.
        const UINT flags = SPIF_UPDATEINIFILE | SPIF_SENDCHANGE;
        // This call expects the speed itself in the pointer argument, not an address, hence the
        // cast. `SPI_SETMOUSE` below does take an address.
        SystemParametersInfoW(SPI_SETMOUSESPEED, static_cast<UINT>(speed_),
                              reinterpret_cast<void*>(static_cast<INT_PTR>(speed_)), flags);
        SystemParametersInfoW(SPI_SETMOUSE, 0, mouse_, flags);
        SystemParametersInfoW(SPI_SETWHEELSCROLLLINES, lines_, nullptr, flags);
        SystemParametersInfoW(SPI_SETDOUBLECLICKTIME, doubleClick_, nullptr, flags);
    }

    WindowsPointerBackend backend_;

  private:
    int speed_ = 10;
    // Two thresholds and the acceleration, which Windows reads and sets together, so all three are
    // saved.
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
    // The last case asks for one page per notch, so its 5 lines are not used: -1 stored as an
    // unsigned 32-bit number is 4294967295.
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
        // The registry shows what was stored; these reads show that the backend turns it back into
        // the profile's own values.
        EXPECT_EQ(backend_.Speed(), c.stored.speed.Get());
        EXPECT_EQ(backend_.Acceleration(), c.stored.enhancePrecision);
        EXPECT_EQ(backend_.DoubleClickTime(), c.stored.doubleClickMs.Get());
        EXPECT_EQ(backend_.WheelScrollLines(),
                  c.stored.onePagePerNotch ? -1 : c.stored.wheelLines.Get());
    }
}

// Out of range: the system keeps what it had.
TEST_F(WindowsPointer, ValuesOutOfRangeLeaveTheSystemAsItWas) {
    // Sets known valid values first, so that whatever the user had cannot decide the result. The
    // second call is out of range in speed, time and lines, and the first call's 12, 450 and 4
    // have to remain.
    ApplyPointerSettings(Settings(12, 0, 450, 4, 0), backend_);
    ApplyPointerSettings(Settings(21, 0, 901, 11, 0), backend_);
    EXPECT_EQ(UserValue(kMouseKey, L"MouseSensitivity"), L"12");
    EXPECT_EQ(UserValue(kMouseKey, L"DoubleClickSpeed"), L"450");
    EXPECT_EQ(UserValue(kDesktopKey, L"WheelScrollLines"), L"4");
    EXPECT_EQ(backend_.Speed(), 12);
}

#endif

}  // namespace
}  // namespace vornex::test
