#pragma once

#include <QFileDialog>
#include <QWidget>
#include <functional>
#include <memory>
#include <string_view>

#include "core/AppCore.h"
#include "support/OffscreenProgram.h"
#include "ui/window/MainWindow.h"

namespace vornex::test {

// Makes `window` the active window, as a user's click does.
void Activate(QWidget& window);
// Runs `act` from the event loop on the first widget that `find` returns
// within a few seconds. What still waits when the fixture ends is dropped.
void WhenFound(std::function<QWidget*()> find, std::function<void(QWidget*)> act);
// Runs `act` on the next modal widget (dialog, message box, file dialog) that
// opens within a few seconds (not one open already), from the event loop of that widget, once it is
// active.
void WhenModal(std::function<void(QWidget* modal)> act);
// Answers the next skinned message box with "BUTTON_OK" (true) or "BUTTON_CANCEL".
void AnswerSkinMessage(bool ok);
// Picks `file` in the next file dialog, or cancels it when empty; `look` sees
// the dialog as it opened.
void ChooseFile(const std::filesystem::path& file, std::function<void(QFileDialog&)> look = {});

// Clicks the element `name` of `skin` at the centre of its main area.
void ClickElement(TSkin& skin, std::string_view name);

// The program on the offscreen platform, with gtest checks and clicks.
class UiFixture : public OffscreenProgram {
  public:
    using OffscreenProgram::OffscreenProgram;
    ~UiFixture();

    // Plugs the receiver in, waits until the arrival's download is done and
    // activates the window when it opened.
    void PlugIn();
    void Unplug();
    // Clicks an element of the main skin or of page `page`.
    void ClickMain(std::string_view name);
    void ClickPage(int page, std::string_view name);

    [[nodiscard]] AppCore& Core() { return form->Core(); }
    [[nodiscard]] MainWindow& Window() { return *form->Window(); }
    [[nodiscard]] TSkin& MainSkin() { return *Window().MainSkin(); }
    [[nodiscard]] TSkin& PageSkin(int page) { return *Window().PageSkin(page); }
};

}  // namespace vornex::test
