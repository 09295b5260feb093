/*
 * Builds small skins on disk for the skin tests. A fixture writes flat-colour state pictures and a
 * definition file into its own folder as it is constructed, and the skin is loaded from that
 * folder later, when a test asks for it. Files replaced between those two moments therefore take
 * effect. The finished skin is handed to the caller, while the folder and the owner widget stay
 * with the fixture.
 */
#include "SkinFixture.h"

#include <gtest/gtest.h>

#include <QWidget>

namespace vornex::test {

QImage Solid(int width, int height, QColor color) {
    QImage image(width, height, QImage::Format_RGB888);
    image.fill(color);
    return image;
}

void WritePicture(const TempFolder& folder, std::string_view name, const QImage& picture) {
    const std::string extension = std::filesystem::path(name).extension().string();
    const char* format = (extension == ".jpg" || extension == ".jpeg") ? "JPG"
                         : extension == ".png"                         ? "PNG"
                                                                       : "BMP";
    const QString path = QString::fromStdString((folder / name).string());
    // A fatal assertion leaves this function but not its caller: the test is marked as failed, yet
    // WriteStatePictures goes on to the next picture.
    ASSERT_TRUE(picture.save(path, format, 100)) << name;
}

void WriteDefinition(const TempFolder& folder, std::string_view name, std::string_view screen,
                     const std::vector<std::string>& elements) {
    std::string text = "[SCREEN]\n" + std::string(screen) + "\n[BUTTONPOS]\n";
    for (std::size_t i = 0; i < elements.size(); ++i) {
        // Keys count from 1 while the index counts from 0, so a first element "A,10,10,20,20" is
        // written as "b1=A,10,10,20,20".
        text += "b" + std::to_string(i + 1) + "=" + elements[i] + "\n";
    }
    folder.Write(name, text);
}

void WriteStatePictures(const TempFolder& folder, int width, int height, bool withDisable) {
    WritePicture(folder, "normal.bmp", Solid(width, height, kNormalColor));
    WritePicture(folder, "over.bmp", Solid(width, height, kOverColor));
    WritePicture(folder, "down.bmp", Solid(width, height, kDownColor));
    if (withDisable) WritePicture(folder, "disable.bmp", Solid(width, height, kDisableColor));
}

std::string StateScreen(bool withDisable) {
    std::string screen = "Normal=normal.bmp\nOver=over.bmp\nDown=down.bmp\n";
    if (withDisable) screen += "Disable=disable.bmp\n";
    return screen;
}

void CopyInto(QImage& target, const QImage& part, int x, int y) {
    for (int row = 0; row < part.height(); ++row) {
        for (int column = 0; column < part.width(); ++column) {
            target.setPixelColor(x + column, y + row, part.pixelColor(column, row));
        }
    }
}

SkinFixture::SkinFixture(const std::vector<std::string>& elements, int width, int height)
    : owner(std::make_unique<QWidget>()) {
    WriteStatePictures(folder, width, height);
    WriteDefinition(folder, "skin.ini", StateScreen(), elements);
}

std::unique_ptr<Skin> SkinFixture::Create(SkinEventHandler handler) {
    return Made(CreateSkin(folder.path(), "skin.ini", owner.get(), std::move(handler), 0, 0));
}

std::unique_ptr<Skin> Made(Result<std::unique_ptr<Skin>> made) {
    // A failed load becomes null and its error is dropped, so callers check the pointer.
    if (!made) return nullptr;
    return std::move(made).Value();
}

}  // namespace vornex::test
