// A system without the session bus: no channel for the user's other programs
// and no desktop notification service.
#include "bus/UtilityService.h"

namespace vornex {

std::unique_ptr<UtilityService> OfferUtilityService(AppCore& /*core*/, BusActions /*actions*/,
                                                    const QString& /*name*/) {
    return nullptr;
}

std::unique_ptr<DesktopNotice> MakeDesktopNotice(QString /*appName*/, QString /*icon*/) {
    return nullptr;
}

std::unique_ptr<BatteryNotice> MakeBatteryNotice(QString /*appName*/, QString /*icon*/,
                                                 Language /*language*/) {
    return nullptr;
}

}  // namespace vornex
