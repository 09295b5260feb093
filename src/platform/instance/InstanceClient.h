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

// Why a request did not reach the running instance.
enum class RequestError {
    NoListener,  // none runs, it does not listen yet, or it is another user's: nothing was sent
    NotTaken,    // sent, but the instance did not confirm it within the wait
};
using RequestFailure = KindedFailure<RequestError>;

// Sends `request` to the instance listening in `folder` and returns its
// process, learnt from the connection and opened while it is still connected.
// With a `confirmWait`, waits that long for the instance to confirm it took
// the request (the instance must run elsewhere: it answers from its event loop).
Result<InstanceProcess, RequestFailure> SendRequest(
    const QString& folder, InstanceRequest request,
    std::chrono::milliseconds confirmWait = std::chrono::milliseconds{0});

// What a second start does once it found the lock taken. With `destroy`: send
// the close request, wait up to kInstanceExitWait for the instance to end
// (one debug-log line) and end it if it does not. Otherwise: send the show
// request and sleep kShowRequestPause. When no instance answers (it is still
// starting) nothing is sent and nothing is waited for; the caller ends either way.
// A show request the instance did not confirm is sent again a few times; fails
// when it never was, so that the start does not end as if it had been heard.
Status SignalRunningInstance(const QString& folder, bool destroy, const DebugLog& log = {});

}  // namespace vornex
