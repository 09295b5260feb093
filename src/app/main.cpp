// vornex: the tray utility of the VORNEX wireless trackball mouse.
#include <QApplication>
#include <string_view>
#include <vector>

#include "app/shell/ProcessEntry.h"
#include "bus/BusNames.h"
#include "platform/hid/HidBackend.h"
#include "platform/pointer/PointerBackend.h"

int main(int argc, char** argv) {
    // Counted as the user gave them: QApplication takes its own options out of argv.
    const std::vector<std::string_view> arguments = vornex::ArgumentsOf(argc, argv);
    QApplication app(argc, argv);
    vornex::ProcessSetup setup;
    setup.mode = vornex::ParseStartMode(arguments);
    setup.busName = QString::fromLatin1(vornex::bus::kServiceName);
    setup.makeBackends = [] {
        return vornex::CoreBackends{
            vornex::MakeSystemHidBackend(), vornex::MakeDesktopPointerBackend(), {}};
    };
    return vornex::RunProcess(app, setup);
}
