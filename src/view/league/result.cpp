/*
 * Shows how the last season ended as a timed sequence, then has the season collected. init reads
 * both seasons from the league manager, derives the outcome from the two divisions, and passes
 * through build, which makes the display objects, and enter, which animates them in. Collecting
 * has two routes: without a reward the button leads to collect, with one the coin layer calls
 * redeem, and both end in the manager's seasonRedeem. The timers and tweens made here belong to
 * tweens_, so destroy can stop them together before it releases the objects they move.
 */
#include "src/view/league/result.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/display/FillEffect.h"
#include "engine/display/Group.h"
#include "engine/display/Shapes.h"
#include "engine/display/Stage.h"
#include "engine/json/JsonRead.h"
#include "engine/transition/Easing.h"
#include "src/manager/connectionManager.h"
#include "src/manager/layoutManager.h"
#include "src/manager/leagueManager.h"
#include "src/manager/localizationManager.h"
#include "src/manager/loginSession.h"
#include "src/manager/themeManager.h"
#include "src/manager/tweenManager.h"
#include "src/manager/uiManager.h"
#include "src/view/league/components/darkener.h"
#include "src/view/ui/animatedCoinStackLayer.h"
#include "utils/kit/FormKit.h"
#include "utils/kit/Globals.h"
#include "utils/kit/NumberKit.h"
#include "utils/kit/TextKit.h"

namespace ease = engine::easing;

namespace {

constexpr const char* kResultFolder = "leaguev2/resultlayer_liga/";
// The coin stack's amount box settles over the panel's lower part (its top
// about 60 units below the panel's centre), so the table and the status box
// end above that line and stay readable beside it; the status box keeps a
// margin from the last row above it and from the panel's lower rim.
// The title sits inside the panel's top edge: the coin stack lifts the panel
// 35 units, and a title on the edge itself would leave the screen's top.
constexpr double kTitleY = -93, kTransferY = -64, kInfoY = -34, kTableY = -14, kRowGap = 17, kStatusY = 41;
// The button stands inside the panel, under the status line.
constexpr double kResultButtonY = 92, kBadgeX = 80;
// With a reward the coin stack's amount box rises under the status line: the
// panel then ends between the two, so no rim runs behind the box. Its top
// comes down a little too: lifted by the coin stack, the panel's rim then
// keeps a margin under the screen's top edge instead of touching it.
constexpr double kRewardPanelBottom = 57, kRewardPanelTopTrim = 8;

// title and text are localization keys, glow, top and bottom are hex colours for the title's glow
// and its vertical gradient, and arrow is an image name inside kResultFolder.
struct OutcomeLook {
    const char* title;
    const char* text;
    const char* glow;
    const char* top;
    const char* bottom;
    const char* arrow;  // empty: none
};

// Held leaves the switch and shares the final return, so the function returns a look for any
// value.
OutcomeLook lookOf(LeagueResultOverlay::Outcome outcome) {
    switch (outcome) {
        case LeagueResultOverlay::Outcome::Relegated:
            return {"league.result_title_relegate", "league.result_text_relegate", "c22479", "ff0238", "ff3297",
                    "arrow_red_single"};
        case LeagueResultOverlay::Outcome::Promoted:
            return {"league.result_title_promote", "league.result_text_promote", "2b7d3b", "00ff4f", "98e5b1",
                    "arrow_green_single"};
        case LeagueResultOverlay::Outcome::Held: break;
    }
    return {"league.result_title_hold", "league.result_text_hold", "a29f00", "fefbec", "fef4c7", ""};
}

// The cast matters: std::to_string on the double 3 would give "3.000000", while the key needed is
// "league.division_3".
std::string resultDivisionName(double division) {
    return kit::S_("league.division_" + std::to_string(static_cast<int>(division)));
}

// A division's badge with its two labels beside it (left of it, or right).
std::shared_ptr<engine::Group> badge(engine::Group& parent, double division, double x, bool labelsLeft) {
    auto group = kit::_newGrp(&parent);
    group->setX(x);
    auto image = kit::_newImg(group, "leaguev2/icons/big_" + std::to_string(static_cast<int>(division)));
    image->setScale(0.8, 0.8);
    // The anchor sits on the edge facing the badge, so longer names grow away from the image
    // instead of over it: right edge at -45 on the left side, left edge at 45 on the right.
    const double labelX = labelsLeft ? -45 : 45;
    const std::string align = labelsLeft ? "right" : "left";
    const double anchor = labelsLeft ? 1 : 0;
    // The first member holds text that is already localized, the second its y, 8 units above or
    // below the badge's middle.
    for (const auto& [slug, y] : {std::pair<std::string, double>{kit::S_("league.league"), -8},
                                  std::pair<std::string, double>{resultDivisionName(division), 8}}) {
        kit::Utils::createTextOption(group.get(), {.text = slug, .size = 10, .font = uiManager->getBoldFont(),
                                                   .color = "4b3812", .x = labelX, .y = y,
                                                   .shadowColor = std::string("fff3d0"), .align = align,
                                                   .anchorX = anchor});
    }
    return group;
}

}  // namespace

// A lower number is the higher division: going from 3 to 2 is a promotion, from 2 to 3 a
// relegation, and equal numbers are held.
LeagueResultOverlay::Outcome LeagueResultOverlay::outcomeOf(double lastDivision, double currentDivision) {
    if (lastDivision < currentDivision) return Outcome::Relegated;
    if (currentDivision < lastDivision) return Outcome::Promoted;
    return Outcome::Held;
}

// Any status other than the three named here reads as retained. The label is a localization key,
// which build translates and puts in capitals.
LeagueResultOverlay::StatusLook LeagueResultOverlay::statusLook(const std::string& status) {
    if (status == "promotion") return {"league.promoted", "30d16d", "leaguev2/ico_up"};
    if (status == "champion") return {"league.champion", "30d16d", "leaguev2/ico_crown"};
    if (status == "relegation") return {"league.relegated", "e7257d", "leaguev2/ico_down"};
    return {"league.retained", "ffffff", ""};
}

LeagueResultOverlay::~LeagueResultOverlay() {
    if (view_) view_->removeSelf();
}

void LeagueResultOverlay::init(const OverlayParams&) {
    // Clears the previous showing first, including its tweens, so that none of them runs on into
    // the new one.
    if (view_) destroy();
    const auto& last = leagueManager->getLastDivisionStatusVO();
    const auto& current = leagueManager->getUserStatusVO();
    // Without both seasons there is nothing to tell; the screen manager closes it.
    if (!last || !current) throw std::runtime_error("league result without the last season or the player's status");
    // destroy leaves this flag alone, so without the reset a reused overlay would ignore its
    // collect button.
    collecting_ = false;
    tweens_ = TWEEN->createTweenGroup();
    // Has to precede build, which picks the title, badges, arrows and table position from
    // outcome_.
    outcome_ = outcomeOf(last->division, current->division);
    build(last->division, current->division, last->rank, last->score, last->status, last->reward);
    // Written as "not greater than zero" so that a NaN reward also counts as none.
    enter(!(last->reward > 0));
    if (last->reward > 0) {
        AnimatedCoinStackLayer::Params params;
        params.bonusChips = last->reward;
        params.delay = 1500;
        params.scoreDuration = 1500;
        params.phase2YShift = 25;
        params.phase1EndY = 100;
        params.headerBelowScore = true;
        params.noDarkener = true;
        // The three callbacks follow the chips: the server is asked before they move, the change
        // event goes out as they start, and the overlay closes once they have arrived.
        params.onBeforeMoveStackToWallet = [this] { redeem(); };
        params.onChipStackIsMovingToWallet = [] { connectionManager->_dispatchChangeEvent(); };
        params.onStackMovedToWallet = [] { uiManager->hideOverlay(); };
        coins_ = AnimatedCoinStackLayer::create(panel_, params);
        // The layer was created on panel_, but its view is inserted into view_, after the panel
        // and thus in front of it.
        if (coins_ && coins_->getView()) view_->insert(coins_->getView());
    }
    // build makes arrows just for a change of division, so a held season has nothing to flash.
    if (outcome_ != Outcome::Held) flashArrows();
}

// Places most elements where they finally rest; enter then moves them to their starting state and
// animates them back. The two titles are the exception: they stay at the panel's centre here and
// get their final height from enter.
void LeagueResultOverlay::build(double lastDivision, double currentDivision, double rank, double score,
                                const std::string& status, double reward) {
    // A place, points and a reward are never below zero nor wider than an
    // amount: a broken season result shows 0 there (logged once).
    rank = engine::json::numberInRange(rank, engine::json::range::kAmount, "league result:rank").value_or(0);
    score = engine::json::numberInRange(score, engine::json::range::kAmount, "league result:score").value_or(0);
    reward = engine::json::numberInRange(reward, engine::json::range::kAmount, "league result:reward").value_or(0);
    const auto look = lookOf(outcome_);
    view_ = kit::_newGrp(engine::stage().topLayer());
    view_->setName("league.result");
    view_->setPosition(layoutManager->getCenterX(), layoutManager->getCenterY());
    leaguescreen::darkener(*view_);

    panel_ = kit::_newGrp(view_);
    panel_->setName("league.result.panel");
    background_ = kit::_newImg(panel_, std::string(kResultFolder) + "infolayer_bg");
    if (reward > 0) {
        const double top = -background_->height() / 2 + kRewardPanelTopTrim;
        // Anchoring at the top edge keeps the upper rim fixed while the scale pulls up the lower
        // one. For an image 200 high, top is -92 and the scale (57 + 92) / 200 = 0.745, so the
        // panel ends at 57.
        background_->setAnchorY(0);
        background_->setY(top);
        background_->setScale(1, (kRewardPanelBottom - top) / background_->height());
    }

    const std::string title = kit::Utils::toUpper(kit::S_(look.title));
    title_ = kit::_newGrp(panel_);
    title_->setName("league.result.title");
    kit::Utils::createTextOption(title_.get(), {.text = title, .size = 27, .font = uiManager->getBoldFont(),
                                                .color = kit::Utils::gradient(look.top, look.bottom),
                                                .glowColor = std::string(look.glow)});
    // A white copy of the title lying over it. enter fades it out while both rise, so the coloured
    // title seems to cool down from a flash.
    highlight_ = kit::_newGrp(panel_);
    kit::Utils::createTextOption(highlight_.get(), {.text = title, .size = 27, .font = uiManager->getBoldFont(),
                                                    .color = "ffffff", .glowColor = std::string("ffffff")});

    transfer_ = kit::_newGrp(panel_);
    transfer_->setName("league.result.transfer");
    transfer_->setY(kTransferY);
    arrows_.clear();
    if (outcome_ == Outcome::Held) {
        badge(*transfer_, lastDivision, 0, true);
    } else {
        badge(*transfer_, lastDivision, -kBadgeX, true);
        // The arrows stand at -20, 0 and 20 and grow more opaque towards the current division's
        // badge.
        const double alphas[] = {0.4, 0.6, 1};
        for (int i = 0; i < 3; ++i) {
            auto arrow = kit::_newImg(transfer_, std::string(kResultFolder) + look.arrow);
            arrow->setName("league.result.arrow");
            arrow->setX(-20 + 20 * i);
            arrow->setAlpha(alphas[i]);
            // Starts at 0 and is raised to 1 by flashArrows. If the effect cannot be set, the
            // arrow stays a plain image.
            if (engine::setFillEffect(*arrow, "brightness")) engine::setEffectParam(*arrow, "intensity", 0);
            arrows_.push_back(arrow);
        }
        badge(*transfer_, currentDivision, kBadgeX, false);
    }

    auto info = kit::Utils::createTextOption(panel_.get(), {.text = kit::S_(look.text), .size = 11,
                                                            .font = uiManager->getRegularFont(), .y = kInfoY,
                                                            .shadowColor = std::string("1a1206"),
                                                            .maxAreaWidth = 240});
    info->group()->setName("league.result.info");

    // A held season hides the status box, so the table may sit 10 lower: rows at -4, 13 and 30
    // instead of -14, 3 and 20.
    const double tableY = kTableY + (outcome_ == Outcome::Held ? 10 : 0);
    rows_.clear();
    // The strings are owned by this array, which outlives the loop below, so the c_str() pointers
    // passed there stay valid.
    const struct {
        std::string label, value, labelColour, valueColour;
    } rows[] = {
        {kit::S_("league.league"), resultDivisionName(lastDivision), "ffffff", LeagueManager::getDivisionHexColor(static_cast<int>(lastDivision))},
        {kit::S_("league.rank"), kit::Utils::formatNumber(rank), "ffffff", "ffffff"},
        {kit::S_("league.league_points"), kit::Utils::formatNumber(score), "a68e4e", "a68e4e"},
    };
    for (int i = 0; i < 3; ++i) {
        auto row = kit::_newGrp(panel_);
        row->setName("league.result.row" + std::to_string(i + 1));
        row->setY(tableY + kRowGap * i);
        kit::Utils::createTextOption(row.get(), {.text = rows[i].label, .size = 11, .font = uiManager->getBoldFont(),
                                                 .color = rows[i].labelColour.c_str(), .x = -110, .align = "left",
                                                 .anchorX = 0});
        kit::Utils::createTextOption(row.get(), {.text = rows[i].value, .size = 11, .font = uiManager->getBoldFont(),
                                                 .color = rows[i].valueColour.c_str(), .x = 110, .align = "right",
                                                 .anchorX = 1});
        rows_.push_back(row);
        // Lines go between rows, not after the last, so rows_ ends up as row, line, row, line,
        // row. enter relies on this order for its stagger.
        if (i < 2) {
            auto line = engine::Rect::create(panel_.get(), 0, tableY + kRowGap * i + kRowGap / 2, 220, 1);
            line->setFill(kit::Utils::toPaint("9a711f", 0.5));
            rows_.push_back(line);
        }
    }

    status_ = kit::_newGrp(panel_);
    status_->setName("league.result.status");
    status_->setY(kStatusY);
    const auto statusLabel = statusLook(status);
    auto box = engine::Rect::create(status_.get(), 0, 0, 140, 20);
    box->setFillColor(0, 0, 0);
    auto label = kit::Utils::createTextOption(status_.get(), {.text = kit::Utils::toUpper(kit::S_(statusLabel.label)),
                                                              .size = 11, .font = uiManager->getBoldFont(),
                                                              .color = statusLabel.colour});
    label->group()->setName("league.result.status.label");
    if (*statusLabel.icon) {
        // Icon and label are centred in the box as one line.
        auto icon = kit::_newImg(status_, statusLabel.icon);
        // With an icon 12 wide and a label of 60 the line is 76: the icon is centred at -32 and
        // the label at 8, which leaves exactly the gap of 4 between them.
        constexpr double kGap = 4;
        const double line = icon->width() + kGap + label->getWidth();
        icon->setX(-line / 2 + icon->width() / 2);
        label->group()->setX(line / 2 - label->getWidth() / 2);
    }
    // Visibility follows the division comparison, not the status text. The hidden box still
    // exists, so enter can animate it without a special case.
    status_->setVisible(outcome_ != Outcome::Held);

    // With a reward button_ stays null, and the coin layer takes over the collecting.
    if (!(reward > 0)) {
        auto made = kit::Utils::getGenericButton(kit::Utils::toUpper(kit::S_("league.collect_season_button")), 140,
                                                 [this] { collect(); }, themeManager->getDefaultButtonHexColor(), 45, 12);
        button_ = made.view;
        button_->setName("league.result.collect");
        button_->setY(kResultButtonY);
        panel_->insert(button_);
    }
}

void LeagueResultOverlay::enter(bool withButton) {
    auto& tweens = *tweens_;
    // Both titles shrink from triple size in the first 500 ms and then rise together. The
    // highlight ends 5 units higher and fully transparent.
    for (const auto& title : {title_, highlight_}) {
        title->setScale(3, 3);
        tweens.to(title, {.xScale = 1, .yScale = 1, .timeMs = 500, .easing = ease::outBack});
    }
    tweens.to(title_, {.y = kTitleY, .timeMs = 500, .delayMs = 500, .easing = ease::outQuad});
    tweens.to(highlight_, {.y = kTitleY - 5, .alpha = 0, .timeMs = 500, .delayMs = 500, .easing = ease::outQuad});
    // The panel grows to the height it was built at (lower with a reward).
    const double panelYScale = background_->yScale();
    background_->setScale(2, 2 * panelYScale);
    background_->setAlpha(0);
    tweens.to(background_,
              {.alpha = 1, .xScale = 1, .yScale = panelYScale, .timeMs = 500, .delayMs = 800, .easing = ease::outBack});
    transfer_->setAlpha(0);
    transfer_->setScale(1.2, 1.2);
    // Two tweens on the same object, because the fade takes 200 ms and the scaling 500. The status
    // box below does the same.
    tweens.to(transfer_, {.alpha = 1, .timeMs = 200, .delayMs = 1000});
    tweens.to(transfer_, {.xScale = 1, .yScale = 1, .timeMs = 500, .delayMs = 1000, .easing = ease::outBack});
    // Row 1, line 1, row 2, line 2, row 3: 100 ms apart from 1100 ms.
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        // The five entries start at 1100, 1200, 1300, 1400 and 1500 ms, so the status box at 1600
        // continues the rhythm.
        rows_[i]->setAlpha(0);
        tweens.to(rows_[i], {.alpha = 1, .timeMs = 300, .delayMs = 1100 + 100 * static_cast<std::int64_t>(i)});
    }
    status_->setAlpha(0);
    status_->setScale(0.01, 0.01);
    tweens.to(status_, {.alpha = 1, .timeMs = 200, .delayMs = 1600});
    tweens.to(status_, {.xScale = 1, .yScale = 1, .timeMs = 500, .delayMs = 1600, .easing = ease::outBack});
    // The button comes last, sliding up from 300 units below its place once kButtonAtMs has
    // passed.
    if (withButton && button_) {
        button_->setY(kResultButtonY + 300);
        tweens.to(button_, {.y = kResultButtonY, .timeMs = 500, .delayMs = kButtonAtMs, .easing = ease::outBack});
    }
}

// Every 1000 ms the arrows flash one after another, from the last division's
// badge towards the current one.
void LeagueResultOverlay::flashArrows() {
    // An arrow jumps to full brightness and fades for 800 ms, which is shorter than the 1000 ms
    // cycle, so its fade is over before its next flash. The third, for example, runs from 600 to
    // 1400 and flashes again at 1600.
    auto cycle = [this] {
        const std::int64_t at[] = {100, 300, 600};
        for (std::size_t i = 0; i < arrows_.size() && i < 3; ++i) {
            // Held weakly, so a waiting timer does not keep an arrow alive after arrows_ has let
            // go of it.
            std::weak_ptr<engine::DisplayObject> weak = arrows_[i];
            tweens_->timer(at[i], [this, weak] {
                auto arrow = weak.lock();
                if (!arrow || !engine::setEffectParam(*arrow, "intensity", 1)) return;
                tweens_->to(arrow, {.effect = {{"intensity", 0.01}}, .timeMs = 800});
            });
        }
    };
    // Run once directly, since the repeating timer first fires after a full cycle.
    cycle();
    tweens_->timer(kArrowCycleMs, cycle, 0);
}

void LeagueResultOverlay::collect() {
    // Taps during the fly-out would post a second collect.
    if (collecting_) return;
    // Stays set until the next init, so the button works once per showing.
    collecting_ = true;
    // The season is posted from onComplete, after the panel has flown out. The callback holds the
    // overlay weakly because it may be gone by the time the animation or the answer finishes.
    tweens_->to(panel_, {.y = panel_->y() - 500, .alpha = 0, .timeMs = kFlyOutMs, .easing = ease::inBack,
                         .onComplete = [weak = weak_from_this()](engine::DisplayObject&) {
                             // The collect is a spend: the result goes once it is answered.
                             auto close = [weak] {
                                 auto self = weak.lock();
                                 // Another overlay may have opened while the answer was pending;
                                 // hideOverlay would close that one, so this first checks that the
                                 // result is still the current one.
                                 if (self && uiManager->getCurrentOverlay() == self) uiManager->hideOverlay();
                             };
                             // The same closure serves success and failure: by now the panel has
                             // flown away, so either answer has to close the screen.
                             leagueManager->seasonRedeem(close, close);
                         }});
}

// The coin-stack layer's collect: the chips move only after the server
// booked the season; a failure closes with a message, and the season stays
// uncollected, so it comes back with the next league data.
void LeagueResultOverlay::redeem() {
    leagueManager->seasonRedeem(
        [this, layer = std::weak_ptr(coins_)] {
            // The chips move only if the layer that asked still exists and is still the one in
            // coins_; a new init may have put another layer there.
            if (auto alive = layer.lock(); alive && alive == coins_) alive->moveStackToWallet();
        },
        [layer = std::weak_ptr(coins_), token = loginSession->token()] {
            // An answer that arrives after the layer is gone, or after the login session it was
            // sent in has ended, closes nothing and shows no message.
            if (layer.expired() || !LoginSession::isLive(token)) return;
            uiManager->hideOverlay();
            uiManager->showMessageLayer({.type = "message", .title = kit::S_("league.collect_failed_title"),
                                         .desc = kit::S_("league.collect_failed_text"),
                                         .button = kit::S_("button.ok")});
        });
}

// The tweens are cancelled first, so no timer or completion callback fires while the objects are
// being released. The null checks let it run before any init or twice in a row.
void LeagueResultOverlay::destroy() {
    if (tweens_) tweens_->cancelAll();
    tweens_.reset();
    if (coins_) coins_->destroy();
    coins_.reset();
    if (view_) view_->removeSelf();
    view_.reset();
    panel_.reset();
    title_.reset();
    highlight_.reset();
    transfer_.reset();
    status_.reset();
    button_.reset();
    background_.reset();
    rows_.clear();
    arrows_.clear();
}
