// The frame of the main window: profiles, page tabs, window and profile commands.
#include <algorithm>
#include <vector>

#include "Skins.h"
#include "ui/skinnames/MainSkin.h"
#include "ui/skinnames/Pages.h"

namespace vornex::skingen {
namespace {

// The page tabs, slanted, in page order along the top of the page area; the
// page they show sits right under them.
std::vector<Element> PageTabs(const Words& w) {
    constexpr int kGap = 9;
    constexpr int kSlant = 14;
    // The distance from one tab to the next: 125, or less if the tabs would not fit. kGap is added
    // to the width because no gap is needed after the last tab, and the division rounds down, so
    // the row never passes the right edge. For a width of 640, six tabs would get 649 / 6 = 108
    // each, of which 99 is the tab itself.
    const int step = std::min(125, (kPageArea.width() + kGap) / kPageCount);
    std::vector<Element> tabs;
    int left = kPageArea.left();
    for (const PageSkin& page : skinnames::kPages) {
        const QString label = w(page.label);
        // Left follows kPageArea, but the top of 112 and the height of 34 are fixed, so moving the
        // page area up or down means changing them here too.
        tabs.push_back({page.tab, {left, 112, step - kGap, 34}, Look::Tab, label, kSlant});
        left += step;
    }
    return tabs;
}

// Profiles: a numbered badge and its name.
std::vector<Element> ProfileBadges(const Words& w) {
    using skinnames::main_skin::kProfile;
    using skinnames::main_skin::kProfileName;
    std::vector<Element> badges;
    // The count comes from kProfile, and kProfileName is read with the same index, so it needs at
    // least as many entries. Each profile takes 128 pixels: the third has its badge at x 286 and
    // its name at 328.
    for (int i = 0; i < static_cast<int>(kProfile.size()); ++i) {
        const auto at = static_cast<std::size_t>(i);
        const QString name = w("Profile %1").arg(i + 1);
        const int left = 30 + i * 128;
        // The badge shows just the number, so the full name is given as its spoken text; the
        // caption beside it shows the name itself.
        badges.push_back({kProfile[at],
                          {left, 66, 36, 36},
                          Look::Badge,
                          QString::number(i + 1),
                          0,
                          0,
                          {},
                          name});
        badges.push_back({kProfileName[at], {left + 42, 66, 80, 36}, Look::Caption, name});
    }
    return badges;
}

}  // namespace

SkinDescription MainFrameSkin(const Words& w) {
    using namespace skinnames::main_skin;
    // The main window does not use AddWindowChrome: it has a logo in place of the title, and a
    // minimise button beside the close button.
    SkinDescription skin{kFile, "config", {700, 610}};
    skin.decorations = {
        {Deco::Logo, {26, 12, 360, 32}, w("Wireless Trackball Mouse")},
        {Deco::TextRight, {470, 16, 70, 24}, w("Version")},
        {Deco::Rule, {0, 54, 700, 1}},
        {Deco::Page, kPageArea},
        {Deco::Rule, {30, 558 - 8, 640, 1}},
    };
    // Five profile commands start 77 pixels apart and end at x 410; the window commands run from
    // 428 to 670, the end of the rule above them. kPagePosition must stay in this list, because
    // the code below looks for it.
    skin.elements = {
        // Title bar.
        {kWebsite, {392, 16, 78, 24}, Look::Link, w("Website")},
        {kSoftwareVersion, {544, 18, 72, 20}, Look::Caption, {}, 0, 0, {}, w("Software version")},
        {kBattery, {338, 18, 46, 20}, Look::Battery, {}, 0, 0, {}, w("Battery")},
        {.name = kMinimise,
         .rect = {622, 13, 30, 28},
         .look = Look::Minimise,
         .spoken = w("Minimise")},
        {.name = kExit, .rect = {656, 13, 30, 28}, .look = Look::Close, .spoken = w("Close")},
        {kPagePosition, kPageArea, Look::Caption},
        // Profile commands, wide enough for their German words.
        {kReset, {30, 560, 72, 34}, Look::Button, w("Reset")},
        {kCreate, {107, 560, 72, 34}, Look::Button, w("Create")},
        {kEdit, {184, 560, 72, 34}, Look::Button, w("Edit")},
        {kLoad, {261, 560, 72, 34}, Look::Button, w("Load")},
        {kSave, {338, 560, 72, 34}, Look::Button, w("Save")},
        // Window commands.
        {kOk, {428, 560, 72, 34}, Look::PrimaryButton, w("OK")},
        {kApply, {506, 560, 80, 34}, Look::Button, w("Apply")},
        {kCancel, {592, 560, 78, 34}, Look::Button, w("Cancel")},
    };
    // Badges and tabs are joined first so that one insert is enough: inserting into skin.elements
    // can invalidate pagePosition, and a second insert could not use it again.
    std::vector<Element> profilesAndTabs = ProfileBadges(w);
    const std::vector<Element> tabs = PageTabs(w);
    profilesAndTabs.insert(profilesAndTabs.end(), tabs.begin(), tabs.end());
    const auto pagePosition =
        std::find_if(skin.elements.begin(), skin.elements.end(),
                     [](const Element& element) { return element.name == kPagePosition; });
    // Places profiles and tabs just before the page area, so the list runs in window order: title
    // bar, profiles, tabs, page, commands. If kPagePosition were not found, the iterator would be
    // the end and they would follow the commands.
    skin.elements.insert(pagePosition, profilesAndTabs.begin(), profilesAndTabs.end());
    return skin;
}

}  // namespace vornex::skingen
