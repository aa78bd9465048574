#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Handle.h"
#include "src/view/events-v2/deal-or-no-deal/BriefcaseTheme.h"
#include "src/view/factory/base-overlay.h"

namespace kit {
class TextObject;
}
class SnowFlakesClass;

// The game's door: open to enter the table while the own case is still to
// choose, closed with the missing cases while the game collects them.
class BriefcaseIntroOverlay : public BaseOverlay {
public:
    static constexpr std::int64_t kTapsFromMs = 800;
    static constexpr std::int64_t kCloseMs = 500;
    static constexpr std::int64_t kSnowFromMs = 500;

    explicit BriefcaseIntroOverlay(const BriefcaseTheme& theme);
    ~BriefcaseIntroOverlay() override;

    void init(const OverlayParams& params) override;
    void destroy() override;

    // What the door shows (tests read these).
    bool isRunningState() const { return running_; }
    const std::shared_ptr<engine::Group>& door() const { return door_; }
    const std::string& counterText() const { return counter_; }
    const std::string& neededText() const { return needed_; }
    // The theme's snow; null for a theme without.
    const std::shared_ptr<SnowFlakesClass>& snow() const { return snow_; }
    bool isSnowing() const { return static_cast<bool>(snowFrame_); }

private:
    const BriefcaseTheme& theme_;
    bool pressed_ = false, running_ = false, tappable_ = false;
    std::function<void()> onEnterDeal_;
    std::shared_ptr<engine::Group> door_;
    std::string counter_, needed_;
    std::shared_ptr<SnowFlakesClass> snow_;
    engine::Handle snowFrame_;

    void buildEnter(const std::string& folder);
    void buildRunning(const std::string& folder);
    void onTap();
    void addSnow();
    void stopSnow();
};
