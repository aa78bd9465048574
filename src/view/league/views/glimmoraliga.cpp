/*
 * Draws the player's own standing in the league as a fixed set of images and texts inside view_.
 * init() asks leagueManager for the user status, the stars and the season, places the details box,
 * badge, stars and season bar, and calls buildBoxes() last with the division number it settled on.
 * Sources that can come back empty are tested one by one, so a gap in one leaves the others drawn.
 * The strings and the season fraction that end up on screen are also kept in members, which the
 * getters hand out.
 */
#include "src/view/league/views/glimmoraliga.h"

#include <algorithm>
#include <cmath>

#include "engine/display/FillEffect.h"
#include "engine/display/Group.h"
#include "engine/display/Image.h"
#include "engine/display/ScreenKinds.h"
#include "src/data/vo/league/UnusedLeagueRecords.h"
#include "src/manager/dataManager.h"
#include "src/manager/leagueManager.h"
#include "src/manager/localizationManager.h"
#include "src/manager/tweenManager.h"
#include "utils/kit/Globals.h"
#include "utils/kit/NumberKit.h"
#include "utils/kit/TextKit.h"
#include "utils/kit/TimeKit.h"

namespace {

constexpr const char* kGreen = "30d16d";
constexpr const char* kPink = "e7257d";
constexpr const char* kGrey = "777777";
constexpr const char* kGold = "c89c28";
// Width of the bar's middle piece when the season is over. The two end caps are added outside it,
// so the whole bar is wider than this.
constexpr double kBarWidth = 178;

// The parameters are filled in before the upper-casing, so inserted values are upper-cased along
// with the text.
std::string upper(const std::string& slug, const kit::TextParams& params = {}) {
    return kit::Utils::toUpper(kit::S_(slug, params));
}

// What the state line needs: icon is null when the state has no picture, and text is a catalogue
// slug, not the words themselves. The pointers refer to string literals or constants, so a copy
// can be kept freely.
struct StateLine {
    const char* icon;
    const char* text;
    const char* colour;
};

// Picks by the first test that matches. A runner-up counts as promoted only below division 1: in
// division 2 the line reads "league.promoted" without an arrow, while in division 1 the runner-up
// goes on to the tests below. Whatever matches none of them ends at "league.retained".
StateLine stateLine(const LegacyUserStatus& status) {
    if (status.state == UserStatusVO::STATE_PROMOTE) return {"league/ico_up", "league.promoted", kGreen};
    if (status.state == LegacyUserStatus::STATE_RUNNERUP && status.division > 1)
        return {nullptr, "league.promoted", kGreen};
    if (status.state == UserStatusVO::STATE_CHAMPION) return {"league/ico_crown", "league.champion", kGreen};
    if (status.state == UserStatusVO::STATE_RELEGATE) return {"league/ico_down", "league.relegated", kPink};
    return {nullptr, "league.retained", kGreen};
}

constexpr double kOverlayHeaderHeight = 50;

}  // namespace

void LeagueMyLeagueView::init() {
    makeView();
    engine::screenkinds::tag(view_, "view-module", kModule);
    // The overlay's header takes the screen's top 50 units; the details box,
    // as tall as the rest of the screen less a margin, is centred in what is
    // left instead of on the screen, so its top edge shows under the header.
    view_->setY(kOverlayHeaderHeight / 2);
    auto& group = *view_;
    // A tab without standing data shows its frame without figures.
    const auto status = leagueManager->getLegacyUserStatus();
    // Without a status the tab borrows division 1 for its badge, its colours and the choice of
    // boxes, so the image names below always carry a number.
    const double division = status ? status->division : 1;
    const std::string colour = LeagueManager::getDivisionColor(static_cast<int>(division));

    auto details = kit::_newImg(view_, "league/player_content_bg");
    details->setName("league.my.details");
    // The bubbles get the box's measured size, so they follow the image if it is exchanged for one
    // of another size.
    leaguetab::bubbles(group, tweens(), details->width(), details->height());

    auto badge = kit::_newImg(view_, "league/bigbadge" + std::to_string(static_cast<int>(division)));
    badge->setPosition(-120, -40);
    leaguetab::pop(tweens(), badge, 0.9);
    // The badge flashes in: it starts at full intensity and fades to almost nothing in 300 ms. If
    // the effect can't be set, the badge simply shows plain.
    if (engine::setFillEffect(*badge, "brightness")) {
        engine::setEffectParam(*badge, "intensity", 1);
        tweens().to(badge, {.effect = {{"intensity", 0.01}}, .timeMs = 300});
    }

    auto stars = kit::_newImg(view_, "league/bigstarbg_" + colour);
    stars->setPosition(-120, 40);
    const auto starsStatus = leagueManager->getStarsStatusVO();
    const char* starImages[] = {"league/bigstarbg_star_sides", "league/bigstarbg_star_center",
                                "league/bigstarbg_star_sides"};
    // The stars stand at x -150, -120 and -90, centred under the badge at -120. All three are made
    // and the ones not collected are hidden, so the empty places in the background show through.
    for (int n = 1; n <= 3; ++n) {
        auto star = kit::_newImg(view_, starImages[n - 1]);
        star->setPosition(-150 + 30 * (n - 1), 40);
        // The right star is the left one's image mirrored.
        if (n == 3) star->setScale(-1, 1);
        star->setVisible(starsStatus.isStarCollected(n));
    }

    kit::_newImg(view_, "league/display_" + colour)->setPosition(20, -70);
    if (status) {
        leaguetab::text(group, kit::Utils::formatNumber(status->rank), 20, "000000", 20, -70)
            ->group()->setName("league.my.rank");
        leaguetab::text(group, upper("league.rank_no", {{"amount", kit::Utils::formatNumber(status->rank)}}), 11,
                        "ffffff", 20, -40);
        leaguetab::text(group, upper("league.league_points_no", {{"amount", kit::Utils::formatNumber(status->score)}}),
                        11, kGold, 20, -24);
        // Icon, words and colour come from one lookup, so they can't disagree.
        const auto line = stateLine(*status);
        if (line.icon) kit::_newImg(view_, line.icon)->setPosition(-20, -6);
        state_ = upper(line.text);
        leaguetab::text(group, state_, 12, line.colour, 20, -6)->group()->setName("league.my.state");
    }

    // The season bar: how much of the season has run.
    if (const auto season = leagueManager->getLegacySeasonStatus()) {
        const double now = static_cast<double>(dataManager->getServerTime());
        const double length = season->endDate - season->startDate;
        // The fraction is one minus the share of time left. With start 1000, end 2000 and now 1750
        // it is 1 - 250 / 1000 = 0.75. A time before the start would give a negative value and one
        // after the end more than 1, so both are clamped. A season of no length gives 0 instead of
        // a division by zero.
        progress_ = length > 0 ? std::clamp(1 - (season->endDate - now) / length, 0.0, 1.0) : 0;
        leaguetab::text(group, kit::S_("league.season_ends_in") + " " +
                                   kit::Utils::timeToDate(static_cast<std::int64_t>(season->endDate)),
                        10, "ffffff", 20, 14);
    }
    // The bar is drawn even without a season; progress_ is then still at its initial 0.
    auto left = kit::_newImg(view_, "league/end_bar_fill_left");
    left->setPosition(20 - kBarWidth / 2, 30);
    auto middle = kit::_newImg(view_, "league/end_bar_fill_middle");
    middle->setName("league.my.bar");
    // Anchored at its left edge, so a larger width extends the piece to the right and its start
    // stays against the left cap.
    middle->setAnchor(0, 0.5);
    middle->setPosition(left->x() + left->width() / 2, 30);
    // The width never reaches zero: at progress 0 it is 0.01 and the two caps practically touch.
    // At 0.75 it is 178 * 0.75 = 133.5.
    middle->setWidth(std::max(0.01, kBarWidth * progress_));
    auto right = kit::_newImg(view_, "league/end_bar_fill_left");
    right->setScale(-1, 1);
    // Placed from the middle piece's final width, so this must come after setWidth(). The half
    // width is added because the cap is positioned by its centre.
    right->setPosition(middle->x() + middle->width() + right->width() / 2, 30);

    buildBoxes(division);
}

// Fills two columns of text, promotion around x -20 and relegation around x 80, in rows 14 units
// apart. Each branch also sets promotion_ or relegation_, so the getters match what was drawn.
void LeagueMyLeagueView::buildBoxes(double division) {
    auto& group = *view_;
    const DivisionStatusVO* status = leagueManager->getDivisionStatusVO();
    const double top = 60;
    if (status && division > 1) {
        kit::_newImg(view_, "league/ico_up")->setPosition(-60, top);
        leaguetab::text(group, upper("league.promotion"), 11, kGreen, -20, top);
        promotion_ = upper("league.at_rank", {{"amount", kit::Utils::formatNumber(status->promoteRank)}});
        leaguetab::text(group, promotion_, 10, "ffffff", -20, top + 14);
        leaguetab::text(group, upper("league.league_points_no",
                                     {{"amount", kit::Utils::formatNumber(status->promoteScore)}}),
                        10, kGold, -20, top + 28);
    } else {
        leaguetab::text(group, upper("league.promotion"), 11, kGrey, -20, top);
        promotion_ = upper("league.highest_league");
        leaguetab::text(group, promotion_, 10, kGrey, -20, top + 14);
        leaguetab::text(group, upper("league.no_promotion"), 10, kGrey, -20, top + 28);
    }
    // Tested before the status, since the lowest division's text is fixed and needs no figures.
    if (division >= 10) {
        leaguetab::text(group, upper("league.relegation"), 11, kGrey, 80, top);
        relegation_ = upper("league.lowest_league");
        leaguetab::text(group, relegation_, 10, kGrey, 80, top + 14);
        leaguetab::text(group, upper("league.no_relegation"), 10, kGrey, 80, top + 28);
    } else if (status) {
        kit::_newImg(view_, "league/ico_down")->setPosition(40, top);
        leaguetab::text(group, upper("league.relegation"), 11, kPink, 80, top);
        relegation_ = upper("league.at_rank", {{"amount", kit::Utils::formatNumber(status->relegateRank)}});
        leaguetab::text(group, relegation_, 10, "ffffff", 80, top + 14);
    } else {
        // Without a division status the rank is not known: the box names the
        // relegation in grey, like the promotion box beside it, with no arrow
        // and no rank, so it does not warn of a drop the player does not face;
        // "no relegation" would be untrue here.
        leaguetab::text(group, upper("league.relegation"), 11, kGrey, 80, top);
        // The box has no second line here, so the getter answers an empty string.
        relegation_.clear();
    }
}
