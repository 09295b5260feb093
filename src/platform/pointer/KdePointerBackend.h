#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/pointer/KdeChangeNotice.h"
#include "platform/pointer/KwinInputDevices.h"
#include "platform/pointer/PointerBackend.h"
#include "platform/pointer/SessionBusConnection.h"
#include "platform/xdg/XdgConfigFolders.h"

namespace vornex {

// Plasma's mouse settings where its own settings page keeps them: on X11
// kcminputrc [Mouse] for the speed (-1..1, mapped as on GNOME) and the flat
// acceleration profile; on Wayland KWin keeps both per mouse, live on its
// input devices on the session bus and in kcminputrc
// [Libinput][vendor][product][name] (each mouse takes the profile's, read from
// the first); kdeglobals [KDE] for the double-click interval and the wheel lines.
// Reads follow the user's file, then the system's (an entry the administrator
// locked wins and cannot be written); writes go to the user's file, keep the
// rest of it and are announced on the session bus. Plasma has no one page per
// notch, so -1 wheel lines is refused.
class KdePointerBackend : public PointerBackend {
  public:
    // `perMouse`: Plasma on Wayland, where KWin keeps the speed per mouse.
    KdePointerBackend(XdgConfigFolders folders, std::string busAddress, bool perMouse = false);

    [[nodiscard]] bool Supports(PointerSetting setting) const override;

    std::optional<int> Speed() override;
    bool SetSpeed(int speed) override;
    std::optional<int> Acceleration() override;
    bool SetAcceleration(int acceleration) override;
    std::optional<int> DoubleClickTime() override;
    bool SetDoubleClickTime(int milliseconds) override;
    std::optional<int> WheelScrollLines() override;
    bool SetWheelScrollLines(int lines) override;

    // What SetSpeed and the others do, with the reason a write failed.
    Status Store(std::string_view file, std::string_view group, std::string_view key,
                 std::string_view value);

  private:
    // The value in effect; nullopt when no file sets it.
    [[nodiscard]] std::optional<std::string> Lookup(std::string_view file, std::string_view group,
                                                    std::string_view key) const;
    [[nodiscard]] int IntegerOr(std::string_view file, std::string_view group, std::string_view key,
                                int fallback) const;

    // Each of KWin's mice takes `live` at once and `key`=`value` in its group.
    bool StoreForEachMouse(const std::function<bool(const KwinMouse&)>& live, std::string_view key,
                           std::string_view value);

    XdgConfigFolders folders_;
    SessionBusConnection bus_;
    KdeChangeNotice notice_{bus_};
    KwinInputDevices mice_{bus_};
    bool perMouse_ = false;
};

}  // namespace vornex
