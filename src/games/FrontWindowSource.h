#pragma once

#include <QObject>
#include <QString>
#include <memory>

#include "games/ProcessTable.h"

namespace vornex {

// Tells which process owns the window in front, as the desktop changes it.
class FrontWindowSource : public QObject {
    Q_OBJECT
  public:
    using QObject::QObject;

    // False where the desktop offers no way to learn the front window.
    [[nodiscard]] virtual bool Available() const = 0;
    // Why it is not available, for the user.
    [[nodiscard]] virtual QString UnavailableReason() const = 0;
    // The front window's process; 0 for none or one that cannot be a game.
    [[nodiscard]] virtual ProcessId FrontProcess() const = 0;

  signals:
    void frontChanged(vornex::ProcessId pid);
};

}  // namespace vornex

namespace vornex {

// The front-window source of this desktop; one that says why it is not
// available where none exists.
[[nodiscard]] std::unique_ptr<FrontWindowSource> SystemFrontWindow();

}  // namespace vornex
