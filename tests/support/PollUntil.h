#pragma once

#include <functional>

namespace vornex::test {

// Polls `condition` every few milliseconds until it holds or `timeoutMs` passes.
bool PollUntil(const std::function<bool()>& condition, int timeoutMs);

}  // namespace vornex::test
