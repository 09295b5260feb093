#include "Skins.h"

namespace vornex::skingen {

std::vector<SkinSpec> AllSkins() {
    std::vector<SkinSpec> skins = {
        MainFrameSkin(),    ButtonsPageSkin(), SensitivityPageSkin(), MacroPageSkin(),
        LightingPageSkin(), HelpPageSkin(),    ProfileEditorSkin(),   HotKeySkin(),
        FireClickSkin(),    FireKeySkin(),     MacroManagerSkin(),    SelectMacroSkin(),
    };
    for (SkinSpec& box : MessageBoxSkins())
        skins.push_back(std::move(box));
    return skins;
}

void AddWindowChrome(SkinSpec& spec, const QString& title, const char* closeName) {
    const int width = spec.size.width();
    spec.decorations.insert(spec.decorations.begin(), {Deco::Title, {0, 0, width, 46}, title});
    spec.elements.push_back({closeName, {width - 42, 9, 30, 28}, Look::Close});
}

void AddConfirmButtons(SkinSpec& spec, const char* okName, const QString& okLabel,
                       const char* cancelName, const QString& cancelLabel) {
    const int right = spec.size.width() - 18;
    const int top = spec.size.height() - 52;
    if (cancelName) {
        spec.elements.push_back({okName, {right - 184, top, 88, 34}, Look::PrimaryButton, okLabel});
        spec.elements.push_back({cancelName, {right - 88, top, 88, 34}, Look::Button, cancelLabel});
    } else {
        spec.elements.push_back({okName, {right - 88, top, 88, 34}, Look::PrimaryButton, okLabel});
    }
}

}  // namespace vornex::skingen
