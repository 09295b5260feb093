#pragma once

#include <functional>
#include <span>

namespace vornex {

// Runs `jobs` at the same time, the first on the calling thread, and returns when
// all have ended. For decoding the pictures of a skin, which share nothing: most
// of what showing a window costs is decoding them. Without threads to spare they
// run one after the other.
void RunSideBySide(std::span<const std::function<void()>> jobs);

}  // namespace vornex
