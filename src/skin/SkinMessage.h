#pragma once

#include <QDialog>
#include <QPointer>
#include <filesystem>
#include <memory>
#include <string_view>

namespace vornex {

class Skin;

namespace test {
class SkinProbe;
}

inline constexpr int kMessageConfirmed = 1;
inline constexpr int kMessageCancelled = 2;

// The borderless modal box that shows one message skin at a time. Created once
// and kept hidden; each showing builds the skin afresh and drops it after.
class SkinMessageBox : public QDialog {
  public:
    // `mainWindow` is the window the box is centred over and whose font it
    // takes; `skinsFolder` holds the message skins.
    SkinMessageBox(QWidget* mainWindow, std::filesystem::path skinsFolder);
    ~SkinMessageBox() override;

    void reject() override;  // closing by other means counts as cancel

  protected:
    // Enter confirms where the box has an OK, unless a focused element took the key.
    void keyPressEvent(QKeyEvent* event) override;

  private:
    friend int ShowSkinMessage(SkinMessageBox& form, std::string_view fileName);
    friend bool PrepareSkinMessage(SkinMessageBox& form, std::string_view fileName);
    friend class test::SkinProbe;
    void OnElement(const std::string& name);

    QPointer<QWidget> mainWindow_;
    std::filesystem::path skinsFolder_;
    std::unique_ptr<Skin> messageSkin_;
};

// Shows the message skin `fileName` modally: 1 when "BUTTON_OK" closed it, 2 for
// "BUTTON_CANCEL", "BUTTON_EXIT", any other way of closing, or a skin that
// cannot be made (then nothing is shown).
int ShowSkinMessage(SkinMessageBox& form, std::string_view fileName);
// Shows the message skin `fileName` without waiting: a notice that asks
// nothing. Nothing while the box is open or when the skin cannot be made.
void ShowSkinNotice(SkinMessageBox& form, std::string_view fileName);

}  // namespace vornex
