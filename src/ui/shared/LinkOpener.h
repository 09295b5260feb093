#pragma once

#include <QUrl>
#include <string_view>

namespace vornex {

// The web links of config.ini are typed by whoever edits that file: only web
// pages and mail addresses are opened, never a file or a program.
[[nodiscard]] bool IsOpenableLink(const QUrl& url);

// Asks the desktop to open `link` when it is openable; an empty or refused
// link does nothing. True when the desktop was asked.
bool OpenLink(std::string_view link);

}  // namespace vornex
