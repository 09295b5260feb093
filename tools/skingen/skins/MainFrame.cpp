// The frame of the main window: profiles, page tabs, window and profile commands.
#include "Skins.h"

namespace vornex::skingen {

SkinDescription MainFrameSkin() {
    SkinDescription skin{"skin_config.ini", "config", {700, 610}};
    skin.decorations = {
        {Deco::Logo, {26, 12, 360, 32}, QStringLiteral("Wireless Trackball Mouse")},
        {Deco::TextRight, {470, 16, 70, 24}, QStringLiteral("Version")},
        {Deco::Rule, {0, 54, 700, 1}},
        {Deco::Page, kPageArea},
        {Deco::Rule, {30, 558 - 8, 640, 1}},
    };
    skin.elements = {
        // Title bar.
        {"WWW", {392, 16, 78, 24}, Look::Link, QStringLiteral("Website")},
        {"Software Version", {544, 18, 72, 20}, Look::Caption},
        {"BUTTON_MIN", {622, 13, 30, 28}, Look::Minimise},
        {"BUTTON_EXIT", {656, 13, 30, 28}, Look::Close},
        // Profiles: a numbered badge and its name.
        {"Profile1", {30, 66, 36, 36}, Look::Badge, QStringLiteral("1")},
        {"Profile 1 name", {72, 66, 80, 36}, Look::Caption, QStringLiteral("Profile 1")},
        {"Profile2", {158, 66, 36, 36}, Look::Badge, QStringLiteral("2")},
        {"Profile 2 name", {200, 66, 80, 36}, Look::Caption, QStringLiteral("Profile 2")},
        {"Profile3", {286, 66, 36, 36}, Look::Badge, QStringLiteral("3")},
        {"Profile 3 name", {328, 66, 80, 36}, Look::Caption, QStringLiteral("Profile 3")},
        {"Profile4", {414, 66, 36, 36}, Look::Badge, QStringLiteral("4")},
        {"Profile 4 name", {456, 66, 80, 36}, Look::Caption, QStringLiteral("Profile 4")},
        {"Profile5", {542, 66, 36, 36}, Look::Badge, QStringLiteral("5")},
        {"Profile 5 name", {584, 66, 80, 36}, Look::Caption, QStringLiteral("Profile 5")},
        // Page tabs, slanted; the page they show sits right under them.
        {"Buttons", {30, 112, 116, 34}, Look::Tab, QStringLiteral("Buttons"), 14},
        {"Sensitivity", {155, 112, 116, 34}, Look::Tab, QStringLiteral("Sensitivity"), 14},
        {"Macro", {280, 112, 116, 34}, Look::Tab, QStringLiteral("Macro"), 14},
        {"Mode Settings", {405, 112, 116, 34}, Look::Tab, QStringLiteral("Mode Settings"), 14},
        {"Help", {530, 112, 116, 34}, Look::Tab, QStringLiteral("Help"), 14},
        {"Page position", kPageArea, Look::Caption},
        // Profile commands.
        {"Reset", {30, 560, 68, 34}, Look::Button, QStringLiteral("Reset")},
        {"Create", {104, 560, 68, 34}, Look::Button, QStringLiteral("Create")},
        {"Edit", {178, 560, 68, 34}, Look::Button, QStringLiteral("Edit")},
        {"Load", {252, 560, 68, 34}, Look::Button, QStringLiteral("Load")},
        {"Save", {326, 560, 68, 34}, Look::Button, QStringLiteral("Save")},
        // Window commands.
        {"BUTTON_OK", {426, 560, 78, 34}, Look::PrimaryButton, QStringLiteral("OK")},
        {"BUTTON_APPLY", {510, 560, 78, 34}, Look::Button, QStringLiteral("Apply")},
        {"BUTTON_CANCEL", {594, 560, 76, 34}, Look::Button, QStringLiteral("Cancel")},
    };
    return skin;
}

}  // namespace vornex::skingen
