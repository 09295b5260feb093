#pragma once

#include <QString>
#include <chrono>

#include "platform/instance/InstanceProcess.h"
#include "platform/instance/InstanceRequest.h"
#include "platform/result/Result.h"

namespace vornex {

// How long a second start waits for the running instance to end after a close
// request, and how long it lingers after a show request.
inline constexpr std::chrono::milliseconds kInstanceExitWait{2000};
inline constexpr std::chrono::milliseconds kShowRequestPause{200};

// Sends `request` to the instance listening in `folder` and returns its
// process, learnt from the connection and opened while it is still connected.
// Fails, with nothing sent, when no instance listens (none runs, or it is still
// starting up and does not listen yet) or when the listener is another user's.
Result<InstanceProcess> SendRequest(const QString& folder, InstanceRequest request);

// What a second start does once it found the lock taken. With `destroy`: send
// the close request, wait up to kInstanceExitWait for the instance to end
// (one debug-log line) and end it if it does not. Otherwise: send the show
// request and sleep kShowRequestPause. When no instance answers (it is still
// starting) nothing is sent and nothing is waited for; the caller ends either way.
void SignalRunningInstance(const QString& folder, bool destroy, const DebugLog& log = {});

}  // namespace vornex
