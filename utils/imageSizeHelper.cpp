/*
 * Finds a picture's size by resolving its path and handing the full path to the engine's header
 * reader.
 */
#include "utils/imageSizeHelper.h"

#include <string>

#include "engine/display/ImageHeader.h"
#include "utils/fileSystemHelper.h"

namespace ImageSizeHelper {

std::optional<engine::Size> getImageSizeByPath(std::string_view path, engine::BaseDir folder) {
    if (!FileSystemHelper::checkFileExists(path, folder)) return std::nullopt;
    auto full = engine::files().pathFor(path, folder);
    if (!full) return std::nullopt;
    return engine::imageFileSize(*full);
}

std::optional<engine::Size> getScaleImageSize(std::string_view name, engine::BaseDir folder) {
    // Without this check an empty name would become the path ".png".
    if (name.empty()) return std::nullopt;
    return getImageSizeByPath(std::string(name) + ".png", folder);
}

}  // namespace ImageSizeHelper
