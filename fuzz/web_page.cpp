// The web view stand-in's page reader: any bytes as the body of a page. What
// it reads stays inside its bounds and is valid text, whatever came.
#include <cstdlib>

#include "engine/platform/native/PageReader.h"
#include "engine/unicode/Utf8.h"
#include "fuzz/FuzzFixture.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto input = fuzz::begin();
    using namespace engine::platform;
    const auto page = readWebPage(fuzz::text(data, size));
    if (!page) return 0;
    if (page->blocks.size() > kMaxPageBlocks || page->title.size() > kMaxTitleBytes) std::abort();
    if (!engine::utf8::isValid(page->title)) std::abort();
    std::size_t pictures = 0;
    for (const auto& block : page->blocks) {
        if (block.text.size() > kMaxBlockBytes || !engine::utf8::isValid(block.text)) std::abort();
        if (!engine::utf8::isValid(block.source)) std::abort();
        if (block.kind == PageBlockKind::Heading && (block.level < 1 || block.level > 3)) std::abort();
        if (block.width < 0 || block.width > 4096 || block.height < 0 || block.height > 4096) std::abort();
        pictures += block.kind == PageBlockKind::Picture;
    }
    if (pictures > kMaxPagePictures || page->margin < 0 || page->margin > 64) std::abort();
    return 0;
}
