/*
 * Covers the way from the text of a skin definition to its parsed form: single element entries,
 * colour values, whole definitions and files on disk. Parsing is lenient, so a bad entry is
 * skipped with a reason while its neighbours are kept, and the tests check both what is accepted
 * and what is set aside. No pictures are needed, because the parser keeps their names and doesn't
 * open them.
 */
#include <gtest/gtest.h>

#include "platform/ini/IniFile.h"
#include "skin/SkinDefinition.h"
#include "support/TempFolder.h"

namespace vornex {
namespace {

TEST(ElementEntry, ParsesLikeTheSevenFieldPattern) {
    // Blanks and a plus sign before a number are accepted, while blanks in the name are kept. The
    // last two numbers are optional and become 0 when they are missing or unreadable.
    struct Case {
        const char* value;
        ElementDefinition element;
    } const cases[] = {
        {"OK,10,20,30,40", {"OK", 10, 20, 30, 40, 0, 0}},
        {"Page position,1,2,3,4,5,6", {"Page position", 1, 2, 3, 4, 5, 6}},
        {"A, 10,\t20, +30, 40,-12,-3", {"A", 10, 20, 30, 40, -12, -3}},
        {"A,10,20,30,40,abc,9", {"A", 10, 20, 30, 40, 0, 0}},  // stops at the first bad field
        {"A,10,20,30,40,7x,9", {"A", 10, 20, 30, 40, 7, 0}},   // a field ends at a non-digit
        {" spaced name ,1,1,1,1", {" spaced name ", 1, 1, 1, 1, 0, 0}},
    };
    for (const Case& c : cases) {
        const ElementParse parsed = ParseElementEntry(c.value);
        // A parse gives either an element or a reason. The assertion stops the test before an
        // empty result is dereferenced and prints why the entry was refused.
        ASSERT_TRUE(parsed.element) << c.value << ": " << parsed.reason;
        const ElementDefinition& s = *parsed.element;
        EXPECT_EQ(s.name, c.element.name) << c.value;
        EXPECT_EQ((std::array{s.x, s.y, s.w, s.h, s.dx, s.dy}),
                  (std::array{c.element.x, c.element.y, c.element.w, c.element.h, c.element.dx,
                              c.element.dy}))
            << c.value;
    }
}

TEST(ElementEntry, TakesTheSpokenNameFromTheRestOfTheLine) {
    // The spoken name is whatever follows the seventh field, with blanks trimmed at both ends. The
    // literals with an umlaut are split because a hex escape takes in every hex digit that
    // follows: unsplit, \x9C would swallow the "be" of "bernehmen".
    struct Case {
        const char* value;
        const char* spokenName;
    } const cases[] = {
        {"BUTTON_APPLY,1,2,3,4,0,0,Apply", "Apply"},
        {"125Hz,1,2,3,4,0,0,  Report rate 125 Hz\t", "Report rate 125 Hz"},
        {"Mix,1,2,3,4,0,0,Red, green, blue", "Red, green, blue"},  // commas belong to the name
        {"Tab,1,2,3,4,14,0,\xC3\x9C"
         "bernehmen",
         "\xC3\x9C"
         "bernehmen"},
        {"Plain,1,2,3,4,0,0", ""},
        {"Six,1,2,3,4,5", ""},
        {"Short,1,2,3,4,0,0,", ""},
        {"Bad,1,2,3,4,x,0,Name", ""},  // the fields stopped before dy: no name
    };
    for (const Case& c : cases) {
        const ElementParse parsed = ParseElementEntry(c.value);
        ASSERT_TRUE(parsed.element) << c.value << ": " << parsed.reason;
        EXPECT_EQ(parsed.element->spokenName, c.spokenName) << c.value;
        // The height is still read correctly, so the text at the end doesn't disturb the numbers
        // before it.
        EXPECT_EQ(parsed.element->h, 4) << c.value;
    }
}

TEST(ElementEntry, SkipsEntriesThatMakeNoElement) {
    // One character over the limit; a name of exactly the limit is accepted at the end of the
    // test.
    const std::string longName(kMaxElementNameLength + 1, 'n');
    const std::string cases[] = {
        "",
        ",1,2,3,4",             // empty name
        "A,1,2,0,4",            // zero width
        "A,1,2,3,-4",           // negative height
        "A,1,2,3",              // height missing counts as 0
        "A",                    // no numbers at all
        "A,1,x,3,4",            // y does not convert, so w and h stay 0
        "A,1 ,2,3,4",           // a blank before the comma ends the numbers
        "A,99999999999,1,1,1",  // would overflow
        "A,1,1,1,1,-2000000",   // shear beyond any picture
        longName + ",1,1,1,1",
    };
    for (const std::string& value : cases) {
        EXPECT_FALSE(ParseElementEntry(value).element) << value;
        // A refusal must carry a reason, since that is what a skin's author gets to read about the
        // entry.
        EXPECT_FALSE(ParseElementEntry(value).reason.empty()) << value;
    }
    const std::string longest(kMaxElementNameLength, 'n');
    EXPECT_TRUE(ParseElementEntry(longest + ",1,1,1,1").element);
}

TEST(SkinDefinition, ReadsScreenAndElementsInKeyOrder) {
    // Section and key names are written in mixed case, and one line has blanks around the equals
    // sign; all of it must be understood. The keys z, a, q show that elements keep the order of
    // the lines and aren't sorted.
    const IniFile ini = IniFile::Parse(
        "[screen]\nmask = m.bmp\nNORMAL=n.jpg\nOver=o.bmp\n[Other]\nx=1\n"
        "[ButtonPos]\nz=Second,1,1,5,5\na=OK,10,20,30,40\nbad=,1,1,1,1\nq=OK,0,0,2,2\n");
    const SkinDefinition definition = ParseSkinDefinition(ini);
    EXPECT_EQ(definition.mask, "m.bmp");
    EXPECT_EQ(definition.normal, "n.jpg");
    EXPECT_EQ(definition.over, "o.bmp");
    // A picture the definition does not name is an empty string, not an error.
    EXPECT_EQ(definition.down, "");
    EXPECT_EQ(definition.disable, "");
    ASSERT_EQ(definition.elements.size(), 3u);
    EXPECT_EQ(definition.elements[0].name, "Second");
    EXPECT_EQ(definition.elements[1].name, "OK");
    EXPECT_EQ(definition.elements[2].name, "OK");  // repeated names are kept
    // The entry with the empty name is set aside under its key, and the entry after it is still
    // read.
    ASSERT_EQ(definition.skipped.size(), 1u);
    EXPECT_EQ(definition.skipped[0].key, "bad");
}

TEST(SkinColorValue, ReadsSixHexDigitsAsBlueGreenRed) {
    // The digits run blue, green, red, while MakeSkinColor() takes red first: "1cC020" is blue 1C,
    // green C0, red 20. An optional keeps black, which is 0, apart from a value that is no colour.
    struct Case {
        const char* value;
        std::optional<SkinColor> color;
    } const cases[] = {
        {"0000FF", MakeSkinColor(255, 0, 0)},
        {"1cC020", MakeSkinColor(0x20, 0xC0, 0x1C)},
        {"0x204060", MakeSkinColor(0x60, 0x40, 0x20)},
        {"0X000000", SkinColor{0}},  // black is a colour, not "none"
        {"", std::nullopt},
        {"FFF", std::nullopt},
        {"00000FF", std::nullopt},
        {"0x00BBGGRR", std::nullopt},
        {"0x0000FF00", std::nullopt},  // eight digits: a colour holds six
        {"#0000FF", std::nullopt},     // the other byte order; refused rather than misread
        {"-00001", std::nullopt},
        {"+00001", std::nullopt},
        {"00 0FF", std::nullopt},
        {"0000FFh", std::nullopt},
        {"red", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ParseSkinColor(c.value), c.color) << c.value;
}

TEST(SkinDefinition, TakesTheFocusColourOnlyWhenItReadsAsOne) {
    // A missing key and an unreadable value both leave the colour unset, but only the unreadable
    // one is noted as skipped. An empty value counts as unreadable.
    struct Case {
        const char* screen;
        std::optional<SkinColor> color;
        bool skipped;
    } const cases[] = {
        {"Normal=n.bmp", std::nullopt, false},
        {"Normal=n.bmp\nfocuscolor = 0000FF", MakeSkinColor(255, 0, 0), false},
        {"FocusColor=\"20C01C\"", MakeSkinColor(0x1C, 0xC0, 0x20), false},
        {"FocusColor=blue", std::nullopt, true},
        {"FocusColor=", std::nullopt, true},
    };
    for (const Case& c : cases) {
        // The FocusColor under [Other] is a decoy: it must neither set the colour nor add a
        // skipped entry.
        const IniFile ini = IniFile::Parse("[SCREEN]\n" + std::string(c.screen) +
                                           "\n[BUTTONPOS]\nb=OK,1,1,5,5\n[Other]\nFocusColor=FF\n");
        const SkinDefinition definition = ParseSkinDefinition(ini);
        EXPECT_EQ(definition.focusColor, c.color) << c.screen;
        EXPECT_EQ(definition.elements.size(), 1u) << c.screen;
        // Asserted and not just expected, because the next check reads the first entry of this
        // list.
        ASSERT_EQ(definition.skipped.size(), c.skipped ? 1u : 0u) << c.screen;
        if (c.skipped) {
            EXPECT_EQ(definition.skipped[0].key, kFocusColorKey) << c.screen;
        }
    }
}

TEST(SkinDefinition, LoadsFilesOfSensibleSizeOnly) {
    test::TempFolder folder;
    const std::string text = "[BUTTONPOS]\nb=OK,1,1,5,5\n";
    folder.Write("small.ini", text);
    // Begins with the same valid text as the small file, so its size is the only reason for
    // refusing it.
    folder.Write("huge.ini", text + std::string(kMaxDefinitionBytes, ';'));
    ASSERT_TRUE(LoadSkinDefinition(folder / "small.ini"));
    EXPECT_EQ(LoadSkinDefinition(folder / "small.ini")->elements.size(), 1u);
    EXPECT_FALSE(LoadSkinDefinition(folder / "huge.ini"));
    EXPECT_FALSE(LoadSkinDefinition(folder / "missing.ini"));
    // The path of a folder gives no definition, just like a missing file.
    EXPECT_FALSE(LoadSkinDefinition(folder.path()));
}

}  // namespace
}  // namespace vornex
