#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "src/view/factory/base-overlay.h"

class BorderTextField;
class PaticleSparkleEffect;
namespace kit {
class TextObject;
}

namespace channelrace::gold {

// The end of a won game: the turning rays behind the board of the
// player's team ("winner": "fox" or "billy", fox otherwise) with the jackpot
// counting up to "chips", one row per member of "winners" with buckets,
// reward and the best digger's badge, the team's name plate with the
// countdown, the character and the sparks. No touch closes it: it closes
// when the countdown of "time" seconds (5 without it) on the server clock
// reaches 0.
class WinLayer : public BaseOverlay {
public:
    static constexpr const char* kModule = "src.view.events-v2.gold-rush.win-layer";
    static constexpr double kDefaultSeconds = 5, kRowGap = 25;
    static constexpr std::int64_t kTickMs = 980;

    void init(const OverlayParams& params) override;
    void destroy() override;

    // What tests read.
    const std::string& side() const { return side_; }
    std::string winCountdownText() const;
    int rows() const { return rows_; }
    int badges() const { return badges_; }
    double jackpotScore() const;

private:
    void tick();
    void turn(const std::shared_ptr<engine::DisplayObject>& ray, double degrees, std::int64_t timeMs);
    void pulse(const std::shared_ptr<engine::DisplayObject>& object);

    std::string side_ = "fox";
    std::int64_t endTime_ = 0, lastLeft_ = -1;
    bool done_ = false;
    int rows_ = 0, badges_ = 0;
    std::shared_ptr<kit::TextObject> countdown_;
    std::shared_ptr<BorderTextField> jackpot_;
    std::vector<std::shared_ptr<PaticleSparkleEffect>> sparkles_;
};

}  // namespace channelrace::gold
