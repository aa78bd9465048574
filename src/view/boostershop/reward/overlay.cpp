/*
 * Books the prize of a watched video and turns the server's reply into the contents of the boxes.
 * sendRequest hands the reply to onReply, and readPrizes takes the won prize from video.reward and
 * the others from video.otherRewards. Both kinds go through videoGiftBoxPrize and differ only in
 * the halo.
 */
#include "src/view/boostershop/reward/overlay.h"

#include <nlohmann/json.hpp>

#include "engine/json/JsonRead.h"
#include "src/manager/connectionManager.h"
#include "src/manager/loginSession.h"
#include "src/view/ui/components/RewardIcon.h"

namespace {

constexpr const char* kVideoGiftContext = "video gift box";

BoxPrize videoGiftBoxPrize(const nlohmann::json& reward, bool picked) {
    auto drawn = uiRewardIcon::newRewardIcon(reward);
    BoxPrize box;
    box.icon = drawn.icon;
    box.name = drawn.title;
    // A prize that runs out shows its time; any other its amount as the
    // player reads it, chips with grouped digits.
    const bool timed = reward.contains("lifetime") || reward.contains("duration");
    // The presence of either key decides, not its value: a lifetime of 0 still shows the time.
    box.second = timed ? drawn.subtitle : drawn.subtitle2;
    box.textSize = 10;
    box.halo = picked;
    box.rayRise = 30;
    return box;
}

}  // namespace

void GiftBoxOverlay::sendRequest(std::function<void(const nlohmann::json& reply)> onReply) {
    const std::string provider = engine::json::getString(params().data(), "adUnit", "rewarded-video", kVideoGiftContext);
    connectionManager->doVideoBonusReward(
        [token = loginSession->token(), onReply = std::move(onReply)](const nlohmann::json& reply) {
            // The token is taken when the request goes out, so a reply that comes after that
            // session has ended is dropped and onReply does not run.
            if (LoginSession::isLive(token)) onReply(reply);
        },
        provider);
}

bool GiftBoxOverlay::readPrizes(const nlohmann::json& reply, BoxPrize& picked, std::vector<BoxPrize>& missed) {
    const auto& video = engine::json::getObject(reply, "video", kVideoGiftContext);
    const auto& reward = engine::json::getObject(video, "reward", kVideoGiftContext);
    // Checked before anything is written: on false, picked and missed stay as the caller left
    // them.
    if (!reward.is_object()) return false;
    picked = videoGiftBoxPrize(reward, true);
    const auto& others = engine::json::getArray(video, "otherRewards", kVideoGiftContext);
    // The other prizes are optional: without an array the won prize still counts.
    if (others.is_array()) {
        for (const auto& other : others) missed.push_back(videoGiftBoxPrize(other, false));
    }
    return true;
}
