#pragma once

#include <QString>
#include <memory>

namespace vornex {

class GameWiring;
class Shell;
class UtilityBus;

// The utility on the session bus under `name`, acting through the shell and
// its game profiles; both outlive the bus. Null for an empty name.
[[nodiscard]] std::unique_ptr<UtilityBus> OfferOnBus(Shell& shell, GameWiring& games,
                                                     const QString& name);

}  // namespace vornex
