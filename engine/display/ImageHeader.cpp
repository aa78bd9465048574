#include "engine/display/ImageHeader.h"

#include <cstdint>
#include <string>
#include <utility>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/files/FileSystem.h"

namespace engine {
namespace {

std::uint32_t be32(std::string_view b, std::size_t at) {
    auto u = [&](std::size_t i) { return static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + i])); };
    return (u(0) << 24) | (u(1) << 16) | (u(2) << 8) | u(3);
}

std::uint32_t be16(std::string_view b, std::size_t at) {
    auto u = [&](std::size_t i) { return static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + i])); };
    return (u(0) << 8) | u(1);
}

std::optional<Size> pngSize(std::string_view b) {
    // Signature, then the IHDR chunk: length, "IHDR", width, height.
    if (b.size() < 24 || b.substr(12, 4) != "IHDR") return std::nullopt;
    std::uint32_t w = be32(b, 16), h = be32(b, 20);
    if (w == 0 || h == 0 || w > 0x7fffffff || h > 0x7fffffff) return std::nullopt;
    return Size{static_cast<double>(w), static_cast<double>(h)};
}

bool isStartOfFrame(unsigned char marker) {
    // SOF0..SOF15 except DHT (C4), JPG (C8) and DAC (CC).
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

std::optional<Size> jpegSize(std::string_view b) {
    std::size_t at = 2;
    while (at + 4 <= b.size()) {
        if (static_cast<unsigned char>(b[at]) != 0xFF) return std::nullopt;
        auto marker = static_cast<unsigned char>(b[at + 1]);
        if (marker == 0xFF) {  // fill byte
            ++at;
            continue;
        }
        if (marker == 0xD8 || marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) {  // no length
            at += 2;
            continue;
        }
        if (marker == 0xD9 || marker == 0xDA) return std::nullopt;  // image data before any frame header
        std::uint32_t length = be16(b, at + 2);
        if (length < 2) return std::nullopt;
        if (isStartOfFrame(marker)) {
            if (at + 9 > b.size()) return std::nullopt;
            std::uint32_t h = be16(b, at + 5), w = be16(b, at + 7);
            if (w == 0 || h == 0) return std::nullopt;
            return Size{static_cast<double>(w), static_cast<double>(h)};
        }
        at += 2 + length;
    }
    return std::nullopt;
}

bool isPng(std::string_view b) { return b.size() >= 8 && b.substr(0, 8) == std::string_view("\x89PNG\r\n\x1a\n", 8); }

// Walks the chunk headers from the signature to IEND, skipping each chunk's
// data: a file cut short ends inside a chunk or before IEND. The pixels are
// not decoded, so a damaged stream inside whole chunks still passes.
// `start` holds the file's first bytes; chunk headers beyond it are read
// from the file.
bool pngChunksComplete(const std::filesystem::path& path, std::string_view start) {
    constexpr int kMaxChunks = 100000;
    std::uint64_t at = 8;
    bool sawData = false;
    std::string read;
    for (int n = 0; n < kMaxChunks; ++n) {
        std::string_view head;
        if (at + 8 <= start.size()) {
            head = start.substr(static_cast<std::size_t>(at), 8);
        } else {
            auto part = files().readPathPart(path, at, 8);
            if (!part) return false;
            read = std::move(*part);
            head = read;
        }
        // A chunk whose data ran past the end leaves no whole header here.
        if (head.size() < 8) return false;
        const std::string_view type = head.substr(4, 4);
        if (type == "IDAT") sawData = true;
        if (type == "IEND") return sawData;
        at += 12 + std::uint64_t{be32(head, 0)};
    }
    return false;
}

// Enough for the frame header of a JPEG behind large metadata segments.
constexpr std::size_t kHeaderBytes = 256 * 1024;

}  // namespace

bool fitsPixelBudget(const Size& size) {
    return size.width <= kMaxPictureSide && size.height <= kMaxPictureSide &&
           size.width * size.height <= kMaxPicturePixels;
}

std::optional<Size> imageSizeFromHeader(std::string_view b) {
    if (isPng(b)) return pngSize(b);
    if (b.size() >= 3 && static_cast<unsigned char>(b[0]) == 0xFF && static_cast<unsigned char>(b[1]) == 0xD8 &&
        static_cast<unsigned char>(b[2]) == 0xFF) {
        return jpegSize(b);
    }
    return std::nullopt;
}

std::optional<Size> imageFileSize(const std::filesystem::path& path) {
    auto bytes = files().readPathPart(path, 0, kHeaderBytes);
    if (!bytes) {
        log::warn(fmt::format("image not found or unreadable: {}", path.string()));
        return std::nullopt;
    }
    auto size = imageSizeFromHeader(*bytes);
    if (!size) {
        log::warn(fmt::format("not a PNG or JPEG picture: {}", path.string()));
        return std::nullopt;
    }
    if (!fitsPixelBudget(*size)) {
        log::warn(fmt::format("picture {} declares {}x{} pixels, beyond {} a side or {} megapixels; treated as missing",
                              path.string(), size->width, size->height, kMaxPictureSide, kMaxPicturePixels / 1048576));
        return std::nullopt;
    }
    if (isPng(*bytes) && !pngChunksComplete(path, *bytes)) {
        log::warn(fmt::format("picture {} is a PNG cut short or without image data; treated as missing", path.string()));
        return std::nullopt;
    }
    return size;
}

}  // namespace engine
