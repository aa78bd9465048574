#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

#include "engine/display/Geometry.h"

namespace engine {

// The pixel size of a PNG or JPEG picture from its header, without decoding
// it. Nothing for other or damaged data.
std::optional<Size> imageSizeFromHeader(std::string_view bytes);

// The same for a file; nothing when it cannot be read (logged).
std::optional<Size> imageFileSize(const std::filesystem::path& path);

}  // namespace engine
