#pragma once

#include <memory>
#include <string>
#include <vector>

#include "src/view/factory/base-overlay.h"

class PaticleSparkleEffect;

namespace channelrace::gold {

// The end of a lost game: the player's team character crying under "oh
// no" and the team's line in its colour. After a second it is ready (the
// hint blinks) and one touch on the character runs its 950 ms exit, after
// which the layer closes; touches before, elsewhere or during the exit do
// nothing. "looser" names the side ("fox" or "billy", fox otherwise).
class LooseLayer : public BaseOverlay {
public:
    static constexpr const char* kModule = "src.view.events-v2.gold-rush.loose-layer";
    static constexpr std::int64_t kReadyMs = 1000, kExitMs = 950;

    void init(const OverlayParams& params) override;
    void destroy() override;
    void touchCharacter();

    bool isReady() const { return ready_; }
    bool isLeaving() const { return leaving_; }
    const std::string& side() const { return side_; }
    // How far the tears fall, and the subtitle's colour.
    double tearFall() const { return side_ == "fox" ? 20 : 25; }
    std::string subtitleColour() const { return side_ == "fox" ? "F5BBDF" : "80DAEA"; }

private:
    void cry(const std::shared_ptr<engine::DisplayObject>& tear, int i, double x, double y);
    void blink(const std::shared_ptr<engine::DisplayObject>& hint);

    std::string side_ = "fox";
    bool ready_ = false, leaving_ = false;
    std::shared_ptr<engine::DisplayObject> character_, hint_;
    std::shared_ptr<engine::Group> title_, subtitle_, tears_;
    std::vector<std::shared_ptr<PaticleSparkleEffect>> sparkles_;
};

}  // namespace channelrace::gold
