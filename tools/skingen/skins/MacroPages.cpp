// The macro editor: the Macro page of the main window and the macro manager
// dialog show the same editor; the dialog adds the macro list and its frame.
#include "Skins.h"
#include "ui/skinnames/MacroManagerDialog.h"
#include "ui/skinnames/MacroPage.h"

namespace vornex::skingen {

namespace macro_editor = skinnames::macro_editor;
namespace macro_page = skinnames::macro_page;
namespace manager = skinnames::macro_manager_dialog;

// Appends the editor with its top left corner at o and leaves what the skin already holds in
// place, so a caller can add its own parts before or after. With embedded set it also gets Save
// and Revert; the dialog passes false and has OK and Cancel instead.
void AddMacroEditor(SkinDescription& skin, QPoint o, bool embedded, const Words& w) {
    // Turns editor positions into skin positions: with o at (192, 48), at(16, 12, 200, 20) starts
    // at (208, 60). Inside the lambda w is a width and hides the Words of the same name; outside
    // it, w(...) still asks for a text. Everything in the editor has to go through this, or it
    // stays behind when the editor is moved.
    auto at = [o](int x, int y, int w, int h) { return QRect(o.x() + x, o.y() + y, w, h); };
    // The units "ms" and "times" start at x 556, 6 pixels after the entries they belong to, which
    // end at 550.
    const std::vector<Decoration> decorations = {
        {Deco::Heading, at(16, 12, 200, 20), w("Macro")},
        {Deco::Heading, at(16, 80, 200, 20), w("Key sequence")},
        {Deco::Muted, at(164, 84, 152, 16), w("right-click a row to edit")},
        {Deco::Panel, at(332, 80, 300, 266)},
        {Deco::Heading, at(344, 90, 200, 20), w("Delays")},
        {Deco::Text, at(556, 192, 40, 24), w("ms")},
        {Deco::Heading, at(344, 226, 200, 20), w("Repeat")},
        {Deco::Text, at(556, 246, 60, 26), w("times")},
    };
    skin.decorations.insert(skin.decorations.end(), decorations.begin(), decorations.end());
    // The name entry and the selector have identical rectangles and must be moved together. The
    // "Fixed delay" and "Repeat" choices are 130 wide, not 200 or more like the others, because an
    // entry follows on their line at x 478. The record button has two labels, one for each of its
    // states.
    const std::vector<Element> elements = {
        // The name entry takes the selector's place while a new macro is named.
        {.name = macro_editor::kName,
         .rect = at(16, 36, 250, 32),
         .look = Look::Field,
         .spoken = w("Macro name")},
        {.name = macro_editor::kSelect,
         .rect = at(16, 36, 250, 32),
         .look = Look::DropDown,
         .spoken = w("Macro")},
        {macro_editor::kNew, at(276, 36, 84, 32), Look::Button, w("New")},
        {macro_editor::kDelete, at(366, 36, 84, 32), Look::Button, w("Delete")},
        {.name = macro_editor::kKeySequence,
         .rect = at(16, 104, 300, 238),
         .look = Look::Field,
         .spoken = w("Key sequence")},
        {macro_editor::kDelayOnOff, at(344, 114, 200, 22), Look::Check, w("Use delays")},
        {macro_editor::kDelayRecorded, at(344, 140, 200, 22), Look::Radio, w("Recorded delays")},
        {macro_editor::kDelayNone, at(344, 164, 200, 22), Look::Radio, w("No delays")},
        {macro_editor::kDelayFixed, at(344, 188, 130, 22), Look::Radio, w("Fixed delay")},
        {.name = macro_editor::kFixedDelay,
         .rect = at(478, 186, 72, 28),
         .look = Look::Field,
         .spoken = w("Fixed delay in ms")},
        {macro_editor::kLoopOnOff, at(344, 248, 130, 22), Look::Check, w("Repeat")},
        {.name = macro_editor::kTimes,
         .rect = at(478, 246, 72, 28),
         .look = Look::Field,
         .spoken = w("Repeat times")},
        {macro_editor::kLoopTimes, at(344, 274, 280, 22), Look::Radio,
         w("The set number of times")},
        {macro_editor::kLoopUntilPress, at(344, 296, 280, 22), Look::Radio,
         w("Until the button is pressed again")},
        {macro_editor::kLoopUntilRelease, at(344, 318, 280, 22), Look::Radio,
         w("Until the button is released")},
        {.name = macro_editor::kRecord,
         .rect = at(16, 354, 132, 34),
         .look = Look::Record,
         .label = w("Record"),
         .downLabel = w("Stop")},
        {macro_editor::kImport, at(156, 354, 76, 34), Look::Button, w("Import")},
        {macro_editor::kExport, at(240, 354, 76, 34), Look::Button, w("Export")},
    };
    skin.elements.insert(skin.elements.end(), elements.begin(), elements.end());
    // The two buttons share the bottom row with Record, Import and Export, and Revert ends at x
    // 632, level with the panel above.
    if (embedded) {
        // The page keeps its edits until they are saved into the macro library.
        skin.elements.push_back(
            {macro_page::kSave, at(440, 354, 92, 34), Look::PrimaryButton, w("Save")});
        skin.elements.push_back(
            {macro_page::kRevert, at(540, 354, 92, 34), Look::Button, w("Revert")});
    }
}

SkinDescription MacroPageSkin(const Words& w) {
    // The page has the stem "macro_manager" and the dialog "macro_manager_pop", although the
    // dialog is the one called the macro manager; the two are easily confused.
    SkinDescription skin{macro_page::kFile, "macro_manager", kPageSize, false};
    AddMacroEditor(skin, {0, 0}, true, w);
    return skin;
}

// The list takes the left column up to x 184 and the editor starts at 192. Its right edge is then
// at 192 + 632 = 824, within the width of 836, and its bottom row ends at y 436, above the confirm
// buttons at 464. A larger editor needs a larger dialog.
SkinDescription MacroManagerSkin(const Words& w) {
    SkinDescription skin{manager::kFile, "macro_manager_pop", {836, 516}};
    // The close, OK and Cancel names come from this dialog's own set, not from the common one that
    // the profile and assignment dialogs use.
    AddWindowChrome(skin, w("Macro manager"), manager::kExit, w);
    skin.decorations.push_back({Deco::Heading, {16, 60, 160, 20}, w("Macros")});
    skin.elements.push_back({.name = manager::kMacroList,
                             .rect = {16, 84, 168, 350},
                             .look = Look::Field,
                             .spoken = w("Macros")});
    AddMacroEditor(skin, {192, 48}, false, w);
    AddConfirmButtons(skin, manager::kOk, w("OK"), manager::kCancel, w("Cancel"));
    return skin;
}

}  // namespace vornex::skingen
