#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "platform/ini/IniFile.h"
#include "support/TempFolder.h"

namespace vornex {
namespace {

using test::TempFolder;

TEST(IniFile, LooksUpWithoutCaseAndTrimsValues) {
    const IniFile ini = IniFile::Parse("[Setting]\n  VID =  1a2b  \r\nName=two words \n");
    EXPECT_EQ(ini.Value("setting", "vid"), "1a2b");
    EXPECT_EQ(ini.Value("SETTING", "NAME"), "two words");
    EXPECT_FALSE(ini.Value("Setting", "Missing"));
    EXPECT_FALSE(ini.Value("Other", "VID"));
}

TEST(IniFile, ListsKeysInFileOrderAndFirstRepeatWins) {
    const IniFile ini = IniFile::Parse(
        "[BUTTONPOS]\nZeta=1\n; a comment=no key\nalpha=2\nZETA=3\nnot a key line\nMid=4\n"
        "[Other]\nalpha=9\n[buttonpos]\nLate=5\n");
    const auto entries = ini.Entries("ButtonPos");
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].key, "Zeta");
    EXPECT_EQ(entries[0].value, "1");
    EXPECT_EQ(entries[1].key, "alpha");
    EXPECT_EQ(entries[2].key, "Mid");
    EXPECT_EQ(ini.Value("buttonpos", "zeta"), "1");
    EXPECT_FALSE(ini.Value("buttonpos", "Late")) << "the first of repeated sections wins";
}

TEST(IniFile, EditReplacesInPlaceAndKeepsEveryOtherLine) {
    const std::string text =
        "; shipped template\r\n[Setting]\r\nVID=1234\r\n# keep me\r\nweird "
        "line\r\n\r\n[Next]\r\nA=1\r\n";
    IniFile ini = IniFile::Parse(text);
    ini.SetValue("setting", "vid", "ABCD");
    EXPECT_EQ(ini.Text(),
              "; shipped template\r\n[Setting]\r\nVID=ABCD\r\n# keep me\r\nweird line\r\n\r\n"
              "[Next]\r\nA=1\r\n");
}

TEST(IniFile, AppendsToTheSectionBeforeItsBlankSeparator) {
    IniFile ini = IniFile::Parse("[Setting]\nVID=1\n\n[Next]\nA=1");
    ini.SetValue("Setting", "PID", "2");
    ini.SetValue("Next", "B", "2");
    EXPECT_EQ(ini.Text(), "[Setting]\nVID=1\nPID=2\n\n[Next]\nA=1\nB=2");
}

TEST(IniFile, CreatesMissingSectionAtTheEnd) {
    IniFile ini = IniFile::Parse("[A]\nx=1\n");
    ini.SetValue("Setting", "DPI", "-1");
    EXPECT_EQ(ini.Text(), "[A]\nx=1\n\n[Setting]\nDPI=-1\n");
    IniFile empty;
    empty.SetValue("Setting", "DPI", "3");
    EXPECT_EQ(empty.Value("Setting", "DPI"), "3");
}

TEST(IniFile, WriteCreatesTheFileAndLeavesNoTemporaryBehind) {
    TempFolder folder;
    WriteIniString(folder / "a.ini", "Setting", "Language", "2");
    WriteIniString(folder / "a.ini", "Setting", "Language", "3");
    EXPECT_EQ(ReadIniString(folder / "a.ini", "setting", "language", "x"), "3");
    EXPECT_EQ(ReadIniString(folder / "missing.ini", "Setting", "Language", "x"), "x");
    int files = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder.path()))
        ++files;
    EXPECT_EQ(files, 1);
}

TEST(IniFile, RefusedWriteNamesTheFile) {
    TempFolder folder;
    const auto path = folder / "missing-folder" / "config.ini";
    try {
        WriteIniString(path, "Setting", "VID", "1");
        FAIL() << "the write should have been refused";
    } catch (const IniWriteError& error) {
        EXPECT_EQ(std::string(error.what()), "Unable to write to " + path.string());
    }
}

TEST(IniFile, RefusedWriteKeepsTheOldFile) {
    if (::getuid() == 0) GTEST_SKIP() << "root ignores folder permissions";
    TempFolder folder;
    folder.Write("config.ini", "[Setting]\nVID=1\n");
    std::filesystem::permissions(
        folder.path(), std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    EXPECT_THROW(WriteIniString(folder / "config.ini", "Setting", "VID", "2"), IniWriteError);
    EXPECT_EQ(folder.Read("config.ini"), "[Setting]\nVID=1\n");
}

}  // namespace
}  // namespace vornex
