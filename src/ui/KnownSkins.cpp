// The element names the windows address, per skin file. Pages and dialogs find
// their elements by these names, so a skin without them leaves a control dead.
#include "ui/KnownSkins.h"

#include <algorithm>
#include <array>

#include "ui/skinnames/FireDialogs.h"
#include "ui/skinnames/HotKeyDialog.h"
#include "ui/skinnames/MacroEditor.h"
#include "ui/skinnames/MacroManagerDialog.h"
#include "ui/skinnames/MainSkin.h"
#include "ui/skinnames/MessageBoxes.h"
#include "ui/skinnames/NameTable.h"
#include "ui/skinnames/Pages.h"
#include "ui/skinnames/ProfileDialog.h"
#include "ui/skinnames/SelectMacroDialog.h"

namespace vornex {
namespace {

using Names = std::string_view;
using skinnames::NameTable;
using skinnames::One;

namespace mainskin = skinnames::main_skin;
// One wraps a single name so that it can stand beside the names that already come as tables, such
// as kPageTabs. The result has to be a lasting constant, because kFrameGroups holds only a span
// over it.
constexpr auto kFrame = NameTable(
    mainskin::kProfile, mainskin::kProfileName, skinnames::kPageTabs, One(mainskin::kMinimise),
    One(mainskin::kExit), One(mainskin::kOk), One(mainskin::kApply), One(mainskin::kCancel),
    One(mainskin::kWebsite), One(mainskin::kReset), One(mainskin::kCreate), One(mainskin::kEdit),
    One(mainskin::kLoad), One(mainskin::kSave), One(mainskin::kSoftwareVersion),
    One(mainskin::kPagePosition));

constexpr Names kMacroList[] = {skinnames::macro_manager_dialog::kMacroList};
// Dialogs of other skins may name their close buttons in any of these ways.
constexpr Names kCloseNames[] = {"OK|BUTTON_OK|Ok", "Cancel|BUTTON_CANCEL|Cancle|Exit|BUTTON_EXIT"};

// A confirmation needs a way to refuse; an information box only a way to close.
constexpr Names kConfirmBox[] = {"BUTTON_OK", "BUTTON_CANCEL|BUTTON_EXIT"};
// One entry with three alternatives, so a single button of these names is enough, while
// kConfirmBox has two entries that must both be met.
constexpr Names kInformationBox[] = {"BUTTON_OK|BUTTON_CANCEL|BUTTON_EXIT"};

namespace profile = skinnames::profile_dialog;
// Cancel and Exit share an entry, so a skin that declares just one of them passes.
constexpr Names kProfileEditor[] = {profile::kProfileName, profile::kGamePath, profile::kBrowse,
                                    profile::kOk, "Cancel|Exit"};
namespace hotkey = skinnames::hot_key_dialog;
constexpr Names kHotKey[] = {hotkey::kNone, hotkey::kCtrl, hotkey::kShift,
                             hotkey::kAlt,  hotkey::kWin,  hotkey::kKey};
namespace fire = skinnames::fire_dialog;
constexpr Names kFire[] = {fire::kWhat, fire::kSpeed, fire::kTimes};
namespace selectmacro = skinnames::select_macro_dialog;
constexpr auto kSelectMacro = NameTable(One(selectmacro::kMacro), selectmacro::kRepeat);

using Groups = std::span<const Names>;
constexpr Groups kFrameGroups[] = {kFrame};
// Each page needs its own names, as the page table gives them.
constexpr auto kPageGroups = [] {
    // The inner array of one gives each page its own list of groups, the shape that
    // KnownSkin::required takes a span of. The table must outlive kKnownSkins, which points into
    // it.
    std::array<std::array<Groups, 1>, kPageCount> groups{};
    for (int i = 0; i < kPageCount; ++i)
        groups[i][0] = skinnames::kPages[i].required;
    return groups;
}();
constexpr Groups kConfirmGroups[] = {kConfirmBox};
constexpr Groups kInformationGroups[] = {kInformationBox};
constexpr Groups kProfileGroups[] = {kProfileEditor};
// Groups add up: each entry of each group has to be met. The close names hold two entries, so a
// dialog with "Ok" and "Exit" passes, and one with "Ok" and "BUTTON_OK" still lacks a way to
// cancel.
constexpr Groups kHotKeyGroups[] = {kHotKey, kCloseNames};
constexpr Groups kFireGroups[] = {kFire, kCloseNames};
constexpr Groups kMacroManagerGroups[] = {skinnames::macro_editor::kRequired, kMacroList,
                                          kCloseNames};
constexpr Groups kSelectMacroGroups[] = {kSelectMacro, kCloseNames};

namespace box = skinnames::message_box;
// The windows other than the frame and its pages.
constexpr KnownSkin kBoxesAndDialogs[] = {
    {box::kResetWarnFile, KnownSkinKind::MessageBox, kConfirmGroups},
    {box::kClickWarnFile, KnownSkinKind::MessageBox, kInformationGroups},
    {box::kMacroSetWarnFile, KnownSkinKind::MessageBox, kInformationGroups},
    {box::kDeleteMacroWarnFile, KnownSkinKind::MessageBox, kConfirmGroups},
    {box::kRunningNoteFile, KnownSkinKind::MessageBox, kInformationGroups},
    {profile::kFile, KnownSkinKind::Dialog, kProfileGroups},
    {hotkey::kFile, KnownSkinKind::Dialog, kHotKeyGroups},
    {fire::kClickFile, KnownSkinKind::Dialog, kFireGroups},
    {fire::kKeyFile, KnownSkinKind::Dialog, kFireGroups},
    {skinnames::macro_manager_dialog::kFile, KnownSkinKind::Dialog, kMacroManagerGroups},
    {selectmacro::kFile, KnownSkinKind::Dialog, kSelectMacroGroups},
};

// The frame, its pages in page order, then the boxes and dialogs.
constexpr auto kKnownSkins = [] {
    // The size follows from the tables, so a new row in kBoxesAndDialogs needs no change here.
    std::array<KnownSkin, 1 + kPageCount + std::size(kBoxesAndDialogs)> all{};
    // Runs through the three parts in turn and must end at the array's size. Since this is
    // evaluated at compile time, writing past the end would stop the build, but a part left out
    // would leave blank entries at the end.
    std::size_t next = 0;
    all[next++] = {mainskin::kFile, KnownSkinKind::Frame, kFrameGroups};
    for (int i = 0; i < kPageCount; ++i)
        all[next++] = {skinnames::kPages[i].file, KnownSkinKind::Page, kPageGroups[i]};
    for (const KnownSkin& other : kBoxesAndDialogs)
        all[next++] = other;
    return all;
}();

// The comparison is exact and minds case, which is why the tables list both "OK" and "Ok".
bool Declares(std::span<const ElementDefinition> elements, std::string_view name) {
    return std::any_of(elements.begin(), elements.end(),
                       [name](const ElementDefinition& element) { return element.name == name; });
}

// True when one of the '|'-separated alternatives of `entry` is declared.
bool Meets(std::span<const ElementDefinition> elements, std::string_view entry) {
    // Takes one alternative off the front per round: "OK|BUTTON_OK|Ok" tests "OK", then
    // "BUTTON_OK", then "Ok", and stops at the first that is declared.
    while (true) {
        const std::size_t bar = entry.find('|');
        // Without a bar left, find gives npos and substr takes the whole rest, so the last
        // alternative is tested here before the next line gives up.
        if (Declares(elements, entry.substr(0, bar))) return true;
        if (bar == std::string_view::npos) return false;
        entry.remove_prefix(bar + 1);
    }
}

}  // namespace

// The span points into a constant table, so it stays valid for the whole run of the program.
std::span<const KnownSkin> KnownSkins() {
    return kKnownSkins;
}

// The pointer leads into the same constant table; the caller neither frees it nor has to copy the
// entry.
const KnownSkin* FindKnownSkin(std::string_view file) {
    for (const KnownSkin& skin : kKnownSkins) {
        if (skin.file == file) return &skin;
    }
    return nullptr;
}

// The result follows the order of the groups and their entries, and is empty when the skin has all
// it needs. An entry that stood in two groups would be reported twice. The entries are copied into
// strings of the caller's own.
std::vector<std::string> MissingElementNames(const KnownSkin& skin,
                                             std::span<const ElementDefinition> elements) {
    std::vector<std::string> missing;
    for (std::span<const std::string_view> group : skin.required) {
        for (std::string_view entry : group) {
            if (!Meets(elements, entry)) missing.emplace_back(entry);
        }
    }
    return missing;
}

}  // namespace vornex
