// The picture-header reader: any bytes as a PNG or JPEG header.
#include <cstdlib>

#include "engine/display/ImageHeader.h"
#include "fuzz/FuzzFixture.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto input = fuzz::begin();
    auto bytes = fuzz::text(data, size);
    auto fromBytes = engine::imageSizeFromHeader(bytes);
    fuzz::put("picture", bytes, engine::BaseDir::Documents);
    auto fromFile = engine::imageFileSize(engine::files().folder(engine::BaseDir::Documents) / "picture");
    // The file reader is the stricter one: it also walks a PNG's chunks, so a
    // body cut short counts as missing there while its header still reads.
    if (fromFile.has_value() && !fromBytes.has_value()) std::abort();
    if (fromBytes && fromFile && (fromBytes->width != fromFile->width || fromBytes->height != fromFile->height)) std::abort();
    return 0;
}
