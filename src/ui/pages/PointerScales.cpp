#include "ui/pages/PointerScales.h"

namespace vornex {
namespace {

constexpr int kSpeedMin = 1;
constexpr int kSpeedMax = 20;
constexpr int kSpeedCentre = 10;
constexpr int kSpeedPerPosition = 2;
constexpr int kDoubleClickMin = 200;
constexpr int kDoubleClickMax = 900;
constexpr int kMsPerPosition = 70;

}  // namespace

int PointerSpeedOfPosition(int position) {
    if (position <= kPointerSpeedPositionMin) return kSpeedMin;
    if (position >= kPointerSpeedPositionMax) return kSpeedMax;
    return kSpeedPerPosition * position + kSpeedCentre;
}

int PositionOfPointerSpeed(int speed) {
    if (speed <= kSpeedMin) return kPointerSpeedPositionMin;
    if (speed >= kSpeedMax) return kPointerSpeedPositionMax;
    return (speed - kSpeedCentre) / kSpeedPerPosition;
}

int DoubleClickOfPosition(int position) {
    if (position <= kDoubleClickPositionMin) return kDoubleClickMin;
    if (position >= kDoubleClickPositionMax) return kDoubleClickMax;
    return kMsPerPosition * position + kDoubleClickMin;
}

int PositionOfDoubleClick(int milliseconds) {
    if (milliseconds <= kDoubleClickMin) return kDoubleClickPositionMin;
    if (milliseconds >= kDoubleClickMax) return kDoubleClickPositionMax;
    return (milliseconds - kDoubleClickMin) / kMsPerPosition;
}

}  // namespace vornex
