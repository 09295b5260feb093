#pragma once

#include <QObject>
#include <QString>
#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

#include "config/ProgramFolders.h"
#include "config/Settings.h"
#include "core/DownloadQueue.h"
#include "core/PaletteModel.h"
#include "core/ProfileModel.h"
#include "device/DeviceLink.h"
#include "device/DownloadResult.h"
#include "macros/MacroModel.h"
#include "platform/hid/HidBackend.h"
#include "platform/hid/HidController.h"
#include "platform/pointer/PointerBackend.h"
#include "platform/result/Result.h"
#include "profiles/CustomPalette.h"
#include "profiles/ProfileFiles.h"

namespace vornex {

// One line per HID report, "out 05 53 00 FF A5 B5 00" or "in ...".
using CoreTraceSink = std::function<void(const std::string& line)>;

// What the core is built from: the real or a simulated HID layer, the
// desktop's or in-memory pointer settings, and an optional report trace.
struct CoreBackends {
    std::unique_ptr<HidBackend> hid;
    std::unique_ptr<PointerBackend> pointer;
    CoreTraceSink trace;
};

// A settings file the program cannot start with: a value that does not
// convert or a default the system refused to write. It ends the program, so
// it is the one failure thrown; process entry shows its reason.
class StartupFailure : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// The system's HID devices and the desktop's pointer settings.
[[nodiscard]] CoreBackends SystemBackends(CoreTraceSink trace = {});

// The application core: owns the settings files, the profiles, the macro
// model, the palette, the pointer backend, the HID controller and the device
// link, and is the one place that wires them. It never calls a window; it
// reports facts as signals and the shell decides what they mean on screen
// (profile changes are the profile model's signals):
//   receiverConnected(first)  replaces ShowConfigWindow(show-on-connect flag, reload) of an
//   arrival,
//                             after the arrival's download
//   receiverRemoved           replaces closing (hiding) the main window on removal
//   busyChanged(busy)         replaces SetUiEnabled(!busy); busy also ends the recorder's capture
//   connectionChanged         replaces UpdateConnectionIndicator after an arrival or a removal
class AppCore : public QObject {
    Q_OBJECT

  public:
    // Reads language.ini, then config.ini (seeded from config-set.ini), as at
    // process entry: throws StartupFailure with the reason those reads give.
    // The files it writes go to the data folder.
    AppCore(ProgramFolders folders, CoreBackends backends);
    // One folder for the shipped data and the written files.
    AppCore(const std::filesystem::path& programFolder, CoreBackends backends);
    ~AppCore() override;
    AppCore(const AppCore&) = delete;
    AppCore& operator=(const AppCore&) = delete;

    [[nodiscard]] const std::filesystem::path& ProgramFolder() const {
        return folders_.programFolder;
    }
    // Holds the settings files and config/ (profiles, macro library, palette).
    [[nodiscard]] const std::filesystem::path& DataFolder() const { return folders_.dataFolder; }
    SettingsFiles& Settings() { return settings_; }
    [[nodiscard]] const ConfigSettings& Config() const { return config_; }
    // language.ini's "Language", -1 when the system language decides.
    [[nodiscard]] int Language() const { return language_; }
    ProfileFiles& Files() { return files_; }
    // The profiles: the windows read them here and change them through its
    // operations, which signal every change.
    ProfileModel& Profiles() { return profiles_; }
    // Every write of a profile into the mouse is asked for here.
    DownloadQueue& Downloads() { return downloads_; }
    MacroModel& Macros() { return macros_; }
    // The user's own colours; changes are saved and signalled there.
    PaletteModel& Palette() { return palette_; }
    PointerBackend& Pointer() { return *pointer_; }
    HidController& Controller() { return controller_; }
    DeviceLink& Link() { return link_; }

    // Loads the five profile files, writing the missing ones, and takes the
    // DPI level last reported by the mouse into the active profile. The
    // profiles are loaded even when currentDpi.ini cannot be read or written.
    // Fails, naming each, when a file was not taken (it is kept, see
    // ProfileFiles) or the level could not be read.
    Status LoadProfiles();
    // Removes what crashed saves left in the data folder; only for the one
    // instance that holds the folder, as it may be another's save under way.
    void RemoveWriteLeftovers();
    // Start-up is complete: arrivals count from now on, and the devices
    // already listed are offered to the link.
    void StartDeviceLink();
    // OK, Apply and Reset: the window's working copy is committed and the
    // selected profile is downloaded, made active first. `done` hears the
    // result; busyChanged and downloadFinished are emitted on the way.
    void ApplyEdits(DownloadQueue::Done done = {});

    // A download runs.
    [[nodiscard]] bool Busy() const { return downloads_.Busy(); }
    [[nodiscard]] bool Connected() const { return link_.Connected(); }
    // The battery in percent, -1 while unknown.
    [[nodiscard]] int BatteryPercent() const { return batteryPercent_; }
    // The connected receiver's firmware version ("1.23"); empty without one.
    [[nodiscard]] std::string FirmwareVersion() const;

    // Program end: sends a pending deferred 125 Hz command, then marks the
    // program as ending and lets go of the receiver.
    void Shutdown();

  signals:
    void receiverConnected(bool firstConnection);
    void receiverRemoved();
    void busyChanged(bool busy);
    void downloadFinished(const vornex::DownloadResult& result);
    void batteryLevelChanged(int percent);
    void settingsWriteFailed(const QString& message);
    // A data file is there but was not taken (damaged or unreadable): it is
    // kept, and this says once which and why, with what is used instead.
    // Queued, so a load before anyone listens is told too.
    void fileNotTaken(const QString& message);
    // The connection state changed (the tray indicator follows it).
    void connectionChanged();

  private:
    void FollowProfiles();
    void FollowLink();
    // The receiver arrived: the selected stored profile goes into it, and
    // then the connection is reported.
    void DownloadIntoArrival();
    void ReportSettingsWrite(const Status& written);
    void ReportBattery(int percent);
    void ReportNotTaken(const std::string& message);

    ProgramFolders folders_;
    SettingsFiles settings_;
    int language_;
    ConfigSettings config_;
    ProfileFiles files_;
    ProfileModel profiles_;
    MacroModel macros_;
    PaletteModel palette_;
    std::unique_ptr<PointerBackend> pointer_;
    HidController controller_;
    DeviceLink link_;
    DownloadQueue downloads_;
    int batteryPercent_ = -1;
    // Why currentDpi.ini failed at the last load, so that it is told once.
    std::string lastDpiFailure_;
};

}  // namespace vornex

Q_DECLARE_METATYPE(vornex::DownloadResult)
