#pragma once

#include <memory>

#include "platform/pointer/PointerBackend.h"

namespace vornex {

// The desktop's mouse settings through GSettings
// (org.gnome.desktop.peripherals.mouse). Speed 1..10 maps onto -1..0 and
// 10..20 onto 0..1, the acceleration onto the acceleration profile. The desktop keeps no
// wheel-lines value, so that read always fails. Without the schema every
// read fails and nothing is written.
class GSettingsPointerBackend : public PointerBackend {
  public:
    GSettingsPointerBackend();
    ~GSettingsPointerBackend() override;
    GSettingsPointerBackend(const GSettingsPointerBackend&) = delete;
    GSettingsPointerBackend& operator=(const GSettingsPointerBackend&) = delete;

    [[nodiscard]] bool Available() const;

    // Not the wheel, which the desktop has no setting for; nothing without the schema.
    [[nodiscard]] bool Supports(PointerSetting setting) const override;

    std::optional<int> Speed() override;
    bool SetSpeed(int speed) override;
    std::optional<int> Acceleration() override;
    bool SetAcceleration(int acceleration) override;
    std::optional<int> DoubleClickTime() override;
    bool SetDoubleClickTime(int milliseconds) override;
    std::optional<int> WheelScrollLines() override;
    bool SetWheelScrollLines(int lines) override;

    // The mapping between the speed 1..20 and the desktop's -1..1; 10 is 0.
    static double SpeedToDesktop(int speed);
    static int SpeedFromDesktop(double value);

  private:
    struct Settings;
    std::unique_ptr<Settings> settings_;
};

}  // namespace vornex
