#pragma once

#include <QObject>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/hid/HidBackend.h"

namespace vornex {

// Carries input reports from a reader thread to the UI thread, one at a
// time: the reader waits until the UI thread has handled its report, or until
// the handoff is closed, so closing never waits for the UI thread.
class InputHandoff {
  public:
    // Created on the UI thread, which is where `sink` runs.
    explicit InputHandoff(HidInputSink sink);
    ~InputHandoff();
    InputHandoff(const InputHandoff&) = delete;
    InputHandoff& operator=(const InputHandoff&) = delete;

    // Reader thread. False when the handoff is closed.
    bool HandOver(std::vector<std::uint8_t> report);
    [[nodiscard]] bool Closed() const;
    // A report waits for the UI thread.
    [[nodiscard]] bool Waiting() const;
    // Reader thread: runs `call` on the UI thread unless the handoff is
    // closed first; does not wait for it.
    void Post(std::function<void()> call);
    // UI thread: releases a waiting reader; reports not yet handled are dropped.
    void Close();

  private:
    struct State {
        mutable std::mutex mutex;
        std::condition_variable changed;
        bool pending = false;
        bool closed = false;
    };

    std::shared_ptr<State> state_;
    HidInputSink sink_;
    QObject context_;
};

}  // namespace vornex
