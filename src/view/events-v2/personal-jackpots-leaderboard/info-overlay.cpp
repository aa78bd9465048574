/*
 * Builds the two-page help panel and fills it once the reward tiers have loaded. init sets up the
 * background, spinner and page group, then asks the manager for the tiers; the answer removes the
 * spinner and opens page 1. showPage is the route between pages: it empties the shared page group,
 * draws the paytable or the rules into it, and adds dots, an arrow and a delayed swipe area. The
 * paytable's boxes come in one after another on timers, built by box from a copy of their tier.
 * destroy drops the life token first, so a later answer does nothing.
 */
#include "src/view/events-v2/personal-jackpots-leaderboard/info-overlay.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/display/DisplayObject.h"
#include "engine/display/Group.h"
#include "engine/json/JsonRead.h"
#include "engine/transition/Easing.h"
#include "src/manager/PJPLeaderBoardManager.h"
#include "src/manager/datamanager/JsonValues.h"
#include "src/manager/localizationManager.h"
#include "src/manager/tweenManager.h"
#include "src/view/events-v2/personal-jackpots-leaderboard/components/RewardTiles.h"
#include "src/view/personal-jackpots/ui/ScreenKit.h"
#include "utils/kit/Anim.h"
#include "utils/kit/Globals.h"
#include "utils/kit/Interface.h"
#include "utils/kit/NumberKit.h"

using nlohmann::json;
using kit::S_;
namespace jr = engine::json;

namespace {

// Positions count from the panel's centre with y downwards, so kWidth / 2 is the right edge at 260
// and kHeight / 2 the bottom edge at 160.
constexpr double kWidth = 520, kHeight = 320, kBoxWidth = 110;
constexpr std::int64_t kBoxStepMs = 100, kSwipeDelayMs = 500;
constexpr const char* kContext = "pjp leaderboard tiers";

// A missing or non-numeric field reads as 0. Going through an integer keeps decimals out of the
// text, which ends up in an image name.
std::string whole(const json& tier, const char* key) {
    return std::to_string(jr::wholeNumber(jsonvalues::toNumber(jr::field(tier, key)).value_or(0), 0, jr::range::kCount,
                                          "pjp leaderboard tiers:rank"));
}

// Builds one tier's box around the origin of a group without a parent; showPaytable places it and
// inserts it in the row. Later images are drawn over earlier ones, so the order of creation
// matters.
std::shared_ptr<engine::Group> box(const std::shared_ptr<TweenGroup>& tween, std::size_t index, const json& tier) {
    auto group = kit::_newGrp();
    group->setName("pjpleaderboard.info.box." + std::to_string(index + 1));
    const json& all = jr::getArray(tier, "rewards", kContext);
    std::vector<json> rewards;
    std::optional<json> points;
    if (all.is_array()) {
        for (const json& r : all) {
            if (pjpleaderboard::isLeaguePoints(r)) {
                // Points take none of the kRewardsPerBox places; if a tier lists them twice, the
                // last entry wins.
                points = r;
            } else if (rewards.size() < PJPLeaderboardInfoOverlay::kRewardsPerBox) {
                rewards.push_back(r);
            }
        }
    }
    // The points line counts as one reward when the plate is chosen: two prizes plus points give
    // 3, five prizes plus points are capped from 6 to 5.
    const std::size_t n = std::min(rewards.size() + (points ? 1 : 0), PJPLeaderboardInfoOverlay::kRewardsPerBox);
    // Glow and beam light the box from behind its top edge; drawn over the
    // box they would wash out its plate and prizes.
    kit::_newImg(group, "pjpleague/infolayer/bg_glow")->setY(-60);
    if (index < 3) kit::Anim::bounce(kit::_newImg(group, "pjpleague/infolayer/beam"), 0.1);
    auto bg = kit::_newImg(group, PJPLeaderboardInfoOverlay::boxBackground(n));
    bg->setName(PJPLeaderboardInfoOverlay::boxBackground(n));
    // The box ends 20 units above the previous-rank line under the row.
    bg->setAnchor(0.5, 1);
    // The anchor is the bottom edge, so a taller plate grows upwards and its foot stays at 70.
    bg->setY(70);
    // The place picture is named by whole numbers only.
    auto place = kit::_newImg(group, "pjpleague/infolayer/position_" + PJPLeaderboardInfoOverlay::placesOf(index, tier));
    // Wholly above the box's top edge: the plate is only partly opaque once
    // it has flashed in, and the edge would show through it.
    place->setY(index == 0 ? -114 : -106);
    kit::Anim::fadeInFlash(place, 0.6);
    kit::Anim::bounce(place, 1.2);
    kit::_newImg(group, "pjpleague/infolayer/separator")->setY(-40);
    if (points) {
        auto line = pjpleaderboard::pointsLine(group.get(), *points, 0.25);
        line->setY(-50);
        line->setName("pjpleaderboard.info.points");
    }
    // Two columns; a third and last reward stands centred under the first two.
    const double left = rewards.size() > 2 ? -kBoxWidth / 2 + 30 : 0;
    for (std::size_t i = 0; i < rewards.size(); ++i) {
        const bool lastCentred = i == 2 && rewards.size() == 3;
        auto tile = pjpleaderboard::rewardTile(group.get(), rewards[i], 0.4, false);
        // With three or more rewards the columns stand at -25 and 22, and the last of exactly
        // three at -1.5. Two stand at -23.5 and 23.5, a single one at 0. Rows are 47 apart: index
        // 4 falls in row 4 / 2 = 2, at y = 74.
        const double x = lastCentred ? left + 47.0 / 2 : left + static_cast<double>(i % 2) * 47;
        tile->setPosition(rewards.size() > 2 ? x : (static_cast<double>(i % 2) - 0.5) * 47 * (rewards.size() > 1 ? 1 : 0),
                          -20 + static_cast<double>(i / 2) * 47);
        tile->setName("pjpleaderboard.info.reward");
    }
    auto shadow = kit::_newImg(group, "pjpleague/infolayer/bg_shadow");
    shadow->setY(75);
    shadow->setAlpha(0);
    tween->to(shadow, {.alpha = 0.7, .timeMs = 500});
    return group;
}

}  // namespace

// box appends the result to an image path, so it has to match a picture's name: from 4 and to 10
// give "4_10". For index 0 the tier isn't read at all.
std::string PJPLeaderboardInfoOverlay::placesOf(std::size_t index, const json& tier) {
    return index == 0 ? "1" : whole(tier, "from") + "_" + whole(tier, "to");
}

std::string PJPLeaderboardInfoOverlay::boxBackground(std::size_t rewards) {
    if (rewards <= 3) return "pjpleague/infolayer/bg_3";
    return rewards == 4 ? "pjpleague/infolayer/bg_2" : "pjpleague/infolayer/bg_1";
}

void PJPLeaderboardInfoOverlay::init(const OverlayParams& params) {
    BaseOverlay::init(params);
    present();
    // 0 is no page, so the later showPage(1) gets past the check for the page already shown.
    page_ = 0;
    alive_ = std::make_shared<int>(0);
    auto* group = content().get();
    kit::_newImg(group, "pjpleague/infolayer/bg");
    addSpinner();
    kit::Anim::bounce(content(), 2);
    auto closeButton = kit::Interface::createCloseButton(group, [this] { close(); }, pjpscreen::kCloseImage);
    closeButton.view->setPosition(kWidth / 2 - 25, -kHeight / 2 + 25);
    closeButton.view->setName("pjpleaderboard.info.close");
    pageGroup_ = kit::_newGrp(group);
    std::weak_ptr<int> alive = alive_;
    // The callback holds a raw this, so it tests the token before touching a member. Spinner and
    // page group exist before the request, so an answer given during the call itself would also
    // find them.
    PJPLeaderBoardManager->loadRewards([this, alive] {
        if (alive.expired()) return;
        removeSpinner();
        showPage(1);
    });
}

// Once the token is gone, a late loadRewards answer stops at its expired check. The empty
// pageGroup_ likewise makes showPage and the swipe timer return early.
void PJPLeaderboardInfoOverlay::destroy() {
    alive_.reset();
    pageGroup_.reset();
    BaseOverlay::destroy();
}

void PJPLeaderboardInfoOverlay::showPage(int page) {
    // Swipes ask for page_ - 1 or page_ + 1 without looking at the ends, so 0 and 3 are turned
    // away here.
    if (page < 1 || page > 2 || page == page_ || !pageGroup_) return;
    page_ = page;
    pageGroup_->removeChildren();
    page == 1 ? showPaytable() : showRules();
    for (int i = 0; i < 2; ++i) {
        const double x = (i - 0.5) * 18, y = kHeight / 2 - 45;
        kit::_newImg(pageGroup_, "pjpleague/infolayer/pagination")->setPosition(x, y);
        if (i + 1 == page) kit::_newImg(pageGroup_, "pjpleague/infolayer/activemaker")->setPosition(x, y);
    }
    auto arrow = kit::Interface::createImageButton(pageGroup_.get(), "pjpleague/infolayer/arrow",
                                                   [this, page] { showPage(page == 1 ? 2 : 1); });
    arrow.view->setPosition(page == 1 ? 30 : -30, kHeight / 2 - 45);
    arrow.view->setName(page == 1 ? "pjpleaderboard.info.next" : "pjpleaderboard.info.previous");
    // Page 2 mirrors the same picture with a negative scale. Starting at -0.1 keeps the sign
    // constant, so the arrow doesn't flip over while it grows to -1.
    arrow.view->setXScale(page == 1 ? 0.1 : -0.1);
    tweenGroup()->to(arrow.view, {.xScale = page == 1 ? 1.0 : -1.0, .easing = engine::easing::outBack});
    kit::Anim::fadeInFlash(arrow.view, 0.7);
    tweenGroup()->timerId("hitboxdelay", kSwipeDelayMs, [this] {
        if (!pageGroup_) return;
        pjpscreen::swipeArea(pageGroup_.get(), 400, 200, [this] { showPage(page_ - 1); }, [this] { showPage(page_ + 1); })
            ->setName("pjpleaderboard.info.swipe");
    });
}

void PJPLeaderboardInfoOverlay::showPaytable() {
    pjpscreen::text(pageGroup_.get(), S_("pjpleaderboard.winyourprice"), 18, -kHeight / 2 + 30);
    if (auto rank = PJPLeaderBoardManager->getLastRoundRank()) {
        pjpscreen::text(pageGroup_.get(), S_("pjpleaderboard.previousrank") + " " + kit::Utils::placeFormat(*rank), 12,
                        kHeight / 2 - 70)->group()->setName("pjpleaderboard.info.previousrank");
    }
    // The conditional yields a json value of its own, not a reference into the manager; the const
    // reference keeps it alive only until this function returns.
    const json& tiers = PJPLeaderBoardManager->rewards ? *PJPLeaderBoardManager->rewards : json::array();
    // Fewer tiers than boxes show those there are.
    const std::size_t count = std::min<std::size_t>(kBoxes, tiers.is_array() ? tiers.size() : 0);
    auto row = kit::_newGrp(pageGroup_);
    row->setY(10);
    for (std::size_t i = 0; i < count; ++i) {
        // The timers run after tiers is gone, so they need their own copy of the tier.
        json tier = tiers[i];
        // Four boxes are due at 0, 100, 200 and 300 ms. The captured row stays valid if the page
        // changes meanwhile; a late box then joins a row that is no longer on the page.
        tweenGroup()->timer(static_cast<std::int64_t>(i) * kBoxStepMs, [this, row, i, tier, count] {
            auto b = box(tweenGroup(), i, tier);
            // Centres the row for any count: four boxes stand at -165, -55, 55 and 165, three at
            // -110, 0 and 110.
            const double x = (static_cast<double>(i) - (static_cast<double>(count) - 1) / 2) * kBoxWidth;
            b->setPosition(x, -40);
            row->insert(b);
            tweenGroup()->to(b, {.y = 0, .timeMs = 500, .easing = engine::easing::outQuad});
        });
    }
}

void PJPLeaderboardInfoOverlay::showRules() {
    kit::_newImg(pageGroup_, "pjpleague/infolayer/info");
    pjpscreen::text(pageGroup_.get(), S_("pjpleaderboard.info_top"), 13, -90, true, 300.0);
    for (int i = 0; i < 3; ++i) {
        auto column = pjpscreen::text(pageGroup_.get(), S_("pjpleaderboard.info_" + std::to_string(i + 1)), 11, 70, true, 130.0);
        column->group()->setX((i - 1) * 150);
    }
}
