/*
 * Starts a private dbus-daemon, learns its address from its log and runs gdbus against it. The
 * constructor waits for that address, and the calls put it into the environment of each gdbus
 * process.
 */
#include "support/SessionBus.h"

namespace vornex::test {

SessionBus::SessionBus(const std::vector<std::string>& environment) {
    daemon_ = std::make_unique<ChildProcess>(
        "/usr/bin/dbus-daemon",
        std::vector<std::string>{"--session", "--nofork", "--print-address=1"}, environment,
        folder_ / "daemon.log");
    // The newline shows that the address was written completely. A daemon that ended also stops
    // the wait, and the address then stays empty.
    PollUntil(
        [&] {
            const std::string output = daemon_->Output();
            const std::size_t end = output.find('\n');
            if (end != std::string::npos && output.rfind("unix:", 0) == 0) {
                address_ = output.substr(0, end);
            }
            return !address_.empty() || !daemon_->Running();
        },
        10000);
}

ToolResult SessionBus::Call(const std::string& arguments) const {
    // env sets the bus address for this one command; it is quoted because an address may hold
    // characters special to the shell.
    return RunTool("/usr/bin/env", ShellQuoted(Variable()) + " gdbus call --session " + arguments);
}

std::string SessionBus::Property(const std::string& service, const std::string& path,
                                 const std::string& interface, const std::string& name) const {
    return Call("-d " + ShellQuoted(service) + " -o " + ShellQuoted(path) +
                " -m org.freedesktop.DBus.Properties.Get " + ShellQuoted(interface) + " " +
                ShellQuoted(name))
        .out;
}

bool SessionBus::HasName(const std::string& name) const {
    const ToolResult names =
        Call("-d org.freedesktop.DBus -o /org/freedesktop/DBus -m org.freedesktop.DBus.ListNames");
    // With the quotes gdbus prints around each name, org.a does not match org.a.b.
    return names.out.find("'" + name + "'") != std::string::npos;
}

}  // namespace vornex::test
