/*
 * Builds an element from its definition entry and answers questions about parts that only some
 * kinds of element have. The constructor sets the rectangles and takes the colours from one pixel
 * of the Normal picture. The accessors look for the part of their kind and give a neutral value
 * when the element has none, so callers need not ask for the kind first.
 */
#include "skin/SkinElement.h"

#include "skin/SkinPicture.h"

namespace vornex {

SkinElement::SkinElement(const ElementDefinition& element, const QImage& normal)
    : Name(element.name),
      SpokenName(QString::fromStdString(element.spokenName)),
      ShearX(element.dx),
      ShearY(element.dy),
      OriginalRect{element.x, element.y, element.x + element.w, element.y + element.h} {
    MainArea.rect = OriginalRect;
    TextRect = OriginalRect;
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

int SkinElement::Group() const {
    const ToggleParts* toggle = std::get_if<ToggleParts>(&Parts);
    return toggle ? toggle->Group : -1;
}

int SkinElement::SpinValue() const {
    const SpinParts* spin = Spin();
    return spin ? spin->Value : -1;
}

int SkinElement::SliderPosition() const {
    const SliderParts* slider = Slider();
    return slider ? slider->Position : -1;
}

SkinColor SkinElement::Color() const {
    const SwatchParts* swatch = std::get_if<SwatchParts>(&Parts);
    // 0 is also black, so the result alone does not tell whether there is a swatch.
    return swatch ? swatch->Color : 0;
}

// Each kind has fixed slots: a left-out thumb leaves an empty rectangle in slot 2, and the track
// stays in slot 1.
std::array<SkinRect, 4> SkinElement::PartRects(ThumbPart thumb) const {
    if (const SpinParts* spin = Spin()) {
        return {OriginalRect, spin->TextArea.rect, spin->UpArea.rect, spin->DownArea.rect};
    }
    if (const SliderParts* slider = Slider()) {
        return {OriginalRect, slider->TrackArea.rect,
                thumb == ThumbPart::Included ? slider->ThumbArea.rect : SkinRect{}, SkinRect{}};
    }
    return {OriginalRect, {}, {}, {}};
}

}  // namespace vornex
