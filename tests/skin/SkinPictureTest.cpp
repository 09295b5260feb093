/*
 * Checks how skin pictures are found, decoded and refused, from the rules for file names up to the
 * loading of a whole skin. Most tests write files into a temporary folder, load them and compare
 * status, format and pixels, where Absent and Undecodable are kept apart. Pictures an ordinary
 * encoder would not write are made by hand: Bitmap24 lays out a bitmap byte by byte, while
 * JpegDeclaring and PngDeclaring take a small valid file and overwrite the size in its header. The
 * last two tests go through LoadSkinData, for the picture area one skin may use and for the key
 * colours of its thumbs.
 */
#include <gtest/gtest.h>
#if !defined(_WIN32)
#include <sys/stat.h>
#endif

#include <cstdint>
#include <cstdlib>
#include <string>

#include "SkinFixture.h"
#include "skin/SkinData.h"
#include "skin/SkinPicture.h"

namespace vornex {
namespace {

using test::Solid;
using test::TempFolder;
using test::WritePicture;

// The dot belongs to the result and the case is kept, which matters because the loader tells
// ".jpg" from ".JPG". A dot in a folder name does not count, and a name that is all extension,
// such as ".jpg", is returned whole, unlike std::filesystem's extension(), which gives nothing for
// it.
TEST(PictureExtension, IsTheTextFromTheLastDotOfTheName) {
    const std::pair<const char*, const char*> cases[] = {
        {"a.jpg", ".jpg"}, {"a.b.jpeg", ".jpeg"}, {"a.JPG", ".JPG"}, {"noext", ""},
        {".jpg", ".jpg"},  {"dir.x/file", ""},    {"a.", "."},
    };
    for (const auto& [name, extension] : cases)
        EXPECT_EQ(PictureExtension(name), extension) << name;
}

TEST(SkinFilePath, RefusesNamesThatLeaveTheFolder) {
    // Backslashes and drive letters are refused on every platform, not just on Windows, so a
    // skin's names are judged alike everywhere.
    for (const char* name :
         {"", ".", "..", "../x.bmp", "sub/x.bmp", "..\\x.bmp", "/etc/passwd", "C:x.bmp"}) {
        EXPECT_FALSE(SkinFilePath("/skins", name)) << name;
    }
    // Two dots inside a name are harmless; only a name that is itself ".." or holds a separator
    // leads out of the folder.
    EXPECT_EQ(*SkinFilePath("/skins", "a..b.bmp"), std::filesystem::path("/skins/a..b.bmp"));
}

TEST(LoadSkinPicture, DecodesBitmapsOfEveryDepthTo24Bits) {
    TempFolder folder;
    QImage source(3, 2, QImage::Format_RGB32);
    source.fill(QColor(10, 20, 30));
    // One odd pixel in the last column of the last row shows up flipped or shifted rows, and three
    // different channel values show up swapped red and blue.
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

// An uncompressed 24-bit bitmap written byte by byte: rows bottom-up when
// `height` is positive, top-down when negative, each padded to four bytes.
std::string Bitmap24(int width, int height, std::uint32_t infoSize = 40) {
    const int rows = std::abs(height);
    // Rounds the row up to a multiple of four: 5 pixels take 15 bytes and become 16, 4 pixels take
    // 12 and stay 12.
    const int stride = (3 * width + 3) & ~3;
    // Pixels follow the 14-byte file header and the info header: at 54 for the 40-byte one, at 138
    // for the 124-byte one.
    const std::uint32_t offset = 14 + infoSize;
    // The zero fill also serves as the value of each header field not set below, among them the
    // compression, where 0 means uncompressed.
    std::string bytes(offset + static_cast<std::size_t>(stride) * rows, '\0');
    // Writes the low byte first, as bitmaps store numbers, whatever the byte order of the machine.
    const auto put32 = [&bytes](std::size_t at, std::uint32_t value) {
        for (int i = 0; i < 4; ++i)
            bytes[at + i] = static_cast<char>(value >> (8 * i));
    };
    bytes[0] = 'B';
    bytes[1] = 'M';
    put32(2, static_cast<std::uint32_t>(bytes.size()));
    put32(10, offset);
    put32(14, infoSize);
    put32(18, static_cast<std::uint32_t>(width));
    // A negative height goes in as two's complement, so -3 is stored as 0xFFFFFFFD and marks the
    // rows as top-down.
    put32(22, static_cast<std::uint32_t>(height));
    bytes[26] = 1;   // planes
    bytes[28] = 24;  // bits per pixel
    for (int row = 0; row < rows; ++row) {
        // `row` counts in file order and `y` from the top of the picture: with height 3 the first
        // stored row is y = 2, with height -3 it is y = 0.
        const int y = height > 0 ? rows - 1 - row : row;
        for (int x = 0; x < width; ++x) {
            char* pixel = bytes.data() + offset + static_cast<std::size_t>(row) * stride + 3 * x;
            // Within the sizes used here no channel passes 255 (x up to 4 gives 160, y up to 3
            // gives 150), so each pixel of a picture has its own colour and a misplaced one is
            // noticed.
            pixel[0] = static_cast<char>(x * 40);       // blue
            pixel[1] = static_cast<char>(y * 50);       // green
            pixel[2] = static_cast<char>(200 + x + y);  // red
        }
    }
    return bytes;
}

TEST(LoadSkinPicture, PlainBitmapsComeOutAsTheGeneralReaderSeesThem) {
    TempFolder folder;
    // Widths 1 to 4 leave 1, 2, 3 and 0 bytes of row padding, so each possible padding occurs. The
    // other cases add a top-down picture and a longer info header that moves the pixels.
    struct Case {
        int width, height;
        std::uint32_t infoSize;
    } const cases[] = {{1, 1, 40}, {2, 3, 40},  {3, 2, 40}, {4, 4, 40},
                       {5, 3, 40}, {5, -3, 40}, {3, 2, 124}};
    for (const Case& c : cases) {
        const std::string bytes = Bitmap24(c.width, c.height, c.infoSize);
        folder.Write("p.bmp", bytes);
        const PictureLoad load = LoadSkinPicture(folder / "p.bmp");
        ASSERT_EQ(load.status, PictureStatus::Loaded) << c.width << "x" << c.height;
        EXPECT_EQ(load.image.format(), QImage::Format_RGB888);
        // Qt decodes the same bytes directly as the yardstick; comparing whole images then covers
        // each pixel.
        const QImage expected = QImage::fromData(reinterpret_cast<const uchar*>(bytes.data()),
                                                 static_cast<int>(bytes.size()), "BMP");
        ASSERT_FALSE(expected.isNull());
        EXPECT_EQ(load.image, expected.convertToFormat(QImage::Format_RGB888))
            << c.width << "x" << c.height << " header " << c.infoSize;
    }
    // Without the padding of its last row it is whole; without part of its
    // pixels it is left to the general reader, which takes the rows it finds.
    const std::string whole = Bitmap24(5, 3);
    // The file is 54 + 3 * 16 = 102 bytes. Cutting 1 takes only the padding byte of the last
    // stored row; cutting 4 also takes the three bytes of its last pixel, so only status and size
    // are checked.
    for (std::size_t cut : {1, 4}) {
        folder.Write("short.bmp", whole.substr(0, whole.size() - cut));
        const PictureLoad load = LoadSkinPicture(folder / "short.bmp");
        EXPECT_EQ(load.status, PictureStatus::Loaded) << cut;
        EXPECT_EQ(load.image.size(), QSize(5, 3)) << cut;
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
        // JPEG is lossy, so the blue is only near 255; swapped channels would leave it near 0.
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

TEST(LoadSkinPicture, DecodesPngOfEveryColourTypeTo24Bits) {
    TempFolder folder;
    QImage source(3, 2, QImage::Format_RGB32);
    source.fill(QColor(10, 20, 30));
    source.setPixelColor(2, 1, QColor(250, 0, 5));
    // Colour, colour with alpha (dropped), 16 bits a channel, a palette.
    const QImage::Format formats[] = {QImage::Format_RGB888, QImage::Format_ARGB32,
                                      QImage::Format_RGBA64, QImage::Format_Indexed8};
    for (QImage::Format format : formats) {
        // The source is opaque throughout, so dropping the alpha channel must leave its colours as
        // they were.
        WritePicture(folder, "p.png", source.convertToFormat(format));
        const PictureLoad load = LoadSkinPicture(folder / "p.png");
        ASSERT_EQ(load.status, PictureStatus::Loaded) << format;
        EXPECT_EQ(load.image.format(), QImage::Format_RGB888);
        EXPECT_EQ(load.image.size(), QSize(3, 2));
        EXPECT_EQ(PixelColor(load.image, 0, 0), MakeSkinColor(10, 20, 30)) << format;
        EXPECT_EQ(PixelColor(load.image, 2, 1), MakeSkinColor(250, 0, 5)) << format;
    }
    WritePicture(folder, "grey.png",
                 Solid(4, 4, QColor(90, 90, 90)).convertToFormat(QImage::Format_Grayscale8));
    const PictureLoad grey = LoadSkinPicture(folder / "grey.png");
    ASSERT_EQ(grey.status, PictureStatus::Loaded);
    // PNG is lossless, so the grey has to come back exactly.
    EXPECT_EQ(PixelColor(grey.image, 3, 3), MakeSkinColor(90, 90, 90));
}

// Absent covers more than a missing file: an empty path, an empty file, a folder, anything but a
// regular file, and a bitmap without width or height. Undecodable means there was content, but no
// picture could be made of it.
TEST(LoadSkinPicture, TellsAbsentFromUndecodable) {
    TempFolder folder;
    folder.Write("junk.jpg", "not a jpeg at all");
    folder.Write("junk.bmp", "BM not a bitmap");
    folder.Write("empty.bmp", "");
    // A bitmap header that declares no width or no height describes no picture.
    WritePicture(folder, "sized.bmp", Solid(4, 4, Qt::red));
    std::string header = folder.Read("sized.bmp");
    // Bytes 18 to 21 of a bitmap hold the width and 22 to 25 the height; the rest of the file
    // stays valid, so only the zero size can decide the outcome.
    header.replace(18, 4, std::string(4, '\0'));
    folder.Write("zero-width.bmp", header);
    header = folder.Read("sized.bmp");
    header.replace(22, 4, std::string(4, '\0'));
    folder.Write("zero-height.bmp", header);
    WritePicture(folder, "truncated.jpg", Solid(64, 64, Qt::red));
    const std::string whole = folder.Read("truncated.jpg");
    folder.Write("truncated.jpg", whole.substr(0, whole.size() / 3));
    WritePicture(folder, "truncated.png", Solid(64, 64, Qt::red));
    // Sixty bytes keep the 8-byte signature and the whole 25-byte IHDR chunk, so the size can
    // still be read while the picture data is cut off.
    folder.Write("truncated.png", folder.Read("truncated.png").substr(0, 60));
    // The signature is complete, so recognising the file by it is not enough to load it.
    folder.Write("junk.png", "\x89PNG\r\n\x1a\n and then nothing a PNG holds");
    // Any other extension is read as a bitmap, whatever the content; so is a
    // ".png" that holds a bitmap, as it always was.
    WritePicture(folder, "png.png", Solid(2, 2, Qt::red));
    // Under another name: Windows takes names that differ only in case for one file.
    std::filesystem::copy_file(folder / "png.png", folder / "capital.PNG");
    WritePicture(folder, "bitmap.bmp", Solid(2, 2, Qt::red));
    std::filesystem::copy_file(folder / "bitmap.bmp", folder / "bitmap.png");

    const std::pair<const char*, PictureStatus> cases[] = {
        {"missing.bmp", PictureStatus::Absent},
        {"junk.jpg", PictureStatus::Undecodable},
        {"junk.bmp", PictureStatus::Undecodable},
        {"empty.bmp", PictureStatus::Absent},
        {"zero-width.bmp", PictureStatus::Absent},
        {"zero-height.bmp", PictureStatus::Absent},
        {"truncated.jpg", PictureStatus::Undecodable},
        {"capital.PNG", PictureStatus::Undecodable},
        {"bitmap.png", PictureStatus::Loaded},
        {"truncated.png", PictureStatus::Undecodable},
        {"junk.png", PictureStatus::Undecodable},
    };
    for (const auto& [name, status] : cases) {
        EXPECT_EQ(LoadSkinPicture(folder / name).status, status) << name;
    }
    EXPECT_EQ(LoadSkinPicture({}).status, PictureStatus::Absent);
    EXPECT_EQ(LoadSkinPicture(folder.path()).status, PictureStatus::Absent);  // a folder
#if !defined(_WIN32)  // Windows has neither FIFOs in folders nor /dev/zero
    // Opened only as regular files: a FIFO would hang the read, /dev/zero never end it.
    ASSERT_EQ(::mkfifo((folder / "fifo.bmp").c_str(), 0600), 0);
    // Nothing ever writes to this FIFO, so a loader that opened it would show up as a hung test
    // and not as a failed check.
    EXPECT_EQ(LoadSkinPicture(folder / "fifo.bmp").status, PictureStatus::Absent);
    EXPECT_EQ(LoadSkinPicture("/dev/zero").status, PictureStatus::Absent);
#endif
}

// The limit holds for each side by itself, however small the area, and kMaxPictureSide is still
// allowed.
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
    // After the two marker bytes come a two-byte length and one byte of precision, so the height
    // starts at 5 and the width at 7, both high byte first. A height of 1100 is 0x044C and is
    // stored as 04 4C.
    bytes[frame + 5] = static_cast<char>(height >> 8);
    bytes[frame + 6] = static_cast<char>(height & 0xFF);
    bytes[frame + 7] = static_cast<char>(width >> 8);
    bytes[frame + 8] = static_cast<char>(width & 0xFF);
    return bytes;
}

// The checksum PNG chunks end with.
std::uint32_t PngCrc(const char* bytes, std::size_t size) {
    std::uint32_t crc = 0xFFFFFFFFu;
    for (std::size_t i = 0; i < size; ++i) {
        // Without the cast a byte such as 0x89 could be sign-extended where char is signed and
        // would spoil the upper bits of the sum.
        crc ^= static_cast<unsigned char>(bytes[i]);
        // Subtracting the low bit from zero gives all ones or all zeros, so the polynomial is
        // applied only when the bit shifted out was 1.
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

// A small PNG whose header claims `width` x `height` (its checksum mended, so
// only the size is a lie).
std::string PngDeclaring(int width, int height) {
    TempFolder folder;
    WritePicture(folder, "small.png", Solid(16, 16, Qt::red));
    std::string bytes = folder.Read("small.png");
    const std::size_t header = bytes.find("IHDR");
    EXPECT_NE(header, std::string::npos);
    for (int i = 0; i < 4; ++i) {
        // The width follows the four letters of the chunk type and the height follows the width,
        // both high byte first, the reverse of a bitmap: 8192 becomes 00 00 20 00.
        bytes[header + 4 + i] = static_cast<char>(width >> (24 - 8 * i));
        bytes[header + 8 + i] = static_cast<char>(height >> (24 - 8 * i));
    }
    // The checksum covers the type and the 13 data bytes, 17 in all, but not the length before
    // them. If it were left stale, a decoder could refuse the file for that and the size check
    // would go untested.
    const std::uint32_t crc = PngCrc(bytes.data() + header, 17);
    for (int i = 0; i < 4; ++i)
        bytes[header + 17 + i] = static_cast<char>(crc >> (24 - 8 * i));
    return bytes;
}

// The default allowance is an area: 3840x2160 = 8,294,400 pixels still load. One row more,
// 8,298,240, is refused, and so is 8192x1100 = 9,011,200, although it is not even as tall as a
// screen.
TEST(LoadSkinPicture, RefusesMoreThanAScreenFromTheHeader) {
    TempFolder folder;
    folder.Write("forged.png", PngDeclaring(8192, 8192));
    folder.Write("forged-wide.png", PngDeclaring(8192, 1100));
    WritePicture(folder, "screen.png", Solid(3840, 2160, Qt::red));
    folder.Write("forged.jpg", JpegDeclaring(8192, 8192));
    folder.Write("forged-wide.jpg", JpegDeclaring(8192, 1100));
    WritePicture(folder, "screen.jpg", Solid(3840, 2160, Qt::red));
    WritePicture(folder, "larger.jpg", Solid(3840, 2161, Qt::red));
    const std::pair<const char*, PictureStatus> cases[] = {
        {"forged.jpg", PictureStatus::Undecodable}, {"forged-wide.jpg", PictureStatus::Undecodable},
        {"screen.jpg", PictureStatus::Loaded},      {"larger.jpg", PictureStatus::Undecodable},
        {"forged.png", PictureStatus::Undecodable}, {"forged-wide.png", PictureStatus::Undecodable},
        {"screen.png", PictureStatus::Loaded},
    };
    for (const auto& [name, status] : cases) {
        EXPECT_EQ(LoadSkinPicture(folder / name).status, status) << name;
    }
    // The second argument is the allowance in pixels; here it is one row short of what the picture
    // needs.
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
    // 65,536 pixels still fit beside the four state pictures, while the 1,000,000 of the later
    // thumb do not.
    WritePicture(folder, ThumbFileName(0), Solid(256, 256, Qt::blue));
    EXPECT_TRUE(LoadSkinData(folder.path(), "s.ini").ok);
    // A thumb beyond its share tips the sum over.
    WritePicture(folder, ThumbFileName(0), Solid(1000, 1000, Qt::blue));
    const SkinDataLoad load = LoadSkinData(folder.path(), "s.ini");
    EXPECT_FALSE(load.ok);
    // The bitmap itself is well formed; running out of area is reported as a failure to decode and
    // names the file that no longer fitted, here the one ThumbFileName(0) gives.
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
        // Thumbs come in pairs, the enabled one at the even index and the disabled one after it;
        // only indices 0, 2, 4 and 6 get a file.
        WritePicture(folder, ThumbFileName(orientation * 2), thumb);
    }
    const SkinDataLoad load = LoadSkinData(folder.path(), "s.ini");
    ASSERT_TRUE(load.ok);
    for (int index = 0; index < kThumbCount; ++index) {
        const bool enabled = index % 2 == 0;
        // A thumb without a file does not fail the load: its picture stays null and its key colour
        // 0.
        EXPECT_EQ(load.data.thumbs[index].isNull(), !enabled) << index;
        EXPECT_EQ(load.data.thumbKeys[index], enabled ? MakeSkinColor(0, 0, 255) : 0u) << index;
    }
}

}  // namespace
}  // namespace vornex
