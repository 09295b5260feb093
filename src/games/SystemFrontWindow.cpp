/*
 * Picks the front-window source at compile time: X11 if its macro is defined, else Windows, else a
 * class that reports itself unavailable, so callers get an object in each case.
 */
#include "games/FrontWindowSource.h"

#if defined(VORNEX_HAVE_X11)
#include "games/X11FrontWindow.h"
#elif defined(VORNEX_HAVE_WINDOWS_FRONT)
#include "games/WindowsFrontWindow.h"
#endif

namespace vornex {
namespace {

#if !defined(VORNEX_HAVE_X11) && !defined(VORNEX_HAVE_WINDOWS_FRONT)

// Where the system offers no front-window source.
class NoFrontWindow final : public FrontWindowSource {
  public:
    [[nodiscard]] bool Available() const override { return false; }
    [[nodiscard]] QString UnavailableReason() const override {
        return QStringLiteral("This system offers no way to learn which window is in front.");
    }
    [[nodiscard]] ProcessId FrontProcess() const override { return 0; }
};
#endif

}  // namespace

// Tests the macros in the same order as the includes above, so the class built here is one whose
// header was included; X11 wins when both are defined.
std::unique_ptr<FrontWindowSource> SystemFrontWindow() {
#if defined(VORNEX_HAVE_X11)
    return std::make_unique<X11FrontWindow>();
#elif defined(VORNEX_HAVE_WINDOWS_FRONT)
    return std::make_unique<WindowsFrontWindow>();
#else
    return std::make_unique<NoFrontWindow>();
#endif
}

}  // namespace vornex
