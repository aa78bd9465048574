// The end of a match-three card: the check marks of a match, the won item,
// the chips total counted up, and the collect with its coin flow.
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/display/Group.h"
#include "engine/transition/Easing.h"
#include "src/manager/dataManager.h"
#include "src/manager/localizationManager.h"
#include "src/manager/match3Manager.h"
#include "src/manager/soundManager.h"
#include "src/manager/tweenManager.h"
#include "src/manager/uiManager.h"
#include "src/view/match3/overlay.h"
#include "src/view/match3/overlayParts.h"
#include "utils/kit/Anim.h"
#include "utils/kit/Globals.h"
#include "utils/kit/NumberKit.h"
#include "utils/kit/TextKit.h"
#include "src/manager/uimanager/BarLinks.h"
#include "utils/kit/MotionKit.h"

using match3parts::sheetAnimation;
using match3parts::kGridY;
using match3parts::noteOf;
using match3parts::tapArea;
using match3parts::tapHintOf;
using match3parts::textOf;
namespace ease = engine::easing;

namespace {

// Each blink drops to half alpha and takes 300 ms to return, which leaves about 700 ms at full
// strength before the next.
constexpr std::int64_t kHeaderBlinkEveryMs = 1000;
// Low in the middle frame, under the total and its coins (and the chips
// variant's header).
constexpr double kCollectNoteY = 100;
// Low on the won layer's plate, under the won item.
constexpr double kTapHintY = 110;

}  // namespace

void Match3Overlay::showCheckMark(Field& field) {
    soundManager->playSFX("mark");
    field.check->setVisible(true);
    kit::Anim::bounce(field.check, 0.1);
    kit::Anim::flash(field.check, 0.2);
}

// The timer holds the text weakly, so it does not keep a replaced header alive, and it does
// nothing once that text is gone. Call this once per header: each call starts another timer on it.
void Match3Overlay::blinkHeader(const std::shared_ptr<kit::TextObject>& header) {
    std::weak_ptr<kit::TextObject> weak = header;
    tweenGroup()->timer(
        kHeaderBlinkEveryMs,
        guarded([weak](Match3Overlay& self) {
            auto text = weak.lock();
            if (!text) return;
            text->group()->setAlpha(0.5);
            self.tweenGroup()->to(text->group(), {.alpha = 1, .timeMs = 300});
        }),
        0);
}

// The prize variant's win background moves (two frames, 500 ms a loop);
// the chips variant's stands on its first frame.
std::shared_ptr<engine::DisplayObject> Match3Overlay::winBackground() const {
    // A quarter of 1350 by 810 is 337.5 by 202.5. Centred at 22, the plate runs from about -79 to
    // 123, which covers the grid rows (-68 to 112) and leaves the header at -98 clear.
    auto background = sheetAnimation(img("bg-win-sprite"), 1350, 810, 500, !variant_.chips, 0.25);
    background->setY(kGridY);
    return background;
}

// First of the two end layers, shown only after a match. It lies over the grid, which stays in
// place until showChipRewardLayer removes it, and a tap anywhere moves on to that layer.
void Match3Overlay::showWonLayer() {
    // The picks are over: asking for more would contradict the result.
    if (pickHint_) pickHint_->group()->setVisible(false);
    wonGrp_ = kit::_newGrp();
    wonGrp_->setName("match3.won");
    addToContent(wonGrp_);
    wonGrp_->insert(winBackground());
    wonTap_ = tapArea(wonGrp_.get(), kit::_screenWidth(), kit::_screenHeight());
    wonTap_->setName("match3.won.tap");
    if (variant_.chips) {
        // The matched symbol three times, in the layer's own blinking header.
        if (header_) header_->group()->removeSelf();
        // showChipRewardLayer tests header_ and builds its own header for the chips variant, so
        // the old one must be off the screen and the pointer empty by then.
        header_.reset();
        auto header = kit::Utils::createTextOption(wonGrp_.get(), textOf(kit::S_("match3.win_header"), 20, -98));
        blinkHeader(header);
        const std::string item = match3Manager->getWonPrize();
        for (int i = 0; i < 3; ++i) {
            // A fresh object is made for each place, since one display object can stand in only
            // one; the places are x -80, 0 and 80.
            auto icon = itemPicture(item, false);
            if (!icon) continue;
            wonGrp_->insert(icon);
            icon->setPosition((i - 1) * 80, kGridY);
            kit::Anim::bounce(icon, 0.1);
            // A brightness flash: as an alpha dip the bounce's pop left the symbols at 20 %.
            kit::Anim::prepareBrightness(*icon);
            kit::Anim::flash(icon, 0.2);
        }
    } else {
        header_->setText(kit::S_("match3.win_header"));
        blinkHeader(header_);
        // Under the won picture, inside the win background's plate.
        kit::Utils::createTextOption(wonGrp_.get(), textOf(kit::S_("match3.win_desc"), 14, 76));
        if (auto picture = itemPicture(match3Manager->getWonPrize(), true)) {
            picture->setScale(0.8, 0.8);
            wonGrp_->insert(picture);
        }
    }
    kit::Utils::createTextOption(wonGrp_.get(), tapHintOf(kTapHintY));
    soundManager->playSFX("level_up_5");
    onTap(wonTap_, [](Match3Overlay& self) {
        if (!self.wonGrp_ || !self.wonGrp_->isVisible()) return;
        self.wonGrp_->setVisible(false);
        self.showChipRewardLayer();
    });
}

// Reached from the won layer's tap after a match, or straight from revealAllFields without one;
// resultShown_ lets it build once. It replaces the grid, counts up the total and opens the collect
// tap when the count has ended.
void Match3Overlay::showChipRewardLayer() {
    if (resultShown_) return;
    resultShown_ = true;
    const bool matched = match3Manager->hasWonPrize();
    soundManager->playSFX("magic_bonus_coll");
    if (pickHint_) pickHint_->group()->setVisible(false);
    fieldGrp_->removeSelf();
    fields_.clear();

    resultGrp_ = kit::_newGrp();
    resultGrp_->setName("match3.chips");
    addToContent(resultGrp_);
    // resultGrp_ was added after the side column and its background would lie over it, so the
    // column is brought forward again.
    if (prizeGrp_) prizeGrp_->toFront();
    resultGrp_->insert(winBackground());
    kit::Utils::createTextOption(resultGrp_.get(), textOf(kit::S_("match3.win_desc"), 14, -45));
    kit::_newImg(resultGrp_, img("bg-reward"))->setY(10);
    // The coins lie under the reward frame, clear of its lower rim.
    if (!variant_.chips) kit::_newImg(resultGrp_, img("coins"))->setY(50);
    amount_ = kit::Utils::createTextOption(resultGrp_.get(), textOf("0", 24, 10));
    coinGrp_ = kit::_newGrp(resultGrp_);
    coinGrp_->setY(10);
    if (variant_.chips) {
        if (header_) header_->group()->removeSelf();
        header_ = kit::Utils::createTextOption(resultGrp_.get(), textOf(kit::S_("match3.win_header"), 20, 70));
        blinkHeader(header_);
    } else if (header_) {
        header_->setText(kit::S_("match3.win_header"));
        // After a match showWonLayer has already started a blink on this same header; a second
        // timer would double it.
        if (!matched) blinkHeader(header_);
    }
    for (std::size_t i = 0; i < sideChecks_.size(); ++i) {
        tweenGroup()->timer(static_cast<std::int64_t>(i) * 500, guarded([i](Match3Overlay& self) {
            const auto& check = self.sideChecks_[i];
            soundManager->playSFX("mark");
            self.tweenGroup()->to(check, {.alpha = 1, .timeMs = 200,
                                          .onComplete = [check](engine::DisplayObject&) { kit::Anim::flash(check, 0.2); }});
        }));
    }

    // Closed for the length of the count, so a tap cannot collect before the total stands; the
    // count's end opens it and brings up the hint.
    canTapLayer_ = false;
    kit::Utils::ScoreOptions count;
    count.onComplete = guarded([](Match3Overlay& self) {
        self.canTapLayer_ = true;
        if (!self.resultGrp_) return;
        self.collectHint_ = kit::Utils::createTextOption(self.resultGrp_.get(), tapHintOf(kCollectNoteY));
        self.collectHint_->group()->setName("match3.collect.hint");
    });
    kit::Utils::showScoreOption(amount_, match3Manager->getChipsTotal(), 0, kCountMs, textOf("", 24), count);

    resultTap_ = tapArea(resultGrp_.get(), kit::_screenWidth(), kit::_screenHeight());
    resultTap_->toBack();
    resultTap_->setName("match3.chips.tap");
    onTap(resultTap_, [](Match3Overlay& self) { self.onCollectTap(); });
}

// Sends one collect at a time. On success both flags stay as set here, so no further tap counts
// while the coins fly; on failure both are put back and the player may try again.
void Match3Overlay::onCollectTap() {
    if (!canTapLayer_ || collecting_) return;
    canTapLayer_ = false;
    collecting_ = true;
    if (collectNote_) collectNote_->setText("");
    // The refusal's note takes the hint's place when the collect fails.
    if (collectHint_) collectHint_->group()->setVisible(false);
    // The coins fly only for chips the server booked.
    match3Manager->collect(guarded([](Match3Overlay& self) { self.createCoinFlow(); }),
                           guarded([](Match3Overlay& self) {
                               self.collecting_ = false;
                               self.canTapLayer_ = true;
                               if (!self.resultGrp_) return;
                               if (!self.collectNote_) {
                                   self.collectNote_ =
                                       kit::Utils::createTextOption(self.resultGrp_.get(), noteOf("", kCollectNoteY));
                                   self.collectNote_->group()->setName("match3.collect.note");
                               }
                               self.collectNote_->setText(kit::S_("match3.collect_retry"));
                           }));
}

// Start and target are in resultGrp_'s coordinates: coinGrp_ is its child and marks the start, so
// from.y is 10 - 2 = 8. The bar's icon position comes in content coordinates and is converted to
// match.
void Match3Overlay::createCoinFlow() {
    soundManager->playSFX("big_chip_fall_short1");
    kit::Utils::Point from{coinGrp_->x(), coinGrp_->y() - 2};
    // Without a main bar or an icon position the target stays the start point. The flow is run all
    // the same, because its callback is what closes the overlay.
    kit::Utils::Point to = from;
    if (auto* bar = barLinks->initedMainBar()) {
        if (auto target = bar->coinIconPosition()) {
            const auto local = resultGrp_->contentToLocal({target->first - 40, target->second - 40});
            to = {local.x, local.y};
        }
    }
    kit::Utils::createCoinFlow(resultGrp_.get(), tweenGroup(), from, to, 100, 10,
                               {.spawnRangeX = {-60, 60},
                                .callback = guarded([](Match3Overlay& self) {
                                    self.coinsFlown_ = true;
                                    self.close();
                                })});
}
