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
std::vector<Element> PageTabs() {
    constexpr int kGap = 9;
    constexpr int kSlant = 14;
    const int step = std::min(125, (kPageArea.width() + kGap) / kPageCount);
    std::vector<Element> tabs;
    int left = kPageArea.left();
    for (const PageSkin& page : skinnames::kPages) {
        const QString label = QString::fromUtf8(page.label.data(), page.label.size());
        tabs.push_back({page.tab, {left, 112, step - kGap, 34}, Look::Tab, label, kSlant});
        left += step;
    }
    return tabs;
}

}  // namespace

SkinDescription MainFrameSkin() {
    using namespace skinnames::main_skin;
    SkinDescription skin{kFile, "config", {700, 610}};
    skin.decorations = {
        {Deco::Logo, {26, 12, 360, 32}, QStringLiteral("Wireless Trackball Mouse")},
        {Deco::TextRight, {470, 16, 70, 24}, QStringLiteral("Version")},
        {Deco::Rule, {0, 54, 700, 1}},
        {Deco::Page, kPageArea},
        {Deco::Rule, {30, 558 - 8, 640, 1}},
    };
    skin.elements = {
        // Title bar.
        {kWebsite, {392, 16, 78, 24}, Look::Link, QStringLiteral("Website")},
        {kSoftwareVersion, {544, 18, 72, 20}, Look::Caption},
        {kBattery, {338, 18, 46, 20}, Look::Battery},
        {kMinimise, {622, 13, 30, 28}, Look::Minimise},
        {kExit, {656, 13, 30, 28}, Look::Close},
        // Profiles: a numbered badge and its name.
        {kProfile[0], {30, 66, 36, 36}, Look::Badge, QStringLiteral("1")},
        {kProfileName[0], {72, 66, 80, 36}, Look::Caption, QStringLiteral("Profile 1")},
        {kProfile[1], {158, 66, 36, 36}, Look::Badge, QStringLiteral("2")},
        {kProfileName[1], {200, 66, 80, 36}, Look::Caption, QStringLiteral("Profile 2")},
        {kProfile[2], {286, 66, 36, 36}, Look::Badge, QStringLiteral("3")},
        {kProfileName[2], {328, 66, 80, 36}, Look::Caption, QStringLiteral("Profile 3")},
        {kProfile[3], {414, 66, 36, 36}, Look::Badge, QStringLiteral("4")},
        {kProfileName[3], {456, 66, 80, 36}, Look::Caption, QStringLiteral("Profile 4")},
        {kProfile[4], {542, 66, 36, 36}, Look::Badge, QStringLiteral("5")},
        {kProfileName[4], {584, 66, 80, 36}, Look::Caption, QStringLiteral("Profile 5")},
        {kPagePosition, kPageArea, Look::Caption},
        // Profile commands.
        {kReset, {30, 560, 68, 34}, Look::Button, QStringLiteral("Reset")},
        {kCreate, {104, 560, 68, 34}, Look::Button, QStringLiteral("Create")},
        {kEdit, {178, 560, 68, 34}, Look::Button, QStringLiteral("Edit")},
        {kLoad, {252, 560, 68, 34}, Look::Button, QStringLiteral("Load")},
        {kSave, {326, 560, 68, 34}, Look::Button, QStringLiteral("Save")},
        // Window commands.
        {kOk, {426, 560, 78, 34}, Look::PrimaryButton, QStringLiteral("OK")},
        {kApply, {510, 560, 78, 34}, Look::Button, QStringLiteral("Apply")},
        {kCancel, {594, 560, 76, 34}, Look::Button, QStringLiteral("Cancel")},
    };
    const std::vector<Element> tabs = PageTabs();
    const auto pagePosition =
        std::find_if(skin.elements.begin(), skin.elements.end(),
                     [](const Element& element) { return element.name == kPagePosition; });
    skin.elements.insert(pagePosition, tabs.begin(), tabs.end());
    return skin;
}

}  // namespace vornex::skingen
