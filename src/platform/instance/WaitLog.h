#pragma once

#include <string>

#include "platform/instance/InstanceProcess.h"

namespace vornex {

// The debug-log line of one wait: its result, and the system's error text
// when it failed.
std::string WaitLogLine(WaitResult result, const std::string& error = {});
// Writes `line` to `log`, or to qDebug() when no log was given.
void WriteDebugLine(const DebugLog& log, const std::string& line);

}  // namespace vornex
