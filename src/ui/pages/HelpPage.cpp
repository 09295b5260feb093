/*
 * Shows the firmware and software version texts in one font and opens the online or website link
 * from the configuration when its element is clicked. Clicks on other elements do nothing.
 */
#include "ui/pages/HelpPage.h"

#include "core/AppCore.h"
#include "skin/Skin.h"
#include "ui/shared/LinkOpener.h"
#include "ui/shared/ModelPictures.h"
#include "ui/shared/PlaceControl.h"
#include "ui/shared/ProgramVersion.h"
#include "ui/shared/WindowServices.h"
#include "ui/skinnames/HelpPage.h"

namespace vornex {
namespace {

namespace names = skinnames::help_page;

// The colour of both version texts.
constexpr SkinColor kVersionColor = MakeSkinColor(28, 168, 204);

}  // namespace

void HelpPage::Prepare(Skin& skin) {
    const FontChoice font{
        .Size = 10, .Color = static_cast<int>(kVersionColor), .Style = FontStyle::Bold};
    // The firmware text starts empty here, whereas the program's own version is already known and
    // is set along with its font.
    skin.SetTextFont(names::kFirmwareVersion, QString(), font, LabelOptions());
    skin.SetTextFont(names::kSoftwareVersion, ProgramVersionText(), font, LabelOptions());
    PaintModelPictures(skin, Services().skinsFolder);
}

void HelpPage::HandleElement(Skin& /*skin*/, SkinElement& button) {
    const ConfigSettings& config = Services().core.Config();
    if (button.Name == names::kOnline) OpenLink(config.online);
    if (button.Name == names::kWebsite) OpenLink(config.www);
}

}  // namespace vornex
