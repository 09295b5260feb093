// What a distribution takes from the build: one version everywhere, metadata
// that validates cleanly, desktop entries in the interface's four languages.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/RunTool.h"

namespace vornex {
namespace {

namespace fs = std::filesystem;
using test::RunTool;
using test::ShellQuoted;

const fs::path kBuild = VORNEX_TEST_BUILD_DIR;
const fs::path kSource = VORNEX_TEST_SOURCE_DIR;
const std::string kVersion = VORNEX_TEST_VERSION;

// Opening is not checked, so a missing file reads as an empty string and shows up as a failed
// search in the calling test.
std::string ReadText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// `command -v` is built into the shell, hence /bin/sh. The name is pasted between single quotes,
// so it must not contain one itself.
bool Installed(const std::string& program) {
    return RunTool("/bin/sh", "-c 'command -v " + program + "'").exitCode == 0;
}

// The commands `vornexctl --help` lists, in its order.
std::vector<std::string> ToolCommands() {
    const std::string help = test::RunVornexctl("--help").out;
    std::vector<std::string> commands;
    // Cuts the help off before the folder list, whose indented lines could pass for commands.
    // Without that heading, find gives npos and the whole text is taken.
    std::istringstream lines(help.substr(0, help.find("\nfolders:")));
    for (std::string line; std::getline(lines, line);) {
        // A command stands after exactly two spaces; deeper indentation is a continuation or an
        // explanation.
        if (!line.starts_with("  ") || line[2] == ' ') continue;
        // In "  skin check" the next space is at 6, so 6 - 2 = 4 characters give "skin". With no
        // further space, npos - 2 is still long enough to take the rest of the line.
        const std::string command = line.substr(2, line.find(' ', 2) - 2);
        // A command with several usage lines is kept once, at its first place, because the
        // completion test compares the order too.
        if (std::find(commands.begin(), commands.end(), command) == commands.end()) {
            commands.push_back(command);
        }
    }
    return commands;
}

// The search resumes one character after a match, so overlapping matches count: "aa" is found
// twice in "aaa".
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
    // The newline and the space after ## make this a second-level heading; "\n### " does not
    // match.
    const std::size_t entry = changelog.find("\n## ");
    ASSERT_NE(entry, std::string::npos);
    // Skips the four characters of "\n## " and compares one character more than the version. The
    // space keeps 1.2 from matching a 1.2.1 entry, which would give "1.2.".
    EXPECT_EQ(changelog.substr(entry + 4, kVersion.size() + 1), kVersion + " ")
        << "the newest entry is this version";

    const std::string debian = ReadText(kBuild / "packaging/changelog.Debian");
    EXPECT_TRUE(debian.starts_with("vornex (" + kVersion + "-1) unstable; urgency=medium\n\n  * "))
        << debian;
    // Debian's trailer line starts with one space and two dashes. The check stops at the bracket,
    // so the address and the date after it are left open.
    EXPECT_NE(debian.find("\n -- VORNEX utility developers <"), std::string::npos) << debian;
    const std::string metainfo =
        ReadText(kBuild / "packaging/io.github.vornex.utility.metainfo.xml");
    EXPECT_NE(metainfo.find("<release version=\"" + kVersion + "\" date=\""), std::string::npos);
    // Counting starts at the releases, so that list items in the description before them are not
    // taken for changes.
    const std::size_t releases = metainfo.find("<releases>");
    ASSERT_NE(releases, std::string::npos);
    EXPECT_EQ(Count(metainfo.substr(releases), "<li>"), Count(debian, "\n  * "))
        << "every item of the entry reaches both";
}

TEST(ReleaseTest, MetadataOffersTheUtilityForTheReceiverAndValidates) {
    const std::string metainfo =
        ReadText(kBuild / "packaging/io.github.vornex.utility.metainfo.xml");
    EXPECT_NE(metainfo.find("<project_license>MIT</project_license>"), std::string::npos);
    // The ids are joined by literal concatenation, so both macros must expand to quoted strings.
    // The d* accepts any device release number.
    EXPECT_NE(metainfo.find("<modalias>usb:v" VORNEX_TEST_RECEIVER_VID "p" VORNEX_TEST_RECEIVER_PID
                            "d*</modalias>"),
              std::string::npos)
        << metainfo;
    for (const char* part : {"<content_rating type=\"oars-1.1\"/>", "<screenshot type=\"default\">",
                             "<category>HardwareSettings</category>", "xml:lang=\"zh_TW\""}) {
        EXPECT_NE(metainfo.find(part), std::string::npos) << part;
    }
    // The text checks come before this skip, so they also run on a machine without the validator.
    if (!Installed("appstreamcli")) GTEST_SKIP() << "appstreamcli (package appstream) is missing";
    const test::ToolResult checked =
        RunTool("/usr/bin/appstreamcli",
                "validate --pedantic --no-net --no-color " +
                    ShellQuoted(kBuild / "packaging/io.github.vornex.utility.metainfo.xml"));
    EXPECT_EQ(checked.exitCode, 0) << checked.out;
    // The output is searched as well as the exit code, so that a warning, an info or a pedantic
    // hint fails the test even if the tool reports success.
    EXPECT_EQ(checked.out.find("W:"), std::string::npos) << checked.out;
    EXPECT_EQ(checked.out.find("I:"), std::string::npos) << checked.out;
    EXPECT_EQ(checked.out.find("P:"), std::string::npos) << checked.out;
}

TEST(ReleaseTest, DesktopEntriesSpeakTheInterfacesLanguages) {
    for (const char* name : {"io.github.vornex.utility.desktop", "vornex-autostart.desktop"}) {
        const fs::path entry = kSource / "packaging" / name;
        const std::string text = ReadText(entry);
        for (const char* language : {"de", "zh_CN", "zh_TW"}) {
            for (const std::string key : {"Name", "Comment"}) {
                // The leading newline ties the key to the start of a line, so "GenericName[de]="
                // cannot stand in for "Name[de]=". The key without a suffix is the default text
                // and is not looked up here.
                EXPECT_NE(text.find("\n" + key + "[" + language + "]="), std::string::npos)
                    << name << " " << key << "[" << language << "]";
            }
        }
        // Continues instead of skipping: GTEST_SKIP would leave the test and the second entry's
        // translations unchecked.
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

// Each page renders without a warning of man or groff (what lintian checks)
// and names every command the tool lists and what a reader looks for.
TEST(ReleaseTest, ManualPagesRenderCleanlyAndCoverTheCommands) {
    if (!Installed("man")) GTEST_SKIP() << "man (package man-db) is missing";
    for (const char* page : {"vornex.1.gz", "vornexctl.1.gz"}) {
        const fs::path file = kBuild / "man" / page;
        ASSERT_TRUE(fs::is_regular_file(file)) << file;
        // The order of the redirections matters: stderr first takes the place of the captured
        // stdout, then stdout is dropped. Swapped, both would be lost and the warnings with them.
        const test::ToolResult rendered =
            RunTool("/usr/bin/env",
                    "LC_ALL=C.UTF-8 MANROFFSEQ= MANWIDTH=80 man --warnings "
                    "-E UTF-8 -l -Tutf8 -Z " +
                        ShellQuoted(file) + " 2>&1 >/dev/null");
        EXPECT_EQ(rendered.exitCode, 0) << page;
        EXPECT_EQ(rendered.out, "") << page;
        // The wide page keeps lines from wrapping, and `col -b` removes the overstriking used for
        // bold, so headings can be found as plain text.
        const test::ToolResult text =
            RunTool("/usr/bin/env",
                    "LC_ALL=C.UTF-8 MANWIDTH=200 man -l " + ShellQuoted(file) + " | col -b");
        for (const char* section :
             {"NAME", "SYNOPSIS", "FILES", "ENVIRONMENT", "EXIT STATUS", "EXAMPLES", "SEE ALSO"}) {
            EXPECT_NE(text.out.find("\n" + std::string(section) + "\n"), std::string::npos)
                << page << ": " << section;
        }
    }
    const test::ToolResult ctl =
        RunTool("/usr/bin/env",
                "MANWIDTH=200 man -l " + ShellQuoted(kBuild / "man/vornexctl.1.gz") + " | col -b");
    for (const std::string& command : ToolCommands()) {
        // Seven spaces are the body indentation of a page, so the command has to begin a line and
        // not just occur in a sentence.
        EXPECT_NE(ctl.out.find("\n       " + command), std::string::npos) << command;
    }
}

// What bash offers after `line`, through Debian's bash-completion and ours.
std::string Completed(const std::string& line) {
    // After `bash -c script`, the first argument becomes $0 (the completion file) and the second
    // $1 (the typed line). `read` drops a trailing space, so an empty word is added for it:
    // "vornexctl skin " gives three words and COMP_CWORD 2, while "vornexctl sk" gives two and 1.
    const std::string script =
        "source /usr/share/bash-completion/bash_completion; source \"$0\"; "
        "COMP_LINE=\"$1\"; COMP_POINT=${#COMP_LINE}; read -ra COMP_WORDS <<< \"$1\"; "
        "[[ $1 == *' ' ]] && COMP_WORDS+=(''); COMP_CWORD=$((${#COMP_WORDS[@]} - 1)); "
        "_vornexctl; echo \"${COMPREPLY[*]}\"";
    std::string out =
        RunTool("/bin/bash", "-c " + ShellQuoted(script) + " " +
                                 ShellQuoted(kSource / "packaging/completion/vornexctl.bash") +
                                 " " + ShellQuoted(line))
            .out;
    // echo ends its line with a newline, which the expected lists do not have.
    while (!out.empty() && out.back() == '\n')
        out.pop_back();
    return out;
}

TEST(ReleaseTest, BashCompletesTheToolsCommandsAndValues) {
    // This file is sourced and is not a program, so its path is tested instead of asking
    // Installed.
    if (!fs::exists("/usr/share/bash-completion/bash_completion")) {
        GTEST_SKIP() << "bash-completion is missing";
    }
    std::string all;
    for (const std::string& command : ToolCommands())
        all += (all.empty() ? "" : " ") + command;
    EXPECT_EQ(Completed("vornexctl "), all + " --help --version") << "every command of --help";
    // The offers are compared as one string, so their order counts. Note the two ways of
    // numbering: `profile use` and `--profile` take 1 to 5, `--index` takes 0 to 4.
    const std::pair<const char*, const char*> cases[] = {
        {"vornexctl sk", "skin"},
        {"vornexctl d", "devices download descriptor"},
        {"vornexctl skin ", "check render"},
        {"vornexctl profile ", "new show use"},
        {"vornexctl profile use ", "1 2 3 4 5"},
        {"vornexctl download --", "--sim --trace --profile --import"},
        {"vornexctl download --profile ", "1 2 3 4 5"},
        {"vornexctl profile new a.pro --index ", "0 1 2 3 4"},
        {"vornexctl skin render a.ini b.png --state d", "down disable"},
    };
    for (const auto& [line, offered] : cases) {
        EXPECT_EQ(Completed(line), offered) << line;
    }
}

}  // namespace
}  // namespace vornex
