#pragma once

#include <QColor>
#include <QImage>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "skin/Skin.h"
#include "support/TempFolder.h"

namespace vornex::test {

// Each state picture is one flat colour, so a composition pixel tells which
// picture an element was drawn from.
inline const QColor kNormalColor{200, 200, 200};
inline const QColor kOverColor{0, 0, 255};
inline const QColor kDownColor{255, 0, 0};
inline const QColor kDisableColor{0, 255, 0};

QImage Solid(int width, int height, QColor color);
// Saves by extension: ".jpg"/".jpeg" as JPEG, anything else as a 24-bit bitmap.
void WritePicture(const TempFolder& folder, std::string_view name, const QImage& picture);
// A definition file with the given SCREEN lines and BUTTONPOS values (keys b1, b2, ...).
void WriteDefinition(const TempFolder& folder, std::string_view name, std::string_view screen,
                     const std::vector<std::string>& elements);
// "Normal", "Over", "Down" and "Disable" pictures of the given size, flat colours above.
void WriteStatePictures(const TempFolder& folder, int width, int height, bool withDisable = true);
// The screen section naming the pictures of WriteStatePictures.
std::string StateScreen(bool withDisable = true);

// Puts `part` into `target` with its top-left at (x, y).
void CopyInto(QImage& target, const QImage& part, int x, int y);

// A folder with a state-picture skin "skin.ini" of `elements`, and an owner widget.
class SkinFixture {
  public:
    explicit SkinFixture(const std::vector<std::string>& elements, int width = 200,
                         int height = 100);
    std::unique_ptr<Skin> Create(SkinEventHandler handler = nullptr);

    TempFolder folder;
    std::unique_ptr<QWidget> owner;
};

// The skin that was made, or null.
std::unique_ptr<Skin> Made(Result<std::unique_ptr<Skin>> made);

}  // namespace vornex::test
