#pragma once

#include <memory>
#include <optional>

namespace vornex {

// The desktop's pointer settings, one value each.
enum class PointerSetting {
    Speed,
    Acceleration,
    DoubleClickTime,
    WheelScrollLines,  // lines per notch and one page per notch
};

// The desktop's pointer settings. A read the desktop cannot answer is
// nullopt; a write returns whether the desktop took the value.
class PointerBackend {
  public:
    virtual ~PointerBackend() = default;

    // Whether this desktop has the setting at all, so that a value set for it
    // can take effect.
    [[nodiscard]] virtual bool Supports(PointerSetting setting) const = 0;

    // Pointer speed 1..20.
    virtual std::optional<int> Speed() = 0;
    virtual bool SetSpeed(int speed) = 0;
    // Pointer acceleration ("enhance pointer precision"); any non-zero value is on.
    virtual std::optional<int> Acceleration() = 0;
    virtual bool SetAcceleration(int acceleration) = 0;
    virtual std::optional<int> DoubleClickTime() = 0;
    virtual bool SetDoubleClickTime(int milliseconds) = 0;
    // Lines per wheel notch; -1 scrolls one page.
    virtual std::optional<int> WheelScrollLines() = 0;
    virtual bool SetWheelScrollLines(int lines) = 0;
};

// The desktop's own settings store on this platform.
std::unique_ptr<PointerBackend> MakeDesktopPointerBackend();

}  // namespace vornex
