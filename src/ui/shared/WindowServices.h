#pragma once

#include <filesystem>

namespace vornex {

class AppCore;
class InterfaceTexts;
class SkinMessageBox;

// What the window, its pages and the dialogs they open work with; all outlive
// them.
struct WindowServices {
    AppCore& core;
    const InterfaceTexts& texts;
    std::filesystem::path skinsFolder;
    SkinMessageBox& messageBox;
};

}  // namespace vornex
