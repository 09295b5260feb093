// A window that captures the keyboard as the macro recorder does and prints
// each key the low-level hook hands over ("vk flags"), taking it from the
// window; Escape's release ends it. The Wine tests type into it with xdotool.
#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <cstdio>

#include "platform/keyboard/KeyboardCapture.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("vornex key probe"));
    window.resize(200, 100);
    constexpr unsigned kEscape = 27;
    vornex::KeyboardCapture capture({
        .key =
            [](unsigned vk, std::uint8_t flags) {
                std::printf("%u %u\n", vk, static_cast<unsigned>(flags));
                std::fflush(stdout);
                if (vk == kEscape && (flags & vornex::kKeyFlagUp)) QCoreApplication::exit(0);
                return true;
            },
        .takesKeys = [] { return true; },
        .switched = [] {},
    });
    capture.SetKeyboardCapture(true, true);
    window.show();
    window.activateWindow();
    // A probe nobody types into still ends.
    QTimer::singleShot(60000, [] { QCoreApplication::exit(1); });
    return QApplication::exec();
}
