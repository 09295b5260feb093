/*
 * Reads and writes the pointer settings through SystemParametersInfoW, except that the
 * double-click time is read by its own call. Nothing is cached, so each read sees changes made by
 * other programs. Values are handed on as given, so keeping them in range is up to the caller.
 */
#include "platform/pointer/WindowsPointerBackend.h"

#include <windows.h>

namespace vornex {
namespace {

constexpr UINT kWriteFlags = SPIF_UPDATEINIFILE | SPIF_SENDCHANGE;

}  // namespace

std::optional<int> WindowsPointerBackend::Speed() {
    int speed = 0;
    if (!SystemParametersInfoW(SPI_GETMOUSESPEED, 0, &speed, 0)) return std::nullopt;
    return speed;
}

// Windows takes the speed as the value of pvParam and ignores uiParam; Wine
// reads uiParam. Both carry it, so both store the same speed.
bool WindowsPointerBackend::SetSpeed(int speed) {
    return SystemParametersInfoW(SPI_SETMOUSESPEED, static_cast<UINT>(speed),
                                 reinterpret_cast<void*>(static_cast<INT_PTR>(speed)),
                                 kWriteFlags) != FALSE;
}

std::optional<int> WindowsPointerBackend::Acceleration() {
    int mouse[3] = {};
    if (!SystemParametersInfoW(SPI_GETMOUSE, 0, mouse, 0)) return std::nullopt;
    // SPI_GETMOUSE fills two thresholds and then the acceleration, hence index 2.
    return mouse[2];
}

// The two thresholds are kept as they are.
bool WindowsPointerBackend::SetAcceleration(int acceleration) {
    int mouse[3] = {};
    // SPI_SETMOUSE writes all three numbers at once, so the thresholds must be read first; if that
    // fails, nothing is written.
    if (!SystemParametersInfoW(SPI_GETMOUSE, 0, mouse, 0)) return false;
    mouse[2] = acceleration;
    return SystemParametersInfoW(SPI_SETMOUSE, 0, mouse, kWriteFlags) != FALSE;
}

std::optional<int> WindowsPointerBackend::DoubleClickTime() {
    // GetDoubleClickTime has no failure result, so this read never gives nullopt.
    return static_cast<int>(GetDoubleClickTime());
}

bool WindowsPointerBackend::SetDoubleClickTime(int milliseconds) {
    return SystemParametersInfoW(SPI_SETDOUBLECLICKTIME, static_cast<UINT>(milliseconds), nullptr,
                                 kWriteFlags) != FALSE;
}

std::optional<int> WindowsPointerBackend::WheelScrollLines() {
    UINT lines = 0;
    if (!SystemParametersInfoW(SPI_GETWHEELSCROLLLINES, 0, &lines, 0)) return std::nullopt;
    return lines == WHEEL_PAGESCROLL ? -1 : static_cast<int>(lines);
}

bool WindowsPointerBackend::SetWheelScrollLines(int lines) {
    // Any negative count means a page, not just -1; 0 stays 0, which turns wheel scrolling off.
    const UINT value = lines < 0 ? WHEEL_PAGESCROLL : static_cast<UINT>(lines);
    return SystemParametersInfoW(SPI_SETWHEELSCROLLLINES, value, nullptr, kWriteFlags) != FALSE;
}

std::unique_ptr<PointerBackend> MakeDesktopPointerBackend() {
    return std::make_unique<WindowsPointerBackend>();
}

}  // namespace vornex
