#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/core/Handle.h"

#include "src/view/factory/base-overlay.h"

class AnimatedCoinStackLayer;
class OverlayRegistry;
namespace kit {
class RemoteSourceImage;
}

// The new-year gift of one million chips: behind the wait blocker the
// headline is fetched, then over the darkener rockets burst while the
// header pops in and the chip stacks count the million up; the caption
// follows at 2000 ms. Collect ("gift.collect") flies the stacks to the
// wallet, tells the app of the change and restarts the heartbeat timer,
// then the layer fades out and closes. Needs no parameters.
class OneMillionGiftOverlay : public BaseOverlay {
public:
    static constexpr const char* kPath = "src.view.eventsystem.newyear2016-sb.onemillionoverlay";
    static constexpr double kChips = 1000000;
    static constexpr std::int64_t kCaptionMs = 2000, kChangeMs = 1300, kFadeAfterMs = 2400, kFadeMs = 500;

    void init(const OverlayParams& params) override;
    void destroy() override;

    // What tests look at.
    const std::shared_ptr<AnimatedCoinStackLayer>& layer() const { return layer_; }
    const std::shared_ptr<engine::Group>& fireworks() const { return fireworks_; }
    const std::shared_ptr<engine::Group>& header() const { return header_; }
    const std::shared_ptr<engine::Group>& caption() const { return caption_; }
    bool hasHeadline() const { return headline_ != nullptr; }
    bool isShowing() const { return header_ != nullptr; }

private:
    void start(bool withHeadline);
    void rocketStep();
    void showCaption();
    void collect();
    void later(std::int64_t delayMs, std::function<void()> fn);
    void clear();

    std::uint64_t showing_ = 0;
    bool collected_ = false;
    std::shared_ptr<engine::Group> show_, fireworks_, header_, caption_;
    std::shared_ptr<kit::RemoteSourceImage> headline_;
    std::shared_ptr<AnimatedCoinStackLayer> layer_;
    engine::Handle rocketTimer_ = {};
};

void registerOneMillionGiftOverlay(OverlayRegistry& overlays);
