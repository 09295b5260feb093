// vornex: the tray utility of the VORNEX wireless trackball mouse.
#include <QApplication>

#include "app/shell/ProcessEntry.h"
#include "platform/hid/HidBackend.h"
#include "platform/pointer/PointerBackend.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    vornex::ProcessSetup setup;
    setup.mode = vornex::ParseStartMode(vornex::ArgumentsOf(argc, argv));
    setup.makeBackends = [] {
        return vornex::CoreBackends{
            vornex::MakeSystemHidBackend(), vornex::MakeDesktopPointerBackend(), {}};
    };
    return vornex::RunProcess(app, setup);
}
