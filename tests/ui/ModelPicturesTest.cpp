// The model pictures painted into a skin: ours are PNG, a skins folder of
// someone else's has the JPEG pictures of the same names.
#include <gtest/gtest.h>

#include <QImage>
#include <QWidget>

#include "skin/Skin.h"
#include "support/SkinProbe.h"
#include "support/TempFolder.h"
#include "ui/shared/ModelPictures.h"

namespace vornex {
namespace {

void Save(const test::TempFolder& folder, const char* name, QColor color, const char* format) {
    QImage picture(40, 30, QImage::Format_RGB888);
    picture.fill(color);
    ASSERT_TRUE(picture.save(QString::fromStdString((folder / name).string()), format, 100));
}

// The colour the skin's Normal picture shows in the middle of "MouseImage".
QColor MouseImageColor(const test::TempFolder& folder) {
    QWidget owner;
    Result<std::unique_ptr<Skin>> made = CreateSkin(folder.path(), "s.ini", &owner, nullptr, 0, 0);
    EXPECT_TRUE(made);
    if (!made) return {};
    PaintModelPictures(*made.Value(), folder.path());
    return test::SkinProbe(*made.Value()).NormalPicture().pixelColor(20, 15);
}

TEST(ModelPictures, ThePngIsTakenBeforeTheJpegOfTheSameName) {
    test::TempFolder folder;
    folder.Write("s.ini", "[SCREEN]\nNormal=normal.bmp\n[BUTTONPOS]\nb1=MouseImage,0,0,40,30\n");
    Save(folder, "normal.bmp", Qt::white, "BMP");
    Save(folder, "P21_Mouse.jpg", Qt::red, "JPG");
    EXPECT_GT(MouseImageColor(folder).red(), 240);  // someone else's skins folder
    Save(folder, "P21_Mouse.png", Qt::blue, "PNG");
    EXPECT_EQ(MouseImageColor(folder), QColor(Qt::blue));  // ours
}

}  // namespace
}  // namespace vornex
