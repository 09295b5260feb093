#pragma once

#include <QApplication>

namespace vornex::bench {

// The one application object of a window benchmark, on the offscreen platform
// unless the environment names another.
inline QApplication& App() {
    static int argc = 1;
    static char name[] = "vornex_ui_bench";
    static char* argv[] = {name, nullptr};
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication app(argc, argv);
    return app;
}

}  // namespace vornex::bench
