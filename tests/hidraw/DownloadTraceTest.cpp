#include <gtest/gtest.h>

#include "hidraw/HidrawFixture.h"
#include "profiles/KeyCodes.h"

namespace vornex::test {
namespace {

// Seven buttons with 40-event macros: each button's stream takes several
// chunks, so chunk offsets and the commit reach the node too.
void SevenLongMacros(AppCore& core) {
    ProfileDraft draft(core.Profiles());
    for (auto& button : draft.Selected().buttons) {
        ActionRecord& record = button.action;
        record.singleKey = kKeyNone;
        ClearEvents(record.events);
        for (int i = 0; i < 40; ++i)
            AppendEvent(record.events, static_cast<std::uint8_t>(kKeyA + i % 26), i % 2 == 0);
    }
    draft.Commit();
}

struct TraceCase {
    const char* name;
    std::function<void(AppCore&)> prepare;
};

void PrintTo(const TraceCase& c, std::ostream* out) {
    *out << c.name;
}

class HidrawDownloadTraceTest : public ::testing::TestWithParam<TraceCase> {};

// The arrival's download through /dev/hidrawN gives the firmware the same
// reports in the same order, and the core the same echoes, as the
// in-process simulated receiver.
TEST_P(HidrawDownloadTraceTest, ArrivalDownloadMatchesTheSimulatedReceiverByteForByte) {
    const std::vector<std::string> expected = SimulatedArrivalTrace(GetParam().prepare);
    ASSERT_FALSE(expected.empty());

    HidrawFixture f;
    f.StartCore();
    if (GetParam().prepare) GetParam().prepare(*f.core);
    f.PlugAndArrive();
    ASSERT_EQ(f.downloads.size(), 1u);
    EXPECT_TRUE(f.downloads[0].Succeeded());
    EXPECT_EQ(f.emulator.Trace(), expected);
    EXPECT_EQ(f.coreTrace, expected);
}

INSTANTIATE_TEST_SUITE_P(Profiles, HidrawDownloadTraceTest,
                         ::testing::Values(TraceCase{"DefaultProfile", nullptr},
                                           TraceCase{"SevenFortyEventMacros", SevenLongMacros}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vornex::test
