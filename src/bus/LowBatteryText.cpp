/*
 * Words the low-battery notice by putting the percentage into the translated text, so 12 gives
 * "Mouse battery low: 12 %" in English.
 */
#include "bus/UtilityService.h"
#include "languages/AddedTexts.h"

namespace vornex {

QString LowBatteryText(int percent, Language language) {
    const std::string_view text = AddedTextIn(language, "Mouse battery low: %1 %");
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())).arg(percent);
}

}  // namespace vornex
