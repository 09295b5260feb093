#include "Output.h"

#include <QBuffer>
#include <QImage>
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
// thumbs) have 24 bits per pixel.
std::string WriteImage(const fs::path& path, const QImage& image) {
    QByteArray bytes;
    if (path.extension() == ".png") {
        bytes = EncodePng(image);
    } else {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        if (!image.save(&buffer, "BMP")) bytes.clear();
    }
    if (bytes.isEmpty()) return path.string() + ": the picture could not be encoded";
    return WriteBytes(path, bytes);
}

// Pictures are drawn at these scales: 1x for any screen, 2x for high-density ones.
constexpr int kScales[] = {1, 2};

std::string WriteSkinPictures(const fs::path& folder, const SkinDescription& skin, int scale) {
    const SkinPictures pictures = PaintSkin(skin, scale);
    const std::pair<const char*, const QImage*> files[] = {
        {"normal", &pictures.normal},   {"over", &pictures.over}, {"down", &pictures.down},
        {"disable", &pictures.disable}, {"mask", &pictures.mask},
    };
    for (const auto& [state, image] : files) {
        if (image->isNull()) continue;
        const QString name = ScaledFileName(PictureFileName(skin, state), scale);
        if (std::string error = WriteImage(folder / name.toStdString(), *image); !error.empty()) {
            return error;
        }
    }
    return {};
}

std::string WriteSkin(const fs::path& folder, const SkinDescription& skin) {
    for (const int scale : kScales) {
        if (std::string error = WriteSkinPictures(folder, skin, scale); !error.empty()) {
            return error;
        }
    }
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
    for (const NamedImage& picture : pictures) {
        if (std::string failure =
                WriteImage(folder / picture.fileName.toStdString(), picture.image);
            !failure.empty()) {
            return failure;
        }
    }
    return {};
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
