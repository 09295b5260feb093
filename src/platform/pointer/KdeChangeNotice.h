#pragma once

#include <string>
#include <string_view>

#include "platform/pointer/SessionBusConnection.h"
#include "platform/result/Result.h"

namespace vornex {

// Tells a running Plasma session that a settings file changed, with the two
// session-bus signals its programs act on: the configuration watchers'
// ConfigChanged for the file's group and key (KWin and KDE's daemons), and the
// global settings' notifyChange for the mouse (every KDE application re-reads
// the double-click interval and the wheel lines).
class KdeChangeNotice {
  public:
    // Sends nothing without a bus: no session, nobody to tell.
    explicit KdeChangeNotice(SessionBusConnection& bus) : bus_(bus) {}

    // `file` is the settings file's name ("kcminputrc"). Returns once the bus
    // has the signals.
    Status Announce(std::string_view file, std::string_view group, std::string_view key);

  private:
    SessionBusConnection& bus_;
};

}  // namespace vornex
