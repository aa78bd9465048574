#pragma once

#include <memory>
#include <vector>

#include "src/view/factory/base-overlay.h"

class OverlayRegistry;
namespace kit {
class TextObject;
}

// The daily challenges overview as a list: a row per challenge with its
// title, its game's thumbnail (a tap starts the game), a check when done or
// its progress in per cent, under three diamonds, above the countdown.
class DailyChallengesOverlay : public BaseOverlay {
public:
    static constexpr const char* kClose = "dailychallenges.close";
    static constexpr const char* kRow = "dailychallenges.row.";  // + index
    static constexpr const char* kThumbnail = "dailychallenges.thumbnail";
    static constexpr const char* kCheck = "dailychallenges.check";
    static constexpr const char* kProgress = "dailychallenges.progress";
    static constexpr const char* kCountdown = "dailychallenges.countdown";
    static constexpr double kRowStep = 22.8;
    static constexpr double kTitleWidth = 320;

    void init(const OverlayParams& params) override;
    void destroy() override;

    const std::shared_ptr<kit::TextObject>& countdown() const { return countdown_; }

private:
    void buildHeader(double top);
    void buildRows(nlohmann::json& challenges, double top);
    void shineCycle();

    std::vector<std::shared_ptr<engine::DisplayObject>> diamonds_;
    std::shared_ptr<engine::DisplayObject> glow_;
    std::shared_ptr<kit::TextObject> countdown_;
};

void registerDailyChallengesOverlays(OverlayRegistry& registry);
