#pragma once

#include <cstdint>
#include <memory>

class TweenGroup;
namespace kit {
class TextObject;
}

// Motions the custom banners share.
namespace bannerMotion {
// Fades the text in while it drops `drop` into its place (ease-out back).
void dropIn(TweenGroup& tweens, const std::shared_ptr<kit::TextObject>& text, double drop, std::int64_t timeMs,
            std::int64_t delayMs);
}  // namespace bannerMotion
