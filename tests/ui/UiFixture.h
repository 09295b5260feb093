#pragma once

#include <QWidget>
#include <functional>
#include <memory>
#include <string_view>

#include "app/shell/MainForm.h"
#include "core/AppCore.h"
#include "sim/SimReceiver.h"
#include "support/TempFolder.h"
#include "ui/window/MainWindow.h"

namespace vornex::test {

// Runs the event loop until `done` holds or `timeoutMs` passes.
bool WaitUntil(const std::function<bool()>& done, int timeoutMs = 3000);

// Runs `act` on the next modal widget (dialog, message box, file dialog) that
// opens within a few seconds, from the event loop of that widget.
void WhenModal(std::function<void(QWidget* modal)> act);
// Answers the next skinned message box with "BUTTON_OK" (true) or "BUTTON_CANCEL".
void AnswerSkinMessage(bool ok);
// Picks `file` in the next file dialog, or cancels it when empty.
void ChooseFile(const std::filesystem::path& file);

// Clicks the element `name` of `skin` at the centre of its main area.
void ClickElement(TSkin& skin, std::string_view name);

// The program on the offscreen platform: a program folder of its own (the
// build's skins and icons, the shipped config-set.ini), the simulated
// receiver and in-memory pointer settings, the main form after start-up.
class UiFixture {
  public:
    explicit UiFixture(StartMode mode = StartMode::Normal);
    ~UiFixture();
    UiFixture(const UiFixture&) = delete;
    UiFixture& operator=(const UiFixture&) = delete;

    // Plugs the receiver in and waits until the arrival's download is done.
    void PlugIn();
    void Unplug();
    // Clicks an element of the main skin or of page `page`.
    void ClickMain(std::string_view name);
    void ClickPage(int page, std::string_view name);

    [[nodiscard]] AppCore& Core() { return form->Core(); }
    [[nodiscard]] MainWindow& Window() { return *form->Window(); }
    [[nodiscard]] TSkin& MainSkin() { return *Window().MainSkin(); }
    [[nodiscard]] TSkin& PageSkin(int page) { return *Window().PageSkin(page); }
    // The commands the mouse received since the last call, "53 00 FF A5 B5 00" each.
    std::vector<std::string> TakeSentCommands();

    TempFolder folder;
    SimReceiver receiver{0, 0, 0x0123};
    std::unique_ptr<MainForm> form;
};

}  // namespace vornex::test
