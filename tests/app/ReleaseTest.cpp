// What a distribution takes from the build: one version everywhere, metadata
// that validates cleanly, desktop entries in the interface's four languages.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "support/RunTool.h"

namespace vornex {
namespace {

namespace fs = std::filesystem;
using test::RunTool;
using test::ShellQuoted;

const fs::path kBuild = VORNEX_TEST_BUILD_DIR;
const fs::path kSource = VORNEX_TEST_SOURCE_DIR;
const std::string kVersion = VORNEX_TEST_VERSION;

std::string ReadText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

bool Installed(const std::string& program) {
    return RunTool("/bin/sh", "-c 'command -v " + program + "'").exitCode == 0;
}

std::size_t Count(const std::string& text, const std::string& what) {
    std::size_t count = 0;
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
        ++count;
    return count;
}

TEST(ReleaseTest, OneVersionFromCMakeToToolChangelogAndMetadata) {
    const test::ToolResult version = test::RunVornexctl("--version");
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_EQ(version.out, "vornexctl " + kVersion + "\n");

    const std::string changelog = ReadText(kSource / "CHANGELOG.md");
    const std::size_t entry = changelog.find("\n## ");
    ASSERT_NE(entry, std::string::npos);
    EXPECT_EQ(changelog.substr(entry + 4, kVersion.size() + 1), kVersion + " ")
        << "the newest entry is this version";

    const std::string debian = ReadText(kBuild / "packaging/changelog.Debian");
    EXPECT_TRUE(debian.starts_with("vornex (" + kVersion + "-1) unstable; urgency=medium\n\n  * "))
        << debian;
    EXPECT_NE(debian.find("\n -- VORNEX utility developers <"), std::string::npos) << debian;
    const std::string metainfo = ReadText(kBuild / "packaging/com.vornex.vornex.metainfo.xml");
    EXPECT_NE(metainfo.find("<release version=\"" + kVersion + "\" date=\""), std::string::npos);
    const std::size_t releases = metainfo.find("<releases>");
    ASSERT_NE(releases, std::string::npos);
    EXPECT_EQ(Count(metainfo.substr(releases), "<li>"), Count(debian, "\n  * "))
        << "every item of the entry reaches both";
}

TEST(ReleaseTest, MetadataOffersTheUtilityForTheReceiverAndValidates) {
    const std::string metainfo = ReadText(kBuild / "packaging/com.vornex.vornex.metainfo.xml");
    EXPECT_NE(metainfo.find("<project_license>MIT</project_license>"), std::string::npos);
    EXPECT_NE(metainfo.find("<modalias>usb:v" VORNEX_TEST_RECEIVER_VID "p" VORNEX_TEST_RECEIVER_PID
                            "d*</modalias>"),
              std::string::npos)
        << metainfo;
    for (const char* part : {"<content_rating type=\"oars-1.1\"/>", "<screenshot type=\"default\">",
                             "<category>HardwareSettings</category>", "xml:lang=\"zh_TW\""}) {
        EXPECT_NE(metainfo.find(part), std::string::npos) << part;
    }
    if (!Installed("appstreamcli")) GTEST_SKIP() << "appstreamcli (package appstream) is missing";
    const test::ToolResult checked =
        RunTool("/usr/bin/appstreamcli",
                "validate --pedantic --no-net --no-color " +
                    ShellQuoted(kBuild / "packaging/com.vornex.vornex.metainfo.xml"));
    EXPECT_EQ(checked.exitCode, 0) << checked.out;
    EXPECT_EQ(checked.out.find("W:"), std::string::npos) << checked.out;
    EXPECT_EQ(checked.out.find("I:"), std::string::npos) << checked.out;
    EXPECT_EQ(checked.out.find("P:"), std::string::npos) << checked.out;
}

TEST(ReleaseTest, DesktopEntriesSpeakTheInterfacesLanguages) {
    for (const char* name : {"vornex.desktop", "vornex-autostart.desktop"}) {
        const fs::path entry = kSource / "packaging" / name;
        const std::string text = ReadText(entry);
        for (const char* language : {"de", "zh_CN", "zh_TW"}) {
            for (const std::string key : {"Name", "Comment"}) {
                EXPECT_NE(text.find("\n" + key + "[" + language + "]="), std::string::npos)
                    << name << " " << key << "[" << language << "]";
            }
        }
        if (!Installed("desktop-file-validate")) continue;
        const test::ToolResult checked =
            RunTool("/usr/bin/desktop-file-validate", ShellQuoted(entry));
        EXPECT_EQ(checked.exitCode, 0) << checked.out;
        EXPECT_EQ(checked.out, "") << checked.out;
    }
}

TEST(ReleaseTest, TheLicenceIsNamedWhereDistributionsLook) {
    EXPECT_TRUE(ReadText(kSource / "LICENSE").starts_with("MIT License\n"));
    const std::string copyright = ReadText(kBuild / "packaging/copyright");
    EXPECT_NE(copyright.find("\nLicense: Expat\n"), std::string::npos) << copyright;
    EXPECT_NE(ReadText(kSource / "README.md").find("MIT"), std::string::npos);
}

}  // namespace
}  // namespace vornex
