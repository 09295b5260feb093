#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "config/ProgramFolders.h"
#include "platform/result/Result.h"

namespace vornex {

inline constexpr const char* kSettingSection = "Setting";
inline constexpr int kProfileCount = 5;
inline constexpr int kDpiLevelCount = 6;

// Battery calibration turned into raw readings (0..255, 255 = 1.8 V).
struct BatteryThresholds {
    int low = 100;
    int high = 255;
};

// Largest integer strictly below V * P * 255 / 18000 (0 when not positive),
// limited to 0..255; a high threshold below the low one is raised to it.
int BatteryThreshold(int voltage, int detectPercent);
BatteryThresholds ComputeBatteryThresholds(int minVoltage, int maxVoltage, int detectPercent);

// The configuration error of a "VID" or "PID" that does not fit 16 bits (the
// values as read, 32-bit patterns); empty when both fit.
std::string ReceiverIdError(int vid, int pid);

// What config.ini holds, read once at process entry.
struct ConfigSettings {
    std::uint16_t vid = 0;
    std::uint16_t pid = 0;
    // Why no device can be the receiver: a "VID" or "PID" that does not fit 16
    // bits (cut to 16 bits it could name another device). Empty when both fit.
    std::string receiverIdError;
    int currentProfile = 0;
    std::string www;
    std::string online;
    int batteryMaxVol = 420;
    int batteryMinVol = 300;
    int batteryDetectPercent = 50;
    int batteryValidMin = 0;
    int batteryValidMax = 249;
    BatteryThresholds thresholds;
    // The mouse takes a game's profile while the game is in front.
    bool gameProfiles = false;
    // Why config.ini was not used (it cannot be read): the defaults above
    // serve and the file is kept as it is. Empty when it was read.
    std::string unusedFile;
};

// The three settings files of the program folder. A read fails on a value
// that does not convert or a default the system refused to write; a write
// fails with the system's reason.
class SettingsFiles {
  public:
    // `programFolder` is the executable's folder and holds the template too.
    explicit SettingsFiles(std::filesystem::path programFolder);
    // The files in the data folder, seeded from the program folder's template.
    explicit SettingsFiles(const ProgramFolders& folders);

    [[nodiscard]] std::filesystem::path ConfigPath() const;
    [[nodiscard]] std::filesystem::path TemplatePath() const;
    [[nodiscard]] std::filesystem::path LanguagePath() const;
    [[nodiscard]] std::filesystem::path CurrentDpiPath() const;

    // -1 (the system language decides) when language.ini is absent; never creates it.
    [[nodiscard]] Result<int> ReadLanguageOrWriteDefault() const;
    // Seeds config.ini from config-set.ini once, then reads every key.
    // A "CurrentProfile" outside 0..4 (however large) is taken as profile 0. A
    // config.ini that cannot be read gives the defaults and is not written.
    [[nodiscard]] Result<ConfigSettings> ReadConfigOrWriteDefaults() const;
    // Only 0..4 is written; anything else changes nothing.
    Status WriteCurrentProfile(int profileIndex) const;
    // "GameProfiles": 1 on, 0 off.
    Status WriteGameProfiles(bool on) const;
    // The level the mouse last reported, 0..5, or -1 when none is known or the file holds another.
    [[nodiscard]] Result<int> ReadCurrentDpiOrWriteDefault() const;
    Status WriteCurrentDpi(int level) const;

  private:
    std::filesystem::path folder_;
    std::filesystem::path templateFolder_;
};

}  // namespace vornex
