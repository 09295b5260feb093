#include "Skins.h"

namespace vornex::skingen {

std::vector<SkinDescription> AllSkins() {
    std::vector<SkinDescription> skins = {
        MainFrameSkin(),    ButtonsPageSkin(), SensitivityPageSkin(), MacroPageSkin(),
        LightingPageSkin(), HelpPageSkin(),    ProfileEditorSkin(),   HotKeySkin(),
        FireClickSkin(),    FireKeySkin(),     MacroManagerSkin(),    SelectMacroSkin(),
    };
    for (SkinDescription& box : MessageBoxSkins())
        skins.push_back(std::move(box));
    return skins;
}

void AddWindowChrome(SkinDescription& skin, const QString& title, std::string_view closeName) {
    const int width = skin.size.width();
    skin.decorations.insert(skin.decorations.begin(), {Deco::Title, {0, 0, width, 46}, title});
    skin.title = title;
    skin.elements.push_back({closeName, {width - 42, 9, 30, 28}, Look::Close});
}

void AddConfirmButtons(SkinDescription& skin, std::string_view okName, const QString& okLabel,
                       std::string_view cancelName, const QString& cancelLabel) {
    const int right = skin.size.width() - 18;
    const int top = skin.size.height() - 52;
    if (!cancelName.empty()) {
        skin.elements.push_back({okName, {right - 184, top, 88, 34}, Look::PrimaryButton, okLabel});
        skin.elements.push_back({cancelName, {right - 88, top, 88, 34}, Look::Button, cancelLabel});
    } else {
        skin.elements.push_back({okName, {right - 88, top, 88, 34}, Look::PrimaryButton, okLabel});
    }
}

}  // namespace vornex::skingen
