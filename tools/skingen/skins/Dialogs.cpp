// The profile editor and the assignment dialogs.
#include "Skins.h"

namespace vornex::skingen {

SkinDescription ProfileEditorSkin() {
    SkinDescription skin{"skin_profile.ini", "profile", {460, 250}};
    AddWindowChrome(skin, QStringLiteral("Profile"), "Exit");
    skin.decorations.push_back({Deco::Text, {20, 58, 200, 20}, QStringLiteral("Name")});
    skin.decorations.push_back({Deco::Text, {20, 116, 300, 20}, QStringLiteral("Game program")});
    skin.elements.push_back({"Profile name", {20, 80, 420, 30}, Look::Field});
    skin.elements.push_back({"Gaming path to executeable", {20, 138, 326, 30}, Look::Field});
    skin.elements.push_back(
        {"browser1", {352, 138, 88, 30}, Look::Button, QStringLiteral("Browse")});
    AddConfirmButtons(skin, "OK", QStringLiteral("OK"), "Cancel", QStringLiteral("Cancel"));
    return skin;
}

SkinDescription HotKeySkin() {
    SkinDescription skin{"skin_shortcut.ini", "shortcut", {440, 270}};
    AddWindowChrome(skin, QStringLiteral("Hot key"), "Exit");
    const std::vector<Decoration> decorations = {
        {Deco::Heading, {20, 58, 200, 20}, QStringLiteral("Modifier keys")},
        {Deco::Heading, {20, 140, 200, 20}, QStringLiteral("Key")},
        {Deco::Muted, {20, 200, 210, 32}, QStringLiteral("Click the box, then press the key.")},
    };
    skin.decorations.insert(skin.decorations.end(), decorations.begin(), decorations.end());
    const std::vector<Element> elements = {
        {"Ctrl", {20, 84, 84, 24}, Look::Check, QStringLiteral("Ctrl")},
        {"Shift", {108, 84, 84, 24}, Look::Check, QStringLiteral("Shift")},
        {"Alt", {196, 84, 76, 24}, Look::Check, QStringLiteral("Alt")},
        {"Win+", {276, 84, 76, 24}, Look::Check, QStringLiteral("Win")},
        {"None", {20, 110, 200, 24}, Look::Check, QStringLiteral("No modifier")},
        {"Single Key", {20, 164, 400, 30}, Look::Field},
    };
    skin.elements.insert(skin.elements.end(), elements.begin(), elements.end());
    AddConfirmButtons(skin, "OK", QStringLiteral("OK"), "Cancel", QStringLiteral("Cancel"));
    return skin;
}

namespace {

// Fire click and fire key share one layout; only what "btn" is differs.
SkinDescription FireSkin(std::string_view file, std::string_view stem, const QString& title,
                         const QString& what, Look btnLook, const QString& note) {
    SkinDescription skin{file, stem, {440, 250}};
    AddWindowChrome(skin, title, "Exit");
    const std::vector<Decoration> decorations = {
        {Deco::Text, {20, 62, 100, 30}, what},
        {Deco::Text, {20, 104, 100, 30}, QStringLiteral("Speed")},
        {Deco::Text, {20, 146, 100, 30}, QStringLiteral("Times")},
        {Deco::Muted, {220, 148, 200, 30}, QStringLiteral("0 repeats while the button is held")},
        {Deco::Muted, {20, 196, 200, 34}, note},
    };
    skin.decorations.insert(skin.decorations.end(), decorations.begin(), decorations.end());
    skin.elements.push_back({"btn", {120, 62, 300, 30}, btnLook});
    skin.elements.push_back({"speed", {120, 104, 88, 30}, Look::Field});
    skin.elements.push_back({"times", {120, 146, 88, 30}, Look::Field});
    AddConfirmButtons(skin, "OK", QStringLiteral("OK"), "Cancel", QStringLiteral("Cancel"));
    return skin;
}

}  // namespace

SkinDescription FireClickSkin() {
    return FireSkin("skin_fire_click.ini", "fire_click", QStringLiteral("Fire button: click"),
                    QStringLiteral("Button"), Look::DropDown, {});
}

SkinDescription FireKeySkin() {
    return FireSkin("skin_fire_button.ini", "fire_button", QStringLiteral("Fire button: key"),
                    QStringLiteral("Key"), Look::Field,
                    QStringLiteral("Click the box, then press the key."));
}

SkinDescription SelectMacroSkin() {
    SkinDescription skin{"skin_select_macro.ini", "select_macro", {440, 260}};
    AddWindowChrome(skin, QStringLiteral("Play a macro"), "Exit");
    skin.decorations.push_back({Deco::Text, {20, 62, 90, 30}, QStringLiteral("Macro")});
    skin.decorations.push_back({Deco::Heading, {20, 108, 200, 20}, QStringLiteral("Repeat")});
    const std::vector<Element> elements = {
        {"Macro", {110, 62, 310, 30}, Look::DropDown},
        {"repeat1", {20, 132, 400, 22}, Look::Radio, QStringLiteral("The set number of times")},
        {"repeat2",
         {20, 156, 400, 22},
         Look::Radio,
         QStringLiteral("Until the button is pressed again")},
        {"repeat3",
         {20, 180, 400, 22},
         Look::Radio,
         QStringLiteral("Until the button is released")},
    };
    skin.elements.insert(skin.elements.end(), elements.begin(), elements.end());
    AddConfirmButtons(skin, "OK", QStringLiteral("OK"), "Cancel", QStringLiteral("Cancel"));
    return skin;
}

}  // namespace vornex::skingen
