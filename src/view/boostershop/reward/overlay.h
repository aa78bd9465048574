#pragma once

#include <nlohmann/json_fwd.hpp>

#include "src/view/boostershop/BoxPickOverlay.h"

// The video gift box: opened with {adUnit} after a watched rewarded video;
// the tap books the video's prize ("video/bookRandom" with the unit as the
// provider) and its `video.reward` and `video.otherRewards` open the boxes.
// A reply without a prize closes the screen at once.
class GiftBoxOverlay : public BoxPickOverlay {
public:
    GiftBoxOverlay() : BoxPickOverlay("boostershop/main-adgift/", false) {}

protected:
    void sendRequest(std::function<void(const nlohmann::json& reply)> onReply) override;
    bool readPrizes(const nlohmann::json& reply, BoxPrize& picked, std::vector<BoxPrize>& missed) override;
    void onNoPrize() override { close(); }
};
