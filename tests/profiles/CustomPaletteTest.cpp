/*
 * Checks the custom colour palette, a text file with one line for each of sixteen slots. Loading
 * reads each line by its position and its letter, and saving writes every slot back in one normal
 * form with any further lines after them. The fixture runs text through both steps, so a test can
 * compare the saved file and the slots in memory. The other tests cover refused files, failed
 * saves and saves that are cut short.
 */
#include <gtest/gtest.h>

#include <string>

#include "profiles/CustomPalette.h"
#include "support/KillDuringSave.h"
#include "support/TempFolder.h"

namespace vornex {
namespace {

using test::TempFolder;

// Builds the saved form of unused slots from index from up to, but not including, to, with the
// line ends that Save writes.
std::string EmptyLines(int from, int to) {
    std::string text;
    for (int i = from; i < to; ++i)
        text += CustomPalette::FormatLine(i, -1) + "\r\n";
    return text;
}

// A palette loaded from a file of the test's making, then saved again.
class PaletteFixture : public ::testing::Test {
  protected:
    TempFolder folder;
    CustomPalette palette;

    // The same palette object is loaded again on each call, so a later call also shows that slots
    // from the earlier text are replaced.
    std::string LoadAndSave(const std::string& text) {
        std::filesystem::create_directories(folder / "config");
        folder.Write("config/customDefineColor.txt", text);
        EXPECT_TRUE(palette.Load(PaletteFileName(folder.path())).Ok());
        EXPECT_TRUE(palette.Save(PaletteFileName(folder.path())).Ok());
        return folder.Read("config/customDefineColor.txt");
    }
};

TEST(PaletteLine, ParseFollowsPositionLetterAndHex) {
    // A line counts only if its letter fits the index, A for 0 up to P for 15. Hex digits are read
    // up to the first other character, so "12zz" gives 0x12, while no digits at all gives -1. Size
    // is judged by value, not length: twelve digits with leading zeros fit, nine significant ones
    // do not.
    struct Case {
        std::string line;
        int index;
        std::int32_t value;
    } const cases[] = {
        {"ColorA=FF", 0, 0xFF},
        {"ColorA=00ff00", 0, 0xFF00},
        {"ColorB=00FF00", 0, -1},  // names another slot
        {"ColorB=00FF00", 1, 0xFF00},
        {"ColorA=FFFFFFFF", 0, -1},
        {"ColorA= 0x1A2B", 0, 0x1A2B},
        {"ColorA=12zz", 0, 0x12},
        {"ColorA=", 0, -1},
        {"ColorA=zz", 0, -1},
        {"ColorA=123456789", 0, -1},  // does not fit a colour
        {"ColorA=000000000012", 0, 0x12},
        {"colorA=12", 0, -1},
        {"ColorA =12", 0, -1},
        {"=12", 0, -1},
        {"ColorP=ABCDEF", 15, 0xABCDEF},
        {"", 3, -1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CustomPalette::ParseLine(c.line, c.index), c.value) << c.line;
    }
}

TEST(PaletteLine, FormatUsesSixUpperCaseDigitsAtLeast) {
    EXPECT_EQ(CustomPalette::FormatLine(0, 0xFF), "ColorA=0000FF");
    EXPECT_EQ(CustomPalette::FormatLine(15, 0xabcdef), "ColorP=ABCDEF");
    // An empty slot is -1, written as its 32-bit pattern of eight F digits, which ParseLine reads
    // back as -1.
    EXPECT_EQ(CustomPalette::FormatLine(2, -1), "ColorC=FFFFFFFF");
}

TEST_F(PaletteFixture, MissingFileGivesSixteenEmptySlots) {
    EXPECT_TRUE(palette.Load(PaletteFileName(folder.path())).Ok());
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(palette.SlotValue(i), -1);
    EXPECT_EQ(palette.Color(3), 0u) << "an empty slot shows black";
    EXPECT_EQ(palette.FirstFreeSlot(), 0);
    EXPECT_TRUE(palette.Save(PaletteFileName(folder.path())).Ok());
    EXPECT_EQ(folder.Read("config/customDefineColor.txt"), EmptyLines(0, 16));
}

TEST_F(PaletteFixture, LineAtTheWrongPositionEmptiesItsSlot) {
    // The line names slot 1 but stands first, so slot 0 is emptied and the colour is not moved to
    // slot 1 either.
    EXPECT_EQ(LoadAndSave("ColorB=00FF00\r\n"), EmptyLines(0, 16));
    EXPECT_EQ(palette.SlotValue(0), -1);
    EXPECT_EQ(palette.SlotValue(1), -1);
}

TEST_F(PaletteFixture, ValuesAreNormalisedAndExtraLinesKept) {
    // The first line ends in LF alone and the last has no end. Saving gives both CR LF, pads FF to
    // 0000FF, and keeps the two lines after the sixteenth slot unchanged.
    const std::string saved =
        LoadAndSave("ColorA=FF\nColorB=00ff00\r\n" + EmptyLines(2, 16) + "# mine\r\nextra");
    EXPECT_EQ(palette.SlotValue(0), 0xFF);
    EXPECT_EQ(palette.SlotValue(1), 0xFF00);
    EXPECT_EQ(saved,
              "ColorA=0000FF\r\nColorB=00FF00\r\n" + EmptyLines(2, 16) + "# mine\r\nextra\r\n");
}

TEST_F(PaletteFixture, LinesEndAtCrLfOrCrLfAlike) {
    const struct {
        const char* separator;
        const char* name;
    } cases[] = {{"\r", "CR"}, {"\n", "LF"}, {"\r\n", "CR LF"}};
    const auto slots = [](const char* separator) {
        std::string text;
        // Slot i gets 0x10 * i, so each slot has its own value and the last one, 15, holds 0xF0.
        for (int i = 0; i < 16; ++i)
            text += CustomPalette::FormatLine(i, 0x10 * i) + separator;
        return text;
    };
    for (const auto& c : cases) {
        EXPECT_EQ(LoadAndSave(slots(c.separator) + "extra"), slots("\r\n") + "extra\r\n") << c.name;
        EXPECT_EQ(palette.SlotValue(15), 0xF0) << c.name;
    }
    // LF CR is two ends with an empty line between, as the desktop's lists read it.
    LoadAndSave("ColorA=01\n\rColorC=03\r\rColorE=05");
    // The empty lines take up slots 1 and 3, which puts C at index 2 and E at index 4, where their
    // letters fit.
    EXPECT_EQ(palette.SlotValue(0), 1);
    EXPECT_EQ(palette.SlotValue(2), 3);
    EXPECT_EQ(palette.SlotValue(4), 5);
}

TEST_F(PaletteFixture, AFileFarLargerThanAnyRealOneReadsAsEmptyAndIsKept) {
    std::filesystem::create_directories(folder / "config");
    std::string text = "ColorA=0000FF\r\n";
    // Padding to exactly the limit must still load; the one extra character added further down
    // must not.
    text.resize(CustomPalette::kMaxPaletteFileBytes, '#');
    folder.Write("config/customDefineColor.txt", text);
    EXPECT_TRUE(palette.Load(PaletteFileName(folder.path())).Ok());
    EXPECT_EQ(palette.SlotValue(0), 0xFF);
    folder.Write("config/customDefineColor.txt", text + "#");
    const Status loaded = palette.Load(PaletteFileName(folder.path()));
    EXPECT_FALSE(loaded.Ok());
    EXPECT_NE(loaded.Reason().find("larger than 1048576 bytes"), std::string::npos);
    // A refused load also clears what the earlier one had put in the slots, so no old colour
    // lingers.
    EXPECT_EQ(palette.SlotValue(0), CustomPalette::kEmpty);
    // Not lost: the next save sets it aside beside the new file.
    ASSERT_TRUE(palette.Save(PaletteFileName(folder.path())).Ok());
    EXPECT_EQ(folder.Read("config/customDefineColor.txt"), EmptyLines(0, 16));
    int setAside = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder / "config")) {
        const std::string name = entry.path().filename().string();
        if (!name.starts_with("customDefineColor.unread-")) continue;
        ++setAside;
        EXPECT_EQ(folder.Read("config/" + name), text + "#");
    }
    // Exactly one copy is set aside, holding the refused text in full.
    EXPECT_EQ(setAside, 1);
}

TEST_F(PaletteFixture, SlotsFindAndFreeLookOnlyAtTheShownNine) {
    palette.SetSlot(0, 0x112233);
    palette.SetSlot(9, 0x445566);
    // Indexes 16 and -1 are outside the palette: setting them changes nothing, and reading 16
    // gives black.
    palette.SetSlot(16, 0x778899);
    palette.SetSlot(-1, 0x778899);
    EXPECT_EQ(palette.Lines().size(), 16u);
    EXPECT_EQ(palette.Lines()[0], "ColorA=112233");
    EXPECT_EQ(palette.Find(0x112233), 0);
    // Slot 9 holds this colour, as Color shows, but the search covers only slots 0 to 8.
    EXPECT_EQ(palette.Find(0x445566), -1);
    EXPECT_EQ(palette.Color(9), 0x445566u);
    EXPECT_EQ(palette.Color(16), 0u);
    EXPECT_EQ(palette.FirstFreeSlot(), 1);
    // Filling slots 1 to 8 uses up the shown nine. Slots 10 to 15 are still empty, yet no free
    // slot is reported.
    for (int i = 1; i < 9; ++i)
        palette.SetSlot(i, i);
    EXPECT_EQ(palette.FirstFreeSlot(), -1);
}

TEST_F(PaletteFixture, SaveFailureKeepsSlotsInMemory) {
    palette.SetSlot(4, 0x00FF00);
    // A plain file named config stands where the folder is needed, so the save cannot create its
    // file.
    folder.Write("config", "a file where the folder should be");
    EXPECT_FALSE(palette.Save(PaletteFileName(folder.path())).Ok());
    EXPECT_EQ(palette.SlotValue(4), 0x00FF00);
}

TEST_F(PaletteFixture, SaveKilledAtAnyPointLeavesTheOldOrTheNewFile) {
    CustomPalette after;
    for (int i = 0; i < CustomPalette::kSlotCount; ++i)
        after.SetSlot(i, 0x010101 * i);
    const auto file = PaletteFileName(folder.path());
    ASSERT_TRUE(palette.Save(file).Ok());
    const std::string oldText = folder.Read("config/customDefineColor.txt");
    ASSERT_TRUE(after.Save(file).Ok());
    const std::string newText = folder.Read("config/customDefineColor.txt");
    // If both texts were equal, the check after a kill could not tell an old file from a new one.
    ASSERT_NE(oldText, newText);
    // Odd and even counts save different palettes, so the file keeps changing between the two
    // texts. A missing, partial or mixed file matches neither and fails.
    test::KillDuringSaves(
        150, [&](int count) { (void)(count % 2 ? palette : after).Save(file); },
        [&] {
            const std::string text = folder.Read("config/customDefineColor.txt");
            ASSERT_TRUE(text == oldText || text == newText) << text;
        });
}

}  // namespace
}  // namespace vornex
