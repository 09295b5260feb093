/*
 * Checks the fields of a record that have a limited range and names the first one outside it;
 * ReadRecordFile calls it once the checksum has matched. The single settings come first, then the
 * levels, then the event counts of the buttons, so a record with several bad values reports only
 * the earliest in that order.
 */
#include "profiles/RecordValues.h"

#include <cstdint>
#include <cstdlib>

#include "profiles/StandardColors.h"

namespace vornex {
namespace {

bool IsReportRateCode(std::uint8_t code) {
    return code == 1 || code == 2 || code == 4 || code == 8;
}

std::string Named(const std::string& field, long long value) {
    return field + " " + std::to_string(value);
}

std::optional<std::string> InvalidLevel(const DpiLevelEntry& level, int n) {
    const std::string of = " of level " + std::to_string(n + 1) + ":";
    // The step is an unsigned byte, so only the upper bound needs a test: 0 to 5 pass and 6 is
    // refused.
    if (level.dpiStep >= ProfileRecord::kLevelCount) return Named("DPI step" + of, level.dpiStep);
    // The magnitude of a negative selector is a grid cell too.
    const long long selector = level.colorSelector.Get();
    if (std::llabs(selector) >= kStandardColorCount) return Named("colour selector" + of, selector);
    return std::nullopt;
}

}  // namespace

std::optional<std::string> InvalidRecordValue(const ProfileRecord& record) {
    if (!IsReportRateCode(record.reportRate)) return Named("report rate code", record.reportRate);
    if (record.dpiLevel >= ProfileRecord::kLevelCount) return Named("DPI level", record.dpiLevel);
    if (record.breathingSpeed > 2) return Named("breathing speed", record.breathingSpeed);
    if (record.lightLevel > 3) return Named("light level", record.lightLevel);
    for (int n = 0; n < ProfileRecord::kLevelCount; ++n) {
        if (auto invalid = InvalidLevel(record.levels[static_cast<std::size_t>(n)], n))
            return invalid;
    }
    for (int b = 0; b < ProfileRecord::kButtonCount; ++b) {
        const EventList& events = record.buttons[static_cast<std::size_t>(b)].action.events;
        // A count equal to kMaxEvents still passes. The text numbers buttons from 1, so b = 2 is
        // reported as button 3.
        if (events.count > EventList::kMaxEvents) {
            return Named("event count of button " + std::to_string(b + 1) + ":", events.count);
        }
    }
    return std::nullopt;
}

}  // namespace vornex
