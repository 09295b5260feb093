// Where the Windows program keeps what it writes: beside itself when that
// folder takes files (a portable copy), else in the user's %APPDATA%\vornex
// (an installed program under Program Files, which the user may not write;
// Wine run as root writes anywhere, so only the probe's side is seen here).
#include <gtest/gtest.h>
#include <windows.h>

#include <filesystem>

#include "config/ProgramFolders.h"
#include "support/TempFolder.h"

namespace vornex {
namespace {

namespace fs = std::filesystem;

TEST(WindowsProgramFolders, TheConfigHomeIsTheUsersApplicationData) {
    const UserEnvironment environment = CurrentUserEnvironment();
    wchar_t appData[MAX_PATH] = {};
    ASSERT_GT(GetEnvironmentVariableW(L"APPDATA", appData, MAX_PATH), 0u);
    EXPECT_EQ(ConfigHome(environment), fs::path(appData));
}

TEST(WindowsProgramFolders, AFolderThatTakesFilesIsBothFoldersElseAppDataHoldsTheData) {
    test::TempFolder program;
    program.Write("config-set.ini", "[Setting]\n");
    const UserEnvironment environment{"C:\\Users\\u\\AppData\\Roaming", "C:\\Users\\u"};

    const ProgramFolders portable = LocateProgramFolders(program.path(), environment);
    EXPECT_EQ(portable.programFolder, program.path());
    EXPECT_EQ(portable.dataFolder, program.path());
    // The probe that told leaves nothing behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(program.path()), fs::directory_iterator()), 1);

    // Installed (no template beside the program): the data goes to %APPDATA%\vornex.
    const ProgramFolders installed = LocateProgramFolders(program / "bin", environment);
    EXPECT_EQ(installed.dataFolder, fs::path(environment.xdgConfigHome) / "vornex");
}

}  // namespace
}  // namespace vornex
