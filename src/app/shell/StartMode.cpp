/*
 * Maps the command line to a start mode; an unknown word such as "hide" falls back to Normal.
 */
#include "app/shell/StartMode.h"

namespace vornex {

StartMode ParseStartMode(std::span<const std::string_view> arguments) {
    if (arguments.size() != 1) return StartMode::Normal;
    if (arguments[0] == "Destroy") return StartMode::Destroy;
    if (arguments[0] == "Hide") return StartMode::Hide;
    return StartMode::Normal;
}

}  // namespace vornex
