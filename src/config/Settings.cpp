#include "config/Settings.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <string>

#include "config/IniSettings.h"
#include "config/ReceiverIds.h"

namespace vornex {
namespace fs = std::filesystem;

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

int SettingsFiles::ReadLanguageOrWriteDefault() const {
    std::error_code error;
    if (!fs::exists(LanguagePath(), error)) return -1;
    return ReadIntSettingOrWriteDefault(LanguagePath(), kSettingSection, "Language", -1, false);
}

ConfigSettings SettingsFiles::ReadConfigOrWriteDefaults() const {
    const fs::path config = ConfigPath();
    std::error_code ignored;  // a present config.ini or an absent template is no error
    fs::copy_file(TemplatePath(), config, fs::copy_options::skip_existing, ignored);

    auto readInt = [&](const char* key, int defaultValue, bool hex = false) {
        return ReadIntSettingOrWriteDefault(config, kSettingSection, key, defaultValue, hex);
    };
    ConfigSettings s;
    const int vid = readInt("VID", kDefaultReceiverVid, true);
    const int pid = readInt("PID", kDefaultReceiverPid, true);
    s.vid = static_cast<std::uint16_t>(vid);
    s.pid = static_cast<std::uint16_t>(pid);
    s.receiverIdError = ReceiverIdError(vid, pid);
    s.currentProfile = readInt("CurrentProfile", 0);
    if (s.currentProfile < 0 || s.currentProfile >= kProfileCount) s.currentProfile = 0;
    s.www = ReadTextSettingOrWriteDefault(config, kSettingSection, "WWW", "");
    s.online = ReadTextSettingOrWriteDefault(config, kSettingSection, "Online", "");
    s.batteryMaxVol = readInt("BatteryMaxVol", 420);
    s.batteryMinVol = readInt("BatteryMinVol", 300);
    s.batteryDetectPercent = readInt("BatteryDetectPercent", 50);
    s.batteryValidMin = readInt("BatteryValidMin", 0);
    s.batteryValidMax = readInt("BatteryValidMax", 249);
    s.thresholds =
        ComputeBatteryThresholds(s.batteryMinVol, s.batteryMaxVol, s.batteryDetectPercent);
    return s;
}

void SettingsFiles::WriteCurrentProfile(int profileIndex) const {
    if (profileIndex < 0 || profileIndex >= kProfileCount) return;
    WriteIntSetting(ConfigPath(), kSettingSection, "CurrentProfile", profileIndex, false);
}

int SettingsFiles::ReadCurrentDpiOrWriteDefault() const {
    const int level =
        ReadIntSettingOrWriteDefault(CurrentDpiPath(), kSettingSection, "DPI", -1, false);
    return (level >= 0 && level < kDpiLevelCount) ? level : -1;
}

void SettingsFiles::WriteCurrentDpi(int level) const {
    WriteIntSetting(CurrentDpiPath(), kSettingSection, "DPI", level, false);
}

}  // namespace vornex
