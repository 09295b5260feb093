// Keys typed on the X server reach the low-level keyboard hook of a Windows
// program under Wine as Windows virtual keys with the hook's extended and
// key-up flags, the numbering the key table and the recorder use.
#include <gtest/gtest.h>

#include <sstream>

#include "hidraw/WineSession.h"

namespace vornex::test {
namespace {

TEST(WineKeyboardTest, TypedKeysReachTheHookAsVirtualKeysWithTheirFlags) {
    WineSession wine;
    if (!wine.Unavailable().empty()) GTEST_SKIP() << wine.Unavailable();
    const auto probe = WineSession::WindowsTestFolder() / "platform" / "vornex_key_probe.exe";
    ASSERT_TRUE(std::filesystem::exists(probe)) << probe;
    wine.AddProgram(probe);

    const auto running = wine.Start("vornex_key_probe.exe", {});
    // Left Ctrl + C (xdotool lets go of Ctrl first), keypad Enter and Home
    // (both extended), then Escape ends it.
    ASSERT_TRUE(wine.TypeInto("vornex key probe", {"ctrl+c", "KP_Enter", "Home", "Escape"}))
        << running->Output();
    ASSERT_EQ(running->WaitForExit(30000), 0) << running->Output();

    std::vector<std::string> keys;
    std::istringstream lines(running->Output());
    for (std::string line; std::getline(lines, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (!line.empty() && std::isdigit(static_cast<unsigned char>(line.front())))
            keys.push_back(line);
    }
    const std::vector<std::string> expected = {
        "162 0", "67 0",   "162 128", "67 128",  // L-CTRL, C
        "13 1",  "13 129",                       // keypad Enter
        "36 1",  "36 129",                       // Home
        "27 0",  "27 128",                       // Escape
    };
    EXPECT_EQ(keys, expected) << running->Output();
}

}  // namespace
}  // namespace vornex::test
