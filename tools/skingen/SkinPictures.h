#pragma once

#include <QImage>
#include <QString>

#include "SkinDescription.h"

namespace vornex::skingen {

// The four state pictures and the mask of one skin, all of the skin's size
// times the scale they were drawn at.
struct SkinPictures {
    QImage normal;
    QImage over;
    QImage down;
    QImage disable;
    QImage mask;  // null for page skins, which have no window of their own
};

SkinPictures PaintSkin(const SkinDescription& skin, int scale = 1);

// The definition file: picture names in "SCREEN", one "BUTTONPOS" entry per element.
QString SkinDefinitionText(const SkinDescription& skin);

// File names of the pictures of a skin, relative to the skins folder.
QString PictureFileName(const SkinDescription& skin, const char* state);

}  // namespace vornex::skingen
