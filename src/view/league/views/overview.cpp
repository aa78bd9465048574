/*
 * Shows the league's divisions as a row of columns with a panel of details for the selected one.
 * init() builds at once when the division configuration is held; otherwise it shows a spinner and
 * builds when the load answers. build() makes the columns, then calls select(), which a tap on a
 * column calls again later. select() moves the pointer between the columns and replaces the panel
 * in info_, so it relies on the pointers build() stored by division number.
 */
#include "src/view/league/views/overview.h"

#include <nlohmann/json.hpp>

#include "engine/display/FillEffect.h"
#include "engine/display/Group.h"
#include "engine/display/Image.h"
#include "engine/display/Mask.h"
#include "engine/display/ScreenKinds.h"
#include "engine/input/TouchEvent.h"
#include "engine/transition/Easing.h"
#include "src/data/vo/league/UnusedLeagueRecords.h"
#include "src/manager/dataManager.h"
#include "src/manager/leagueManager.h"
#include "src/manager/localizationManager.h"
#include "src/manager/tweenManager.h"
#include "utils/kit/Globals.h"
#include "utils/kit/NumberKit.h"
#include "utils/kit/RemoteSourceImage.h"
#include "utils/kit/TextKit.h"

namespace {

// Ten columns 40 apart run from -180 to 180, centred on the view.
constexpr double kColumnStep = 40, kFirstX = -180, kColumnY = 10;

std::string overviewUpper(const std::string& slug) { return kit::Utils::toUpper(kit::S_(slug)); }
std::string divisionName(int division) { return overviewUpper("league.division_" + std::to_string(division)); }

}  // namespace

void LeagueOverviewView::init() {
    makeView();
    engine::screenkinds::tag(view_, "view-module", kModule);
    if (leagueManager->getDivisionConfigVO()) return build();
    auto spinner = kit::_newImg(view_, "common/loading");
    spinner->setName("league.overview.spinner");
    tweens().to(spinner, {.rotation = 360, .timeMs = 1000, .iterations = 0});
    // Held weakly so that a pending load does not keep the spinner alive after the view has gone.
    std::weak_ptr<engine::DisplayObject> weakSpinner = spinner;
    // The answer may arrive after this object has gone, so the liveness token is checked before
    // self is touched. The spinner needs no self and is removed first, whether the load succeeded
    // or failed.
    leagueManager->loadInitData([self = this, live = liveness(), weakSpinner](const nlohmann::json& answer) {
        if (auto spin = weakSpinner.lock()) spin->removeSelf();
        if (isLive(live) && !answer.is_null()) self->build();
    });
}

void LeagueOverviewView::build() {
    const DivisionConfigVO* config = leagueManager->getDivisionConfigVO();
    // Checked again after a load, since an answer that isn't null does not by itself prove that a
    // configuration is now held. built_ then stays false.
    if (!config || !view_) return;
    built_ = true;
    const auto status = leagueManager->getLegacyUserStatus();
    // Zero stands for no known division. It equals none of the columns' numbers, so no column is
    // highlighted.
    const int own = status ? static_cast<int>(status->division) : 0;

    auto teaser = kit::_newGrp(view_);
    teaser->setY(-110);
    leaguetab::text(*teaser, overviewUpper("league.max_league_bonus"), 11, "ffffff", -40, 0);
    const auto* top = config->getDivision(1);
    // A configuration without an entry for division 1 shows a bonus of 0.
    leaguetab::text(*teaser, kit::Utils::formatNumber2(top ? top->bonusMax : 0), 14,
                    kit::Utils::gradient("FFFFFF", "FFFf00"), 60, 0);
    kit::_newImg(teaser, "league/top_chip")->setX(100);
    tweens().to(teaser, {.y = -80, .timeMs = 500, .easing = engine::easing::outBack});

    // The rail goes over the columns' feet once they stand (below), so the
    // bubbles rising in a column come out from behind it.
    auto rail = kit::_newImg(view_, "league/overview_bar");
    rail->setY(kColumnY + 30);
    // One slot more than there are divisions, so the division number is the index; slot 0 stays
    // null.
    pointers_.assign(kDivisions + 1, nullptr);
    icons_.assign(kDivisions + 1, nullptr);
    for (int position = 1; position <= kDivisions; ++position) {
        // Divisions run downwards from left to right: position 1 is division 10 at x -180, and
        // position 10 is division 1 at x 180.
        const int division = kDivisions + 1 - position;
        auto column = kit::_newGrp(view_);
        column->setName("league.overview.column" + std::to_string(division));
        column->setPosition(kFirstX + kColumnStep * (position - 1), kColumnY);
        kit::_newImg(column, "league/stage" + std::to_string(division));
        auto pointer = kit::_newImg(column, "league/overview_pointer");
        pointer->setY(-50);
        // The pointers all start hidden; select() at the end of build() shows one.
        pointer->setVisible(false);
        pointers_[division] = pointer;
        if (division == own || division <= 3) leaguetab::bubbles(*column, tweens(), 36, 60);
        if (division == own) {
            kit::_newImg(column, "league/stage_highlight");
            // The type is tested first because get<std::string>() throws on a value that isn't a
            // string. Without a string the address is empty.
            auto avatar = kit::RemoteSourceImage::create(
                {.url = dataManager->userField("avatar").is_string() ? dataManager->userField("avatar").get<std::string>()
                                                                     : std::string(),
                 .placeholder = "common/friends_facebook", .width = 24, .height = 24});
            // The scale belongs to the mask, so it is set only when the mask was accepted.
            if (engine::setMask(*avatar->getDisplayGroup(), "assets/masks/player_img_mask.png"))
                engine::setMaskScale(*avatar->getDisplayGroup(), 0.18, 0.18);
            avatar->getDisplayGroup()->setY(-30);
            column->insert(avatar->getDisplayGroup());
            // Added after the avatar so that the frame lies over the picture's edge.
            kit::_newImg(column, "league/frame_ranking_" + std::to_string(division))->setY(-30);
        }
        auto icon = kit::_newImg(column, "league_internal/pp_liga_" + std::to_string(division));
        icons_[division] = icon;
        // Starts transparent and 30 units low; the tween below raises it into place as it fades
        // in.
        icon->setAlpha(0);
        icon->setY(30);
        tweens().to(icon, {.y = 0, .alpha = 1, .timeMs = 500, .easing = engine::easing::inQuad});
        if (engine::setFillEffect(*icon, "brightness")) {
            engine::setEffectParam(*icon, "intensity", 1);
            // The delay outlasts the icon's 500 ms rise and grows by 40 ms for each column: the
            // first fades from bright at 540 ms, the tenth at 900 ms, so the effect runs from left
            // to right.
            tweens().to(icon, {.effect = {{"intensity", 0.01}}, .timeMs = 300, .delayMs = 500 + 40 * position});
        }
        leaguetab::text(*column, divisionName(division), 7,
                        kit::Utils::gradient("ffffff", LeagueManager::getDivisionHexColor(division)), 0, 46);
        auto* self = this;
        // division and icon are captured by value, because both are locals of this turn of the
        // loop and the tap comes long after it.
        column->addTapListener([self, division, icon](const engine::TapEvent&) {
            leaguetab::pop(self->tweens(), icon, 0.8);
            self->select(division);
            return true;
        });
    }
    rail->toFront();
    // Without a usable own division the top one is selected, so the panel is not left empty.
    select(own >= 1 && own <= kDivisions ? own : 1);
}

// Can be called from outside at any time: without a view, or with a number outside 1 to 10, it
// changes nothing. The size test on pointers_ in the loop covers a call made before build() has
// filled it.
void LeagueOverviewView::select(int division) {
    if (!view_ || division < 1 || division > kDivisions) return;
    selected_ = division;
    for (int d = 1; d <= kDivisions; ++d)
        if (pointers_.size() > static_cast<std::size_t>(d) && pointers_[d]) pointers_[d]->setVisible(d == division);
    // The panel is made anew for each selection; without this the old texts would remain under the
    // new ones.
    if (info_) info_->removeSelf();
    info_ = kit::_newGrp(view_);
    info_->setName("league.overview.info");
    // Low enough that the heading keeps a clear gap under the columns' names.
    info_->setY(106);
    const DivisionConfigVO* config = leagueManager->getDivisionConfigVO();
    const auto* entry = config ? config->getDivision(division) : nullptr;
    // The heading stands over its three rows (icons at -90, values ending
    // at 40), the badge beside them.
    leaguetab::text(*info_, divisionName(division) + " " + overviewUpper("league.league"), 12,
                    LeagueManager::getDivisionHexColor(division), -30, -32);
    // A division that isn't in the configuration gets the heading alone.
    if (!entry) return;
    // A negative limit means there is none: -1 shows the "unlimited" text, while 50 shows the
    // number.
    players_ = entry->userLimit < 0 ? kit::S_("league.unlimited") : kit::Utils::formatNumber(entry->userLimit);
    const struct {
        const char* icon;
        std::string label;
        const char* colour;
        std::string value;
    } rows[] = {{"league/ico_user", overviewUpper("league.player"), "ffffff", players_},
                {"league/ico_up", overviewUpper("league.promoted") + ":", "30d16d", kit::Utils::formatNumber(entry->promotes)},
                {"league/ico_down", overviewUpper("league.relegated") + ":", "e7257d",
                 kit::Utils::formatNumber(entry->relegates)}};
    // Rows as far apart as their icons are high, so no arrow covers the
    // icon above it.
    double y = -10;
    // The rows land at y -10, 10 and 30. Labels are aligned left from -75 and values right at 40,
    // so figures of different lengths end on one line.
    for (const auto& row : rows) {
        kit::_newImg(info_, row.icon)->setPosition(-90, y);
        leaguetab::text(*info_, row.label, 10, row.colour, -75, y, "left");
        leaguetab::text(*info_, row.value, 10, "ffffff", 40, y, "right");
        y += 20;
    }
    auto badge = kit::_newImg(info_, "league/badge" + std::to_string(division));
    badge->setX(90);
    leaguetab::pop(tweens(), badge, 0.8);
}
