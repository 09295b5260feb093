// skingen: draws the skins folder and the tray icons into the program folder,
// and with a second folder the application icon in the hicolor sizes there.
// Usage: skingen <program folder> [<icon theme folder>]. Runs at build time
// on the offscreen platform.
#include <QGuiApplication>
#include <cstdio>
#include <string>

#include "Output.h"

int main(int argc, char** argv) {
    if (argc != 2 && argc != 3) {
        std::fputs("usage: skingen <program folder> [<icon theme folder>]\n", stderr);
        return 2;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt's notes about the session (no runtime folder and the like) do not belong
    // in the build log; real failures still reach it.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& message) {
        if (type == QtCriticalMsg || type == QtFatalMsg) {
            std::fprintf(stderr, "skingen: %s\n", message.toLocal8Bit().constData());
        }
    });
    int qtArgc = 1;
    QGuiApplication app(qtArgc, argv);
    std::string failure = vornex::skingen::WriteProgramFiles(argv[1]);
    if (failure.empty() && argc == 3) failure = vornex::skingen::WriteAppIcons(argv[2]);
    if (!failure.empty()) {
        std::fprintf(stderr, "skingen: %s\n", failure.c_str());
        return 1;
    }
    return 0;
}
