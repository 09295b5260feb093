#pragma once

#include <functional>

namespace vornex::test {

// Proves a save crash-safe: `rounds` times, a child process saves in a loop
// (`save` with the loop count, alternating what it writes) and is killed with
// SIGKILL after a delay that differs each round, so the kill lands at many
// points of a save: opening, writing, flushing, renaming. After each kill
// `check` runs in this process and asserts that every file is complete.
void KillDuringSaves(int rounds, const std::function<void(int count)>& save,
                     const std::function<void()>& check);

}  // namespace vornex::test
