#pragma once

#include <cstdint>
#include <memory>

#include "engine/display/Forward.h"

class TweenGroup;
namespace kit {
class TextObject;
}

// Motions the custom banners share.
namespace bannerMotion {
// Fades the text (or object) in while it drops `drop` into its place (ease-out back).
void dropIn(TweenGroup& tweens, const std::shared_ptr<kit::TextObject>& text, double drop, std::int64_t timeMs,
            std::int64_t delayMs);
void dropIn(TweenGroup& tweens, const std::shared_ptr<engine::DisplayObject>& object, double drop,
            std::int64_t timeMs, std::int64_t delayMs);
}  // namespace bannerMotion
