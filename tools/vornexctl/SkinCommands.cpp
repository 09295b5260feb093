/*
 * Checks skin files and paints them into PNG pictures. RunSkinCommand sets up Qt first and then
 * calls Check or Render, which both find their file through Locate. Check adds the element names a
 * known window needs to the report of CheckSkin, prints everything and derives the exit code from
 * it. Render encodes the picture in memory before it touches the output file.
 */
#include "SkinCommands.h"

#include <QApplication>
#include <QBuffer>
#include <cstdio>
#include <filesystem>
#include <string>

#include "CommandLine.h"
#include "Folders.h"
#include "platform/file/AtomicFile.h"
#include "skin/SkinCheck.h"
#include "ui/KnownSkins.h"

namespace vornex {
namespace {

int Usage(const char* problem) {
    return UsageError(problem, kSkinUsage);
}

struct SkinLocation {
    std::filesystem::path folder;
    std::string fileName;
};

// "a/b.ini" splits into folder "a" and name "b.ini", while a bare "b.ini" means the skins folder
// beside the program. A file in the current folder therefore has to be given as "./b.ini".
SkinLocation Locate(const char* argument) {
    const std::filesystem::path file(argument);
    if (file.has_parent_path()) return {file.parent_path(), file.filename().string()};
    return {ToolFolders().programFolder / "skins", file.string()};
}

// A null result means the picture is loaded and tells PrintReport to print its size instead.
// Refused and unnamed entries are sorted out first, so the status only counts for the others. The
// final empty text is not null, so a value outside the enumerators prints no size.
const char* StatusText(const PictureEntry& entry) {
    if (entry.refused) return "refused (names another folder)";
    if (entry.fileName.empty()) return "not named";
    switch (entry.status) {
        case PictureStatus::Loaded:
            return nullptr;
        case PictureStatus::Absent:
            return "missing";
        case PictureStatus::Undecodable:
            return "undecodable";
    }
    return "";
}

void PrintReport(const SkinLocation& where, const SkinCheckReport& report) {
    std::printf("skin %s in %s\npictures:\n", where.fileName.c_str(), where.folder.c_str());
    for (const PictureEntry& entry : report.pictures) {
        const char* status = StatusText(entry);
        std::printf("  %-28s %-28s ", entry.role.c_str(), entry.fileName.c_str());
        if (status) {
            std::printf("%s\n", status);
        } else {
            std::printf("%d x %d\n", entry.size.width(), entry.size.height());
        }
    }
    std::printf("elements: %zu\n", report.elements.size());
    for (const ElementDefinition& e : report.elements) {
        // The rectangle is printed as two corners, not as position and size: x 10, y 20, w 30, h 5
        // gives (10, 20, 40, 25).
        std::printf("  %-28s (%d, %d, %d, %d) shear %d, %d\n", e.name.c_str(), e.x, e.y, e.x + e.w,
                    e.y + e.h, e.dx, e.dy);
    }
    std::printf("problems: %zu\n", report.problems.size());
    for (const std::string& problem : report.problems)
        std::printf("  %s\n", problem.c_str());
}

// The names the program's window of that file addresses but the skin lacks.
void AddMissingNames(std::string_view fileName, SkinCheckReport& report) {
    const KnownSkin* known = FindKnownSkin(fileName);
    // A file that belongs to no known window has no list to compare with and gains no problems
    // here.
    if (!known) return;
    for (const std::string& name : MissingElementNames(*known, report.elements))
        report.problems.push_back("no element '" + name + "', which its window uses");
}

int Check(std::span<char*> args) {
    if (args.size() != 1) return Usage("skin check takes one skin file");
    const SkinLocation where = Locate(args[0]);
    SkinCheckReport report = CheckSkin(where.folder, where.fileName);
    // Must come before the printing and the exit code, since the added names count in both.
    AddMissingNames(where.fileName, report);
    // As validators do: 2 for a file that cannot be read, 1 for problems found.
    if (!report.error.empty() && report.pictures.empty()) {
        Failure(report.error);
        return kExitUnreadable;
    }
    // An error that still left pictures in the report gets this far, so the user sees the details
    // before the failure message.
    PrintReport(where, report);
    if (!report.creatable) return Failure("the skin cannot be created: " + report.error);
    return report.problems.empty() ? kExitOk : kExitFailed;
}

int Render(std::span<char*> args) {
    // Three arguments would be an option without its value. The option is accepted only after both
    // file names.
    if (args.size() != 2 && args.size() != 4) return Usage("skin render takes FILE.ini OUT.png");
    // Starts as Normal so that the dereference below is valid without --state; it becomes empty
    // only for an unknown word, which returns at once.
    std::optional<RenderState> state = RenderState::Normal;
    if (args.size() == 4) {
        if (std::string_view(args[2]) != "--state") return Usage("unknown option");
        state = ParseRenderState(args[3]);
        if (!state) return Usage("--state is one of normal, over, down, disable");
    }
    const SkinLocation where = Locate(args[0]);
    const QImage picture = RenderSkin(where.folder, where.fileName, *state);
    if (picture.isNull()) return Failure("the skin cannot be created or has no Normal picture");
    QByteArray png;
    // The buffer writes into png and keeps a pointer to it, so png is declared first and outlives
    // it.
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    // A buffer has no file name to take a format from, so it is named here; OUT gets PNG data
    // whatever its extension.
    if (!picture.save(&buffer, "PNG")) return Failure("cannot encode the picture");
    // Reached only with a complete encoding, so a failure above leaves an existing output file
    // untouched.
    const Status written = WriteFileAtomically(
        args[1], std::string_view(png.constData(), static_cast<std::size_t>(png.size())));
    if (!written) return Failure(std::string("cannot write ") + args[1] + ": " + written.Reason());
    return kExitOk;
}

}  // namespace

int RunSkinCommand(std::span<char*> args) {
    if (args.empty()) return Usage("skin needs a subcommand");
    // Skins are painted off screen unless a display is there anyway.
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") &&
        qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        // Has to happen before the QApplication is constructed, because that is when Qt chooses
        // its platform plugin. A platform the user has set is kept.
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    // Qt's own notes (a missing runtime folder and the like) are not our output.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& message) {
        // Warnings, information and debug messages are dropped. The lambda captures nothing
        // because Qt takes a plain function pointer.
        if (type == QtCriticalMsg || type == QtFatalMsg) {
            std::fprintf(stderr, "vornexctl: %s\n", message.toLocal8Bit().constData());
        }
    });
    // QApplication keeps references to argc and argv, so these locals must outlive app. They hold
    // only a program name, which keeps Qt from interpreting the command's own arguments.
    int argc = 1;
    char name[] = "vornexctl";
    char* argv[] = {name, nullptr};
    QApplication app(argc, argv);
    const std::string_view command = args[0];
    // Both commands run while app is alive, which painting and picture loading with Qt can depend
    // on.
    if (command == "check") return Check(args.subspan(1));
    if (command == "render") return Render(args.subspan(1));
    return Usage("unknown skin subcommand");
}

}  // namespace vornex
