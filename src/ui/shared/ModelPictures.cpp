#include "ui/shared/ModelPictures.h"

#include "skin/Skin.h"
#include "ui/skinnames/ModelPictures.h"

namespace vornex {

void PaintModelPictures(Skin& skin, const std::filesystem::path& skinsFolder) {
    for (const auto& [element, file] : skinnames::kModelPictures) {
        if (!skin.FindButton(element)) continue;
        skin.SetButtonPictures(element, skinsFolder, {file, file, file, {}},
                               PictureOrigin::FileCorner);
        skin.SetButtonVisible(element, false);
    }
}

}  // namespace vornex
