#pragma once

#include <QDBusConnection>
#include <QDBusContext>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <functional>
#include <memory>

namespace vornex {

class AppCore;
class PropertyAccess;

// What the bus asks of the program around the core.
struct BusActions {
    // Brings the configuration window to the front.
    std::function<void()> showWindow;
    // Shows profile `index` (0..4) as the selected one, before its download.
    std::function<void(int index)> selectProfile;
    // Reads the profiles from their files again: empty, or why not.
    std::function<QString()> reload;
    // Whether game profiles are on, and turning them on or off.
    std::function<bool()> gameProfiles;
    std::function<void(bool on)> setGameProfiles;
};

// The object on the bus. Its scriptable properties and slots are the
// interface; the methods refuse while a download runs or without the mouse.
class UtilityObject : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "io.github.vornex.utility")
    Q_PROPERTY(bool Connected READ Connected)
    Q_PROPERTY(int ActiveProfile READ ActiveProfile)
    Q_PROPERTY(QStringList ProfileNames READ ProfileNames)
    Q_PROPERTY(int BatteryPercent READ BatteryPercent)
    Q_PROPERTY(int DpiLevel READ DpiLevel)
    Q_PROPERTY(QString FirmwareVersion READ FirmwareVersion)
    Q_PROPERTY(bool GameProfiles READ GameProfiles WRITE SetGameProfiles)

  public:
    UtilityObject(AppCore& core, BusActions actions);

    [[nodiscard]] bool Connected() const;
    [[nodiscard]] int ActiveProfile() const;
    [[nodiscard]] QStringList ProfileNames() const;
    [[nodiscard]] int BatteryPercent() const;
    [[nodiscard]] int DpiLevel() const;
    [[nodiscard]] QString FirmwareVersion() const;
    [[nodiscard]] bool GameProfiles() const;
    // Refused (unchanged) where the front window cannot be learnt.
    void SetGameProfiles(bool on);

  public slots:
    Q_SCRIPTABLE void ShowWindow();
    // Writes profile `index` into the mouse as Apply does; the answer comes
    // when the download has ended.
    Q_SCRIPTABLE void SelectProfile(uint index);
    Q_SCRIPTABLE void Reload();

  public:
    // What answers the standard properties interface for the object.
    [[nodiscard]] PropertyAccess& Properties() { return *properties_; }

  private:
    // Answers with an error and returns true when the mouse cannot take a command now.
    bool RefusedNow();
    [[nodiscard]] QVariant State(const char* name) const;

    AppCore& core_;
    BusActions actions_;
    PropertyAccess* properties_ = nullptr;
};

// The utility on a bus: registers the object and its name, and announces
// every property change. A bus that is not there is logged, never fatal.
class UtilityBus {
  public:
    UtilityBus(AppCore& core, BusActions actions);
    ~UtilityBus();
    UtilityBus(const UtilityBus&) = delete;
    UtilityBus& operator=(const UtilityBus&) = delete;

    // Takes `serviceName` on `connection`; false (logged) when the bus is not
    // there or the name is taken.
    bool Register(const QDBusConnection& connection, const QString& serviceName);
    [[nodiscard]] bool Registered() const { return registered_; }
    // Something outside the core changed a property (game profiles): its
    // PropertiesChanged goes out.
    void StateChanged() { AnnounceChanges(); }

  private:
    void FollowCore();
    // Sends PropertiesChanged for what differs from the last announced state.
    void AnnounceChanges();

    [[nodiscard]] QVariantMap State();

    AppCore& core_;
    UtilityObject object_;
    QDBusConnection connection_;
    QString serviceName_;
    bool registered_ = false;
    QVariantMap announced_;
    // The core's signals reach the bus while it lives.
    QObject follower_;
};

}  // namespace vornex
