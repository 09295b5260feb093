// A small X client for the desktop tests: one window carrying its process id
// (as desktops' own programs do), its id printed on standard output, then
// it waits until the server or a signal ends it.
#include <unistd.h>
#include <xcb/xcb.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

// Interning is a round trip: the request goes out, then the call blocks for the reply. The 0 asks
// the server to create the atom if it does not know the name yet. The reply is heap memory that
// the caller must free, and a failed request gives a null reply, turned into XCB_ATOM_NONE here.
xcb_atom_t Atom(xcb_connection_t* connection, const char* name) {
    const xcb_intern_atom_cookie_t cookie =
        xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name);
    std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
        xcb_intern_atom_reply(connection, cookie, nullptr), &std::free);
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

}  // namespace

int main(int argc, char** argv) {
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    // xcb_connect returns a connection object even on failure, so the error has to be asked for; a
    // null check would not catch it.
    if (xcb_connection_has_error(connection)) {
        std::fputs("test window: no X display\n", stderr);
        return 1;
    }
    xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    const xcb_window_t window = xcb_generate_id(connection);
    const std::uint32_t background = screen->white_pixel;
    xcb_create_window(connection, XCB_COPY_FROM_PARENT, window, screen->root, 0, 0, 320, 200, 0,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual, XCB_CW_BACK_PIXEL,
                      &background);
    const std::uint32_t pid = static_cast<std::uint32_t>(getpid());
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window, Atom(connection, "_NET_WM_PID"),
                        XCB_ATOM_CARDINAL, 32, 1, &pid);
    // The last argument is the title and earlier ones are ignored: with "a b" the window is called
    // "b".
    const char* title = argc > 1 ? argv[argc - 1] : "test window";
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window, XCB_ATOM_WM_NAME,
                        XCB_ATOM_STRING, 8, static_cast<std::uint32_t>(std::strlen(title)), title);
    xcb_map_window(connection, window);
    // xcb only queues requests. They must leave before the wait below, and before a reader of the
    // id looks for the window.
    xcb_flush(connection);
    std::printf("%u\n", window);
    // Standard output to a pipe is block buffered, so without this the id would stay in the buffer
    // while the loop waits.
    std::fflush(stdout);
    while (xcb_generic_event_t* event = xcb_wait_for_event(connection))
        std::free(event);
    xcb_disconnect(connection);
    return 0;
}
