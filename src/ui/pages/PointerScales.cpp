/*
 * Converts slider and spinner positions to stored pointer speeds and double-click times, and back.
 * The way back truncates, so several stored values can share a position: a time of 500 ms shows as
 * position 4, which stands for 480 ms.
 */
#include "ui/pages/PointerScales.h"

#include "profiles/ProfileRecord.h"

namespace vornex {
namespace {

constexpr int kSpeedCentre = 10;
constexpr int kSpeedPerPosition = 2;
constexpr int kMsPerPosition = 70;

}  // namespace

int PointerSpeedOfPosition(int position) {
    // The lower end needs its own case: the formula would give 0 at position -5, below the slowest
    // speed.
    if (position <= kPointerSpeedPositionMin) return kMinPointerSpeed;
    if (position >= kPointerSpeedPositionMax) return kMaxPointerSpeed;
    return kSpeedPerPosition * position + kSpeedCentre;
}

int PositionOfPointerSpeed(int speed) {
    if (speed <= kMinPointerSpeed) return kPointerSpeedPositionMin;
    if (speed >= kMaxPointerSpeed) return kPointerSpeedPositionMax;
    return (speed - kSpeedCentre) / kSpeedPerPosition;
}

int DoubleClickOfPosition(int position) {
    if (position <= kDoubleClickPositionMin) return kMinDoubleClickMs;
    if (position >= kDoubleClickPositionMax) return kMaxDoubleClickMs;
    return kMsPerPosition * position + kMinDoubleClickMs;
}

int PositionOfDoubleClick(int milliseconds) {
    if (milliseconds <= kMinDoubleClickMs) return kDoubleClickPositionMin;
    if (milliseconds >= kMaxDoubleClickMs) return kDoubleClickPositionMax;
    return (milliseconds - kMinDoubleClickMs) / kMsPerPosition;
}

}  // namespace vornex
