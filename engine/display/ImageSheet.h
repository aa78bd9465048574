#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/display/Geometry.h"
#include "engine/files/FileSystem.h"

namespace engine {

// A frame's rectangle on its sheet, in the sheet's content units.
struct SheetFrame {
    double x = 0, y = 0, width = 0, height = 0;
};

// Frames of equal size laid out row by row; sizes may be fractional.
struct SheetGrid {
    double frameWidth = 0;
    double frameHeight = 0;
    int numFrames = 0;
    // The sheet's size in content units when it differs from its pixel size
    // (a picture made at twice the size).
    std::optional<Size> sheetContentSize = {};
};

// One picture cut into frames. Frames are numbered from 1, as sequences and
// texture-pack tables count them.
class ImageSheet {
    struct Key {
        explicit Key() = default;
    };

public:
    // Nothing (logged) when the file cannot be read as PNG or JPEG or the
    // layout gives no frame.
    static std::shared_ptr<ImageSheet> create(std::string_view file, BaseDir base, const SheetGrid& grid);
    static std::shared_ptr<ImageSheet> create(std::string_view file, BaseDir base, std::vector<SheetFrame> frames,
                                              std::optional<Size> sheetContentSize = {});
    ImageSheet(Key, std::string file, BaseDir base, std::filesystem::path path, Size pixels, Size content,
               std::vector<SheetFrame> frames);

    const std::string& file() const { return file_; }
    BaseDir base() const { return base_; }
    const std::filesystem::path& path() const { return path_; }
    // The picture's size in pixels, from its header.
    Size pixelSize() const { return pixels_; }
    // The size frames are measured in.
    Size contentSize() const { return content_; }
    int frameCount() const { return static_cast<int>(frames_.size()); }
    // Null when `number` is not in 1..frameCount().
    const SheetFrame* frame(int number) const;

private:
    std::string file_;
    BaseDir base_;
    std::filesystem::path path_;
    Size pixels_, content_;
    std::vector<SheetFrame> frames_;
};

}  // namespace engine
