// A pointer for tests under a Wayland compositor: creates a virtual pointer
// device on the seat and plays the steps of its command line on it, each
// step delivered before the next.
//   vornex-test-pointer WIDTH HEIGHT STEP...
//   STEP: to X Y | by DX DY | press | release | wait MS
// (X, Y) are layout coordinates of a WIDTH x HEIGHT layout.
#include <linux/input-event-codes.h>
#include <wayland-client.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <thread>

#include "virtual-pointer-unstable-v1-client-protocol.h"

namespace {

// Plays a command line of pointer steps against a Wayland compositor. main connects, lets the
// registry listener fill a Globals with the seat and the pointer manager, creates the device from
// those two, then walks argv once, turning each step into requests. Globals lives on main's stack
// and the listener reaches it through an untyped pointer, so it has to outlive the event
// dispatching. The exit status is 0 when the steps were played, 1 for connection or compositor
// trouble and 2 for a malformed command line.
struct Globals {
    wl_seat* seat = nullptr;
    zwlr_virtual_pointer_manager_v1* manager = nullptr;
};

// Runs inside main's first round trip, once for each global the compositor announces. The first
// seat is kept if there are several; interfaces other than these two are ignored.
void OnGlobal(void* data, wl_registry* registry, uint32_t name, const char* interface,
              uint32_t /*version*/) {
    auto* globals = static_cast<Globals*>(data);
    if (std::strcmp(interface, wl_seat_interface.name) == 0 && !globals->seat) {
        globals->seat =
            static_cast<wl_seat*>(wl_registry_bind(registry, name, &wl_seat_interface, 1));
    } else if (std::strcmp(interface, zwlr_virtual_pointer_manager_v1_interface.name) == 0) {
        globals->manager = static_cast<zwlr_virtual_pointer_manager_v1*>(
            wl_registry_bind(registry, name, &zwlr_virtual_pointer_manager_v1_interface, 1));
    }
}

void OnGlobalRemove(void*, wl_registry*, uint32_t) {}

const wl_registry_listener kRegistryListener = {OnGlobal, OnGlobalRemove};

uint32_t Now() {
    using namespace std::chrono;
    // The protocol carries event times as 32-bit milliseconds, so the count is cut to its low 32
    // bits and wraps about every 49.7 days; the steady clock keeps it from jumping back when the
    // system time is set.
    return static_cast<uint32_t>(
        duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

void Pause(int ms) {
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

int Usage() {
    std::fputs(
        "usage: vornex-test-pointer WIDTH HEIGHT (to X Y | by DX DY | press | release | "
        "wait MS)...\n",
        stderr);
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) return Usage();
    const auto width = static_cast<uint32_t>(std::atoi(argv[1]));
    const auto height = static_cast<uint32_t>(std::atoi(argv[2]));
    wl_display* display = wl_display_connect(nullptr);
    if (!display) {
        std::fputs("no Wayland display\n", stderr);
        return 1;
    }
    Globals globals;
    wl_registry* registry = wl_display_get_registry(display);
    wl_registry_add_listener(registry, &kRegistryListener, &globals);
    // The listener is called only while events are dispatched, so Globals is still empty before
    // this round trip; the check of the manager has to come after it.
    wl_display_roundtrip(display);
    if (!globals.manager) {
        std::fputs("the compositor offers no virtual pointer\n", stderr);
        return 1;
    }
    zwlr_virtual_pointer_v1* pointer =
        zwlr_virtual_pointer_manager_v1_create_virtual_pointer(globals.manager, globals.seat);
    wl_display_roundtrip(display);
    Pause(200);  // clients bind their pointer once the seat has one
    int status = 0;
    for (int i = 3; i < argc && status == 0; ++i) {
        const std::string_view step = argv[i];
        // Both operands must exist before they are read. With "800 600 to 5", argc is 5 and i is
        // 3, so i + 2 is out of range and the step ends in the usage message.
        const bool twoNumbers = (step == "to" || step == "by") && i + 2 < argc;
        if (step == "to" && twoNumbers) {
            // The position is sent with its extent, so the compositor scales it: "to 400 300" in
            // an 800 x 600 layout is the centre.
            zwlr_virtual_pointer_v1_motion_absolute(
                pointer, Now(), static_cast<uint32_t>(std::atoi(argv[i + 1])),
                static_cast<uint32_t>(std::atoi(argv[i + 2])), width, height);
            i += 2;
        } else if (step == "by" && twoNumbers) {
            // Relative motion travels as 24.8 fixed point, so a step of 10 is sent as 2560.
            zwlr_virtual_pointer_v1_motion(pointer, Now(),
                                           wl_fixed_from_int(std::atoi(argv[i + 1])),
                                           wl_fixed_from_int(std::atoi(argv[i + 2])));
            i += 2;
        } else if (step == "press" || step == "release") {
            zwlr_virtual_pointer_v1_button(pointer, Now(), BTN_LEFT,
                                           step == "press" ? WL_POINTER_BUTTON_STATE_PRESSED
                                                           : WL_POINTER_BUTTON_STATE_RELEASED);
        } else if (step == "wait" && i + 1 < argc) {
            // Takes the operand by advancing i, then skips the frame and round trip below, since a
            // wait sends no event.
            Pause(std::atoi(argv[++i]));
            continue;
        } else {
            status = Usage();
            break;
        }
        // A frame marks the events before it as one group. The round trip then returns only after
        // the compositor has handled them, and a negative result ends the loop through status.
        zwlr_virtual_pointer_v1_frame(pointer);
        if (wl_display_roundtrip(display) < 0) status = 1;
        Pause(30);
    }
    Pause(100);
    zwlr_virtual_pointer_v1_destroy(pointer);
    // Requests are only buffered on the client side, so this round trip gets the destroy to the
    // compositor before the connection closes.
    wl_display_roundtrip(display);
    wl_display_disconnect(display);
    return status;
}
