#pragma once

#include <filesystem>

namespace vornex {

class Skin;

// Copies the model pictures into the elements "MouseImage", "WebImage" and
// "HintImage" of `skin` for good and hides those elements; a skin without
// them is left alone.
void PaintModelPictures(Skin& skin, const std::filesystem::path& skinsFolder);

}  // namespace vornex
