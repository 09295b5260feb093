#pragma once

#include <QImage>
#include <QString>

#include "SkinSpec.h"

namespace vornex::skingen {

// The four state pictures and the mask of one skin, all of the skin's size.
struct SkinPictures {
    QImage normal;
    QImage over;
    QImage down;
    QImage disable;
    QImage mask;  // null for page skins, which have no window of their own
};

SkinPictures PaintSkin(const SkinSpec& spec);

// The definition file: picture names in "SCREEN", one "BUTTONPOS" entry per element.
QString SkinDefinitionText(const SkinSpec& spec);

// File names of the pictures of a skin, relative to the skins folder.
QString PictureFileName(const SkinSpec& spec, const char* state);

}  // namespace vornex::skingen
