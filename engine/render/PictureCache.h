#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>

namespace engine {

class Picture;

struct PictureCacheStats {
    std::uint64_t decodes = 0;       // files decoded
    std::uint64_t decodedHits = 0;   // decoded pictures found in the cache
    std::uint64_t scales = 0;        // scaled copies made
    std::uint64_t scaledHits = 0;    // scaled copies found in the cache
    std::uint64_t failures = 0;      // files that could not be decoded
    std::size_t bytes = 0;           // pixels held now
    std::size_t entries = 0;
};

// Decoded pictures by file path, and copies of them scaled to the pixel
// sizes they are shown at. The app shows its pictures at fractions of their
// pixel size (half, mostly), and a scaling paint costs thirty times a plain
// copy, so each picture is scaled once per size and then copied each frame.
//
// The least recently used pictures go once the held pixels pass the budget.
// A file that changes on disk (a download replacing it) is decoded again:
// each entry checks the file's time and size at most once a second of the
// runtime clock. A file that cannot be decoded is remembered (logged once)
// until it changes.
class PictureCache {
public:
    explicit PictureCache(std::size_t byteBudget = std::size_t{256} << 20);
    ~PictureCache();
    PictureCache(const PictureCache&) = delete;
    PictureCache& operator=(const PictureCache&) = delete;

    // Null when the file cannot be read as PNG or JPEG.
    std::shared_ptr<Picture> decoded(const std::filesystem::path& path);
    // The whole picture scaled to pixelWidth x pixelHeight (both at least 1);
    // the decoded picture itself when that is its size.
    std::shared_ptr<Picture> scaled(const std::filesystem::path& path, int pixelWidth, int pixelHeight);
    // The picture as a mask: one coverage value per pixel, made once.
    // Opaque pictures give their luminance (white shows, black hides);
    // pictures with transparency give their alpha.
    std::shared_ptr<Picture> mask(const std::filesystem::path& path);

    void forget(const std::filesystem::path& path);
    void clear();
    void setByteBudget(std::size_t bytes);
    const PictureCacheStats& stats() const;
    void resetCounters();
    // Grows whenever a picture leaves the cache, so that whoever keeps a
    // picture it got from here knows when to ask again.
    std::uint64_t generation() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// The drawing module's cache; emptied at a runtime reset and when the
// runtime asks for memory back.
PictureCache& pictureCache();

// A copy of `source` scaled to the given pixel size with a box-filtered
// downscale (cairo's good filter); null for sizes below 1.
std::shared_ptr<Picture> scalePicture(const Picture& source, int pixelWidth, int pixelHeight);

}  // namespace engine
