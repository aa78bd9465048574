#include "config.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/Log.h"

double displayAspectRatio(const DisplayFacts& facts) {
    if (facts.platform == "android") {
        const double shorter = std::min(facts.pixelWidth, facts.pixelHeight);
        const double longer = std::max(facts.pixelWidth, facts.pixelHeight);
        return shorter > 0 ? longer / shorter : 0;
    }
    return facts.pixelWidth > 0 ? facts.pixelHeight / facts.pixelWidth : 0;
}

ContentSize contentSizeFor(const DisplayFacts& facts) {
    const double aspect = displayAspectRatio(facts);
    const bool iPhoneLike = facts.model.starts_with("iP");
    ContentSize size;
    if (facts.model.starts_with("iPad")) {
        size = {360, 480};
    } else if (iPhoneLike && aspect > 2.16) {
        size = {320, 692};
    } else if (iPhoneLike && facts.pixelHeight > 960) {
        size = {320, 568};
    } else if (iPhoneLike) {
        size = {320, 480};
    } else if (aspect >= 1.5) {
        size = {320, 320 * aspect};
    }
    // Off Android the two values are reported height first, as they went
    // into the ratio.
    const bool android = facts.platform == "android";
    engine::log::debug(fmt::format("Config Device Res - width:{} height:{}  realWidth:{}  realHeight:{}", size.width,
                                   size.height, android ? facts.pixelWidth : facts.pixelHeight,
                                   android ? facts.pixelHeight : facts.pixelWidth));
    return size;
}

DisplayConfig displayConfig(const DisplayFacts& facts) {
    DisplayConfig config;
    config.content = contentSizeFor(facts);
    return config;
}
