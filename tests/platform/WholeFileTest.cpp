/*
 * Exercises reading a file into memory under a size limit. Most cases write known bytes to a
 * temporary folder and compare what comes back or the reason for refusal; the last reads a kernel
 * file, whose reported size can't be relied on.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/file/AtomicFile.h"
#include "support/TempFolder.h"

namespace vornex {
namespace {

using test::TempFolder;

TEST(ReadWholeFile, ReadsEveryByteUpToTheLimit) {
    TempFolder folder;
    std::string large(300 * 1024 + 7, '\0');
    // The i / 997 term shifts the 256-byte cycle of i * 31, so a repeated or misplaced block would
    // show up.
    for (std::size_t i = 0; i < large.size(); ++i)
        large[i] = static_cast<char>(i * 31 + i / 997);
    const struct Case {
        const char* name;
        // The small case passes its length, 7, because the text holds a zero byte that would
        // otherwise end it.
        std::string content;
        // The limit is inclusive: 307207 bytes pass at 307207 and fail at 307206.
        std::uintmax_t limit;
        bool read;
    } cases[] = {
        {"empty", "", 10, true},
        {"small", std::string("abc\r\n\0x", 7), 10, true},
        {"large", large, large.size(), true},
        {"over", large, large.size() - 1, false},
    };
    for (const Case& c : cases) {
        folder.Write(c.name, c.content);
        const auto bytes = ReadWholeFile(folder / c.name, c.limit);
        ASSERT_EQ(bytes.Ok(), c.read) << c.name;
        if (c.read) {
            EXPECT_TRUE(*bytes == c.content) << c.name;
        }
    }
    EXPECT_FALSE(ReadWholeFile(folder / "missing"));
}

TEST(ReadWholeFile, FailureSaysWhy) {
    TempFolder folder;
    folder.Write("four", "1234");
    const struct {
        std::filesystem::path path;
        std::uintmax_t limit;
        const char* reason;
    } cases[] = {
        {folder / "missing", kNoSizeLimit, "No such file or directory"},
        {folder / "four", 3, "larger than 3 bytes"},
        {folder.path(), kNoSizeLimit, "is a folder, not a file"},
    };
    for (const auto& c : cases) {
        const auto bytes = ReadWholeFile(c.path, c.limit);
        ASSERT_FALSE(bytes.Ok()) << c.path;
        EXPECT_EQ(bytes.Reason(), c.reason) << c.path;
    }
}

TEST(ReadWholeFile, FilesWhoseSizeIsNotKnownAreReadToTheirEnd) {
    // Kernel files report no size, or more than they hold.
    std::string status;
    std::getline(std::ifstream("/proc/self/status"), status);
    const auto bytes = ReadWholeFile("/proc/self/status", 1 << 20);
    ASSERT_TRUE(bytes);
    // Only the first line is compared, since later ones may change between the two reads.
    EXPECT_TRUE(bytes->starts_with(status)) << *bytes;
    EXPECT_NE(bytes->find("VmRSS"), std::string::npos);
}

}  // namespace
}  // namespace vornex
