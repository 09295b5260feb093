/*
 * Loads the model pictures into those elements a skin has, then hides them.
 */
#include "ui/shared/ModelPictures.h"

#include <system_error>

#include "skin/Skin.h"
#include "ui/skinnames/ModelPictures.h"

namespace vornex {

void PaintModelPictures(Skin& skin, const std::filesystem::path& skinsFolder) {
    for (const auto& [element, png, jpeg] : skinnames::kModelPictures) {
        if (!skin.FindButton(element)) continue;
        std::error_code error;
        // The PNG wins when it exists; otherwise the JPEG is named without a check. The error code
        // keeps a failed lookup from throwing.
        const std::string_view file =
            std::filesystem::is_regular_file(skinsFolder / png, error) ? png : jpeg;
        skin.SetButtonPictures(element, skinsFolder, {file, file, file, {}},
                               PictureOrigin::FileCorner);
        skin.SetButtonVisible(element, false);
    }
}

}  // namespace vornex
