/*
 * Words the outcome of a wait for the running instance and passes the line to the given log or,
 * without one, to Qt's debug output.
 */
#include "platform/instance/WaitLog.h"

#include <QDebug>

namespace vornex {

std::string WaitLogLine(WaitResult result, const std::string& error) {
    const std::string prefix = "Wait for the running instance: ";
    switch (result) {
        case WaitResult::kSignalled:
            return prefix + "signalled";
        case WaitResult::kTimedOut:
            return prefix + "time-out";
        case WaitResult::kFailed:
            // Goes on to the last return, which also covers a value outside the enum.
            break;
    }
    return prefix + "failed: " + error;
}

void WriteDebugLine(const DebugLog& log, const std::string& line) {
    if (log) {
        log(line);
    } else {
        qDebug().noquote() << QString::fromStdString(line);
    }
}

}  // namespace vornex
