/*
 * Creates the bus service and the two kinds of desktop notice on the user's session bus. Callers
 * get them through the factory functions and need not handle a bus connection themselves.
 */
#include <memory>

#include "bus/BatteryNotice.h"
#include "bus/DesktopNotifier.h"
#include "bus/UtilityBus.h"
#include "bus/UtilityService.h"

namespace vornex {

std::unique_ptr<UtilityService> OfferUtilityService(AppCore& core, BusActions actions,
                                                    const QString& name) {
    auto bus = std::make_unique<UtilityBus>(core, std::move(actions));
    // The result is not passed on: without a bus, or with the name taken, Register logs it and the
    // caller still gets an object, one that announces nothing.
    bus->Register(QDBusConnection::sessionBus(), name);
    return bus;
}

std::unique_ptr<DesktopNotice> MakeDesktopNotice(QString appName, QString icon) {
    return std::make_unique<DesktopNotifier>(QDBusConnection::sessionBus(), std::move(appName),
                                             std::move(icon));
}

std::unique_ptr<BatteryNotice> MakeBatteryNotice(QString appName, QString icon, Language language) {
    return std::make_unique<BatteryNotifier>(QDBusConnection::sessionBus(), std::move(appName),
                                             std::move(icon), language);
}

}  // namespace vornex
