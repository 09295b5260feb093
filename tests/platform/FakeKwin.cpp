/*
 * Plays the part of KWin on a given message bus, offering one mouse and one touchpad whose
 * acceleration settings can be read and written. A thread of its own connects, registers the
 * objects, asks for the bus name and then runs a main loop that serves the property calls. The
 * constructor waits until that setup has succeeded or failed. From then on the calls from the bus
 * and those from the test share the device table under one mutex, and the destructor stops the
 * loop and joins the thread.
 */
#include "FakeKwin.h"

#include <gio/gio.h>

#include <future>

namespace vornex::test {

namespace {

// The order counts: the constructor registers interfaces[0] for the manager and interfaces[1] for
// each device. GDBus checks property names, types and access against this text before it calls Get
// or Set.
constexpr char kIntrospection[] = R"(<node>
  <interface name='org.kde.KWin.InputDeviceManager'>
    <property name='devicesSysNames' type='as' access='read'/>
  </interface>
  <interface name='org.kde.KWin.InputDevice'>
    <property name='name' type='s' access='read'/>
    <property name='vendor' type='u' access='read'/>
    <property name='product' type='u' access='read'/>
    <property name='pointer' type='b' access='read'/>
    <property name='touchpad' type='b' access='read'/>
    <property name='pointerAcceleration' type='d' access='readwrite'/>
    <property name='pointerAccelerationProfileFlat' type='b' access='readwrite'/>
    <property name='pointerAccelerationProfileAdaptive' type='b' access='readwrite'/>
  </interface>
</node>)";

constexpr char kManagerPath[] = "/org/kde/KWin/InputDevice";

// "/org/kde/KWin/InputDevice/event3" gives "event3", the key in the device table. Without a slash,
// npos + 1 wraps to 0 and the whole text is returned.
std::string SysName(const gchar* path) {
    const std::string text(path);
    return text.substr(text.rfind('/') + 1);
}

}  // namespace

// The bus's calls into the fake, on its thread.
struct FakeKwinCalls {
    static GVariant* Get(GDBusConnection*, const gchar*, const gchar* path, const gchar*,
                         const gchar* name, GError**, gpointer data) {
        auto& kwin = *static_cast<FakeKwin*>(data);
        const std::lock_guard lock(kwin.mutex_);
        const std::string property(name);
        // Has to come before the device lookup: the manager's own path ends in "InputDevice",
        // which is no key in the table, so at() would throw.
        if (property == "devicesSysNames") {
            GVariantBuilder names;
            g_variant_builder_init(&names, G_VARIANT_TYPE("as"));
            for (const auto& [sysName, device] : kwin.devices_)
                g_variant_builder_add(&names, "s", sysName.c_str());
            return g_variant_builder_end(&names);
        }
        const FakeKwin::Device& device = kwin.devices_.at(SysName(path));
        if (property == "name") return g_variant_new_string(device.name.c_str());
        if (property == "vendor") return g_variant_new_uint32(FakeKwin::kVendor);
        if (property == "product") return g_variant_new_uint32(FakeKwin::kProduct);
        if (property == "pointer") return g_variant_new_boolean(TRUE);
        if (property == "touchpad") return g_variant_new_boolean(device.touchpad);
        if (property == "pointerAcceleration") return g_variant_new_double(device.acceleration);
        if (property == "pointerAccelerationProfileFlat") return g_variant_new_boolean(device.flat);
        // The only declared property left is pointerAccelerationProfileAdaptive; GDBus turns away
        // undeclared names itself.
        return g_variant_new_boolean(device.adaptive);
    }

    // Only the three properties declared readwrite get here. Flat and adaptive are stored
    // independently, so setting one does not clear the other.
    static gboolean Set(GDBusConnection*, const gchar*, const gchar* path, const gchar*,
                        const gchar* name, GVariant* value, GError**, gpointer data) {
        auto& kwin = *static_cast<FakeKwin*>(data);
        const std::lock_guard lock(kwin.mutex_);
        FakeKwin::Device& device = kwin.devices_.at(SysName(path));
        const std::string property(name);
        if (property == "pointerAcceleration") device.acceleration = g_variant_get_double(value);
        if (property == "pointerAccelerationProfileFlat")
            device.flat = g_variant_get_boolean(value);
        if (property == "pointerAccelerationProfileAdaptive")
            device.adaptive = g_variant_get_boolean(value);
        return TRUE;
    }
};

FakeKwin::FakeKwin(const std::string& busAddress) {
    // Filled before the thread starts. No device is added or removed later; only the fields
    // change, under the mutex.
    devices_["event3"] = {kMouseName, false, 0.0, false, true};
    devices_["event4"] = {"Touchpad", true, 0.25, false, true};
    context_ = g_main_context_new();
    std::promise<bool> started;
    std::future<bool> served = started.get_future();
    thread_ = std::thread([this, busAddress, &started] {
        GMainContext* context = context_;
        // GDBus delivers calls to the context that is the thread's default when an object is
        // registered, so this must come before the connection and the registrations.
        g_main_context_push_thread_default(context);
        // The daemon's socket may be there before it listens.
        GDBusConnection* bus = nullptr;
        // Tries up to 250 times with 20 ms between them, about 5 seconds of waiting in all, and
        // then goes on without a bus.
        for (int tries = 0; !bus && tries < 250; ++tries) {
            bus = g_dbus_connection_new_for_address_sync(
                busAddress.c_str(),
                static_cast<GDBusConnectionFlags>(G_DBUS_CONNECTION_FLAGS_AUTHENTICATION_CLIENT |
                                                  G_DBUS_CONNECTION_FLAGS_MESSAGE_BUS_CONNECTION),
                nullptr, nullptr, nullptr);
            if (!bus) g_usleep(20000);
        }
        bool owned = false;
        if (bus) {
            GDBusNodeInfo* node = g_dbus_node_info_new_for_xml(kIntrospection, nullptr);
            // The method slot is null because neither interface declares a method.
            static const GDBusInterfaceVTable table = {
                nullptr, &FakeKwinCalls::Get, &FakeKwinCalls::Set, {}};
            g_dbus_connection_register_object(bus, kManagerPath, node->interfaces[0], &table, this,
                                              nullptr, nullptr);
            for (const auto& [sysName, device] : devices_) {
                const std::string path = std::string(kManagerPath) + "/" + sysName;
                g_dbus_connection_register_object(bus, path.c_str(), node->interfaces[1], &table,
                                                  this, nullptr, nullptr);
            }
            // Each registration holds its own reference to its interface, so the parsed tree can
            // be released here.
            g_dbus_node_info_unref(node);
            // Asked for only after the objects are registered, so a client that sees the name
            // appear finds them already in place.
            GVariant* reply = g_dbus_connection_call_sync(
                bus, "org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
                "RequestName", g_variant_new("(su)", "org.kde.KWin", 4u), G_VARIANT_TYPE("(u)"),
                G_DBUS_CALL_FLAGS_NONE, 5000, nullptr, nullptr);
            if (reply) {
                guint32 answer = 0;
                g_variant_get(reply, "(u)", &answer);
                owned = answer == 1;  // the primary owner
                g_variant_unref(reply);
            }
        }
        // Created before the promise is set, so loop_ is valid once the constructor returns. The
        // loop runs even when there is no bus, which lets the destructor stop the thread the same
        // way in both cases.
        loop_ = g_main_loop_new(context, FALSE);
        started.set_value(owned);
        g_main_loop_run(loop_);
        if (bus) {
            g_dbus_connection_close_sync(bus, nullptr, nullptr);
            g_object_unref(bus);
        }
        g_main_context_pop_thread_default(context);
    });
    // Blocks until the thread has reported. False means that no connection was made or that the
    // name went to someone else.
    ready_ = served.get();
}

FakeKwin::~FakeKwin() {
    // Quit from inside the loop: a quit before it runs would be lost.
    g_main_context_invoke(
        context_,
        [](gpointer loop) {
            g_main_loop_quit(static_cast<GMainLoop*>(loop));
            return G_SOURCE_REMOVE;
        },
        loop_);
    // The thread still uses the loop and the context while it winds down, so they are released
    // only after it has ended.
    thread_.join();
    g_main_loop_unref(loop_);
    g_main_context_unref(context_);
}

// Returns a copy made under the lock, so the caller can look at it while the bus thread goes on
// writing. An unknown name throws std::out_of_range.
FakeKwin::Device FakeKwin::Get(const std::string& sysName) {
    const std::lock_guard lock(mutex_);
    return devices_.at(sysName);
}

// Changes the value behind the client's back, as if another program had set it. No signal is sent,
// so a client sees it only when it reads the property again.
void FakeKwin::SetAcceleration(const std::string& sysName, double acceleration) {
    const std::lock_guard lock(mutex_);
    devices_.at(sysName).acceleration = acceleration;
}

}  // namespace vornex::test
