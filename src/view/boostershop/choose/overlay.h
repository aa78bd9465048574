#pragma once

#include <string>

#include <nlohmann/json_fwd.hpp>

#include "src/view/boostershop/BoxPickOverlay.h"

// The mystery booster's pick: opened with the booster item; the tap buys the
// item and the server's `picked` and `missed` prizes open the boxes.
class MysteryPickOverlay : public BoxPickOverlay {
public:
    MysteryPickOverlay() : BoxPickOverlay("boostershop/main/", true) {}

    // A prize {type, multiplier, duration} as its picture and two lines:
    // "x2" stays as it is, 1.25 becomes 25 with a percent sign; the
    // duration in hours, one hour in its own words.
    struct PrizeTexts {
        std::string icon, name, duration;
    };
    static PrizeTexts prizeTexts(const nlohmann::json& prize);

protected:
    void sendRequest(std::function<void(const nlohmann::json& reply)> onReply) override;
    bool readPrizes(const nlohmann::json& reply, BoxPrize& picked, std::vector<BoxPrize>& missed) override;
};
