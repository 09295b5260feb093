#include <thread>

#include "platform/instance/InstanceClient.h"

namespace vornex {

Status SignalRunningInstance(const QString& folder, bool destroy, const DebugLog& log) {
    if (!destroy) {
        const Result<InstanceProcess, RequestFailure> shown = DeliverShowRequest(folder);
        if (!shown && shown.Error().kind == RequestError::NotTaken) return Failure{shown.Reason()};
        if (shown) std::this_thread::sleep_for(kShowRequestPause);
        return {};
    }
    // The instance's end is the answer to a close request: one that does not
    // end (hung) is ended after the wait. A process that could not be opened
    // is neither waited for nor ended.
    Result<InstanceProcess, RequestFailure> process = SendRequest(folder, InstanceRequest::kClose);
    if (!process) return {};
    if (process->WaitForExit(kInstanceExitWait, log) == WaitResult::kTimedOut) {
        (void)process->Terminate();
    }
    return {};
}

}  // namespace vornex
