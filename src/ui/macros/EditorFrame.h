#pragma once

#include <QDialog>
#include <filesystem>
#include <functional>
#include <memory>
#include <string_view>

#include "profiles/ActionRecord.h"
#include "ui/macros/EditorMode.h"

namespace vornex {

class Skin;
struct SkinElement;
struct WindowServices;

// What an editor does when its frame's elements are clicked.
struct EditorActions {
    std::function<bool()> commit;                      // OK: false closes as Cancel
    std::function<void()> closing;                     // before the dialog closes, either way
    std::function<void(SkinElement&)> elementClicked;  // every element but OK and Cancel
};

// The frame of a modal editor: its own skin laid over the main window in the
// window's font, and the OK and Cancel names every editor skin closes with.
// The dialog's parent is the main window.
class EditorFrame {
  public:
    EditorFrame(QDialog& dialog, const WindowServices& services, EditorActions actions);
    ~EditorFrame();
    EditorFrame(const EditorFrame&) = delete;
    EditorFrame& operator=(const EditorFrame&) = delete;

    // Loads `skinFile`, lays the dialog over the main window and lets `show`
    // show `working`, a copy of `record`. Unless the skin cannot be read or
    // `show` returns false, runs the dialog modally. kEditorOk and `record`
    // replaced by `working`, or kEditorCancel and `record` unchanged.
    int Edit(std::string_view skinFile, ButtonAssignment& record, ButtonAssignment& working,
             const std::function<bool()>& show);

    [[nodiscard]] Skin& ShownSkin() const { return *skin_; }

  private:
    bool Open(std::string_view skinFile);
    void ElementClicked(Skin& skin, SkinElement& button);
    // Enter that no control of the dialog took presses the skin's OK.
    bool EnterPressesOk();
    void FocusFirstElement();

    QDialog& dialog_;
    std::filesystem::path skinsFolder_;
    EditorActions actions_;
    std::unique_ptr<Skin> skin_;
};

}  // namespace vornex
