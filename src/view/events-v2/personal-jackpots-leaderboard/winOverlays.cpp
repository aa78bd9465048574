/*
 * Shows the leaderboard's two win panels and registers them along with the help panel. Both win
 * panels draw themselves in init from the json handed over in the overlay parameters. The round
 * win lists the prizes for a place; its button sends a collect request to the manager, and the
 * panel closes when the answer comes. The goal win announces a reached threshold in front of a
 * stream of coins, and its button just closes it. The coin effect is held as a member so that
 * destroy can end it.
 */
#include "src/view/events-v2/personal-jackpots-leaderboard/winOverlays.h"

#include <string>

#include <nlohmann/json.hpp>

#include "engine/display/DisplayObject.h"
#include "engine/display/Group.h"
#include "engine/json/JsonRead.h"
#include "src/manager/PJPLeaderBoardManager.h"
#include "src/manager/datamanager/JsonValues.h"
#include "src/manager/localizationManager.h"
#include "src/manager/uimanager/OverlayRegistry.h"
#include "src/view/events-v2/personal-jackpots-leaderboard/info-overlay.h"
#include "src/view/personal-jackpots/PJPManager.h"
#include "src/view/events-v2/personal-jackpots-leaderboard/components/RewardTiles.h"
#include "src/view/personal-jackpots/ui/ScreenKit.h"
#include "src/view/ui/effects/CoinEffects.h"
#include "utils/kit/Anim.h"
#include "utils/kit/Globals.h"
#include "utils/kit/NumberKit.h"

using nlohmann::json;
using kit::S_;
namespace jr = engine::json;

namespace {

constexpr const char* kLeaderboardWinContext = "pjp leaderboard win";

}  // namespace

void PJPRoundWinOverlay::init(const OverlayParams& params) {
    BaseOverlay::init(params);
    present();
    collected_ = false;
    auto* group = content().get();
    const json& reward = params.data();
    kit::_newImg(group, "pjpleague/roundwinlayer/winlayer_bg");
    auto laurels = kit::_newImg(group, "pjpleague/roundwinlayer/laurels");
    laurels->setY(-110);
    // A missing or non-numeric rank counts as 0, and the picture asked for is then the one named
    // 0.
    const auto rank =
        jr::wholeNumber(jsonvalues::toNumber(jr::field(reward, "rank")).value_or(0), 0, jr::range::kCount, "pjp reward:rank");
    // The place picture is named by a whole number only.
    auto place = kit::_newImg(group, "pjpleague/roundwinlayer/" + std::to_string(rank));
    place->setY(-114);
    // Texts and rewards stand high enough that a prize's amount, under its
    // icon, keeps clear of the button below.
    pjpscreen::text(group, S_("pjpleaderboard.congrats"), 22, -58);
    pjpscreen::text(group, S_("pjpleaderboard.your_reward"), 13, -31);
    const json& items = jr::getArray(reward, "items", kLeaderboardWinContext);
    // y is the running line: a first points entry stands at -6 with its separator at 8, then y
    // moves on to 22 and the prizes land at 38. Without points they stand at 10.
    double y = -6;
    // The other prizes are gathered first because centring their row needs the final count.
    std::vector<json> others;
    if (items.is_array()) {
        for (const json& item : items) {
            if (pjpleaderboard::isLeaguePoints(item)) {
                auto line = pjpleaderboard::pointsLine(group, item, 0.25);
                line->setY(y);
                line->setName("pjpleaderboard.roundwin.points");
                kit::_newImg(group, "pjpleague/infolayer/separator")->setY(y + 14);
                y += 28;
            } else {
                others.push_back(item);
            }
        }
    }
    // One centred row of icons, 50 px apart.
    for (std::size_t i = 0; i < others.size(); ++i) {
        auto tile = pjpleaderboard::rewardTile(group, others[i], 0.5, true);
        // Three prizes stand at -50, 0 and 50, two at -25 and 25.
        tile->setPosition((static_cast<double>(i) - (static_cast<double>(others.size()) - 1) / 2) * 50, y + 16);
        tile->setName("pjpleaderboard.roundwin.item");
    }
    auto glow = kit::_newImg(group, "pjpleague/infolayer/bg_glow");
    glow->setY(-110);
    auto beam = kit::_newImg(group, "pjpleague/infolayer/beam");
    beam->setY(-110);
    // Glow and beam were created after the texts and prizes and would cover them. The last toBack
    // call takes the lowest place, so the glow ends up under the beam, and both under the panel's
    // background.
    beam->toBack();
    glow->toBack();
    kit::Anim::bounce(beam, 0.1);
    kit::Anim::fadeInFlash(place, 1);
    kit::Anim::fadeInFlash(laurels, 1);
    kit::Anim::bounce(laurels, 0.5);
    kit::Anim::hover(place);
    kit::Anim::bounce(content(), 2);
    auto button = pjpscreen::ctaButton(group, tweenGroup(), S_("pjpleaderboard.button"), [this] {
        if (collected_) return;
        // Set before the request goes out, so a second press while the answer is pending sends
        // nothing.
        collected_ = true;
        // The collect is a spend: the win stays until its answer, then goes.
        PJPLeaderBoardManager->collectRoundReward([this, alive = std::weak_ptr<engine::Group>(view())] {
            // The answer may come after the panel has gone. The weak pointer is tested before this
            // is touched, and the && skips isDestroyed() when the view no longer exists.
            if (!alive.expired() && !isDestroyed()) close();
        });
    });
    button.view->setY(100);
    button.view->setName(kCollectButton);
    kit::Anim::bounce(button.view, 0.4);
}

// The threshold reads as a price only if its currency isn't "chips" and the game runs on real
// money; in other cases the chips word follows the amount, so "500" becomes "500 " plus that word.
// A missing currency reads as empty and so counts as not chips.
std::string PJPGoalWinOverlay::goalAmount(const json& goal) {
    const json& threshold = jr::getObject(goal, "goal", kLeaderboardWinContext);
    const std::string amountText = jr::getString(threshold, "amountText", "", kLeaderboardWinContext);
    if (jr::getString(threshold, "currency", "", kLeaderboardWinContext) != "chips" && PJPManager->isRealMoney()) {
        return PJPManager->formatPrice(amountText, PJPManager->data->symbol);
    }
    return amountText + " " + S_("rewards.reward_chips");
}

void PJPGoalWinOverlay::init(const OverlayParams& params) {
    BaseOverlay::init(params);
    present();
    auto* group = content().get();
    const json& goal = params.data();
    // The coins stream behind the panel.
    coins_ = std::make_shared<CoinEffects>(tweenGroup());
    content()->insert(coins_->view());
    coins_->stream(200, true);
    kit::_newImg(group, "pjpleague/winlayer/win_bg");
    // The logo in the upper right corner, on the title's line.
    kit::_newImg(group, "pjpleague/logo")->setPosition(155, -120);
    pjpscreen::text(group, S_("pjpleaderboard.wintitle"), 18, -120);
    const std::string amount = goalAmount(goal);
    pjpscreen::text(group, S_("pjpleaderboard.desc", {{"amount", amount}}), 13, -60)->group()->setName("pjpleaderboard.win.desc");
    pjpscreen::text(group, S_("pjpleaderboard.desc2"), 12, -35);
    const json& rewards = jr::getArray(goal, "rewards", kLeaderboardWinContext);
    // Only the first reward's text is shown. Testing for an empty list first keeps rewards[0]
    // within bounds; without rewards the amount stays empty.
    const std::string won = rewards.is_array() && !rewards.empty() ? jr::getString(rewards[0], "amountText", "", kLeaderboardWinContext) : "";
    auto chips = pjpscreen::text(group, S_("rewards.reward_full_chips", {{"amount", won}}), 24, 5);
    kit::Anim::bounce(chips->group(), 2);
    auto bar = kit::_newImg(group, "pjpleague/winlayer/win_bar");
    bar->setY(40);
    kit::Anim::flash(bar);
    // Fixed text, not worked out from the goal. It shares the bar's height and is created after
    // it, so it is drawn on top.
    pjpscreen::text(group, "100%", 11, 40);
    kit::Anim::bounce(content(), 2);
    auto button = pjpscreen::ctaButton(group, tweenGroup(), S_("pjpleaderboard.button"), [this] { close(); });
    button.view->setY(95);
    button.view->setName(kButton);
    kit::Anim::bounce(button.view, 0.4);
}

void PJPGoalWinOverlay::destroy() {
    // The coins run on this overlay's tween group, so they are ended before the base class tears
    // down. The check covers a destroy without a completed init, and the reset makes a repeated
    // call skip this step.
    if (coins_) coins_->destroy();
    coins_.reset();
    BaseOverlay::destroy();
}

// The keys are the manager's own constants, so whoever opens an overlay has to use the same ones.
// The factories make a new object per call, so state such as collected_ doesn't carry over from an
// earlier win.
void registerPJPLeaderboardOverlays(OverlayRegistry& registry) {
    registry.add(PJPLeaderBoardManagerClass::kRoundWinOverlay, [] { return std::make_shared<PJPRoundWinOverlay>(); });
    registry.add(PJPLeaderBoardManagerClass::kWinOverlay, [] { return std::make_shared<PJPGoalWinOverlay>(); });
    registry.add(PJPLeaderBoardManagerClass::kInfoOverlay, [] { return std::make_shared<PJPLeaderboardInfoOverlay>(); });
}
