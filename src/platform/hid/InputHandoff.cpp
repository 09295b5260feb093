/*
 * Makes a queued call on one thread look synchronous to another: the caller blocks on a condition
 * variable while the sink runs in the event loop of `context_`. The mutex, flags and condition
 * variable sit in a shared state that each queued call also holds, so a call already running can
 * still finish with it after the handoff is gone.
 */
#include "platform/hid/InputHandoff.h"

#include <QMetaObject>

namespace vornex {

InputHandoff::InputHandoff(HidInputSink sink)
    : state_(std::make_shared<State>()), sink_(std::move(sink)) {}

InputHandoff::~InputHandoff() {
    Close();
}

bool InputHandoff::HandOver(std::vector<std::uint8_t> report) {
    {
        std::lock_guard lock(state_->mutex);
        if (state_->closed) return false;
        state_->pending = true;
    }
    // The context object drops the call if the handoff is destroyed first.
    QMetaObject::invokeMethod(
        &context_,
        [state = state_, sink = sink_, report = std::move(report)] {
            // Read without the mutex, which relies on Close() running on this same thread, since
            // only Close() writes `closed`.
            if (!state->closed) sink(report);
            {
                std::lock_guard lock(state->mutex);
                state->pending = false;
            }
            state->changed.notify_all();
        },
        Qt::QueuedConnection);
    std::unique_lock lock(state_->mutex);
    // Testing the flags also covers a sink that finished before this wait began.
    state_->changed.wait(lock, [this] { return !state_->pending || state_->closed; });
    return !state_->closed;
}

void InputHandoff::Post(std::function<void()> call) {
    QMetaObject::invokeMethod(
        &context_,
        [state = state_, call = std::move(call)] {
            if (!state->closed) call();
        },
        Qt::QueuedConnection);
}

bool InputHandoff::Waiting() const {
    std::lock_guard lock(state_->mutex);
    return state_->pending && !state_->closed;
}

bool InputHandoff::Closed() const {
    std::lock_guard lock(state_->mutex);
    return state_->closed;
}

void InputHandoff::Close() {
    {
        std::lock_guard lock(state_->mutex);
        state_->closed = true;
    }
    state_->changed.notify_all();
}

}  // namespace vornex
