#pragma once

#include "platform/pointer/PointerBackend.h"

namespace vornex {

// The Windows system parameters. Every write updates the user profile and
// broadcasts the change.
class WindowsPointerBackend : public PointerBackend {
  public:
    [[nodiscard]] bool Supports(PointerSetting /*setting*/) const override { return true; }

    std::optional<int> Speed() override;
    bool SetSpeed(int speed) override;
    std::optional<int> Acceleration() override;
    bool SetAcceleration(int acceleration) override;
    std::optional<int> DoubleClickTime() override;
    bool SetDoubleClickTime(int milliseconds) override;
    std::optional<int> WheelScrollLines() override;
    bool SetWheelScrollLines(int lines) override;
};

}  // namespace vornex
