#pragma once

#include <memory>

#include <nlohmann/json_fwd.hpp>

#include "src/view/factory/base-overlay.h"

namespace kit {
class TextObject;
}

// The daily challenges overview as a grid: the day's login entry, always
// done, then the server's challenges, three boxes to a row, each with its
// icon or game thumbnail (a tap on the box starts the game), a progress bar
// and a checkmark when done. Automatic offers wait while it is open.
class DailyChallengesOverlayV2 : public BaseOverlay {
public:
    static constexpr const char* kClose = "dailychallenges2.close";
    static constexpr const char* kBox = "dailychallenges2.box.";  // + grid place from 1
    static constexpr const char* kCheckmark = "dailychallenges2.checkmark";
    static constexpr const char* kPercent = "dailychallenges2.percent";
    static constexpr const char* kIcon = "dailychallenges2.icon";
    static constexpr const char* kLeft = "dailychallenges2.left";
    static constexpr const char* kCountdown = "dailychallenges2.countdown";
    static constexpr const char* kOfferBlock = "dailychallenges";
    static constexpr double kOfferBlockSeconds = 2400;
    static constexpr int kPerRow = 3;

    void init(const OverlayParams& params) override;
    void present() override;
    void destroy() override;

    // The built-in login entry that leads the grid.
    static nlohmann::json loginEntry();
    // "Type icon" path of a challenge: icon_<type>, or icon_default for a
    // missing or unsafe type.
    static std::string typeIcon(const nlohmann::json& challenge);
    // Where the per-cent text stands on a bar of the given width: centred on a
    // done bar, else in the half the travelling head marker does not cross.
    static double percentX(double progress, bool done, double barWidth);

private:
    void buildBox(const nlohmann::json& challenge, int place, double x, double y);

    std::shared_ptr<kit::TextObject> countdown_;
    bool offerBlocked_ = false;
};
