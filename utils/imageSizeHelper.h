#pragma once

#include <optional>
#include <string_view>

#include "engine/display/Geometry.h"
#include "engine/files/FileSystem.h"

// Picture sizes in pixels, read from a PNG or JPEG file's header without
// decoding the picture.
namespace ImageSizeHelper {

// Nothing when the file is missing or its header gives no size.
std::optional<engine::Size> getImageSizeByPath(std::string_view path, engine::BaseDir folder);

// The size of name + ".png" in the folder (feature-pack pictures).
std::optional<engine::Size> getScaleImageSize(std::string_view name, engine::BaseDir folder);

}  // namespace ImageSizeHelper
