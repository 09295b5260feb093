#include "support/QtOnce.h"

#include <QApplication>
#include <cstdlib>

namespace vornex::fuzz {

void EnsureQtApplication() {
    if (QApplication::instance()) return;
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    static int argc = 1;
    static char name[] = "vornex-fuzz";
    static char* argv[] = {name, nullptr};
    // Lives until the process ends, as libFuzzer never returns to a main of ours.
    new QApplication(argc, argv);  // NOLINT
}

}  // namespace vornex::fuzz
