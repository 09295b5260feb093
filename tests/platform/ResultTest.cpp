/*
 * Checks that a result holding either a value or a typed failure keeps its kind and reason when
 * the value is dropped, and its reason alone when the kind is dropped too.
 */
#include <gtest/gtest.h>

#include "platform/result/Result.h"

namespace vornex {
namespace {

enum class Refusal { Busy, Gone };
using Refused = KindedFailure<Refusal>;

Result<int, Refused> Take(int value) {
    if (value < 0) return Refused{Refusal::Gone, "nothing below zero"};
    return value;
}

TEST(Result, KindAndReasonTravelTogetherAndTheKindCanBeLeftBehind) {
    const Result<int, Refused> taken = Take(4);
    ASSERT_TRUE(taken.Ok());
    EXPECT_EQ(*taken, 4);
    EXPECT_EQ(taken.Reason(), "");
    EXPECT_TRUE(taken.ToStatus().Ok());

    const Result<int, Refused> refused = Take(-1);
    ASSERT_FALSE(refused.Ok());
    EXPECT_EQ(refused.Error().kind, Refusal::Gone);
    EXPECT_EQ(refused.Reason(), "nothing below zero");
    // The first conversion drops the int but keeps Refusal::Gone; the second, below, leaves just
    // the text.
    const StatusOf<Refused> kept = refused.ToStatus();
    EXPECT_EQ(kept.Error().kind, Refusal::Gone);
    const Status plain = kept.ToStatus();
    ASSERT_FALSE(plain.Ok());
    EXPECT_EQ(plain.Reason(), "nothing below zero");
}

}  // namespace
}  // namespace vornex
