// A skin picture file (the extension picks libjpeg, libpng or the bitmap
// reader, as in a skin) as the skin loader reads it, then what a skin does with a
// picture: the colour of pixels and the window region of a mask.
#include <cstdint>
#include <span>

#include "skin/MaskRegion.h"
#include "skin/SkinPicture.h"
#include "support/FuzzFolder.h"
#include "support/QtOnce.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace vornex;
    static const fuzz::FuzzFolder folder;
    fuzz::EnsureQtApplication();
    const auto file = folder.Write(VORNEX_FUZZ_PICTURE_NAME, std::span(data, size));
    const PictureLoad load = LoadSkinPicture(file);
    if (load.status != PictureStatus::Loaded) {
        if (!load.image.isNull()) fuzz::Broken("a refused picture came with an image");
        return 0;
    }
    if (load.image.format() != QImage::Format_RGB888) fuzz::Broken("a picture not in 24-bit RGB");
    const int w = load.image.width();
    const int h = load.image.height();
    (void)PixelColor(load.image, 0, 0);
    (void)PixelColor(load.image, w - 1, h - 1);
    (void)PixelColor(load.image, w, h);
    (void)BuildMaskRegion(load.image, PixelColor(load.image, 0, 0));
    return 0;
}
