#include "Output.h"

#include <QBuffer>
#include <QImage>
#include <span>
#include <system_error>

#include "Icons.h"
#include "ModelPictures.h"
#include "SequenceStates.h"
#include "SkinPictures.h"
#include "Thumbs.h"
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

// BMP pictures are written with 24 bits per pixel, JPEG at a quality that keeps text clean.
std::string WriteImage(const fs::path& path, const QImage& image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    const bool jpeg = path.extension() == ".jpg";
    if (!image.save(&buffer, jpeg ? "JPG" : "BMP", jpeg ? 92 : -1)) {
        return path.string() + ": the picture could not be encoded";
    }
    return WriteBytes(path, bytes);
}

std::string WriteSkin(const fs::path& folder, const SkinDescription& skin) {
    const SkinPictures pictures = PaintSkin(skin);
    const std::pair<const char*, const QImage*> files[] = {
        {"normal", &pictures.normal},   {"over", &pictures.over}, {"down", &pictures.down},
        {"disable", &pictures.disable}, {"mask", &pictures.mask},
    };
    for (const auto& [state, image] : files) {
        if (image->isNull()) continue;
        const std::string error =
            WriteImage(folder / PictureFileName(skin, state).toStdString(), *image);
        if (!error.empty()) return error;
    }
    return WriteBytes(folder / std::string(skin.file), SkinDefinitionText(skin).toUtf8());
}

}  // namespace

std::string WriteProgramFiles(const fs::path& programFolder) {
    const fs::path skins = programFolder / "skins";
    std::error_code error;
    fs::create_directories(skins, error);
    if (error) return skins.string() + ": " + error.message();
    for (const SkinDescription& skin : AllSkins()) {
        if (std::string failure = WriteSkin(skins, skin); !failure.empty()) return failure;
    }
    std::vector<NamedImage> images = PaintSliderThumbs();
    for (NamedImage& picture : PaintModelPictures())
        images.push_back(std::move(picture));
    images.push_back(PaintSequenceStates());
    for (const NamedImage& picture : images) {
        if (std::string failure = WriteImage(skins / picture.fileName.toStdString(), picture.image);
            !failure.empty()) {
            return failure;
        }
    }
    if (std::string failure = WriteBytes(programFolder / "Icon.ico", PaintTrayIcon(true));
        !failure.empty()) {
        return failure;
    }
    return WriteBytes(programFolder / "IconUnplug.ico", PaintTrayIcon(false));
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
