/*
 * Forks a child that saves without end, kills it after a varying delay and lets the caller check
 * the files, once per round. On Windows the test is skipped instead.
 */
#include "support/KillDuringSave.h"

#include <gtest/gtest.h>

#if defined(_WIN32)

namespace vornex::test {

void KillDuringSaves(int, const std::function<void(int count)>&, const std::function<void()>&) {
    GTEST_SKIP() << "a save killed at any point needs fork(), which Windows lacks";
}

}  // namespace vornex::test

#else

#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <thread>

namespace vornex::test {

void KillDuringSaves(int rounds, const std::function<void(int count)>& save,
                     const std::function<void()>& check) {
    constexpr int kDelayStepsUs = 97;  // co-prime with the spread: every offset comes up
    constexpr int kSpreadUs = 4000;
    // A fatal failure inside check returns only from check, so the loop has to look for it.
    for (int round = 0; round < rounds && !::testing::Test::HasFatalFailure(); ++round) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0) << "fork failed";
        if (child == 0) {
            // Plain file code only: no test framework and no atexit work in the child.
            for (int count = 0;; ++count)
                save(count);
        }
        // Round 41 waits 3977 microseconds and round 42 waits 74, as 4074 wraps at 4000.
        std::this_thread::sleep_for(std::chrono::microseconds(round * kDelayStepsUs % kSpreadUs));
        ::kill(child, SIGKILL);
        // Reaping the child first means that it can no longer write when check reads the files.
        int status = 0;
        ::waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
            << "the saving child ended on its own in round " << round;
        check();
    }
}

}  // namespace vornex::test

#endif
