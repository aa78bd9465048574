/*
 * Judges from decoded pixels whether a picture object hides what lies under it and whether it is
 * one solid colour. pictureLook picks the file and the pixel rectangle, lookOf remembers the
 * answer for that pair, and lookAt counts the pixels. Objects that are neither images nor sprites,
 * and pictures that cannot be read, come out as neither opaque nor flat.
 */
#include "app/checks/PictureLooks.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <map>
#include <tuple>

#include "engine/display/Image.h"
#include "engine/display/ImageSheet.h"
#include "engine/display/Sprite.h"
#include "engine/render/Picture.h"
#include "engine/render/PictureCache.h"

namespace {

// ARGB32 keeps alpha in the top byte of each 32-bit pixel. A plate or a tab
// with rounded corners hides what lies under it as well as a full box: a
// picture counts as opaque when nine tenths of its pixels are (nearly) solid.
constexpr std::uint32_t kSolidAlpha = 0xf0;
constexpr double kOpaqueShare = 0.9;

struct Region {
    int x = 0, y = 0, width = 0, height = 0;
    auto key() const { return std::tie(x, y, width, height); }
};

PictureLook lookAt(const engine::Picture& picture, Region r) {
    PictureLook look;
    // The loop below reads four bytes a pixel, a layout an alpha-only picture does not have.
    if (picture.isAlphaOnly()) return look;
    // The corner is clamped before the size, so the upper bounds for width and height cannot drop
    // below zero. In a picture 100 wide, a region at x 90 with width 20 is cut to width 10.
    r.x = std::clamp(r.x, 0, picture.width());
    r.y = std::clamp(r.y, 0, picture.height());
    r.width = std::clamp(r.width, 0, picture.width() - r.x);
    r.height = std::clamp(r.height, 0, picture.height() - r.y);
    if (r.width == 0 || r.height == 0) return look;
    const std::uint8_t* rows = picture.data();
    std::uint32_t first = 0;
    std::memcpy(&first, rows + static_cast<std::size_t>(r.y) * picture.stride() + 4 * static_cast<std::size_t>(r.x), 4);
    std::size_t solid = 0;
    bool flat = true;
    for (int y = r.y; y < r.y + r.height; ++y) {
        // Rows are stepped by the stride, not by four times the width, since a row may end in
        // padding.
        const std::uint8_t* row = rows + static_cast<std::size_t>(y) * picture.stride();
        for (int x = r.x; x < r.x + r.width; ++x) {
            std::uint32_t pixel = 0;
            std::memcpy(&pixel, row + 4 * static_cast<std::size_t>(x), 4);
            if ((pixel >> 24) >= kSolidAlpha) ++solid;
            // The comparison is exact and includes alpha: a single differing pixel, even by one
            // shade, makes the region not flat.
            if (pixel != first) flat = false;
        }
    }
    const std::size_t all = static_cast<std::size_t>(r.width) * static_cast<std::size_t>(r.height);
    // In a region of 10 x 10 pixels, 95 solid ones make it opaque and 85 do not.
    look.opaque = static_cast<double>(solid) >= kOpaqueShare * static_cast<double>(all);
    // A fully clear picture is no block a player sees.
    look.flat = flat && (first >> 24) >= kSolidAlpha;
    return look;
}

PictureLook lookOf(const std::filesystem::path& path, const Region& region) {
    // The rectangle belongs to the key because all frames of a sheet share one path. A picture
    // that could not be decoded is remembered too, with the default look, and is not tried again.
    static std::map<std::pair<std::string, std::tuple<int, int, int, int>>, PictureLook> known;
    const auto key = std::make_pair(path.string(), region.key());
    if (auto it = known.find(key); it != known.end()) return it->second;
    const auto picture = engine::pictureCache().decoded(path);
    const PictureLook look = picture ? lookAt(*picture, region) : PictureLook{};
    known.emplace(key, look);
    return look;
}

// A sheet frame's rectangle in the sheet's pixels.
Region frameRegion(const engine::ImageSheet& sheet, int number) {
    const auto* frame = sheet.frame(number);
    // The empty region returned here makes lookAt stop early with the default look; the size test
    // also keeps the divisions below from dividing by zero.
    if (!frame || sheet.contentSize().width <= 0 || sheet.contentSize().height <= 0) return {};
    // Frames are given in content units, the pixels may be denser. A sheet 2048 pixels wide with a
    // content width of 1024 gives a factor of 2, so a frame at x 10 with width 51 becomes x 20,
    // width 102.
    const double sx = sheet.pixelSize().width / sheet.contentSize().width;
    const double sy = sheet.pixelSize().height / sheet.contentSize().height;
    return {static_cast<int>(std::lround(frame->x * sx)), static_cast<int>(std::lround(frame->y * sy)),
            static_cast<int>(std::lround(frame->width * sx)), static_cast<int>(std::lround(frame->height * sy))};
}

}  // namespace

PictureLook pictureLook(const engine::DisplayObject& object) {
    if (object.kind() == engine::DisplayKind::Image) {
        const auto& image = static_cast<const engine::Image&>(object);
        if (const auto& sheet = image.sheet()) return lookOf(sheet->path(), frameRegion(*sheet, image.frameNumber()));
        if (image.path().empty()) return {};
        // The huge size stands for the whole file: its real size is not known before decoding, and
        // lookAt cuts the region down to it.
        return lookOf(image.path(), {0, 0, 1 << 30, 1 << 30});
    }
    if (object.kind() == engine::DisplayKind::Sprite) {
        const auto& sprite = static_cast<const engine::Sprite&>(object);
        if (!sprite.sheet()) return {};
        return lookOf(sprite.sheet()->path(), frameRegion(*sprite.sheet(), sprite.sheetFrame()));
    }
    return {};
}
