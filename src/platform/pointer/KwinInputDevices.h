#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/pointer/SessionBusConnection.h"

struct _GVariant;

namespace vornex {

class GioLibrary;

// A mouse as KWin on Wayland knows it: its settings group in kcminputrc is
// [Libinput][vendor][product][name], in decimal.
struct KwinMouse {
    std::string sysName;  // "event5": its object under /org/kde/KWin/InputDevice
    std::string name;
    unsigned vendor = 0;
    unsigned product = 0;
};

// KWin's input devices on the session bus (org.kde.KWin.InputDevice): the
// pointer settings it applies at once, per device.
class KwinInputDevices {
  public:
    explicit KwinInputDevices(SessionBusConnection& bus) : bus_(bus) {}

    // The pointers that are no touchpad; empty when KWin does not answer.
    std::vector<KwinMouse> Mice();
    // pointerAcceleration, -1..1.
    std::optional<double> Acceleration(const KwinMouse& mouse);
    bool SetAcceleration(const KwinMouse& mouse, double acceleration);
    // pointerAccelerationProfileFlat.
    std::optional<bool> Flat(const KwinMouse& mouse);
    bool SetFlat(const KwinMouse& mouse, bool flat);

  private:
    std::optional<double> Number(const KwinMouse& mouse, const char* name);
    std::optional<bool> Flag(const std::string& sysName, const char* name);
    // Sets property `name` to the value `make` builds from `value`.
    bool Set(const std::string& sysName, const char* name,
             _GVariant* (*make)(const GioLibrary&, double), double value);

    SessionBusConnection& bus_;
};

}  // namespace vornex
