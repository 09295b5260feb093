#include "Output.h"

#include <QBuffer>
#include <QImage>
#include <future>
#include <span>
#include <system_error>
#include <utility>

#include "Icons.h"
#include "ModelPictures.h"
#include "Painting.h"
#include "PngFile.h"
#include "SequenceStates.h"
#include "SkinPictures.h"
#include "Thumbs.h"
#include "languages/SkinSets.h"
#include "platform/file/AtomicFile.h"
#include "skins/Skins.h"

namespace vornex::skingen {
namespace {

namespace fs = std::filesystem;

std::string WriteBytes(const fs::path& path, const QByteArray& bytes) {
    const auto* data = reinterpret_cast<const std::byte*>(bytes.constData());
    const Status written = WriteFileAtomically(
        path, std::span<const std::byte>(data, static_cast<std::size_t>(bytes.size())));
    if (!written) return path.string() + ": " + written.Reason();
    return {};
}

// PNG pictures are drawn once and read at every start; BMP ones (the slider
// thumbs) have 24 bits per pixel. Empty when it cannot be encoded.
QByteArray Encoded(const QString& fileName, const QImage& image) {
    if (fileName.endsWith(QLatin1String(".png"))) return EncodePng(image);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "BMP")) bytes.clear();
    return bytes;
}

// Compressing is most of the generator's time: the pictures are encoded side by
// side, then written one by one.
std::string WritePictures(const fs::path& folder, const std::vector<NamedImage>& pictures) {
    std::vector<std::future<QByteArray>> encoded;
    encoded.reserve(pictures.size());
    for (const NamedImage& picture : pictures) {
        encoded.push_back(std::async(std::launch::async | std::launch::deferred, [&picture] {
            return Encoded(picture.fileName, picture.image);
        }));
    }
    std::string failure;
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        const QByteArray bytes = encoded[i].get();
        const fs::path path = folder / pictures[i].fileName.toStdString();
        if (!failure.empty()) continue;  // every encoder still ends before the pictures go
        failure = bytes.isEmpty() ? path.string() + ": the picture could not be encoded"
                                  : WriteBytes(path, bytes);
    }
    return failure;
}

// Pictures are drawn at these scales: 1x for any screen, 2x for high-density ones.
constexpr int kScales[] = {1, 2};

std::vector<NamedImage> SkinPicturesAtEveryScale(const SkinDescription& skin) {
    std::vector<NamedImage> named;
    for (const int scale : kScales) {
        SkinPictures pictures = PaintSkin(skin, scale);
        std::pair<const char*, QImage*> files[] = {
            {"normal", &pictures.normal},   {"over", &pictures.over}, {"down", &pictures.down},
            {"disable", &pictures.disable}, {"mask", &pictures.mask},
        };
        for (auto& [state, image] : files) {
            if (image->isNull()) continue;
            named.push_back(
                {ScaledFileName(PictureFileName(skin, state), scale), std::move(*image)});
        }
    }
    return named;
}

std::string WriteSkin(const fs::path& folder, const SkinDescription& skin) {
    if (std::string error = WritePictures(folder, SkinPicturesAtEveryScale(skin)); !error.empty())
        return error;
    return WriteBytes(folder / std::string(skin.file), SkinDefinitionText(skin).toUtf8());
}

// Thumbs and model pictures at every scale; the macro rows' strip at 1x only,
// since its list draws it itself.
std::vector<NamedImage> LoosePictures(const Words& w) {
    std::vector<NamedImage> images;
    for (const int scale : kScales) {
        for (NamedImage& picture : PaintSliderThumbs(scale))
            images.push_back({ScaledFileName(picture.fileName, scale), std::move(picture.image)});
        for (NamedImage& picture : PaintModelPictures(scale, w))
            images.push_back({ScaledFileName(picture.fileName, scale), std::move(picture.image)});
    }
    images.push_back(PaintSequenceStates());
    return images;
}

constexpr Language kLanguages[] = {Language::English, Language::German, Language::SimplifiedChinese,
                                   Language::TraditionalChinese};

// A whole skin set, drawn from the same descriptions in `language`. A set with a
// text that has no translation is not written: it would show that text in English.
std::string WriteSkinSet(const fs::path& folder, Language language) {
    const Words words(language);
    const std::vector<SkinDescription> skins = AllSkins(words);
    const std::vector<NamedImage> pictures = LoosePictures(words);
    if (!words.Untranslated().empty()) {
        return folder.string() + ": no translation of \"" + words.Untranslated().front() +
               "\" (add it to src/languages/AddedTexts.cpp)";
    }
    std::error_code error;
    fs::create_directories(folder, error);
    if (error) return folder.string() + ": " + error.message();
    for (const SkinDescription& skin : skins) {
        if (std::string failure = WriteSkin(folder, skin); !failure.empty()) return failure;
    }
    return WritePictures(folder, pictures);
}

}  // namespace

std::string WriteProgramFiles(const fs::path& programFolder) {
    const fs::path skins = programFolder / "skins";
    for (const Language language : kLanguages) {
        const fs::path folder = skins / std::string(SkinSetName(language));
        if (std::string failure = WriteSkinSet(folder, language); !failure.empty()) return failure;
    }
    const std::pair<const char*, TrayPicture> trayIcons[] = {
        {"Icon.ico", TrayPicture::kConnected},
        {"IconLow.ico", TrayPicture::kLowBattery},
        {"IconUnplug.ico", TrayPicture::kUnplugged},
    };
    for (const auto& [fileName, picture] : trayIcons) {
        if (std::string failure = WriteBytes(programFolder / fileName, PaintTrayIcon(picture));
            !failure.empty()) {
            return failure;
        }
    }
    return {};
}

std::string WriteAppIcons(const fs::path& themeFolder) {
    for (const int size : kAppIconSizes) {
        const fs::path folder =
            themeFolder / (std::to_string(size) + "x" + std::to_string(size)) / "apps";
        std::error_code error;
        fs::create_directories(folder, error);
        if (error) return folder.string() + ": " + error.message();
        if (std::string failure = WriteBytes(folder / "vornex.png", PaintAppIconPng(size));
            !failure.empty()) {
            return failure;
        }
    }
    return {};
}

}  // namespace vornex::skingen
