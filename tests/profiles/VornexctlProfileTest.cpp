/*
 * Runs the vornexctl tool with whole command lines on record files in a temporary folder and
 * checks its exit code and output. The library's own record functions work from the other side:
 * files from `profile new` are read back with ReadRecordFile, and records stored with
 * WriteRecordFile are given to `profile show`. Both sides therefore have to agree on the file
 * layout.
 */
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <filesystem>
#include <string>

#include "profiles/ActionTemplates.h"
#include "profiles/ProfileFiles.h"
#include "profiles/Utf16Field.h"
#include "support/RunTool.h"
#include "support/TempFolder.h"

namespace vornex {
namespace {

namespace fs = std::filesystem;
using test::TempFolder;

using test::RunVornexctl;
using test::ShellQuoted;
using RunResult = test::ToolResult;

class VornexctlFixture : public ::testing::Test {
  protected:
    // A fatal failure in SetUp skips the test body, so a missing executable is reported here
    // instead of as a row of wrong exit codes.
    void SetUp() override { ASSERT_TRUE(fs::exists(test::ProgramFolder() / "vornexctl")); }

    static RunResult Run(const std::string& arguments) { return RunVornexctl(arguments); }
    std::string Quoted(std::string_view name) const { return ShellQuoted(folder / name); }

    TempFolder folder;
};

// The index counts from 0 and the name from 1: `--index 4` gives "Default5", and leaving the
// option out acts like index 0.
TEST_F(VornexctlFixture, NewWritesTheDefaultRecordOfTheIndex) {
    EXPECT_EQ(Run("profile new " + Quoted("a.pro") + " --index 4").exitCode, 0);
    EXPECT_EQ(Run("profile new " + Quoted("b.pro")).exitCode, 0);
    ProfileRecord record{};
    ASSERT_TRUE(ReadRecordFile(folder / "a.pro", record).Ok());
    EXPECT_EQ(ProfileName(record), u"Default5");
    ASSERT_TRUE(ReadRecordFile(folder / "b.pro", record).Ok());
    EXPECT_EQ(ProfileName(record), u"Default1");
}

TEST_F(VornexctlFixture, ShowPrintsValidJsonWithEscapedUnicodeNames) {
    ProfileRecord record = DefaultProfileRecord(1);
    // The quote, backslash and newline must be escaped in JSON, and the last character is a
    // surrogate pair in UTF-16. The check below compares with ProfileName(record), the name as the
    // record holds it.
    SetProfileName(record, u"Q\"\\\u00e9\u4e2d\U0001F600\n");
    SetGamePath(record, u"C:\\Games\\x.exe");
    record.buttons[3].action = *TemplateOfMenuItem("Copy");
    ASSERT_TRUE(WriteRecordFile(folder / "p.pro", record).Ok());

    const RunResult result = Run("profile show " + Quoted("p.pro"));
    ASSERT_EQ(result.exitCode, 0) << result.out;
    QJsonParseError error;
    const QJsonDocument doc =
        QJsonDocument::fromJson(QByteArray::fromStdString(result.out), &error);
    ASSERT_EQ(error.error, QJsonParseError::NoError) << result.out;
    const QJsonObject root = doc.object();
    EXPECT_EQ(root["name"].toString().toStdU16String(), ProfileName(record));
    EXPECT_EQ(root["path"].toString(), QString("C:\\Games\\x.exe"));
    EXPECT_EQ(root["reportRate"].toInt(), 4);
    EXPECT_EQ(root["levels"].toArray().size(), 6);
    EXPECT_EQ(root["levels"][0]["color"].toString(), QString("#00FF00"));
    EXPECT_EQ(root["pointer"]["doubleClickMs"].toInt(), 550);

    const QJsonArray buttons = root["buttons"].toArray();
    ASSERT_EQ(buttons.size(), 7);
    EXPECT_EQ(buttons[0]["singleKey"].toString(), QString("mouse left"));
    const QJsonArray events = buttons[3]["events"].toArray();
    ASSERT_EQ(events.size(), 4);
    EXPECT_EQ(events[0]["key"].toString(), QString("L-CTRL"));
    EXPECT_TRUE(events[0]["press"].toBool());
    EXPECT_EQ(events[2]["key"].toString(), QString("C"));
    EXPECT_FALSE(events[2]["press"].toBool());
}

TEST_F(VornexctlFixture, InvalidFilesAndUsageErrors) {
    ASSERT_EQ(Run("profile new " + Quoted("ok.pro")).exitCode, 0);
    std::string bytes = folder.Read("ok.pro");
    // Cut before the bit below is flipped, so the length is the only thing wrong with this copy.
    folder.Write("short.pro", bytes.substr(0, 1810));
    // One flipped bit keeps the length right, so the file gets as far as the checksum.
    bytes[7] ^= 1;
    folder.Write("bad.pro", bytes);
    // A right checksum over a report rate code the mouse has no meaning for.
    ProfileRecord odd = DefaultProfileRecord(0);
    odd.reportRate = 0xFF;
    ASSERT_TRUE(WriteRecordFile(folder / "odd.pro", odd).Ok());
    // Exit code 1 stands for a file that cannot be read, accepted or written, 2 for a mistake in
    // the command line. `says` need only occur somewhere in the output. An index must be a whole
    // number in range: "1x" is refused, not read as 1.
    struct Case {
        std::string arguments;
        int exitCode;
        std::string says;
    } const cases[] = {
        {"profile show " + Quoted("short.pro"), 1, "1810 bytes"},
        {"profile show " + Quoted("bad.pro"), 1, "checksum"},
        {"profile show " + Quoted("missing.pro"), 1, "does not exist"},
        {"profile show " + Quoted("odd.pro"), 1, "out of range (report rate code 255)"},
        {"profile new " + Quoted("no/such/folder.pro"), 1, "cannot write"},
        {"profile new " + Quoted("x.pro") + " --index 5", 2, "0..4"},
        {"profile new " + Quoted("x.pro") + " --index", 2, "0..4"},
        {"profile new " + Quoted("x.pro") + " --index 1x", 2, "0..4"},
        {"profile new", 2, "FILE"},
        {"profile show", 2, "FILE"},
        {"profile frob", 2, "frob"},
        {"profile", 2, "usage"},
    };
    for (const Case& c : cases) {
        const RunResult result = Run(c.arguments);
        EXPECT_EQ(result.exitCode, c.exitCode) << c.arguments << "\n" << result.out;
        EXPECT_NE(result.out.find(c.says), std::string::npos) << c.arguments << "\n" << result.out;
    }
    // Three refused commands named x.pro, so a bad index must be noticed before the file is
    // created.
    EXPECT_FALSE(folder.Exists("x.pro"));
}

}  // namespace
}  // namespace vornex
