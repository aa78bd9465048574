/*
 * Cuts one picture into numbered frames, either computed from a grid or handed over as a list.
 * Both factories first open the picture through the same helper, which reads its size from the
 * header, then check the layout and pass everything to the constructor. The frame list is not
 * changed after that, so lookups only translate a number into an entry.
 */
#include "engine/display/ImageSheet.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/core/ContentFaults.h"
#include "engine/core/Log.h"
#include "engine/display/ImageHeader.h"

namespace engine {
namespace {

struct Source {
    std::filesystem::path path;
    Size pixels;
};

std::optional<Source> openSource(std::string_view file, BaseDir base) {
    auto path = files().pathFor(file, base);
    if (!path) return std::nullopt;
    auto size = imageFileSize(*path);
    if (!size) {
        content::reportFault(content::FaultKind::Picture, file, "not found or unreadable (image sheet)");
        return std::nullopt;
    }
    return Source{*path, *size};
}

}  // namespace

std::shared_ptr<ImageSheet> ImageSheet::create(std::string_view file, BaseDir base, const SheetGrid& grid) {
    auto source = openSource(file, base);
    if (!source) return nullptr;
    // Columns are counted in content units: a 2048 pixel picture with a content width of 1024
    // holds four frames of 256 in a row, not eight. A frame wider than the sheet still gets one
    // column, which keeps the divisions by `columns` valid.
    Size content = grid.sheetContentSize.value_or(source->pixels);
    // Written as !(x > 0) so that NaN is refused too; it would pass x <= 0.
    if (!(grid.frameWidth > 0) || !(grid.frameHeight > 0) || grid.numFrames <= 0) {
        log::warn(fmt::format("image sheet {}: frame size and count must be positive", file));
        return nullptr;
    }
    // A small tolerance: 2048 / 227.56 is nine frames, not eight.
    int columns = std::max(1, static_cast<int>(std::floor(content.width / grid.frameWidth + 1e-3)));
    // Left to right, then down: with 9 columns, i = 10 lands in column 1 of row 1, and callers ask
    // for it as frame 11.
    std::vector<SheetFrame> frames;
    frames.reserve(static_cast<std::size_t>(grid.numFrames));
    for (int i = 0; i < grid.numFrames; ++i) {
        frames.push_back({(i % columns) * grid.frameWidth, (i / columns) * grid.frameHeight, grid.frameWidth,
                          grid.frameHeight});
    }
    return std::make_shared<ImageSheet>(Key{}, std::string(file), base, source->path, source->pixels, content,
                                        std::move(frames));
}

std::shared_ptr<ImageSheet> ImageSheet::create(std::string_view file, BaseDir base, std::vector<SheetFrame> frames,
                                               std::optional<Size> sheetContentSize) {
    auto source = openSource(file, base);
    if (!source) return nullptr;
    if (frames.empty()) {
        log::warn(fmt::format("image sheet {}: no frames", file));
        return nullptr;
    }
    return std::make_shared<ImageSheet>(Key{}, std::string(file), base, source->path, source->pixels,
                                        sheetContentSize.value_or(source->pixels), std::move(frames));
}

ImageSheet::ImageSheet(Key, std::string file, BaseDir base, std::filesystem::path path, Size pixels, Size content,
                       std::vector<SheetFrame> frames)
    : file_(std::move(file)), base_(base), path_(std::move(path)), pixels_(pixels), content_(content),
      frames_(std::move(frames)) {}

// The pointer leads into the sheet's own list, so it is good only while the sheet lives. Number 1
// is entry 0.
const SheetFrame* ImageSheet::frame(int number) const {
    if (number < 1 || number > frameCount()) return nullptr;
    return &frames_[static_cast<std::size_t>(number - 1)];
}

}  // namespace engine
