// vornexctl: scripting and troubleshooting for the VORNEX utility.
// Exit codes: 0 success, 1 invalid file or failed operation, 2 usage error.
#include <QCoreApplication>
#include <cstdio>
#if defined(_WIN32)
#include <fcntl.h>
#include <io.h>
#endif
#include <span>
#include <string_view>

#include "BusCommands.h"
#include "CommandLine.h"
#include "DescriptorCommand.h"
#include "DeviceCommands.h"
#include "Folders.h"
#include "MacroCommands.h"
#include "ProfileCommands.h"
#include "SkinCommands.h"

namespace {

struct CommandGroup {
    std::string_view name;
    std::string_view usage;
    int (*run)(std::span<char*> args);
};

// Each group lives in its own file and is listed here once.
constexpr CommandGroup kGroups[] = {
    {"status", vornex::kStatusUsage, vornex::RunStatusCommand},
    {"profile", vornex::kProfileUsage, vornex::RunProfileCommand},
    {"macro", vornex::kMacroUsage, vornex::RunMacroCommand},
    {"devices", vornex::kDevicesUsage, vornex::RunDevicesCommand},
    {"download", vornex::kDownloadUsage, vornex::RunDownloadCommand},
    {"descriptor", vornex::kDescriptorUsage, vornex::RunDescriptorCommand},
    {"skin", vornex::kSkinUsage, vornex::RunSkinCommand},
};

void PrintUsage(std::FILE* out) {
    std::fputs(
        "usage: vornexctl <command> [arguments]\n"
        "       vornexctl --help | --version\n\ncommands:\n",
        out);
    for (const CommandGroup& group : kGroups) {
        std::fprintf(out, "%.*s", static_cast<int>(group.usage.size()), group.usage.data());
    }
}

}  // namespace

int main(int argc, char** argv) {
#if defined(_WIN32)
    // Lines end in LF as on Linux, so that a trace or JSON written on either is the same file.
    _setmode(_fileno(stdout), _O_BINARY);
#endif
    std::span<char*> args(argv + 1, static_cast<std::size_t>(argc > 0 ? argc - 1 : 0));
    if (args.empty()) {
        PrintUsage(stderr);
        return vornex::kExitUsage;
    }
    const std::string_view command = args.front();
    if (command == "--version") {
        std::printf("vornexctl %s\n", VORNEX_VERSION);
        return vornex::kExitOk;
    }
    if (command == "--help" || command == "help") {
        PrintUsage(stdout);
        const QCoreApplication app(argc, argv);  // the folders are found from the executable's
        vornex::PrintFolders(stdout);
        return vornex::kExitOk;
    }
    for (const CommandGroup& group : kGroups) {
        if (group.name == command) return group.run(args.subspan(1));
    }
    std::fprintf(stderr, "vornexctl: unknown command '%s'\n", argv[1]);
    PrintUsage(stderr);
    return vornex::kExitUsage;
}
