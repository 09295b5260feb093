#include "skin/SkinButton.h"

#include "skin/SkinPicture.h"

namespace vornex {

TSkinButton::TSkinButton(const ElementSpec& spec, const QImage& normal)
    : Name(spec.name),
      ShearX(spec.dx),
      ShearY(spec.dy),
      OriginalRect{spec.x, spec.y, spec.x + spec.w, spec.y + spec.h} {
    MainArea.rect = SpinTextArea.rect = SpinUpArea.rect = SpinDownArea.rect = OriginalRect;
    ThumbArea.rect = TrackArea.rect = OriginalRect;
    TextRect = OriginalRect;
    if (spec.dx > 0) TextRect.left += spec.dx;
    if (spec.dx < 0) TextRect.right += spec.dx;
    const int centreX = spec.x + spec.w / 2;
    const int centreY = spec.y + spec.h / 2;
    // A centre off the picture has no colour; the element keeps the defaults.
    if (normal.rect().contains(centreX, centreY)) {
        BackColor = PixelColor(normal, centreX, centreY);
        TextColor = BackColor ^ kWhite;
    }
    NormalFont.Color = OverFont.Color = DownFont.Color = TextColor;
}

}  // namespace vornex
