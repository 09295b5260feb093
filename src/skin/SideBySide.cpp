#include "skin/SideBySide.h"

#include <future>
#include <vector>

namespace vornex {

void RunSideBySide(std::span<const std::function<void()>> jobs) {
    if (jobs.empty()) return;
    std::vector<std::future<void>> others;
    others.reserve(jobs.size() - 1);
    // Deferred too: where no thread can be started the job runs at get().
    for (const std::function<void()>& job : jobs.subspan(1))
        others.push_back(std::async(std::launch::async | std::launch::deferred, job));
    jobs.front()();
    for (std::future<void>& other : others)
        other.get();
}

}  // namespace vornex
