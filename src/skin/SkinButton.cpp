/*
 * Sets up a skin element from its definition entry: every hot area and the text rectangle start as
 * the entry's rectangle, and the colours come from a single pixel of the Normal picture.
 */
#include "skin/SkinButton.h"

#include "skin/SkinPicture.h"

namespace vornex {

SkinElement::SkinElement(const ElementDefinition& element, const QImage& normal)
    : Name(element.name),
      ShearX(element.dx),
      ShearY(element.dy),
      OriginalRect{element.x, element.y, element.x + element.w, element.y + element.h} {
    MainArea.rect = SpinTextArea.rect = SpinUpArea.rect = SpinDownArea.rect = OriginalRect;
    ThumbArea.rect = TrackArea.rect = OriginalRect;
    TextRect = OriginalRect;
    // Only the side the shear points to is cut: a span of 10 to 50 becomes 15 to 50 for dx = 5,
    // and 10 to 45 for dx = -5.
    if (element.dx > 0) TextRect.left += element.dx;
    if (element.dx < 0) TextRect.right += element.dx;
    const int centreX = element.x + element.w / 2;
    const int centreY = element.y + element.h / 2;
    // A centre off the picture has no colour; the element keeps the defaults.
    if (normal.rect().contains(centreX, centreY)) {
        BackColor = PixelColor(normal, centreX, centreY);
        TextColor = BackColor ^ kWhite;
    }
    NormalFont.Color = OverFont.Color = DownFont.Color = TextColor;
}

}  // namespace vornex
