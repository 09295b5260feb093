// The message boxes: the message is part of the picture.
#include "ui/skinnames/MessageBoxes.h"

#include "Skins.h"

namespace vornex::skingen {
namespace {

namespace message_box = skinnames::message_box;

struct Message {
    std::string_view file;
    std::string_view stem;
    bool warning;
    QString title;
    QString text;
    QString okLabel;
    bool canCancel;
};

SkinDescription MessageBoxSkin(const Message& m) {
    SkinDescription skin{m.file, m.stem, {400, 186}};
    AddWindowChrome(skin, m.title, message_box::kExit);
    skin.decorations.push_back({m.warning ? Deco::WarnIcon : Deco::InfoIcon, {22, 64, 40, 40}});
    skin.decorations.push_back({Deco::Body, {78, 64, 300, 70}, m.text});
    skin.description = m.text;
    if (m.canCancel) {
        AddConfirmButtons(skin, message_box::kOk, m.okLabel, message_box::kCancel,
                          QStringLiteral("Cancel"));
    } else {
        AddConfirmButtons(skin, message_box::kOk, m.okLabel, {}, {});
    }
    return skin;
}

}  // namespace

std::vector<SkinDescription> MessageBoxSkins() {
    const Message messages[] = {
        {message_box::kResetWarnFile, "reset_warn", true, QStringLiteral("Reset profile"),
         QStringLiteral("The selected profile goes back to its factory settings and is written "
                        "into the mouse."),
         QStringLiteral("Reset"), true},
        {message_box::kClickWarnFile, "click_warn", false, QStringLiteral("Left click needed"),
         QStringLiteral("A profile needs one button that clicks left. Give another button the "
                        "left click first."),
         QStringLiteral("OK"), false},
        {message_box::kMacroSetWarnFile, "macro_set_warn", false,
         QStringLiteral("No macro selected"),
         QStringLiteral("Create a macro with New, or choose one, before you start recording."),
         QStringLiteral("OK"), false},
        {message_box::kDeleteMacroWarnFile, "delete_macro_warn", true,
         QStringLiteral("Delete macro"),
         QStringLiteral("The selected macro is removed from the macro library."),
         QStringLiteral("Delete"), true},
        {message_box::kRunningNoteFile, "running_note", false,
         QStringLiteral("VORNEX Wireless Trackball Mouse"),
         QStringLiteral("The utility is running. Its window opens when the mouse's receiver is "
                        "plugged in."),
         QStringLiteral("OK"), false},
    };
    std::vector<SkinDescription> skins;
    for (const Message& message : messages)
        skins.push_back(MessageBoxSkin(message));
    return skins;
}

}  // namespace vornex::skingen
