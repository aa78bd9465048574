/*
 * Runs the new-user level-up as a fixed timetable and then lays out boxes for the new cards.
 * init() stores the record and calls present(), which builds the stage and the Collect button and
 * sets three timers: count the bonus, slide the stacks, show the boxes. showBoxes() filters the
 * record's cards, creates the boxes and animates them in a tween group of their own, shared with
 * the spark rings. collect() closes the overlay and then asks for the heartbeat. destroy() cancels
 * the box tweens before it releases what they move.
 */
#include "src/view/levelup/overlayNUJ.h"

#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/display/Group.h"
#include "engine/json/JsonRead.h"
#include "src/manager/datamanager/JsonValues.h"
#include "src/manager/layoutManager.h"
#include "src/manager/localizationManager.h"
#include "src/manager/soundManager.h"
#include "src/manager/tweenManager.h"
#include "src/view/ui/effects/CoinEffects.h"
#include "src/view/ui/effects/ParticleEffects.h"
#include "utils/kit/Anim.h"
#include "utils/kit/Globals.h"
#include "utils/kit/Interface.h"
#include "utils/kit/TextKit.h"

namespace ease = engine::easing;

void LevelUpOverlayNUJ::init(const OverlayParams& params) {
    BaseOverlay::init(params);
    // Has to be stored before present(), which derives the look and the stage from it.
    record_ = params.data();
    present();
}

// With n = 3 and w = 104 the step is 100, and boxes 1, 2 and 3 land at -100, 0 and 100. Counting i
// from 0 would shift the row one step to the left.
double LevelUpOverlayNUJ::boxX(std::size_t n, std::size_t i, double w) {
    const double step = w - kBoxOverlap;
    return -static_cast<double>(n) * step / 2 - step / 2 + step * static_cast<double>(i);
}

void LevelUpOverlayNUJ::present() {
    BaseOverlay::present();
    auto& tweens = *tweenGroup();
    const double height = layoutManager->getActualSize().second;
    soundManager->playSFX("level_up_5");
    coins_ = std::make_shared<CoinEffects>(tweenGroup());
    content()->insert(coins_->view());
    coins_->stream(500, false, true);
    // One look serves both buildStage() and enterStage(), so the entrance matches the parts that
    // were built.
    const auto look = levelup::lookOf(record_);
    phase1_ = kit::_newGrp(content());
    stage_ = levelup::buildStage(*phase1_, record_, look, false);
    levelup::enterStage(tweens, stage_, look);

    auto made = kit::Interface::createPositiveButton(content().get(), kit::S_("button.collect"), [this] { collect(); });
    collect_ = made.view;
    collect_->setName("levelup.collect");
    // Waits below the screen until the boxes come. With a height of 320 and a button 40 high it
    // starts at 480 and ends at 140, its lower edge on the screen's edge at 160.
    collect_->setY(height * 1.5);

    tweens.timer(kAmountMs, [this] {
        levelup::raiseAmount(*tweenGroup(), stage_);
        // Without rewards no count is started; rewards with no readable coins count with 0.
        if (record_.contains("rewards")) {
            levelup::countChips(stage_, levelup::numberAt(record_, {"rewards", "coins"}).value_or(0), 0, 1000);
        }
    });
    tweens.timer(kStacksMs, [this] { levelup::slideStacks(*tweenGroup(), stage_); });
    tweens.timer(kBoxesMs, [this, height] {
        auto& later = *tweenGroup();
        later.to(stage_.rays, {.xScale = 0.7, .yScale = 0.7, .timeMs = 500});
        // Stage and amount give way upwards so that the boxes have room at kBoxesY.
        later.to(phase1_, {.y = -70, .xScale = 0.9, .yScale = 0.9, .timeMs = 300, .easing = ease::outBack});
        levelup::fadeAmount(later, stage_, 300);
        later.to(collect_, {.y = height / 2 - collect_->height() / 2, .timeMs = 300, .delayMs = 200});
        showBoxes();
    });
}

void LevelUpOverlayNUJ::showBoxes() {
    // A separate group lets destroy() stop everything belonging to the boxes and rings with one
    // call.
    boxTweens_ = TWEEN->createTweenGroup();
    // A missing or wrongly typed cards or newCards yields null, so the function returns without
    // boxes and Collect remains usable.
    const auto& cards = record_.value("cards", nlohmann::json()).is_object()
                            ? record_["cards"].value("newCards", nlohmann::json())
                            : nlohmann::json();
    if (!cards.is_array()) return;
    // The boxes stand side by side across the screen, each with its own ring of
    // sparks; a few fit, so a longer list shows its first ones. A card whose
    // amount or increase no box can show (1e300, a negative amount) is left
    // out before the boxes count, so it takes no place of a shown one.
    constexpr std::size_t kMostBoxes = 5;
    const auto refused = [](const nlohmann::json& card) {
        if (!card.is_object()) return true;
        for (const auto& [key, range] : {std::pair{"amount", engine::json::range::kAmount},
                                         std::pair{"diffAbs", engine::json::range::kSignedAmount}}) {
            // A field from which no number can be read does not refuse the card; only a number
            // outside its range does.
            const auto number = jsonvalues::toNumber(card.value(key, nlohmann::json()));
            if (number && !engine::json::numberInRange(*number, range, std::string("levelup:card ") + key)) return true;
        }
        return false;
    };
    std::size_t beyond = 0;
    for (const auto& card : cards) {
        if (refused(card)) continue;
        // Counts showable cards only: of eight cards with one refused, five get boxes and beyond
        // ends at 2.
        if (boxes_.size() == kMostBoxes) {
            ++beyond;
            continue;
        }
        auto box = levelUpReward::create(levelUpReward::createComponentVo(card));
        content()->insert(box->group);
        // Boxes start small, unseen and low, and get their x later, because boxX() needs the final
        // number of boxes.
        box->group->setScale(0.5, 0.5);
        box->group->setAlpha(0);
        box->group->setY(kBoxesStartY);
        boxes_.push_back(std::move(box));
    }
    if (beyond > 0)
        engine::log::warn("level-up: " + std::to_string(beyond) + " new cards beyond the " +
                          std::to_string(kMostBoxes) + " boxes the row holds were left out");
    if (boxes_.empty()) return;
    const std::size_t n = boxes_.size();
    // The last box's width sets the spacing for the whole row, which therefore relies on boxes of
    // equal width.
    const double w = boxes_.back()->width();
    for (std::size_t index = 0; index < n; ++index) {
        const std::size_t i = index + 1;
        // Counts from 1 and staggers the delays: box 1 moves after 50 ms, box 3 after 150 ms.
        const auto step = static_cast<std::int64_t>(i);
        auto& box = *boxes_[index];
        const double x = boxX(n, i, w);
        boxTweens_->to(box.group, {.x = x, .y = kBoxesY, .alpha = 1, .timeMs = 300, .delayMs = 50 * step});
        boxTweens_->to(box.group, {.xScale = 1, .yScale = 1, .timeMs = 400, .delayMs = 100 * step,
                                   .easing = ease::inOutBack});
        kit::Anim::flash(box.icon, 1, 700, 90 * step);
        box.icon->setScale(0.9, 0.9);
        // The ring is placed at the box's final position, not where the box is now, and goes
        // behind it.
        auto ring = std::make_shared<ParticleEffects>(boxTweens_);
        content()->insert(ring->view());
        ring->view()->toBack();
        ring->spawnRing(40, x, kBoxesY,
                        {"welcome-flow/spark3", "particle/sparkle", "particle/sparkle", "welcome-flow/spark2"}, "bloom",
                        0.6);
        ring->startAnimations();
        rings_.push_back(ring);
        boxTweens_->to(box.icon, {.xScale = 1.2, .yScale = 1.2, .timeMs = 300, .delayMs = 300, .easing = ease::inOutBack});
        // The icon's growth ends at 600 ms and the earliest shrink starts at 700, so the two scale
        // tweens never overlap. The ring goes once its icon has settled, but stays in rings_, so
        // its destroy() can be called a second time at teardown.
        boxTweens_->to(box.icon, {.xScale = 1, .yScale = 1, .timeMs = 300, .delayMs = 600 + 100 * step,
                                  .easing = ease::inOutBack, .onComplete = [ring](engine::DisplayObject&) {
                                      ring->destroy();
                                  }});
        box.headerText->group()->setAlpha(0);
        boxTweens_->to(box.headerText->group(), {.y = 10, .alpha = 1, .timeMs = 300, .delayMs = 100 * step,
                                                 .easing = ease::inOutBack});
        box.subText->setAlpha(0);
        boxTweens_->to(box.subText, {.y = 23, .alpha = 1, .timeMs = 300, .delayMs = 150 * step,
                                     .easing = ease::inOutBack});
    }
}

void LevelUpOverlayNUJ::collect() {
    // The heartbeat call takes nothing from this object, so it can follow the close.
    close();
    levelup::heartbeatAfterCollect();
}

void LevelUpOverlayNUJ::destroy() {
    // Null when the overlay goes before showBoxes() has run. The tweens stop first, since they act
    // on the boxes and rings destroyed next.
    if (boxTweens_) boxTweens_->cancelAll();
    boxTweens_.reset();
    for (auto& ring : rings_) ring->destroy();
    rings_.clear();
    for (auto& box : boxes_) box->destroy();
    boxes_.clear();
    if (coins_) coins_->destroy();
    coins_.reset();
    stage_ = {};
    phase1_.reset();
    collect_.reset();
    BaseOverlay::destroy();
}
