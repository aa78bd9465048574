#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

#include "engine/display/Geometry.h"

namespace engine {

// The pixel size of a PNG or JPEG picture from its header, without decoding
// it. Nothing for other or damaged data.
std::optional<Size> imageSizeFromHeader(std::string_view bytes);

// The largest picture the app decodes: 4096 pixels a side and 16 megapixels
// (4096 x 4096). A small file may declare a huge picture, and decoding it
// would take seconds and gigabytes.
inline constexpr double kMaxPictureSide = 4096;
inline constexpr double kMaxPicturePixels = 4096.0 * 4096.0;
bool fitsPixelBudget(const Size& size);

// The size of a picture file, reading its header and, for a PNG, the chunk
// headers (not the pixels), so a body cut short counts as missing. Nothing
// (logged) when the file cannot be read, is no PNG or JPEG, is broken, or
// passes the pixel budget.
std::optional<Size> imageFileSize(const std::filesystem::path& path);

}  // namespace engine
