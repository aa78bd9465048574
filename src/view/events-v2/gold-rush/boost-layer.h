#pragma once

#include <memory>
#include <vector>

#include "src/view/factory/base-overlay.h"

class PaticleSparkleEffect;

namespace channelrace::gold {

// The announcement that the player's team hit a gold vein: the vein with
// its sparkling tunnel, the title dropping in letter by letter, the cart
// riding through and popping up before its shining rays. It takes no tap
// and closes by itself 2000 ms after it is shown (500 ms of fading).
class BoostLayer : public BaseOverlay {
public:
    static constexpr const char* kModule = "src.view.events-v2.gold-rush.boost-layer";
    static constexpr std::int64_t kShowMs = 2000, kFadeMs = 500;
    static constexpr std::int64_t kSwellMs = 3000;
    static constexpr double kShinePeak = 0.4, kSecondPeak = 0.25;

    void init(const OverlayParams& params) override;
    void destroy() override;

private:
    void buildTitle(engine::Group& tunnel);
    void rockHandle(const std::shared_ptr<engine::DisplayObject>& handle);
    void popCart(const std::shared_ptr<engine::Group>& cart, const std::shared_ptr<engine::DisplayObject>& handle);
    void shine(const std::shared_ptr<engine::DisplayObject>& rays);
    void leave();

    std::vector<std::shared_ptr<PaticleSparkleEffect>> sparkles_;
    bool rocking_ = false;
};

}  // namespace channelrace::gold
