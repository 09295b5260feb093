// The profile editor and the assignment dialogs.
#include "Skins.h"
#include "ui/skinnames/DialogButtons.h"
#include "ui/skinnames/FireDialogs.h"
#include "ui/skinnames/HotKeyDialog.h"
#include "ui/skinnames/ProfileDialog.h"
#include "ui/skinnames/SelectMacroDialog.h"

namespace vornex::skingen {

namespace dialog = skinnames::dialog;
namespace fire_dialog = skinnames::fire_dialog;
namespace hot_key_dialog = skinnames::hot_key_dialog;
namespace profile_dialog = skinnames::profile_dialog;
namespace select_macro_dialog = skinnames::select_macro_dialog;

SkinDescription ProfileEditorSkin() {
    SkinDescription skin{profile_dialog::kFile, "profile", {460, 250}};
    AddWindowChrome(skin, QStringLiteral("Profile"), dialog::kExit);
    skin.decorations.push_back({Deco::Text, {20, 58, 200, 20}, QStringLiteral("Name")});
    skin.decorations.push_back({Deco::Text, {20, 116, 300, 20}, QStringLiteral("Game program")});
    skin.elements.push_back({.name = profile_dialog::kProfileName,
                             .rect = {20, 80, 420, 30},
                             .look = Look::Field,
                             .spoken = QStringLiteral("Profile name")});
    skin.elements.push_back({.name = profile_dialog::kGamePath,
                             .rect = {20, 138, 326, 30},
                             .look = Look::Field,
                             .spoken = QStringLiteral("Game program")});
    skin.elements.push_back(
        {profile_dialog::kBrowse, {352, 138, 88, 30}, Look::Button, QStringLiteral("Browse")});
    AddConfirmButtons(skin, dialog::kOk, QStringLiteral("OK"), dialog::kCancel,
                      QStringLiteral("Cancel"));
    return skin;
}

SkinDescription HotKeySkin() {
    SkinDescription skin{hot_key_dialog::kFile, "shortcut", {440, 270}};
    AddWindowChrome(skin, QStringLiteral("Hot key"), dialog::kExit);
    const std::vector<Decoration> decorations = {
        {Deco::Heading, {20, 58, 200, 20}, QStringLiteral("Modifier keys")},
        {Deco::Heading, {20, 140, 200, 20}, QStringLiteral("Key")},
        {Deco::Muted, {20, 200, 210, 32}, QStringLiteral("Click the box, then press the key.")},
    };
    skin.decorations.insert(skin.decorations.end(), decorations.begin(), decorations.end());
    const std::vector<Element> elements = {
        {hot_key_dialog::kCtrl, {20, 84, 84, 24}, Look::Check, QStringLiteral("Ctrl")},
        {hot_key_dialog::kShift, {108, 84, 84, 24}, Look::Check, QStringLiteral("Shift")},
        {hot_key_dialog::kAlt, {196, 84, 76, 24}, Look::Check, QStringLiteral("Alt")},
        {hot_key_dialog::kWin, {276, 84, 76, 24}, Look::Check, QStringLiteral("Win")},
        {hot_key_dialog::kNone, {20, 110, 200, 24}, Look::Check, QStringLiteral("No modifier")},
        {.name = hot_key_dialog::kKey,
         .rect = {20, 164, 400, 30},
         .look = Look::Field,
         .spoken = QStringLiteral("Key")},
    };
    skin.elements.insert(skin.elements.end(), elements.begin(), elements.end());
    AddConfirmButtons(skin, dialog::kOk, QStringLiteral("OK"), dialog::kCancel,
                      QStringLiteral("Cancel"));
    return skin;
}

namespace {

// Fire click and fire key share one layout; only what "btn" is differs.
SkinDescription FireSkin(std::string_view file, std::string_view stem, const QString& title,
                         const QString& what, Look btnLook, const QString& note) {
    SkinDescription skin{file, stem, {440, 250}};
    AddWindowChrome(skin, title, dialog::kExit);
    const std::vector<Decoration> decorations = {
        {Deco::Text, {20, 62, 100, 30}, what},
        {Deco::Text, {20, 104, 100, 30}, QStringLiteral("Speed")},
        {Deco::Text, {20, 146, 100, 30}, QStringLiteral("Times")},
        {Deco::Muted, {220, 148, 200, 30}, QStringLiteral("0 repeats while the button is held")},
        {Deco::Muted, {20, 196, 200, 34}, note},
    };
    skin.decorations.insert(skin.decorations.end(), decorations.begin(), decorations.end());
    const std::vector<Element> elements = {
        {.name = fire_dialog::kWhat, .rect = {120, 62, 300, 30}, .look = btnLook, .spoken = what},
        {.name = fire_dialog::kSpeed,
         .rect = {120, 104, 88, 30},
         .look = Look::Field,
         .spoken = QStringLiteral("Speed")},
        {.name = fire_dialog::kTimes,
         .rect = {120, 146, 88, 30},
         .look = Look::Field,
         .spoken = QStringLiteral("Times")},
    };
    skin.elements.insert(skin.elements.end(), elements.begin(), elements.end());
    AddConfirmButtons(skin, dialog::kOk, QStringLiteral("OK"), dialog::kCancel,
                      QStringLiteral("Cancel"));
    return skin;
}

}  // namespace

SkinDescription FireClickSkin() {
    return FireSkin(fire_dialog::kClickFile, "fire_click", QStringLiteral("Fire button: click"),
                    QStringLiteral("Button"), Look::DropDown, {});
}

SkinDescription FireKeySkin() {
    return FireSkin(fire_dialog::kKeyFile, "fire_button", QStringLiteral("Fire button: key"),
                    QStringLiteral("Key"), Look::Field,
                    QStringLiteral("Click the box, then press the key."));
}

SkinDescription SelectMacroSkin() {
    SkinDescription skin{select_macro_dialog::kFile, "select_macro", {440, 260}};
    AddWindowChrome(skin, QStringLiteral("Play a macro"), dialog::kExit);
    skin.decorations.push_back({Deco::Text, {20, 62, 90, 30}, QStringLiteral("Macro")});
    skin.decorations.push_back({Deco::Heading, {20, 108, 200, 20}, QStringLiteral("Repeat")});
    const std::vector<Element> elements = {
        {.name = select_macro_dialog::kMacro,
         .rect = {110, 62, 310, 30},
         .look = Look::DropDown,
         .spoken = QStringLiteral("Macro")},
        {select_macro_dialog::kRepeat[0],
         {20, 132, 400, 22},
         Look::Radio,
         QStringLiteral("The set number of times")},
        {select_macro_dialog::kRepeat[1],
         {20, 156, 400, 22},
         Look::Radio,
         QStringLiteral("Until the button is pressed again")},
        {select_macro_dialog::kRepeat[2],
         {20, 180, 400, 22},
         Look::Radio,
         QStringLiteral("Until the button is released")},
    };
    skin.elements.insert(skin.elements.end(), elements.begin(), elements.end());
    AddConfirmButtons(skin, dialog::kOk, QStringLiteral("OK"), dialog::kCancel,
                      QStringLiteral("Cancel"));
    return skin;
}

}  // namespace vornex::skingen
