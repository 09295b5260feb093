/*
 * Builds the complete set of skin descriptions for one language and holds the frame parts its
 * dialogs share. AllSkins passes the same Words to each maker and then gives every description the
 * language's font families, which the makers leave unset. The two helpers work out positions from
 * skin.size, so the size has to be set before they are called.
 */
#include "Skins.h"

namespace vornex::skingen {

std::vector<SkinDescription> AllSkins(const Words& w) {
    std::vector<SkinDescription> skins = {
        MainFrameSkin(w),    ButtonsPageSkin(w), SensitivityPageSkin(w), MacroPageSkin(w),
        LightingPageSkin(w), HelpPageSkin(w),    ProfileEditorSkin(w),   HotKeySkin(w),
        FireClickSkin(w),    FireKeySkin(w),     MacroManagerSkin(w),    SelectMacroSkin(w),
    };
    for (SkinDescription& box : MessageBoxSkins(w))
        skins.push_back(std::move(box));
    for (SkinDescription& skin : skins)
        skin.families = w.Families();
    return skins;
}

void AddWindowChrome(SkinDescription& skin, const QString& title, std::string_view closeName,
                     const Words& w) {
    const int width = skin.size.width();
    // Inserted at the front, so the title comes first even if the caller has already added
    // decorations.
    skin.decorations.insert(skin.decorations.begin(), {Deco::Title, {0, 0, width, 46}, title});
    skin.title = title;
    skin.elements.push_back({.name = closeName,
                             .rect = {width - 42, 9, 30, 28},
                             .look = Look::Close,
                             .spoken = w("Close")});
}

void AddConfirmButtons(SkinDescription& skin, std::string_view okName, const QString& okLabel,
                       std::string_view cancelName, const QString& cancelLabel) {
    const int right = skin.size.width() - 18;
    const int top = skin.size.height() - 52;
    // In a dialog of 460 by 250, OK starts at x 258 and Cancel at 354, both at y 198. An empty
    // cancelName leaves one button, in the right-hand place.
    if (!cancelName.empty()) {
        skin.elements.push_back({okName, {right - 184, top, 88, 34}, Look::PrimaryButton, okLabel});
        skin.elements.push_back({cancelName, {right - 88, top, 88, 34}, Look::Button, cancelLabel});
    } else {
        skin.elements.push_back({okName, {right - 88, top, 88, 34}, Look::PrimaryButton, okLabel});
    }
}

}  // namespace vornex::skingen
