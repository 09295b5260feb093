/*
 * Lays out a program folder and a runtime folder inside a test's temporary folder, copying the
 * program and its settings and icons but linking the skins.
 */
#include "support/DemoHome.h"

#include "support/FolderLink.h"
#include "support/RunTool.h"

namespace vornex::test {

namespace fs = std::filesystem;

fs::path CopiedProgramFolder(const TempFolder& home) {
    const fs::path program = home / "program";
    fs::create_directory(program);
    const fs::path shipped = ProgramFolder();
    for (const char* file :
         {"vornex-demo", "config-set.ini", "Icon.ico", "IconLow.ico", "IconUnplug.ico"}) {
        fs::copy_file(shipped / file, program / file);
    }
    LinkFolder(shipped / "skins", program / "skins");
    return program;
}

fs::path PrivateRuntimeFolder(const TempFolder& home) {
    const fs::path runtime = home / "run";
    fs::create_directory(runtime);
    // Replaces whatever the umask left, so that only the owner has access.
    fs::permissions(runtime, fs::perms::owner_all, fs::perm_options::replace);
    return runtime;
}

}  // namespace vornex::test
