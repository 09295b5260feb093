#include <gtest/gtest.h>

#include "SkinFixture.h"
#include "skin/SkinData.h"
#include "skin/SkinPicture.h"

namespace vornex {
namespace {

using test::Solid;
using test::TempFolder;
using test::WritePicture;

TEST(PictureExtension, IsTheTextFromTheLastDotOfTheName) {
    const std::pair<const char*, const char*> cases[] = {
        {"a.jpg", ".jpg"}, {"a.b.jpeg", ".jpeg"}, {"a.JPG", ".JPG"}, {"noext", ""},
        {".jpg", ".jpg"},  {"dir.x/file", ""},    {"a.", "."},
    };
    for (const auto& [name, extension] : cases)
        EXPECT_EQ(PictureExtension(name), extension) << name;
}

TEST(SkinFilePath, RefusesNamesThatLeaveTheFolder) {
    for (const char* name :
         {"", ".", "..", "../x.bmp", "sub/x.bmp", "..\\x.bmp", "/etc/passwd", "C:x.bmp"}) {
        EXPECT_FALSE(SkinFilePath("/skins", name)) << name;
    }
    EXPECT_EQ(*SkinFilePath("/skins", "a..b.bmp"), std::filesystem::path("/skins/a..b.bmp"));
}

TEST(LoadSkinPicture, DecodesBitmapsOfEveryDepthTo24Bits) {
    TempFolder folder;
    QImage source(3, 2, QImage::Format_RGB32);
    source.fill(QColor(10, 20, 30));
    source.setPixelColor(2, 1, QColor(250, 0, 5));
    const QImage::Format formats[] = {QImage::Format_RGB888, QImage::Format_RGB32,
                                      QImage::Format_Indexed8};
    for (QImage::Format format : formats) {
        WritePicture(folder, "p.bmp", source.convertToFormat(format));
        const PictureLoad load = LoadSkinPicture(folder / "p.bmp");
        ASSERT_EQ(load.status, PictureStatus::Loaded) << format;
        EXPECT_EQ(load.image.format(), QImage::Format_RGB888);
        EXPECT_EQ(PixelColor(load.image, 0, 0), MakeSkinColor(10, 20, 30));
        EXPECT_EQ(PixelColor(load.image, 2, 1), MakeSkinColor(250, 0, 5));
    }
}

TEST(LoadSkinPicture, DecodesJpegOnlyForLowerCaseExtensions) {
    TempFolder folder;
    const QImage picture = Solid(16, 8, QColor(0, 0, 255));
    for (const char* name : {"p.jpg", "p.jpeg"}) {
        WritePicture(folder, name, picture);
        const PictureLoad load = LoadSkinPicture(folder / name);
        ASSERT_EQ(load.status, PictureStatus::Loaded) << name;
        EXPECT_EQ(load.image.size(), QSize(16, 8));
        EXPECT_EQ(load.image.format(), QImage::Format_RGB888);
        EXPECT_GT(load.image.pixelColor(4, 4).blue(), 240);
    }
    // JPEG content under a capital extension is read as a bitmap and fails.
    std::filesystem::copy_file(folder / "p.jpg", folder / "p.JPG");
    EXPECT_EQ(LoadSkinPicture(folder / "p.JPG").status, PictureStatus::Undecodable);
    // Grey pictures come out as 24-bit colour.
    WritePicture(folder, "grey.jpg", picture.convertToFormat(QImage::Format_Grayscale8));
    const PictureLoad grey = LoadSkinPicture(folder / "grey.jpg");
    ASSERT_EQ(grey.status, PictureStatus::Loaded);
    EXPECT_EQ(grey.image.format(), QImage::Format_RGB888);
}

TEST(LoadSkinPicture, TellsAbsentFromUndecodable) {
    TempFolder folder;
    folder.Write("junk.jpg", "not a jpeg at all");
    folder.Write("junk.bmp", "BM not a bitmap");
    folder.Write("empty.bmp", "");
    // A bitmap header that declares no width or no height describes no picture.
    WritePicture(folder, "sized.bmp", Solid(4, 4, Qt::red));
    std::string header = folder.Read("sized.bmp");
    header.replace(18, 4, std::string(4, '\0'));
    folder.Write("zero-width.bmp", header);
    header = folder.Read("sized.bmp");
    header.replace(22, 4, std::string(4, '\0'));
    folder.Write("zero-height.bmp", header);
    WritePicture(folder, "truncated.jpg", Solid(64, 64, Qt::red));
    const std::string whole = folder.Read("truncated.jpg");
    folder.Write("truncated.jpg", whole.substr(0, whole.size() / 3));
    // Any other extension is read as a bitmap, whatever the content.
    ASSERT_TRUE(
        Solid(2, 2, Qt::red).save(QString::fromStdString((folder / "png.png").string()), "PNG"));
    WritePicture(folder, "bitmap.png", Solid(2, 2, Qt::red));

    const std::pair<const char*, PictureStatus> cases[] = {
        {"missing.bmp", PictureStatus::Absent},        {"junk.jpg", PictureStatus::Undecodable},
        {"junk.bmp", PictureStatus::Undecodable},      {"empty.bmp", PictureStatus::Absent},
        {"zero-width.bmp", PictureStatus::Absent},     {"zero-height.bmp", PictureStatus::Absent},
        {"truncated.jpg", PictureStatus::Undecodable}, {"png.png", PictureStatus::Undecodable},
        {"bitmap.png", PictureStatus::Loaded},
    };
    for (const auto& [name, status] : cases) {
        EXPECT_EQ(LoadSkinPicture(folder / name).status, status) << name;
    }
    EXPECT_EQ(LoadSkinPicture({}).status, PictureStatus::Absent);
    EXPECT_EQ(LoadSkinPicture(folder.path()).status, PictureStatus::Absent);  // a folder
}

TEST(LoadSkinPicture, RefusesAbsurdSizes) {
    TempFolder folder;
    WritePicture(folder, "wide.bmp", Solid(kMaxPictureSide + 1, 1, Qt::red));
    WritePicture(folder, "tall.jpg", Solid(1, kMaxPictureSide + 1, Qt::red));
    WritePicture(folder, "limit.bmp", Solid(kMaxPictureSide, 1, Qt::red));
    EXPECT_EQ(LoadSkinPicture(folder / "wide.bmp").status, PictureStatus::Undecodable);
    EXPECT_EQ(LoadSkinPicture(folder / "tall.jpg").status, PictureStatus::Undecodable);
    EXPECT_EQ(LoadSkinPicture(folder / "limit.bmp").status, PictureStatus::Loaded);
}

// A small JPEG whose frame header claims `width` x `height`: the scan data
// cannot fill it, but a decoder that trusts the header allocates it all.
std::string JpegDeclaring(int width, int height) {
    TempFolder folder;
    WritePicture(folder, "small.jpg", Solid(16, 16, Qt::red));
    std::string bytes = folder.Read("small.jpg");
    const std::size_t frame = bytes.find("\xFF\xC0");
    EXPECT_NE(frame, std::string::npos);
    bytes[frame + 5] = static_cast<char>(height >> 8);
    bytes[frame + 6] = static_cast<char>(height & 0xFF);
    bytes[frame + 7] = static_cast<char>(width >> 8);
    bytes[frame + 8] = static_cast<char>(width & 0xFF);
    return bytes;
}

TEST(LoadSkinPicture, RefusesMoreThanAScreenFromTheHeader) {
    TempFolder folder;
    folder.Write("forged.jpg", JpegDeclaring(8192, 8192));
    folder.Write("forged-wide.jpg", JpegDeclaring(8192, 1100));
    WritePicture(folder, "screen.jpg", Solid(3840, 2160, Qt::red));
    WritePicture(folder, "larger.jpg", Solid(3840, 2161, Qt::red));
    const std::pair<const char*, PictureStatus> cases[] = {
        {"forged.jpg", PictureStatus::Undecodable},
        {"forged-wide.jpg", PictureStatus::Undecodable},
        {"screen.jpg", PictureStatus::Loaded},
        {"larger.jpg", PictureStatus::Undecodable},
    };
    for (const auto& [name, status] : cases) {
        EXPECT_EQ(LoadSkinPicture(folder / name).status, status) << name;
    }
    EXPECT_EQ(LoadSkinPicture(folder / "screen.jpg", 3840 * 2159).status,
              PictureStatus::Undecodable)
        << "a smaller allowance is kept too";
}

TEST(SkinData, PicturesOfOneSkinShareTheAreaOfAScreenSizedWindow) {
    TempFolder folder;
    // The same screen-sized picture in all four states is what such a skin needs.
    WritePicture(folder, "screen.jpg", Solid(3840, 2160, Qt::red));
    folder.Write("s.ini",
                 "[SCREEN]\nNormal=screen.jpg\nOver=screen.jpg\nDown=screen.jpg\n"
                 "Disable=screen.jpg\n[BUTTONPOS]\n");
    WritePicture(folder, ThumbFileName(0), Solid(256, 256, Qt::blue));
    EXPECT_TRUE(LoadSkinData(folder.path(), "s.ini").ok);
    // A thumb beyond its share tips the sum over.
    WritePicture(folder, ThumbFileName(0), Solid(1000, 1000, Qt::blue));
    const SkinDataLoad load = LoadSkinData(folder.path(), "s.ini");
    EXPECT_FALSE(load.ok);
    EXPECT_NE(load.error.find("'scroll_arrow_up.bmp' cannot be decoded"), std::string::npos)
        << load.error;
}

TEST(SkinData, ThumbKeyColoursComeFromTheirEdgePixel) {
    TempFolder folder;
    folder.Write("s.ini", "[SCREEN]\n[BUTTONPOS]\n");
    // Each thumb is red with its key pixel blue; the disabled ones have none.
    const QPoint keyPixels[] = {{0, 3}, {9, 3}, {5, 0}, {5, 5}};
    for (int orientation = 0; orientation < 4; ++orientation) {
        QImage thumb = Solid(10, 6, Qt::red);
        thumb.setPixelColor(keyPixels[orientation], Qt::blue);
        WritePicture(folder, ThumbFileName(orientation * 2), thumb);
    }
    const SkinDataLoad load = LoadSkinData(folder.path(), "s.ini");
    ASSERT_TRUE(load.ok);
    for (int index = 0; index < kThumbCount; ++index) {
        const bool enabled = index % 2 == 0;
        EXPECT_EQ(load.data.thumbs[index].isNull(), !enabled) << index;
        EXPECT_EQ(load.data.thumbKeys[index], enabled ? MakeSkinColor(0, 0, 255) : 0u) << index;
    }
}

}  // namespace
}  // namespace vornex
