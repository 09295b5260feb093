#pragma once

#include <QImage>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "skin/SkinData.h"

namespace vornex {

// What a skin author needs to know about one skin definition file.
struct SkinCheckReport {
    bool creatable = false;  // CreateSkin would succeed
    std::string error;       // why not
    std::vector<PictureEntry> pictures;
    std::vector<ElementDefinition> elements;
    std::vector<std::string> problems;  // everything that looks wrong, creatable or not
};

SkinCheckReport CheckSkin(const std::filesystem::path& folder, std::string_view fileName);

enum class RenderState { Normal, Over, Down, Disable };

// "normal", "over", "down" or "disable"; nullopt for anything else.
std::optional<RenderState> ParseRenderState(std::string_view text);

// Every element painted as the engine paints it, all in the given state; a null
// image when the skin cannot be made. Needs a QApplication.
QImage RenderSkin(const std::filesystem::path& folder, std::string_view fileName,
                  RenderState state);

}  // namespace vornex
