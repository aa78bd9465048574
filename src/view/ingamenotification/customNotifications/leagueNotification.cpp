/*
 * Two league banners that create all their parts in build from resource pictures, which leaves
 * nothing for place to do. The rank banner starts its count while it is being built and has no
 * show step of its own. The star banner also starts counting its amount in build, but leaves the
 * stars to show, which picks the visible ones and animates the newest. Because show indexes the
 * list of stars that build fills, build has to run first.
 */
#include "src/view/ingamenotification/customNotifications/leagueNotification.h"

#include <nlohmann/json.hpp>

#include "engine/display/Group.h"
#include "engine/json/JsonRead.h"
#include "engine/transition/Easing.h"
#include "src/manager/leagueManager.h"
#include "src/manager/localizationManager.h"
#include "src/manager/tweenManager.h"
#include "src/manager/uiManager.h"
#include "utils/kit/ColorKit.h"
#include "utils/kit/NumberKit.h"
#include "utils/kit/TextKit.h"

namespace {
constexpr const char* kLeagueBannerContext = "leagueNotification";
constexpr double kLeagueBannerHeight = 58;
const char* const kGoldGradient[] = {"fff3c4", "e8c15a"};
}  // namespace

std::shared_ptr<LeagueNewRankNotification> LeagueNewRankNotification::create() {
    return std::make_shared<LeagueNewRankNotification>();
}

void LeagueNewRankNotification::build(Banner& banner) {
    const auto& data = *banner.record.p_notificationData;
    // The division selects the bar, the badge picture and the label colour, so all three agree; a
    // record without one counts as division 1.
    const int division = static_cast<int>(engine::json::getInt(data, "division", 1, kLeagueBannerContext, engine::json::range::kLevel));
    const auto oldRank = engine::json::getInt(data, "oldRank", 0, kLeagueBannerContext, engine::json::range::kCount);
    // A missing rank falls back to the old rank, which makes the two equal and leaves the text
    // without a count.
    const auto rank = engine::json::getInt(data, "rank", oldRank, kLeagueBannerContext, engine::json::range::kCount);
    resource(banner, "league/notification_newrank_bg", 0, kLeagueBannerHeight / 2);
    resource(banner, "league/notification2_bar_" + LeagueManager::getDivisionColor(division), 40, kLeagueBannerHeight / 2);
    resource(banner, "league_internal/pp_liga_" + std::to_string(division), -200, kLeagueBannerHeight / 2);
    const auto bold = uiManager->getBoldFont();
    label_ = text(banner, {.text = kit::Utils::toUpper(kit::S_("league.new_rank")),
                           .size = 14,
                           .font = bold,
                           .color = LeagueManager::getDivisionHexColor(division),
                           // Between the badge (to -182) and the division bar (from -50).
                           .x = -105,
                           .y = kLeagueBannerHeight / 2});
    // The text starts at the old rank, so it is already right when there is nothing to count.
    rank_ = text(banner, {.text = "#" + std::to_string(oldRank),
                          .size = 20,
                          .font = bold,
                          .color = std::string("000000"),
                          .x = 60,
                          .y = kLeagueBannerHeight / 2,
                          .shadowColor = "ffffff",
                          .shadowAlpha = 0.5});
    // With oldRank 12 and rank 8 the text runs from "#12" to "#8" within kCountMs. The prefix is
    // handed over again because the count writes the whole text anew.
    if (rank != oldRank) {
        kit::Utils::showScore2(rank_, static_cast<double>(rank), static_cast<double>(oldRank), kCountMs,
                               {.prefix = "#"});
    }
}

std::shared_ptr<LeagueStarCompleteNotification> LeagueStarCompleteNotification::create() {
    return std::make_shared<LeagueStarCompleteNotification>();
}

void LeagueStarCompleteNotification::build(Banner& banner) {
    const auto& data = *banner.record.p_notificationData;
    // Every reward type but "chips", a missing one included, takes the other look: an icon beside
    // the display and a plain white amount in the bold font.
    const bool chips = engine::json::getString(data, "rewardType", "", kLeagueBannerContext) == "chips";
    const double win = engine::json::getNumber(data, "winAmount", 0, kLeagueBannerContext);
    resource(banner, "league/notification_liga_bg", 0, kLeagueBannerHeight / 2);
    // Emptied first so that the list holds exactly three stars after each build, matching the
    // fixed indexes 0 to 2 in show.
    stars_.clear();
    for (int i = 0; i < 3; ++i) {
        // The stars stand 36 apart, at x = -210, -174 and -138.
        auto star = resource(banner, "league/bigstarbg_star_center", -210 + 36 * i, kLeagueBannerHeight / 2);
        star->setScale(kStarScale, kStarScale);
        stars_.push_back(star);
    }
    const auto bold = uiManager->getBoldFont();
    text(banner, {.text = kit::Utils::toUpper(kit::S_("league.daily_league_bonus")),
                  .size = 13,
                  .font = bold,
                  .color = std::string("000000"),
                  .x = -20,
                  .y = kLeagueBannerHeight / 2 - 12,
                  .shadowColor = "ffffff",
                  .shadowAlpha = 0.5});
    constexpr double kDisplayX = -20, kDisplayY = kLeagueBannerHeight / 2 + 10;
    resource(banner, "league/notification_liga_display", kDisplayX, kDisplayY);
    // The icon stands 50 left of the display's centre, at x = -70.
    if (!chips) resource(banner, "league/notification_liga_ico", kDisplayX - 50, kDisplayY);
    // Created at zero, because the count below starts there and runs up to the amount won in one
    // second.
    amount_ = text(banner, {.text = kit::Utils::formatNumber(0),
                            .size = 14,
                            .font = chips ? uiManager->getLEDFont() : bold,
                            .color = chips ? kit::ColorSpec(kit::Utils::gradient(kGoldGradient[0], kGoldGradient[1]))
                                           : kit::ColorSpec("ffffff"),
                            .x = kDisplayX,
                            .y = kDisplayY});
    kit::Utils::showScore2(amount_, win, 0, 1000);
}

void LeagueStarCompleteNotification::show(Banner& banner) {
    const auto star =
        engine::json::getInt(*banner.record.p_notificationData, "star", 0, kLeagueBannerContext, engine::json::range::kCount);
    // With star = 2 the first two stars are visible, the third is hidden and only the second is
    // animated. A value of 0 hides all three, and a value above 3 shows all three; in both cases
    // nothing matches i, so there is neither animation nor sound.
    for (int i = 1; i <= 3; ++i) {
        auto& picture = stars_[i - 1];
        picture->setVisible(i <= star);
        if (i != star) continue;
        // The new star starts at 3 * 1.3 = 3.9 and shrinks to its resting scale of 1.3 in half a
        // second; outBack carries it slightly past that size before it settles.
        picture->setScale(3 * kStarScale, 3 * kStarScale);
        banner.tweens->to(picture, {.xScale = kStarScale, .yScale = kStarScale, .timeMs = 500,
                                    .easing = engine::easing::outBack});
        sound(banner, "present_hunter");
    }
}
