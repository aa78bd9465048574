// Pictures in and out of files: SDL2_image decodes PNG and JPEG and writes
// JPEG, cairo writes PNG.
#include "engine/render/PictureIo.h"

#include <algorithm>
#include <cctype>
#include <cstring>

#include <SDL.h>
#include <SDL_image.h>
#include <cairo.h>
#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/display/ImageHeader.h"
#include "engine/render/Picture.h"

namespace engine {
namespace {

// The static runs this once per process. A missing codec is logged but does not stop anything
// here; decoding or encoding then fails on its own.
void initImageCodecs() {
    static const bool done = [] {
        int wanted = IMG_INIT_PNG | IMG_INIT_JPG;
        if ((IMG_Init(wanted) & wanted) != wanted) log::warn(fmt::format("image codecs: {}", IMG_GetError()));
        return true;
    }();
    (void)done;
}

// SDL's ARGB8888 is cairo's ARGB32 layout (a native-endian 32-bit word with
// alpha on top); cairo wants the colour premultiplied.
std::shared_ptr<Picture> fromSdl(SDL_Surface* decoded) {
    // Converting first means one loop serves palette, grey and RGB files alike.
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_ARGB8888, 0);
    if (!argb) return nullptr;
    auto picture = Picture::create(argb->w, argb->h);
    if (picture) {
        std::uint8_t* out = picture->data();
        SDL_LockSurface(argb);
        for (int y = 0; y < argb->h; ++y) {
            // The two surfaces may pad their rows differently, so each side steps by its own pitch
            // or stride.
            auto* src = static_cast<const std::uint8_t*>(argb->pixels) + static_cast<std::ptrdiff_t>(y) * argb->pitch;
            auto* dst = out + static_cast<std::ptrdiff_t>(y) * picture->stride();
            for (int x = 0; x < argb->w; ++x) {
                std::uint32_t p;
                std::memcpy(&p, src + 4 * x, 4);
                std::uint32_t a = p >> 24;
                // Opaque pixels are unchanged by premultiplying, so they skip the arithmetic.
                if (a != 255) {
                    // Adding 127 rounds to nearest: colour 200 with alpha 128 gives 25727 / 255 =
                    // 100, and alpha 0 clears the colour.
                    auto mul = [a](std::uint32_t c) { return (c * a + 127) / 255; };
                    p = (a << 24) | (mul((p >> 16) & 0xff) << 16) | (mul((p >> 8) & 0xff) << 8) | mul(p & 0xff);
                }
                std::memcpy(dst + 4 * x, &p, 4);
            }
        }
        SDL_UnlockSurface(argb);
        picture->markDirty();
    }
    SDL_FreeSurface(argb);
    return picture;
}

// Looks at the leading signature bytes, not at a file name. SDL2_image knows more formats than
// these two, so this test keeps the others out.
bool isPngOrJpeg(std::string_view bytes) {
    static constexpr unsigned char png[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (bytes.size() >= 8 && std::memcmp(bytes.data(), png, 8) == 0) return true;
    return bytes.size() >= 3 && static_cast<unsigned char>(bytes[0]) == 0xff &&
           static_cast<unsigned char>(bytes[1]) == 0xd8 && static_cast<unsigned char>(bytes[2]) == 0xff;
}

// An SDL stream that appends what is written to a string.
SDL_RWops* stringWriter(std::string& out) {
    SDL_RWops* rw = SDL_AllocRW();
    if (!rw) return nullptr;
    rw->type = SDL_RWOPS_UNKNOWN;
    rw->hidden.unknown.data1 = &out;
    rw->size = [](SDL_RWops*) -> Sint64 { return -1; };
    // Does not move: it answers with the length so far, which is right for asking the position in
    // a stream that is only appended to.
    rw->seek = [](SDL_RWops* self, Sint64, int) -> Sint64 {
        return static_cast<Sint64>(static_cast<std::string*>(self->hidden.unknown.data1)->size());
    };
    rw->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
    rw->write = [](SDL_RWops* self, const void* data, size_t size, size_t count) -> size_t {
        static_cast<std::string*>(self->hidden.unknown.data1)->append(static_cast<const char*>(data), size * count);
        // SDL counts written objects, not bytes; reporting fewer than `count` would read as a
        // failed write.
        return count;
    };
    rw->close = [](SDL_RWops* self) -> int {
        SDL_FreeRW(self);
        return 0;
    };
    return rw;
}

}  // namespace

// Runs from cheap tests to costly ones: signature, size from the header, then the decode. Null
// covers every failure, and the stages after the size check log nothing themselves.
std::shared_ptr<Picture> decodePicture(std::string_view bytes) {
    if (!isPngOrJpeg(bytes)) return nullptr;
    // The header decides before any pixel memory is taken.
    auto size = imageSizeFromHeader(bytes);
    if (!size || !fitsPixelBudget(*size)) {
        if (size) log::warn(fmt::format("a picture of {}x{} pixels passes the pixel budget; not decoded", size->width, size->height));
        return nullptr;
    }
    initImageCodecs();
    // The stream reads the caller's bytes in place, so they must stay alive until the decode below
    // is over.
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!rw) return nullptr;
    // The 1 hands the stream to SDL2_image, which closes it on failure too; closing it here would
    // free it twice.
    SDL_Surface* decoded = IMG_Load_RW(rw, 1);
    if (!decoded) return nullptr;
    auto picture = fromSdl(decoded);
    SDL_FreeSurface(decoded);
    return picture;
}

// Each failure is logged here with the path, which decodePicture does not know.
std::shared_ptr<Picture> loadPicture(const std::filesystem::path& path) {
    auto bytes = files().readPath(path);
    if (!bytes) {
        log::warn(fmt::format("picture {} cannot be read", path.string()));
        return nullptr;
    }
    auto picture = decodePicture(*bytes);
    if (!picture) log::warn(fmt::format("picture {} is not a readable PNG or JPEG", path.string()));
    return picture;
}

std::optional<std::string> encodePng(const Picture& picture) {
    std::string out;
    // Cairo calls this with one piece of the file after another; `closure` is the `&out` passed
    // below.
    auto write = [](void* closure, const unsigned char* data, unsigned int length) {
        static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
        return CAIRO_STATUS_SUCCESS;
    };
    // Drawing still pending in cairo must reach the pixels before they are written out.
    cairo_surface_flush(picture.surface());
    if (cairo_surface_write_to_png_stream(picture.surface(), write, &out) != CAIRO_STATUS_SUCCESS) return std::nullopt;
    return out;
}

std::optional<std::string> encodeJpeg(const Picture& picture, int quality) {
    if (picture.isAlphaOnly()) {
        log::warn("a coverage-only picture has no colours to write as JPEG");
        return std::nullopt;
    }
    initImageCodecs();
    // Premultiplied colour is the picture flattened over black.
    SDL_Surface* rgb = SDL_CreateRGBSurfaceWithFormat(0, picture.width(), picture.height(), 32, SDL_PIXELFORMAT_RGB888);
    if (!rgb) return std::nullopt;
    SDL_LockSurface(rgb);
    const std::uint8_t* src = picture.data();
    for (int y = 0; y < picture.height(); ++y)
        std::memcpy(static_cast<std::uint8_t*>(rgb->pixels) + static_cast<std::ptrdiff_t>(y) * rgb->pitch,
                    src + static_cast<std::ptrdiff_t>(y) * picture.stride(), 4 * static_cast<std::size_t>(picture.width()));
    SDL_UnlockSurface(rgb);
    std::string out;
    SDL_RWops* rw = stringWriter(out);
    // The 1 makes SDL2_image close the stream. With no stream, -1 leads into the same failure
    // branch as an encoder error.
    int rc = rw ? IMG_SaveJPG_RW(rgb, rw, 1, std::clamp(quality, 1, 100)) : -1;
    SDL_FreeSurface(rgb);
    // An empty result counts as failure even when the encoder reports success.
    if (rc != 0 || out.empty()) {
        log::warn(fmt::format("JPEG encoding failed: {}", IMG_GetError()));
        return std::nullopt;
    }
    return out;
}

std::optional<PictureFormat> pictureFormatFor(const std::filesystem::path& path) {
    std::string ext = path.extension().string();
    // The unsigned char parameter matters: tolower is undefined for negative values, which a plain
    // char from a non-ASCII name can have.
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (ext == ".png") return PictureFormat::Png;
    if (ext == ".jpg" || ext == ".jpeg") return PictureFormat::Jpeg;
    return std::nullopt;
}

// The extension picks the encoder, and it is checked before any encoding work. jpegQuality has no
// effect on a PNG.
bool writePicture(const Picture& picture, const std::filesystem::path& path, int jpegQuality) {
    auto format = pictureFormatFor(path);
    if (!format) {
        log::warn(fmt::format("picture {} not written: the name ends neither in .png nor .jpg", path.string()));
        return false;
    }
    auto bytes = *format == PictureFormat::Png ? encodePng(picture) : encodeJpeg(picture, jpegQuality);
    // The bytes are complete in memory before the file is touched, so a failed encoding leaves an
    // existing file as it was.
    if (!bytes || !files().writePath(path, *bytes)) {
        log::warn(fmt::format("picture {} not written", path.string()));
        return false;
    }
    return true;
}

// Resolves the name against the base folder and hands back the full path, so the caller learns
// where the picture went; nothing is returned when resolving or writing fails.
std::optional<std::filesystem::path> savePicture(const Picture& picture, std::string_view name, BaseDir base,
                                                 int jpegQuality) {
    auto path = files().pathFor(name, base);
    if (!path || !writePicture(picture, *path, jpegQuality)) return std::nullopt;
    return path;
}

}  // namespace engine
