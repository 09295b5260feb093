#pragma once

#include <QString>
#include <memory>

namespace vornex {

class GameWiring;
class Shell;
class UtilityService;

// The utility offered to the user's other programs under `name` (the session
// bus on Linux), acting through the shell and its game profiles; both outlive
// it. Null for an empty name and where the system has no such channel.
[[nodiscard]] std::unique_ptr<UtilityService> OfferOnBus(Shell& shell, GameWiring& games,
                                                         const QString& name);

}  // namespace vornex
