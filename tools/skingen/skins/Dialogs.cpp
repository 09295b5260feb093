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

// Elements are listed as close button, fields, Browse, OK, Cancel, because the frame is added
// first and the confirm buttons last. The two fields have no label of their own: their captions
// are decorations painted above them, so the spoken text is all that names the element itself.
SkinDescription ProfileEditorSkin(const Words& w) {
    SkinDescription skin{profile_dialog::kFile, "profile", {460, 250}};
    AddWindowChrome(skin, w("Profile"), dialog::kExit, w);
    skin.decorations.push_back({Deco::Text, {20, 58, 200, 20}, w("Name")});
    skin.decorations.push_back({Deco::Text, {20, 116, 300, 20}, w("Game program")});
    skin.elements.push_back({.name = profile_dialog::kProfileName,
                             .rect = {20, 80, 420, 30},
                             .look = Look::Field,
                             .spoken = w("Profile name")});
    // Ends at x 346, 6 pixels before Browse, which in turn ends at 440 like the name field above.
    // Widening one of the two means narrowing the other.
    skin.elements.push_back({.name = profile_dialog::kGamePath,
                             .rect = {20, 138, 326, 30},
                             .look = Look::Field,
                             .spoken = w("Game program")});
    skin.elements.push_back(
        {profile_dialog::kBrowse, {352, 138, 88, 30}, Look::Button, w("Browse")});
    AddConfirmButtons(skin, dialog::kOk, w("OK"), dialog::kCancel, w("Cancel"));
    return skin;
}

SkinDescription HotKeySkin(const Words& w) {
    SkinDescription skin{hot_key_dialog::kFile, "shortcut", {440, 270}};
    AddWindowChrome(skin, w("Hot key"), dialog::kExit, w);
    // Gathered in a list and appended, because AddWindowChrome has already put the title into
    // skin.decorations and an assignment here would drop it. The note at the bottom ends at x 230;
    // it must stay left of OK, which starts at 238 and shares its height range.
    const std::vector<Decoration> decorations = {
        {Deco::Heading, {20, 58, 200, 20}, w("Modifier keys")},
        {Deco::Heading, {20, 140, 200, 20}, w("Key")},
        {Deco::Muted, {20, 200, 210, 32}, w("Click the box, then press the key.")},
    };
    skin.decorations.insert(skin.decorations.end(), decorations.begin(), decorations.end());
    // Appended for the same reason: the close button is already in skin.elements. The four
    // modifiers fill one row with 4 pixels between them, so Ctrl ends at 104 and Shift starts at
    // 108; a longer label has no room to grow without moving its neighbours.
    const std::vector<Element> elements = {
        {hot_key_dialog::kCtrl, {20, 84, 84, 24}, Look::Check, w("Ctrl")},
        {hot_key_dialog::kShift, {108, 84, 84, 24}, Look::Check, w("Shift")},
        {hot_key_dialog::kAlt, {196, 84, 76, 24}, Look::Check, w("Alt")},
        {hot_key_dialog::kWin, {276, 84, 76, 24}, Look::Check, w("Win")},
        {hot_key_dialog::kNone, {20, 110, 200, 24}, Look::Check, w("No modifier")},
        {.name = hot_key_dialog::kKey,
         .rect = {20, 164, 400, 30},
         .look = Look::Field,
         .spoken = w("Key")},
    };
    skin.elements.insert(skin.elements.end(), elements.begin(), elements.end());
    AddConfirmButtons(skin, dialog::kOk, w("OK"), dialog::kCancel, w("Cancel"));
    return skin;
}

namespace {

// Fire click and fire key share one layout; only what "btn" is differs.
SkinDescription FireSkin(std::string_view file, std::string_view stem, const QString& title,
                         const QString& what, Look btnLook, const QString& note, const Words& w) {
    // The title, what and note arrive translated, since they differ between the two dialogs; the
    // texts both share are looked up here.
    SkinDescription skin{file, stem, {440, 250}};
    AddWindowChrome(skin, title, dialog::kExit, w);
    // Each caption has the same y and height as its field below, which keeps the pairs on one
    // line: 62, 104 and 146. An empty note still adds its decoration, just without text. The note
    // shares the bottom strip with the buttons and ends at x 220, before OK at 238.
    const std::vector<Decoration> decorations = {
        {Deco::Text, {20, 62, 100, 30}, what},
        {Deco::Text, {20, 104, 100, 30}, w("Speed")},
        {Deco::Text, {20, 146, 100, 30}, w("Times")},
        {Deco::Muted, {220, 148, 200, 30}, w("0 repeats while the button is held")},
        {Deco::Muted, {20, 196, 200, 34}, note},
    };
    skin.decorations.insert(skin.decorations.end(), decorations.begin(), decorations.end());
    // The first field speaks the same words that are painted as its caption, so a new value for
    // what changes both at once.
    const std::vector<Element> elements = {
        {.name = fire_dialog::kWhat, .rect = {120, 62, 300, 30}, .look = btnLook, .spoken = what},
        {.name = fire_dialog::kSpeed,
         .rect = {120, 104, 88, 30},
         .look = Look::Field,
         .spoken = w("Speed")},
        {.name = fire_dialog::kTimes,
         .rect = {120, 146, 88, 30},
         .look = Look::Field,
         .spoken = w("Times")},
    };
    skin.elements.insert(skin.elements.end(), elements.begin(), elements.end());
    AddConfirmButtons(skin, dialog::kOk, w("OK"), dialog::kCancel, w("Cancel"));
    return skin;
}

}  // namespace

SkinDescription FireClickSkin(const Words& w) {
    // The empty braces are the note: this dialog offers a drop-down instead of a box that waits
    // for a key press.
    return FireSkin(fire_dialog::kClickFile, "fire_click", w("Fire button: click"), w("Button"),
                    Look::DropDown, {}, w);
}

SkinDescription FireKeySkin(const Words& w) {
    return FireSkin(fire_dialog::kKeyFile, "fire_button", w("Fire button: key"), w("Key"),
                    Look::Field, w("Click the box, then press the key."), w);
}

// Same build order as the other dialogs: frame, own parts, confirm buttons.
SkinDescription SelectMacroSkin(const Words& w) {
    SkinDescription skin{select_macro_dialog::kFile, "select_macro", {440, 260}};
    AddWindowChrome(skin, w("Play a macro"), dialog::kExit, w);
    skin.decorations.push_back({Deco::Text, {20, 62, 90, 30}, w("Macro")});
    skin.decorations.push_back({Deco::Heading, {20, 108, 200, 20}, w("Repeat")});
    // The labels are tied to kRepeat by index: 0 is the set number of times, 1 until the next
    // press, 2 until release. Reordering the labels alone would change what each choice tells the
    // user. The same three texts are used in the macro editor, and since Words looks texts up by
    // their English wording, a change made in only one place needs a translation of its own.
    const std::vector<Element> elements = {
        {.name = select_macro_dialog::kMacro,
         .rect = {110, 62, 310, 30},
         .look = Look::DropDown,
         .spoken = w("Macro")},
        {select_macro_dialog::kRepeat[0],
         {20, 132, 400, 22},
         Look::Radio,
         w("The set number of times")},
        {select_macro_dialog::kRepeat[1],
         {20, 156, 400, 22},
         Look::Radio,
         w("Until the button is pressed again")},
        {select_macro_dialog::kRepeat[2],
         {20, 180, 400, 22},
         Look::Radio,
         w("Until the button is released")},
    };
    skin.elements.insert(skin.elements.end(), elements.begin(), elements.end());
    // At a height of 260 the buttons start at y 208, 6 pixels below the last radio button. A
    // fourth choice would need a taller dialog.
    AddConfirmButtons(skin, dialog::kOk, w("OK"), dialog::kCancel, w("Cancel"));
    return skin;
}

}  // namespace vornex::skingen
