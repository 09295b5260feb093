#pragma once

#include "platform/hid/HidDevice.h"

namespace vornex {

// What every part of the device link tests before it talks to the mouse.
struct LinkContext {
    HidDevicePtr connected;
    bool startupComplete = false;
    bool terminating = false;

    // Set, plugged in and checked out.
    [[nodiscard]] bool Connected() const {
        return connected && connected->PluggedIn() && connected->CheckedOut();
    }
};

}  // namespace vornex
