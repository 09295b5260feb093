#pragma once

#include <memory>
#include <string>
#include <vector>

#include "support/ChildProcess.h"
#include "support/RunTool.h"
#include "support/TempFolder.h"

namespace vornex::test {

// A session bus daemon of the test's own, ended with the object, and gdbus
// calls on it.
class SessionBus {
  public:
    // `environment`: entries (NAME=VALUE) for the daemon and the services it starts.
    explicit SessionBus(const std::vector<std::string>& environment = {});
    // Empty when the daemon did not start.
    [[nodiscard]] const std::string& Address() const { return address_; }
    // The entry that points a program at this bus.
    [[nodiscard]] std::string Variable() const { return "DBUS_SESSION_BUS_ADDRESS=" + address_; }
    // gdbus call --session with `arguments` (shell words, quoted by the caller).
    [[nodiscard]] ToolResult Call(const std::string& arguments) const;
    // The value of property `name` of `interface` on `service`'s `path`, as gdbus prints it.
    [[nodiscard]] std::string Property(const std::string& service, const std::string& path,
                                       const std::string& interface, const std::string& name) const;
    [[nodiscard]] bool HasName(const std::string& name) const;

  private:
    TempFolder folder_;
    std::unique_ptr<ChildProcess> daemon_;
    std::string address_;
};

}  // namespace vornex::test
