/*
 * Follows the active window of an X display and reports the id of its process, 0 when there is
 * none. The constructor connects, subscribes to property changes on the root window and takes a
 * first reading. After that the socket notifier wakes OnReadable, which drains the queued events
 * and reads the front again until no change is left. Losing the connection ends the source for
 * good, with the reason kept.
 */
#include "games/X11FrontWindow.h"

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>

namespace vornex {
namespace {

// xcb allocates replies with malloc, so they must go back through free, not delete.
struct FreeReply {
    void operator()(void* reply) const { std::free(reply); }
};
template <typename Reply>
using ReplyPtr = std::unique_ptr<Reply, FreeReply>;

// The 0 asks the server to create the atom if it does not exist yet, so the id stays valid for a
// window manager that starts later. A failed request gives XCB_ATOM_NONE.
std::uint32_t InternAtom(xcb_connection_t* connection, const char* name) {
    const xcb_intern_atom_cookie_t cookie =
        xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name);
    const ReplyPtr<xcb_intern_atom_reply_t> reply(
        xcb_intern_atom_reply(connection, cookie, nullptr));
    return reply ? reply->atom : std::uint32_t{XCB_ATOM_NONE};
}

// The first 32-bit value of `property` on `window`, 0 when it has none.
std::uint32_t ReadCardinal(xcb_connection_t* connection, std::uint32_t window,
                           std::uint32_t property, std::uint32_t type) {
    const xcb_get_property_cookie_t cookie =
        xcb_get_property(connection, 0, window, property, type, 0, 1);
    const ReplyPtr<xcb_get_property_reply_t> reply(
        xcb_get_property_reply(connection, cookie, nullptr));
    // A missing property comes back with format 0 and one of another type with no value bytes, so
    // both end as 0 here.
    if (!reply || reply->format != 32 || xcb_get_property_value_length(reply.get()) < 4) return 0;
    return *static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get()));
}

}  // namespace

X11FrontWindow::X11FrontWindow(const QByteArray& display) {
    if (!Connect(display)) return;
    notifier_ = std::make_unique<QSocketNotifier>(xcb_get_file_descriptor(connection_),
                                                  QSocketNotifier::Read);
    connect(notifier_.get(), &QSocketNotifier::activated, this, [this] { OnReadable(); });
    ReadFront();
}

X11FrontWindow::~X11FrontWindow() {
    // The notifier watches the connection's socket, which xcb_disconnect closes, so it has to go
    // first.
    notifier_.reset();
    if (connection_) xcb_disconnect(connection_);
}

bool X11FrontWindow::Connect(const QByteArray& display) {
    const QByteArray name = display.isEmpty() ? qgetenv("DISPLAY") : display;
    if (name.isEmpty()) {
        reason_ = QStringLiteral(
            "This desktop has no X display (X11 or XWayland) that tells which window is in "
            "front.");
        return false;
    }
    int screenNumber = 0;
    connection_ = xcb_connect(name.constData(), &screenNumber);
    // xcb_connect returns an object even on failure, and that object still has to be released,
    // which Disconnect does.
    if (xcb_connection_has_error(connection_)) {
        Disconnect(QStringLiteral("The X display %1 cannot be reached.")
                       .arg(QString::fromLocal8Bit(name)));
        return false;
    }
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection_));
    for (int i = 0; i < screenNumber && screens.rem > 0; ++i)
        xcb_screen_next(&screens);
    root_ = screens.data->root;
    activeAtom_ = InternAtom(connection_, "_NET_ACTIVE_WINDOW");
    pidAtom_ = InternAtom(connection_, "_NET_WM_PID");
    const std::uint32_t events = XCB_EVENT_MASK_PROPERTY_CHANGE;
    // Subscribing before the constructor's first ReadFront means a change between the two still
    // arrives as an event.
    xcb_change_window_attributes(connection_, root_, XCB_CW_EVENT_MASK, &events);
    xcb_flush(connection_);
    return true;
}

void X11FrontWindow::Disconnect(const QString& reason) {
    reason_ = reason;
    notifier_.reset();
    if (connection_) xcb_disconnect(connection_);
    connection_ = nullptr;
}

void X11FrontWindow::OnReadable() {
    // Events that came in with ReadFront's replies are queued already and
    // wake nobody: take them in the same turn.
    while (TakeActiveWindowChange())
        ReadFront();
    if (!xcb_connection_has_error(connection_)) return;
    // Disconnect comes before the signal, so a listener that asks Available() already gets false.
    Disconnect(QStringLiteral("The X display has gone."));
    if (front_ != 0) {
        front_ = 0;
        emit frontChanged(0);
    }
}

bool X11FrontWindow::TakeActiveWindowChange() {
    bool changed = false;
    while (xcb_generic_event_t* event = xcb_poll_for_event(connection_)) {
        // The top bit marks events sent by another client: 0x9c and 0x1c both count as type 28, a
        // property change.
        if ((event->response_type & 0x7f) == XCB_PROPERTY_NOTIFY) {
            const auto* notify = reinterpret_cast<xcb_property_notify_event_t*>(event);
            if (notify->window == root_ && notify->atom == activeAtom_) changed = true;
        }
        std::free(event);
    }
    return changed;
}

void X11FrontWindow::ReadFront() {
    const std::uint32_t window = ReadCardinal(connection_, root_, activeAtom_, XCB_ATOM_WINDOW);
    const ProcessId pid =
        window == 0 ? 0 : ReadCardinal(connection_, window, pidAtom_, XCB_ATOM_CARDINAL);
    if (pid == front_) return;
    front_ = pid;
    emit frontChanged(pid);
}

}  // namespace vornex
