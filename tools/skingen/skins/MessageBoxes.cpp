// The message boxes: the message is part of the picture.
#include "ui/skinnames/MessageBoxes.h"

#include "Skins.h"

namespace vornex::skingen {
namespace {

namespace message_box = skinnames::message_box;

// One message box as a row of the table below. The file and stem only view their text, which has
// to outlive the row; the other texts are owned and already translated.
struct Message {
    std::string_view file;
    std::string_view stem;
    bool warning;
    QString title;
    QString text;
    QString okLabel;
    bool canCancel;
};

SkinDescription MessageBoxSkin(const Message& m, const Words& w) {
    SkinDescription skin{m.file, m.stem, {400, 186}};
    AddWindowChrome(skin, m.title, message_box::kExit, w);
    skin.decorations.push_back({m.warning ? Deco::WarnIcon : Deco::InfoIcon, {22, 64, 40, 40}});
    // The text area ends at y 134, exactly where the buttons start in a box 186 high. A message
    // that needs more lines needs a taller box.
    skin.decorations.push_back({Deco::Body, {78, 64, 300, 70}, m.text});
    // The message is painted into the picture, so the same words are kept here as text.
    skin.description = m.text;
    if (m.canCancel) {
        AddConfirmButtons(skin, message_box::kOk, m.okLabel, message_box::kCancel, w("Cancel"));
    } else {
        // The empty cancel name makes AddConfirmButtons place a single button at the right.
        AddConfirmButtons(skin, message_box::kOk, m.okLabel, {}, {});
    }
    return skin;
}

}  // namespace

std::vector<SkinDescription> MessageBoxSkins(const Words& w) {
    // Both boxes that ask before something is reset or deleted have the warning icon, a Cancel
    // button and an action word on the confirm button. The other three only inform and have OK
    // alone.
    const Message messages[] = {
        {message_box::kResetWarnFile, "reset_warn", true, w("Reset profile"),
         w("The selected profile goes back to its factory settings and is written "
           "into the mouse."),
         w("Reset"), true},
        {message_box::kClickWarnFile, "click_warn", false, w("Left click needed"),
         w("A profile needs one button that clicks left. Give another button the "
           "left click first."),
         w("OK"), false},
        {message_box::kMacroSetWarnFile, "macro_set_warn", false, w("No macro selected"),
         w("Create a macro with New, or choose one, before you start recording."), w("OK"), false},
        {message_box::kDeleteMacroWarnFile, "delete_macro_warn", true, w("Delete macro"),
         w("The selected macro is removed from the macro library."), w("Delete"), true},
        {message_box::kRunningNoteFile, "running_note", false, w("VORNEX Wireless Trackball Mouse"),
         w("The utility is running. Its window opens when the mouse's receiver is plugged in."),
         w("OK"), false},
    };
    std::vector<SkinDescription> skins;
    for (const Message& message : messages)
        skins.push_back(MessageBoxSkin(message, w));
    return skins;
}

}  // namespace vornex::skingen
