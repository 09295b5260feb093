/*
 * Reads and writes Plasma's mouse settings through two kinds of store: configuration files, and
 * KWin's live devices when perMouse_ is set. File reads go through Lookup, which merges the system
 * folders with the user's; file writes go through Store, which checks locks, edits the user's file
 * and then announces the change. In the per-mouse case speed and acceleration are read from the
 * devices alone, while a write goes to each device and also to its group in the file. Double-click
 * time and wheel lines use the files in both cases.
 */
#include "platform/pointer/KdePointerBackend.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include "platform/pointer/KdeConfigFile.h"
#include "platform/pointer/PointerSpeedScale.h"

namespace vornex {
namespace {

constexpr std::string_view kInputFile = "kcminputrc";
constexpr std::string_view kMouseGroup = "Mouse";
constexpr std::string_view kSpeedKey = "XLbInptPointerAcceleration";
constexpr std::string_view kFlatKey = "XLbInptAccelProfileFlat";
// KWin's keys of one mouse; the profile is libinput's: 1 flat, 2 adaptive.
constexpr std::string_view kMouseSpeedKey = "PointerAcceleration";
constexpr std::string_view kMouseProfileKey = "PointerAccelerationProfile";
constexpr std::string_view kGlobalsFile = "kdeglobals";
constexpr std::string_view kGlobalsGroup = "KDE";
constexpr std::string_view kDoubleClickKey = "DoubleClickInterval";
constexpr std::string_view kWheelKey = "WheelScrollLines";
// Plasma's own defaults, for entries no file sets.
constexpr int kDefaultDoubleClick = 400;
constexpr int kDefaultWheelLines = 3;

// The whole text must be the number: "400" gives 400, while "400ms", an empty text or a value out
// of range gives nullopt. from_chars ignores the locale, so the decimal separator is always a
// point.
template <typename Number>
std::optional<Number> Parse(std::string_view text) {
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// As KDE reads a bool: anything else is the default.
std::optional<bool> ParseBool(std::string text) {
    // tolower is undefined for negative values, so each character passes through unsigned char
    // first.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (text == "true" || text == "on" || text == "yes" || text == "1") return true;
    if (text == "false" || text == "off" || text == "no" || text == "0") return false;
    return std::nullopt;
}

// The shortest text that reads back as the same double, in the C locale.
std::string DoubleText(double value) {
    char text[32];
    // The longest shortest-form double takes 24 characters, so the buffer cannot run out and the
    // error code needs no check.
    const auto result = std::to_chars(std::begin(text), std::end(text), value);
    return {text, result.ptr};
}

// [Libinput][1133][49970][Trackball], as KWin names the group of a mouse.
std::string MouseGroup(const KwinMouse& mouse) {
    // The outermost brackets are left out because KdeConfigFile strips them when it parses a
    // header and adds them when it writes one.
    return "Libinput][" + std::to_string(mouse.vendor) + "][" + std::to_string(mouse.product) +
           "][" + mouse.name;
}

}  // namespace

KdePointerBackend::KdePointerBackend(XdgConfigFolders folders, std::string busAddress,
                                     bool perMouse)
    : folders_(std::move(folders)), bus_(std::move(busAddress)), perMouse_(perMouse) {}

bool KdePointerBackend::Supports(PointerSetting) const {
    // Each setting can be written as long as there is a user folder, so the setting asked about
    // makes no difference.
    return !folders_.user.empty();
}

std::optional<std::string> KdePointerBackend::Lookup(std::string_view file, std::string_view group,
                                                     std::string_view key) const {
    std::vector<KdeConfigFile> system;
    // The system files come first because a lock in one of them has to be known before the user's
    // file may answer. They are kept so that the last step need not load them again.
    for (const std::filesystem::path& folder : folders_.system) {
        Result<KdeConfigFile> loaded = KdeConfigFile::Load(folder / file);
        // A file that cannot be read is passed over, so the remaining folders still count.
        if (!loaded) continue;
        // A lock without a value gives nullopt, so the caller's default applies and the user's own
        // entry is not consulted.
        if (loaded->Locked(group, key)) return loaded->Value(group, key);
        system.push_back(std::move(loaded).Value());
    }
    if (!folders_.user.empty()) {
        const Result<KdeConfigFile> user = KdeConfigFile::Load(folders_.user / file);
        if (user && user->Value(group, key)) return user->Value(group, key);
    }
    // Reached when the user's file has no such entry; the earliest folder in the list that has one
    // wins.
    for (const KdeConfigFile& loaded : system) {
        if (std::optional<std::string> value = loaded.Value(group, key)) return value;
    }
    return std::nullopt;
}

int KdePointerBackend::IntegerOr(std::string_view file, std::string_view group,
                                 std::string_view key, int fallback) const {
    const std::optional<std::string> text = Lookup(file, group, key);
    // Text that is not an integer counts like a missing entry.
    return text ? Parse<int>(*text).value_or(fallback) : fallback;
}

Status KdePointerBackend::Store(std::string_view file, std::string_view group, std::string_view key,
                                std::string_view value) {
    if (folders_.user.empty())
        return Failure{"no settings folder: neither XDG_CONFIG_HOME nor HOME is set"};
    // Checked before the user's file is touched, since Lookup would ignore a value written beneath
    // a system lock.
    for (const std::filesystem::path& folder : folders_.system) {
        const Result<KdeConfigFile> loaded = KdeConfigFile::Load(folder / file);
        if (loaded && loaded->Locked(group, key)) {
            return Failure{std::string(key) + " is locked by " + (folder / file).string()};
        }
    }
    const std::filesystem::path path = folders_.user / file;
    // Loaded anew for each write, so entries that other programs changed in the meantime are kept.
    // If the file exists but cannot be read, the write stops here, as it would otherwise replace
    // the file with this one entry.
    Result<KdeConfigFile> loaded = KdeConfigFile::Load(path);
    if (!loaded) return loaded.ToStatus();
    if (Status set = loaded->SetValue(group, key, value); !set) return set;
    if (Status written = loaded->Write(path); !written) return written;
    // The value is stored even when no session hears of it; it counts at the next login.
    (void)notice_.Announce(file, group, key);
    return {};
}

bool KdePointerBackend::StoreForEachMouse(const std::function<bool(const KwinMouse&)>& live,
                                          std::string_view key, std::string_view value) {
    const std::vector<KwinMouse> mice = mice_.Mice();
    // Without a mouse nothing can take the value, so the result is false.
    bool stored = !mice.empty();
    for (const KwinMouse& mouse : mice) {
        // Live first: a mouse KWin took the value for has it, written down or not.
        stored = live(mouse) && stored;
        (void)Store(kInputFile, MouseGroup(mouse), key, value);
    }
    return stored;
}

std::optional<int> KdePointerBackend::Speed() {
    if (perMouse_) {
        const std::vector<KwinMouse> mice = mice_.Mice();
        if (mice.empty()) return std::nullopt;
        const std::optional<double> speed = mice_.Acceleration(mice.front());
        return speed ? std::optional<int>(SpeedFromDesktopScale(*speed)) : std::nullopt;
    }
    const std::optional<std::string> text = Lookup(kInputFile, kMouseGroup, kSpeedKey);
    // A missing or unreadable entry counts as 0.0, the middle of the desktop's -1 to 1.
    return SpeedFromDesktopScale(text ? Parse<double>(*text).value_or(0.0) : 0.0);
}

bool KdePointerBackend::SetSpeed(int speed) {
    const double scaled = SpeedToDesktopScale(speed);
    if (perMouse_) {
        // The same scaled number goes to the device and, as text, to the file, so the live value
        // and the stored one agree.
        return StoreForEachMouse(
            [&](const KwinMouse& mouse) { return mice_.SetAcceleration(mouse, scaled); },
            kMouseSpeedKey, DoubleText(scaled));
    }
    return Store(kInputFile, kMouseGroup, kSpeedKey, DoubleText(scaled)).Ok();
}

// Plasma accelerates unless the flat profile is chosen.
std::optional<int> KdePointerBackend::Acceleration() {
    if (perMouse_) {
        const std::vector<KwinMouse> mice = mice_.Mice();
        if (mice.empty()) return std::nullopt;
        const std::optional<bool> flat = mice_.Flat(mice.front());
        // The desktop stores "flat" while callers ask for "accelerated", so the value is turned
        // round: flat is 0, otherwise 1. A failed read stays nullopt and is not taken for either.
        return flat ? std::optional<int>(*flat ? 0 : 1) : std::nullopt;
    }
    const std::optional<std::string> text = Lookup(kInputFile, kMouseGroup, kFlatKey);
    const bool flat = text && ParseBool(*text).value_or(false);
    return flat ? 0 : 1;
}

bool KdePointerBackend::SetAcceleration(int acceleration) {
    if (perMouse_) {
        // For 0 the device is set to flat and the file gets profile "1"; any other number means
        // adaptive and "2". The single X11 entry below is inverted in the same way: 0 is stored as
        // "true".
        return StoreForEachMouse(
            [&](const KwinMouse& mouse) { return mice_.SetFlat(mouse, acceleration == 0); },
            kMouseProfileKey, acceleration ? "2" : "1");
    }
    return Store(kInputFile, kMouseGroup, kFlatKey, acceleration ? "false" : "true").Ok();
}

std::optional<int> KdePointerBackend::DoubleClickTime() {
    // Always gives a number, because the default stands in for a missing or malformed entry.
    return IntegerOr(kGlobalsFile, kGlobalsGroup, kDoubleClickKey, kDefaultDoubleClick);
}

bool KdePointerBackend::SetDoubleClickTime(int milliseconds) {
    // Zero and negative times are refused before any file is read or written.
    return milliseconds > 0 &&
           Store(kGlobalsFile, kGlobalsGroup, kDoubleClickKey, std::to_string(milliseconds)).Ok();
}

std::optional<int> KdePointerBackend::WheelScrollLines() {
    return IntegerOr(kGlobalsFile, kGlobalsGroup, kWheelKey, kDefaultWheelLines);
}

bool KdePointerBackend::SetWheelScrollLines(int lines) {
    return lines > 0 && Store(kGlobalsFile, kGlobalsGroup, kWheelKey, std::to_string(lines)).Ok();
}

}  // namespace vornex
