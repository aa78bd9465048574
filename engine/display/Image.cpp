/*
 * Builds pictures from a file or from one frame of a sheet and keeps the size they are drawn at.
 * Each factory settles path and natural size first and returns null before an object exists if
 * that fails. Insertion into the parent comes last, so a group receives a fully set up image.
 * Later size changes go through the setters, which leave the natural size alone.
 */
#include "engine/display/Image.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/core/ContentFaults.h"
#include "engine/core/Log.h"
#include "engine/display/Group.h"
#include "engine/display/ImageHeader.h"
#include "engine/display/ImageSheet.h"

namespace engine {

std::shared_ptr<Image> Image::create(Group* parent, std::string_view file, BaseDir base) {
    auto path = files().pathFor(file, base);
    if (!path) return nullptr;
    auto size = imageFileSize(*path);
    if (!size) {
        content::reportFault(content::FaultKind::Picture, file, "not found or unreadable");
        return nullptr;
    }
    auto image = std::make_shared<Image>(Key{});
    image->file_ = std::string(file);
    image->base_ = base;
    image->path_ = *path;
    image->naturalWidth_ = image->width_ = size->width;
    image->naturalHeight_ = image->height_ = size->height;
    if (parent) parent->insert(image);
    return image;
}

std::shared_ptr<Image> Image::create(Group* parent, std::string_view file, BaseDir base, double w, double h) {
    // Built without a parent, so that the group first sees the image at its requested size, not
    // its natural one.
    auto image = create(nullptr, file, base);
    if (!image) return nullptr;
    image->setWidth(w);
    image->setHeight(h);
    if (parent) parent->insert(image);
    return image;
}

std::shared_ptr<Image> Image::create(Group* parent, std::shared_ptr<ImageSheet> sheet, int frameNumber) {
    if (!sheet) return nullptr;
    const SheetFrame* frame = sheet->frame(frameNumber);
    if (!frame) {
        log::warn(fmt::format("image sheet {} has no frame {}", sheet->file(), frameNumber));
        return nullptr;
    }
    auto image = std::make_shared<Image>(Key{});
    image->file_ = sheet->file();
    image->base_ = sheet->base();
    image->path_ = sheet->path();
    image->naturalWidth_ = image->width_ = frame->width;
    image->naturalHeight_ = image->height_ = frame->height;
    // Moved only now: the lines above still read through `sheet`, and `frame` points into it.
    image->sheet_ = std::move(sheet);
    image->frameNumber_ = frameNumber;
    if (parent) parent->insert(image);
    return image;
}

Image::Image(Key) {}

void Image::setWidth(double w) {
    // Must come before the clamp: std::max(0.0, NaN) gives 0, which would collapse the picture
    // instead of keeping its width.
    if (!std::isfinite(w)) return;
    w = std::max(0.0, w);
    // Compared after clamping, so -5 on a width of 0 marks nothing as changed.
    if (w == width_) return;
    width_ = w;
    markChanged();
}

void Image::setHeight(double h) {
    if (!std::isfinite(h)) return;
    h = std::max(0.0, h);
    if (h == height_) return;
    height_ = h;
    markChanged();
}

}  // namespace engine
