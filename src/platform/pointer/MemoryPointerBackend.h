#pragma once

#include <set>

#include "platform/pointer/PointerBackend.h"

namespace vornex {

// Settings held in memory, for tests and the demo; every setting is supported
// unless withheld. A value set to nullopt behaves like a setting the desktop
// cannot read.
class MemoryPointerBackend : public PointerBackend {
  public:
    struct Values {
        std::optional<int> speed = 10;
        std::optional<int> acceleration = 0;
        std::optional<int> doubleClickTime = 500;
        std::optional<int> wheelScrollLines = 3;
    };

    MemoryPointerBackend() = default;
    explicit MemoryPointerBackend(Values values) : values_(values) {}

    [[nodiscard]] bool Supports(PointerSetting setting) const override {
        return !unsupported_.contains(setting);
    }
    // Acts as a desktop without `setting`, for the pages' tests.
    void Withhold(PointerSetting setting) { unsupported_.insert(setting); }

    std::optional<int> Speed() override { return values_.speed; }
    bool SetSpeed(int speed) override { return Store(values_.speed, speed); }
    std::optional<int> Acceleration() override { return values_.acceleration; }
    bool SetAcceleration(int value) override { return Store(values_.acceleration, value); }
    std::optional<int> DoubleClickTime() override { return values_.doubleClickTime; }
    bool SetDoubleClickTime(int ms) override { return Store(values_.doubleClickTime, ms); }
    std::optional<int> WheelScrollLines() override { return values_.wheelScrollLines; }
    bool SetWheelScrollLines(int lines) override { return Store(values_.wheelScrollLines, lines); }

    [[nodiscard]] const Values& Current() const { return values_; }
    // Every successful write counts, so callers can see that nothing changed.
    [[nodiscard]] int WriteCount() const { return writes_; }

  private:
    bool Store(std::optional<int>& slot, int value) {
        slot = value;
        ++writes_;
        return true;
    }

    Values values_;
    int writes_ = 0;
    std::set<PointerSetting> unsupported_;
};

}  // namespace vornex
