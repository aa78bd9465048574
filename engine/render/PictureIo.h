#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/files/FileSystem.h"

namespace engine {

class Picture;

// Decodes PNG or JPEG data (SDL2_image) into a premultiplied picture; null
// for anything else or damaged data.
std::shared_ptr<Picture> decodePicture(std::string_view bytes);
// Reads and decodes a file through engine::files(); null (logged) when it
// cannot be read or decoded.
std::shared_ptr<Picture> loadPicture(const std::filesystem::path& path);

// PNG keeps the alpha; JPEG has none, so transparent parts come out black.
std::optional<std::string> encodePng(const Picture& picture);
std::optional<std::string> encodeJpeg(const Picture& picture, int quality = 90);

enum class PictureFormat { Png, Jpeg };
// ".png" or ".jpg"/".jpeg" (any case); nothing for other names.
std::optional<PictureFormat> pictureFormatFor(const std::filesystem::path& path);

// Writes the picture to a full path, in the format its extension names
// (atomically, through engine::files()). False (logged) on failure.
bool writePicture(const Picture& picture, const std::filesystem::path& path, int jpegQuality = 90);
// The same under a name inside one of the app's folders, the temporary one
// by default; the full path written, or nothing.
std::optional<std::filesystem::path> savePicture(const Picture& picture, std::string_view name,
                                                 BaseDir base = BaseDir::Temporary, int jpegQuality = 90);

}  // namespace engine
