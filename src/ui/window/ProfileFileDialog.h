#pragma once

class QWidget;

namespace vornex {

class AppCore;

// Load and Save of the main window: a ".pro" file chosen in a file dialog
// that starts in config/, imported into or exported from the selected
// profile; a failure is said in a box over `parent`.
void LoadProfileFile(QWidget& parent, AppCore& core);
void SaveProfileFile(QWidget& parent, AppCore& core);

}  // namespace vornex
