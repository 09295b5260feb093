// The report descriptor parser on descriptors of real kinds of devices, written
// from the published HID usage tables and device class examples, and the
// "descriptor" command of the built vornexctl that prints what it reads.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/hid/ReportDescriptor.h"
#include "support/RunTool.h"
#include "support/TempFolder.h"

namespace vornex {
namespace {

using Bytes = std::vector<std::uint8_t>;
using Ids = std::vector<std::uint8_t>;

// The boot mouse of the HID class definition: 3 buttons, X and Y.
const Bytes kBootMouse = {0x05, 0x01, 0x09, 0x02, 0xA1, 0x01, 0x09, 0x01, 0xA1, 0x00,
                          0x05, 0x09, 0x19, 0x01, 0x29, 0x03, 0x15, 0x00, 0x25, 0x01,
                          0x95, 0x03, 0x75, 0x01, 0x81, 0x02, 0x95, 0x01, 0x75, 0x05,
                          0x81, 0x01, 0x05, 0x01, 0x09, 0x30, 0x09, 0x31, 0x15, 0x81,
                          0x25, 0x7F, 0x75, 0x08, 0x95, 0x02, 0x81, 0x06, 0xC0, 0xC0};
// The boot keyboard: modifier bits, a reserved byte, six key slots; five LEDs out.
const Bytes kBootKeyboard = {
    0x05, 0x01, 0x09, 0x06, 0xA1, 0x01, 0x05, 0x07, 0x19, 0xE0, 0x29, 0xE7, 0x15, 0x00, 0x25, 0x01,
    0x75, 0x01, 0x95, 0x08, 0x81, 0x02, 0x95, 0x01, 0x75, 0x08, 0x81, 0x01, 0x95, 0x05, 0x75, 0x01,
    0x05, 0x08, 0x19, 0x01, 0x29, 0x05, 0x91, 0x02, 0x95, 0x01, 0x75, 0x03, 0x91, 0x01, 0x95, 0x06,
    0x75, 0x08, 0x15, 0x00, 0x25, 0x65, 0x05, 0x07, 0x19, 0x00, 0x29, 0x65, 0x81, 0x00, 0xC0};
// A wireless receiver: a mouse with 16-bit axes (report 1), consumer keys
// (report 3) and a vendor collection of 7-byte reports 0x10 in and out.
const Bytes kReceiver = {
    0x05, 0x01, 0x09, 0x02, 0xA1, 0x01, 0x85, 0x01, 0x09, 0x01, 0xA1, 0x00, 0x05, 0x09,
    0x19, 0x01, 0x29, 0x05, 0x15, 0x00, 0x25, 0x01, 0x95, 0x05, 0x75, 0x01, 0x81, 0x02,
    0x95, 0x01, 0x75, 0x03, 0x81, 0x01, 0x05, 0x01, 0x09, 0x30, 0x09, 0x31, 0x16, 0x01,
    0x80, 0x26, 0xFF, 0x7F, 0x75, 0x10, 0x95, 0x02, 0x81, 0x06, 0x09, 0x38, 0x15, 0x81,
    0x25, 0x7F, 0x75, 0x08, 0x95, 0x01, 0x81, 0x06, 0xC0, 0xC0,  // mouse
    0x05, 0x0C, 0x09, 0x01, 0xA1, 0x01, 0x85, 0x03, 0x15, 0x00, 0x26, 0xFF, 0x03, 0x19,
    0x00, 0x2A, 0xFF, 0x03, 0x75, 0x10, 0x95, 0x01, 0x81, 0x00, 0xC0,  // consumer keys
    0x06, 0x00, 0xFF, 0x09, 0x01, 0xA1, 0x01, 0x85, 0x10, 0x75, 0x08, 0x95, 0x06, 0x15,
    0x00, 0x26, 0xFF, 0x00, 0x09, 0x01, 0x81, 0x00, 0x09, 0x01, 0x91, 0x00, 0xC0};  // vendor
// A touchpad: tip switch, contact id and 12-bit X/Y in report 1 (inside a logical
// collection), the maximum contact count in feature report 3.
const Bytes kTouchpad = {0x05, 0x0D, 0x09, 0x05, 0xA1, 0x01, 0x85, 0x01, 0x09, 0x22, 0xA1, 0x02,
                         0x09, 0x42, 0x15, 0x00, 0x25, 0x01, 0x75, 0x01, 0x95, 0x01, 0x81, 0x02,
                         0x95, 0x07, 0x81, 0x03, 0x09, 0x51, 0x75, 0x08, 0x95, 0x01, 0x25, 0x7F,
                         0x81, 0x02, 0x05, 0x01, 0x09, 0x30, 0x09, 0x31, 0x15, 0x00, 0x26, 0xFF,
                         0x0F, 0x75, 0x10, 0x95, 0x02, 0x81, 0x02, 0xC0, 0x05, 0x0D, 0x85, 0x03,
                         0x09, 0x55, 0x25, 0x05, 0x75, 0x08, 0x95, 0x01, 0xB1, 0x02, 0xC0};
// Our mouse's receiver: report 5, five bytes in and six out.
const Bytes kOurReceiver = {0x06, 0xF2, 0xF1, 0x0A, 0xF2, 0xF1, 0xA1, 0x01, 0x85, 0x05,
                            0x15, 0x00, 0x26, 0xFF, 0x00, 0x75, 0x08, 0x95, 0x05, 0x09,
                            0x01, 0x81, 0x02, 0x95, 0x06, 0x09, 0x02, 0x91, 0x02, 0xC0};

// Rows are filled by position, so the member order here must match the tables below. Lengths are
// in bytes and include one for the report id, which is counted even when the descriptor declares
// no id. The boot mouse has 3 button bits and 5 padding bits in one byte, then X and Y in one byte
// each: 3 bytes, plus 1, gives 4.
struct Expected {
    std::uint16_t usagePage, usage, input, output, feature;
    // In these cases an id is listed only when its report holds a variable, non-constant field
    // wider than one bit. The keyboard has 1-bit modifiers and LEDs, a constant byte and an array
    // of key slots, so its lists are empty. The boot mouse's 8-bit axes give {0}, where 0 stands
    // for a report without an id.
    Ids inputIds, outputIds, featureIds;
};

// The touchpad shows the whole sum. A tip bit with 7 padding bits, an 8-bit contact id and two
// 16-bit axes make 6 bytes, so input is 7 with the id. Its feature report holds one byte, so that
// length is 2. The three collections of the receiver are each measured on their own.
TEST(ReportDescriptor, ReadsRealDevicesAsTheSystemCountsThem) {
    const struct {
        const char* name;
        const Bytes& descriptor;
        std::vector<Expected> collections;
    } cases[] = {
        {"boot mouse", kBootMouse, {{1, 2, 4, 0, 0, {0}, {}, {}}}},
        {"boot keyboard", kBootKeyboard, {{1, 6, 9, 2, 0, {}, {}, {}}}},
        {"receiver",
         kReceiver,
         {{1, 2, 7, 0, 0, {1}, {}, {}},
          {0x0C, 1, 3, 0, 0, {}, {}, {}},
          {0xFF00, 1, 7, 7, 0, {}, {}, {}}}},
        {"touchpad", kTouchpad, {{0x0D, 5, 7, 0, 2, {1}, {}, {3}}}},
        {"our receiver", kOurReceiver, {{0xF1F2, 0xF1F2, 6, 7, 0, {5}, {5}, {}}}},
    };
    for (const auto& c : cases) {
        // Only top-level collections come back. The physical collection inside the mice and the
        // logical one inside the touchpad get no entry, but their fields count towards the
        // collection around them.
        const auto parsed = ParseReportDescriptor(c.descriptor);
        ASSERT_TRUE(parsed) << c.name;
        // Both fatal checks come before the loop: the first keeps an empty result from being
        // dereferenced, the second keeps collections[i] within the expected list.
        ASSERT_EQ(parsed->size(), c.collections.size()) << c.name;
        for (std::size_t i = 0; i < parsed->size(); ++i) {
            // Collections are compared by index, so the parser has to return them in the order the
            // descriptor declares them.
            const TopLevelCollection& got = (*parsed)[i];
            const Expected& want = c.collections[i];
            SCOPED_TRACE(std::string(c.name) + " collection " + std::to_string(i));
            EXPECT_EQ(got.caps.usagePage, want.usagePage);
            EXPECT_EQ(got.caps.usage, want.usage);
            EXPECT_EQ(got.caps.inputReportLength, want.input);
            EXPECT_EQ(got.caps.outputReportLength, want.output);
            EXPECT_EQ(got.caps.featureReportLength, want.feature);
            EXPECT_EQ(got.inputValueReportIds, want.inputIds);
            EXPECT_EQ(got.outputValueReportIds, want.outputIds);
            EXPECT_EQ(got.featureValueReportIds, want.featureIds);
        }
    }
}

class DescriptorCommand : public ::testing::Test {
  protected:
    // The iterator pair copies every byte, including the zeros that occur in most descriptors.
    // What comes back is the path already quoted for the shell, ready to be appended to a command
    // line.
    std::string File(const std::string& name, const Bytes& bytes) const {
        folder.Write(name, std::string(bytes.begin(), bytes.end()));
        return test::ShellQuoted(folder / name);
    }
    test::TempFolder folder;
};

TEST_F(DescriptorCommand, PrintsEachTopLevelCollectionAsJson) {
    const std::string file = File("receiver.bin", kOurReceiver);
    // The same bytes go in once as a named file and once through standard input, which "-"
    // selects. Both runs must print identical text.
    for (const std::string& arguments : {"descriptor " + file, "descriptor - < " + file}) {
        const test::ToolResult result = test::RunVornexctl(arguments);
        EXPECT_EQ(result.exitCode, 0) << result.out;
        // The whole output is compared, so key order, indentation, the empty list form and the
        // final newline are all fixed. Numbers are printed in decimal: page 0xF1F2 appears as
        // 61938.
        EXPECT_EQ(result.out,
                  "{\n  \"collections\": [\n    {\n      \"usagePage\": 61938,\n"
                  "      \"usage\": 61938,\n      \"inputReportLength\": 6,\n"
                  "      \"outputReportLength\": 7,\n      \"featureReportLength\": 0,\n"
                  "      \"inputReportIds\": [\n        5\n      ],\n"
                  "      \"outputReportIds\": [\n        5\n      ],\n"
                  "      \"featureReportIds\": []\n    }\n  ]\n}\n")
            << arguments;
    }
    // The vendor collection is the last of three, so finding its page 0xFF00, printed as 65280,
    // shows that the output goes on past the first collection.
    const test::ToolResult receiver = test::RunVornexctl("descriptor " + File("r.bin", kReceiver));
    EXPECT_EQ(receiver.exitCode, 0);
    EXPECT_NE(receiver.out.find("\"usagePage\": 65280"), std::string::npos) << receiver.out;
}

TEST_F(DescriptorCommand, RefusesWhatIsNoDescriptor) {
    // Dropping the last byte removes the 0xC0 that closes the outer collection. Every remaining
    // item is still whole, so the refusal comes from the collection left open.
    const Bytes truncated(kBootMouse.begin(), kBootMouse.end() - 1);
    const struct {
        std::string arguments;
        // 1 means the input was refused, 2 that the command line itself was wrong. The 70000-byte
        // file is turned down with the reading message, not the parsing one.
        int exitCode;
        const char* says;
    } cases[] = {
        {"descriptor " + File("t.bin", truncated), 1, "not a report descriptor"},
        {"descriptor " + test::ShellQuoted(folder / "missing.bin"), 1, "cannot be read"},
        {"descriptor " + File("huge.bin", Bytes(70000, 0x00)), 1, "cannot be read"},
        {"descriptor", 2, "usage:"},
    };
    for (const auto& c : cases) {
        const test::ToolResult result = test::RunVornexctl(c.arguments);
        EXPECT_EQ(result.exitCode, c.exitCode) << c.arguments << "\n" << result.out;
        EXPECT_NE(result.out.find(c.says), std::string::npos) << c.arguments << "\n" << result.out;
    }
}

}  // namespace
}  // namespace vornex
