// The macro editor: the Macro page of the main window and the macro manager
// dialog show the same editor; the dialog adds the macro list and its frame.
#include "Skins.h"

namespace vornex::skingen {

void AddMacroEditor(SkinDescription& skin, QPoint o, bool embedded) {
    auto at = [o](int x, int y, int w, int h) { return QRect(o.x() + x, o.y() + y, w, h); };
    const std::vector<Decoration> decorations = {
        {Deco::Heading, at(16, 12, 200, 20), QStringLiteral("Macro")},
        {Deco::Heading, at(16, 80, 200, 20), QStringLiteral("Key sequence")},
        {Deco::Muted, at(164, 84, 152, 16), QStringLiteral("right-click a row to edit")},
        {Deco::Panel, at(332, 80, 300, 266)},
        {Deco::Heading, at(344, 90, 200, 20), QStringLiteral("Delays")},
        {Deco::Text, at(556, 192, 40, 24), QStringLiteral("ms")},
        {Deco::Heading, at(344, 226, 200, 20), QStringLiteral("Repeat")},
        {Deco::Text, at(556, 246, 60, 26), QStringLiteral("times")},
    };
    skin.decorations.insert(skin.decorations.end(), decorations.begin(), decorations.end());
    const std::vector<Element> elements = {
        // The name entry takes the selector's place while a new macro is named.
        {"Edit_Macro_Name", at(16, 36, 250, 32), Look::Field},
        {"Macro_Select", at(16, 36, 250, 32), Look::DropDown},
        {"BUTTON_New", at(276, 36, 84, 32), Look::Button, QStringLiteral("New")},
        {"BUTTON_Delete", at(366, 36, 84, 32), Look::Button, QStringLiteral("Delete")},
        {"BUTTON_List_key_sequence", at(16, 104, 300, 238), Look::Field},
        {"BUTTON_Delay_ON_OFF", at(344, 114, 200, 22), Look::Check, QStringLiteral("Use delays")},
        {"BUTTON_Delay_ON", at(344, 140, 200, 22), Look::Radio, QStringLiteral("Recorded delays")},
        {"BUTTON_Delay_OFF", at(344, 164, 200, 22), Look::Radio, QStringLiteral("No delays")},
        {"BUTTON_Delay_ON_FIXED", at(344, 188, 130, 22), Look::Radio,
         QStringLiteral("Fixed delay")},
        {"Edit_Fixed_Delay", at(478, 186, 72, 28), Look::Field},
        {"BUTTON_LoopTimes_ON_OFF", at(344, 248, 130, 22), Look::Check, QStringLiteral("Repeat")},
        {"Edit_Times", at(478, 246, 72, 28), Look::Field},
        {"BUTTON_LoopTimes", at(344, 274, 280, 22), Look::Radio,
         QStringLiteral("The set number of times")},
        {"BUTTON_LoopTimes_Until_Press", at(344, 296, 280, 22), Look::Radio,
         QStringLiteral("Until the button is pressed again")},
        {"BUTTON_LoopTimes_Until_Release", at(344, 318, 280, 22), Look::Radio,
         QStringLiteral("Until the button is released")},
        {"BUTTON_Start_Record", at(16, 354, 132, 34), Look::Record, QStringLiteral("Record")},
        {"ImPort", at(156, 354, 76, 34), Look::Button, QStringLiteral("Import")},
        {"Export", at(240, 354, 76, 34), Look::Button, QStringLiteral("Export")},
    };
    skin.elements.insert(skin.elements.end(), elements.begin(), elements.end());
    if (embedded) {
        // The page keeps its edits until they are saved into the macro library.
        skin.elements.push_back(
            {"OK", at(440, 354, 92, 34), Look::PrimaryButton, QStringLiteral("Save")});
        skin.elements.push_back(
            {"Cancel", at(540, 354, 92, 34), Look::Button, QStringLiteral("Revert")});
    }
}

SkinDescription MacroPageSkin() {
    SkinDescription skin{"skin_macro_manager.ini", "macro_manager", kPageSize, false};
    AddMacroEditor(skin, {0, 0}, true);
    return skin;
}

SkinDescription MacroManagerSkin() {
    SkinDescription skin{"skin_macro_manager_pop.ini", "macro_manager_pop", {836, 516}};
    AddWindowChrome(skin, QStringLiteral("Macro manager"), "Exit");
    skin.decorations.push_back({Deco::Heading, {16, 60, 160, 20}, QStringLiteral("Macros")});
    skin.elements.push_back({"BUTTON_List_MacroName", {16, 84, 168, 350}, Look::Field});
    AddMacroEditor(skin, {192, 48}, false);
    AddConfirmButtons(skin, "OK", QStringLiteral("OK"), "Cancel", QStringLiteral("Cancel"));
    return skin;
}

}  // namespace vornex::skingen
