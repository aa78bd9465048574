#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "engine/display/DisplayObject.h"
#include "engine/files/FileSystem.h"

namespace engine {

// A picture from a file or a frame of an image sheet, stretched to its
// width and height. Creation reads only the file's header for the natural
// size; when the file is missing or not a PNG/JPEG picture it returns null
// (logged), so callers can put their placeholder in its place.
class Image : public DisplayObject {
public:
    // At its natural size.
    static std::shared_ptr<Image> create(Group* parent, std::string_view file, BaseDir base = BaseDir::Resource);
    static std::shared_ptr<Image> create(Group* parent, std::string_view file, BaseDir base, double width,
                                         double height);
    // A frame of a sheet, at the frame's size; null for a frame number out of range.
    static std::shared_ptr<Image> create(Group* parent, std::shared_ptr<ImageSheet> sheet, int frameNumber);
    explicit Image(Key);

    DisplayKind kind() const override { return DisplayKind::Image; }
    const std::string& file() const { return file_; }
    BaseDir base() const { return base_; }
    const std::filesystem::path& path() const { return path_; }
    // Pixels of the picture (of the frame's box for a sheet frame, in sheet units).
    double naturalWidth() const { return naturalWidth_; }
    double naturalHeight() const { return naturalHeight_; }
    const std::shared_ptr<ImageSheet>& sheet() const { return sheet_; }
    int frameNumber() const { return frameNumber_; }

    double width() const override { return width_; }
    double height() const override { return height_; }
    void setWidth(double w) override;
    void setHeight(double h) override;

private:
    std::string file_;
    BaseDir base_ = BaseDir::Resource;
    std::filesystem::path path_;
    double naturalWidth_ = 0, naturalHeight_ = 0;
    double width_ = 0, height_ = 0;
    std::shared_ptr<ImageSheet> sheet_;
    int frameNumber_ = 0;
};

}  // namespace engine
