/*
 * Runs the vornexctl tool on library files and checks its exit code and its output. Input files
 * come from LibraryBytes, so the tool is tested against raw offsets, and the output of show is
 * parsed as JSON instead of being compared as text. Exit code 0 means success, 1 a file that could
 * not be read, accepted or written, and 2 a wrong command line.
 */
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <string>
#include <utility>

#include "LibraryBytes.h"
#include "macros/MacroLibraryFile.h"
#include "support/RunTool.h"
#include "support/TempFolder.h"

namespace vornex {
namespace {

using test::LibraryBytes;
using test::TempFolder;

class VornexctlMacroTest : public ::testing::Test {
  protected:
    // Returns the exit code and the captured output. The error cases look for their messages in
    // that same text.
    std::pair<int, std::string> Run(const std::string& arguments) const {
        const test::ToolResult result = test::RunVornexctl(arguments);
        return {result.exitCode, result.out};
    }
    // Quoted for the shell, because Run takes all arguments as one string.
    std::string PathOf(std::string_view name) const { return test::ShellQuoted(folder / name); }

    TempFolder folder;
};

TEST_F(VornexctlMacroTest, NewWritesAnEmptyLibrary) {
    EXPECT_EQ(Run("macro new " + PathOf("empty.ted")).first, 0);
    MacroLibrary library;
    EXPECT_TRUE(ReadMacroLibraryFile(folder / "empty.ted", library).Ok());
    EXPECT_EQ(library.Count(), 0);
    // Reading the file back shows that it is valid; comparing bytes also shows that the unused
    // slots are all zero.
    EXPECT_EQ(folder.Read("empty.ted"), LibraryBytes().Seal().str());
}

TEST_F(VornexctlMacroTest, ShowPrintsEveryMacroWithItsEvents) {
    const std::size_t slot1 = LibraryBytes::SlotOffset(1);
    LibraryBytes bytes;
    bytes.Count(2).Name(0, "Empty").Name(1, "Jump\"");
    // The fixed delay is stored high byte first, unlike the count and the checksum: 0x03 then 0xE8
    // is 0x03E8, or 1000.
    bytes.Byte(slot1 + 32, 4).Byte(slot1 + 33, 0x03).Byte(slot1 + 34, 0xE8).Byte(slot1 + 35, 3);
    bytes.Byte(slot1 + 40, 1).Byte(slot1 + 41, 7).Byte(slot1 + 42, 7);
    // L-CTRL press, mouse right release, an unnamed code 200 press.
    bytes.Byte(slot1 + 45, 3).Byte(slot1 + 47, 0x05);
    bytes.Byte(slot1 + 52, 127).Byte(slot1 + 53, 136).Byte(slot1 + 54, 200);
    folder.Write("lib.ted", bytes.Seal().str());

    const auto [code, out] = Run("macro show " + PathOf("lib.ted"));
    ASSERT_EQ(code, 0) << out;
    QJsonParseError error;
    const QJsonObject root =
        QJsonDocument::fromJson(QByteArray::fromStdString(out), &error).object();
    // A failed parse gives an empty object, so the error is checked before any field is read from
    // it.
    ASSERT_EQ(error.error, QJsonParseError::NoError) << out;
    EXPECT_EQ(root["count"].toInt(), 2);
    const QJsonArray macros = root["macros"].toArray();
    ASSERT_EQ(macros.size(), 2);
    EXPECT_EQ(macros[0].toObject()["name"].toString(), "Empty");
    EXPECT_EQ(macros[0].toObject()["events"].toArray().size(), 0);

    const QJsonObject jump = macros[1].toObject();
    // The quote in the name must be escaped in the output, or the JSON would not parse.
    EXPECT_EQ(jump["name"].toString(), "Jump\"");
    EXPECT_EQ(jump["repeatCount"].toInt(), 4);
    EXPECT_EQ(jump["repeatMode"].toString(), "untilReleased");
    EXPECT_EQ(jump["delayMode"].toString(), "fixed");
    EXPECT_EQ(jump["fixedDelay"].toInt(), 1000);
    EXPECT_EQ(jump["category"].toInt(), 7);
    const QJsonArray events = jump["events"].toArray();
    ASSERT_EQ(events.size(), 3);
    const struct {
        const char* key;
        int code;
        bool press;
    } expected[] = {{"L-CTRL", 127, true}, {"Right", 136, false}, {"", 200, true}};
    for (int i = 0; i < 3; ++i) {
        const QJsonObject event = events[i].toObject();
        EXPECT_EQ(event["key"].toString(), expected[i].key) << i;
        EXPECT_EQ(event["code"].toInt(), expected[i].code) << i;
        EXPECT_EQ(event["press"].toBool(), expected[i].press) << i;
    }
}

TEST_F(VornexctlMacroTest, InvalidFilesAndUsageErrors) {
    const std::string valid = LibraryBytes().Seal().str();
    std::string badSum = valid;
    // Flips one bit of the stored checksum and leaves the contents and the size valid, so only the
    // checksum check can refuse the file.
    badSum[9202] = static_cast<char>(badSum[9202] ^ 1);
    folder.Write("long.ted", valid + '\0');
    folder.Write("full.ted", LibraryBytes().Count(101).Seal().str());
    folder.Write("sum.ted", badSum);
    struct Case {
        std::string arguments;
        int exitCode;
        std::string says;
    } const cases[] = {
        {"macro show " + PathOf("long.ted"), 1, "9205 bytes"},
        {"macro show " + PathOf("full.ted"), 1, "macro count 101"},
        {"macro show " + PathOf("sum.ted"), 1, "checksum"},
        {"macro show " + PathOf("missing.ted"), 1, "does not exist"},
        {"macro new " + PathOf("no/such/folder.ted"), 1, "cannot write"},
        {"macro show", 2, "usage"},
        {"macro new a b", 2, "usage"},
        {"macro", 2, "usage"},
        {"macro list x", 2, "unknown macro command"},
    };
    for (const Case& c : cases) {
        const auto [code, out] = Run(c.arguments);
        EXPECT_EQ(code, c.exitCode) << c.arguments << "\n" << out;
        EXPECT_NE(out.find(c.says), std::string::npos) << c.arguments << "\n" << out;
    }
}

}  // namespace
}  // namespace vornex
