#include "config/Settings.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <initializer_list>
#include <string>
#include <utility>

#include "config/IniSettings.h"
#include "config/ReceiverIds.h"
#include "platform/file/FileSystem.h"
#include "platform/ini/IniFile.h"

namespace vornex {
namespace fs = std::filesystem;

namespace {

// A numeric key of config.ini and where its value goes.
struct IntKey {
    const char* name;
    int defaultValue;
    int* value;
    bool hex = false;
};

Status ReadIntKeys(const fs::path& file, std::initializer_list<IntKey> keys) {
    for (const IntKey& key : keys) {
        const Result<int> value = ReadIntSettingOrWriteDefault(file, kSettingSection, key.name,
                                                               key.defaultValue, key.hex);
        if (!value) return value.ToStatus();
        *key.value = *value;
    }
    return {};
}

Status ReadTextKeys(const fs::path& file,
                    std::initializer_list<std::pair<const char*, std::string*>> keys) {
    for (const auto& [name, value] : keys) {
        Result<std::string> text = ReadTextSettingOrWriteDefault(file, kSettingSection, name, "");
        if (!text) return text.ToStatus();
        *value = std::move(text).Value();
    }
    return {};
}

// 0..4; a value out of range, also one too large for a number, is profile 0.
Result<int> ReadProfileIndex(const fs::path& file) {
    const std::string text = ReadIniString(file, kSettingSection, "CurrentProfile", "");
    if (!text.empty() && IsDecimalInteger(text)) {
        const Result<int> index = ParseIntSetting(text, false);
        return index && *index >= 0 && *index < kProfileCount ? *index : 0;
    }
    const Result<int> index =
        ReadIntSettingOrWriteDefault(file, kSettingSection, "CurrentProfile", 0, false);
    if (!index) return index;
    return *index >= 0 && *index < kProfileCount ? *index : 0;
}

ConfigSettings Defaults(std::string why) {
    ConfigSettings s;
    s.vid = kDefaultReceiverVid;
    s.pid = kDefaultReceiverPid;
    s.thresholds =
        ComputeBatteryThresholds(s.batteryMinVol, s.batteryMaxVol, s.batteryDetectPercent);
    s.unusedFile = std::move(why);
    return s;
}

}  // namespace

int BatteryThreshold(int voltage, int detectPercent) {
    // V * P fits 64 bits; times 255 it may not. Any V * P beyond the cap gives 255
    // or 0 all the same, so holding it there keeps the result and the arithmetic.
    constexpr std::int64_t kProductCap = 1'000'000;
    const std::int64_t product = std::int64_t{voltage} * detectPercent;
    const std::int64_t numerator = std::clamp(product, -kProductCap, kProductCap) * 255;
    if (numerator <= 0) return 0;
    const std::int64_t below = (numerator - 1) / 18000;  // strictly below numerator / 18000
    return static_cast<int>(std::min<std::int64_t>(below, 255));
}

BatteryThresholds ComputeBatteryThresholds(int minVoltage, int maxVoltage, int detectPercent) {
    BatteryThresholds thresholds;
    thresholds.low = BatteryThreshold(minVoltage, detectPercent);
    thresholds.high = std::max(BatteryThreshold(maxVoltage, detectPercent), thresholds.low);
    return thresholds;
}

std::string ReceiverIdError(int vid, int pid) {
    // ReadIntSetting takes up to eight hex digits as a 32-bit pattern.
    const auto fits = [](int value) { return static_cast<unsigned>(value) <= 0xFFFF; };
    const auto hex = [](int value) {
        char text[16];
        std::snprintf(text, sizeof text, "%X", static_cast<unsigned>(value));
        return std::string(text);
    };
    if (fits(vid) && fits(pid)) return {};
    std::string values;
    if (!fits(vid)) values = "VID " + hex(vid);
    if (!fits(pid)) values += (values.empty() ? "PID " : " and PID ") + hex(pid);
    const char* verb = fits(vid) || fits(pid) ? " does" : " do";
    return "config.ini: " + values + verb + " not fit 16 bits; no device is taken for the receiver";
}

SettingsFiles::SettingsFiles(fs::path programFolder)
    : folder_(std::move(programFolder)), templateFolder_(folder_) {}

SettingsFiles::SettingsFiles(const ProgramFolders& folders)
    : folder_(folders.dataFolder), templateFolder_(folders.programFolder) {}

fs::path SettingsFiles::ConfigPath() const {
    return folder_ / "config.ini";
}
fs::path SettingsFiles::TemplatePath() const {
    return templateFolder_ / "config-set.ini";
}
fs::path SettingsFiles::LanguagePath() const {
    return folder_ / "language.ini";
}
fs::path SettingsFiles::CurrentDpiPath() const {
    return folder_ / "currentDpi.ini";
}

Result<int> SettingsFiles::ReadLanguageOrWriteDefault() const {
    // Absent or unreadable, the system language decides; the file stays as it is.
    if (!Exists(LanguagePath()) || !IniFile::Read(LanguagePath())) return -1;
    return ReadIntSettingOrWriteDefault(LanguagePath(), kSettingSection, "Language", -1, false);
}

Result<ConfigSettings> SettingsFiles::ReadConfigOrWriteDefaults() const {
    const fs::path config = ConfigPath();
    // A present config.ini or an absent template is no failure.
    (void)CopyFileIfAbsent(TemplatePath(), config);

    // Written back into, it would lose every key it holds.
    if (const auto readable = IniFile::Read(config); !readable) {
        return Defaults(config.string() + " cannot be read (" + readable.Reason() +
                        "); the settings' defaults are used and the file is kept as it is");
    }
    // In this order, which is the order missing keys are written back in.
    ConfigSettings s;
    int vid = 0;
    int pid = 0;
    Status read = ReadIntKeys(config, {{"VID", kDefaultReceiverVid, &vid, true},
                                       {"PID", kDefaultReceiverPid, &pid, true}});
    if (read) {
        const Result<int> index = ReadProfileIndex(config);
        read = index.ToStatus();
        if (index) s.currentProfile = *index;
    }
    if (read) read = ReadTextKeys(config, {{"WWW", &s.www}, {"Online", &s.online}});
    if (read) {
        read = ReadIntKeys(config, {{"BatteryMaxVol", 420, &s.batteryMaxVol},
                                    {"BatteryMinVol", 300, &s.batteryMinVol},
                                    {"BatteryDetectPercent", 50, &s.batteryDetectPercent},
                                    {"BatteryValidMin", 0, &s.batteryValidMin},
                                    {"BatteryValidMax", 249, &s.batteryValidMax}});
    }
    if (!read) return read.Error();
    // A later addition, written only when the user turns it on or off; a
    // value that does not convert leaves it off rather than stopping the program.
    if (const std::optional<std::string> games =
            IniFile::Load(config).Value(kSettingSection, "GameProfiles")) {
        const Result<int> on = ParseIntSetting(*games, false);
        s.gameProfiles = on && *on != 0;
    }
    s.vid = static_cast<std::uint16_t>(vid);
    s.pid = static_cast<std::uint16_t>(pid);
    s.receiverIdError = ReceiverIdError(vid, pid);
    s.thresholds =
        ComputeBatteryThresholds(s.batteryMinVol, s.batteryMaxVol, s.batteryDetectPercent);
    return s;
}

Status SettingsFiles::WriteCurrentProfile(int profileIndex) const {
    if (profileIndex < 0 || profileIndex >= kProfileCount) return {};
    return WriteIntSetting(ConfigPath(), kSettingSection, "CurrentProfile", profileIndex, false);
}

Status SettingsFiles::WriteGameProfiles(bool on) const {
    return WriteIntSetting(ConfigPath(), kSettingSection, "GameProfiles", on ? 1 : 0, false);
}

Result<int> SettingsFiles::ReadCurrentDpiOrWriteDefault() const {
    const Result<int> level =
        ReadIntSettingOrWriteDefault(CurrentDpiPath(), kSettingSection, "DPI", -1, false);
    if (!level) return level;
    return (*level >= 0 && *level < kDpiLevelCount) ? *level : -1;
}

Status SettingsFiles::WriteCurrentDpi(int level) const {
    return WriteIntSetting(CurrentDpiPath(), kSettingSection, "DPI", level, false);
}

}  // namespace vornex
