/*
 * Builds the teaser from a list of downloaded pictures and keeps it in step with the manager's
 * progress. loadAssets fills the list; onAssetsComplete turns it into groups, registers an update
 * listener and runs update once by hand. From then on each notify of the manager leads back to
 * update, which sets the count, the flask level and whether play mode runs. Two named timers on
 * the tween group drive the motion, one for the wobble and one for play mode. Callbacks hold only
 * a weak pointer, so none of them keeps a closed teaser alive.
 */
#include "src/view/events-v2/bank-vault/GameViewTeaserClass.h"

#include <cmath>
#include <utility>

#include "engine/display/Group.h"
#include "engine/json/JsonRead.h"
#include "src/manager/assetManager/BulkRemoteImages.h"
#include "src/manager/fontManager.h"
#include "src/manager/localizationManager.h"
#include "src/manager/tweenManager.h"
#include "src/view/events-v2/bank-vault/bankVaultManager.h"
#include "utils/kit/Anim.h"
#include "utils/kit/Globals.h"
#include "utils/kit/Interface.h"
#include "utils/kit/TextKit.h"
#include "utils/kit/TouchGroupButton.h"

namespace {

constexpr const char* kAnimTimer = "anim";
constexpr const char* kPlayModeTimer = "playmodeanim";
// Centred on the bar: the logo and the buttons are as wide as it.
constexpr double kTaskX = 0, kTaskY = -10;

// Keys carry their own leading dot: ".play_now" is looked up as "bankvaultwiesnzauber.play_now".
// An empty answer, or one that starts with '|', counts as no text and gives the fallback.
std::string text(const std::string& key, const char* fallback) {
    const std::string value = kit::S_(BankVaultManager::getThemePath() + key);
    return value.empty() || value.front() == '|' ? fallback : value;
}

}  // namespace

GameViewTeaserBankVault::GameViewTeaserBankVault(std::string teaserSlug, GameViewFrameClass* frame)
    : GameViewBaseClass(std::move(teaserSlug), frame), instanceTag_(newInstanceTag()) {}

void GameViewTeaserBankVault::loadAssets() {
    // Returning here also skips the base call at the end, so no picture list is handed on.
    if (!ingameFolderIsSafe("bank vault panel")) return;
    auto list = BulkImageList::create();
    // Returns the list's own entry by reference, which lets the mask below set isMask in the same
    // statement.
    auto add = [&](const std::string& key, const std::string& file, bool cache = true) -> ImageBufferItem& {
        auto& entry = addIngame(*list, key, file);
        entry.cache = cache;
        return entry;
    };
    add("logo", "logo.png");
    add("bar_bg", "bar_bg.png");
    add("bar_fill", "bar_fill.png", false);
    add("bar_fill_bubble", "bar_fill_bubble.png");
    // The same file under a second key, so the list holds a separate entry for each bubble.
    add("bar_fill_bubble2", "bar_fill_bubble.png");
    add("bar_fill_div", "bar_fill_div.png", false);
    add("bar_fill_mask", "bar_fill_mask.png").isMask = true;
    add("bar_play_btn", "bar_play_btn.png", false);
    add("cta_btn", "cta_btn.png");
    add("item_icon", "item_icon.png");
    add("btn_info", "info_btn.png");
    GameViewBaseClass::loadAssets(ingamePath("bg.png"), std::move(list));
}

void GameViewTeaserBankVault::onAssetsComplete(BulkImageList& list) {
    GameViewBaseClass::onAssetsComplete(list);
    // Leaving here keeps built_ false, and update then does nothing.
    if (!content() || isDestroyed()) return;
    std::weak_ptr<Teaser> weak = weak_from_this();
    const auto toVault = [weak] {
        if (auto self = weak.lock(); self && !self->isDestroyed()) bankVaultManager->showVaultOverlay();
    };
    // Null for a key the list does not hold. Each picture is optional on screen, so every use sits
    // in its own if.
    const auto part = [&list](const char* key) {
        auto* entry = list.find(key);
        return entry ? entry->group : nullptr;
    };
    if (auto logo = part("logo")) {
        content()->insert(logo);
        logo->setPosition(0, -80);
        logo->setName("bankvault.ingame.logo");
        logo->addTapListener([](const engine::TapEvent&) { return true; });
    }
    if (auto info = part("btn_info")) {
        auto view = kit::TouchGroupButton::create(info, [weak] {
                        if (auto self = weak.lock(); self && !self->isDestroyed()) bankVaultManager->showHelpOverlay();
                    })->view();
        view->setName("bankvault.ingame.info");
        content()->insert(view);
        view->setPosition(37, -111);
    }
    auto task = kit::_newGrp(content());
    task->setPosition(kTaskX, kTaskY);
    // Shares y 32 with the collect button below; update shows exactly one of the two.
    taskText_ = kit::Utils::createTextOption(task.get(), {.text = text(".collect_item", "Play slots and collect steins"),
                                                          .size = 10, .font = FNT->numberCondensed(), .color = "FFFFFF",
                                                          .y = 32, .shadowColor = "000000", .maxHeight = 30,
                                                          .maxAreaWidth = 88});
    // Created without a parent because the touch button made from its group is what goes into the
    // task group.
    collectText_ = kit::Utils::createTextOption(nullptr, {.text = text(".play_now", "Collect Reward"), .size = 10,
                                                          .font = FNT->bold(), .color = "FFFFFF", .shadowColor = "000000",
                                                          .maxHeight = 30, .maxAreaWidth = 88});
    collectButton_ = kit::TouchGroupButton::create(collectText_->group(), toVault)->view();
    collectButton_->setName("bankvault.ingame.collect");
    task->insert(collectButton_);
    collectButton_->setY(32);
    // The vessel 10 above the task group's centre.
    auto vessel = kit::_newGrp(task);
    vessel->setY(-10);
    if (auto bar = part("bar_bg")) {
        vessel->insert(bar);
        bar->setY(2.5);
    }
    // The flask starts at the current progress, so the update at the end of this method has no
    // level to animate.
    flask_ = std::make_shared<IngameFlask>(*vessel, list, kSurfaceBelow, bankVaultManager->getItemProgress());
    if (auto fill = part("bar_fill")) fill->setY(1);
    if (auto cta = part("cta_btn")) {
        auto button = kit::Interface::createTouchButton(task.get(), cta, toVault);
        button.view->setName("bankvault.ingame.toEvent");
        button.view->setY(115);
        // The label keeps 10 less than the picture's width but never gets under 10: a 120 wide
        // button allows 110, a 15 wide one 10 instead of 5.
        kit::Utils::createTextOption(button.view.get(), {.text = text(".to_event_btn", "TO EVENT"), .size = 14,
                                                         .font = FNT->bold(), .color = "FFFFFF", .shadowColor = "000000",
                                                         .maxWidth = std::max(10.0, cta->width() - 10)});
    }
    if (auto play = part("bar_play_btn")) {
        playImage_ = play;
        playButton_ = kit::TouchGroupButton::create(play, toVault)->view();
        playButton_->setName("bankvault.ingame.play");
        task->insert(playButton_);
        playButton_->setPosition(2, -10);
    }
    if (auto icon = part("item_icon")) {
        content()->insert(icon);
        icon->setY(55);
        icon->setScale(0.9, 0.9);
    }
    count_ = kit::Utils::createTextOption(content().get(), {.text = "0/0", .size = 14, .font = FNT->bold(),
                                                            .color = "FFFFFF", .y = 80, .shadowColor = "000000",
                                                            .glowColor = "FFFFFF"});
    // update uses the flask, the texts and the collect button without null checks, so this may be
    // set only once they all exist, and before the call to update below.
    built_ = true;
    bankVaultManager->addUpdateListener(listenerTag(), [weak] {
        // Once destroyed the listener does nothing (destroy removes it too).
        auto self = std::static_pointer_cast<GameViewTeaserBankVault>(weak.lock());
        if (self && !self->isDestroyed()) self->update();
    });
    listening_ = true;
    // The manager calls listeners only on its next notify; until then the count would read "0/0".
    update();
    // If the teaser came into view before the pictures arrived, animFn found no flask and
    // returned, so the wobble is started here.
    if (isInView()) animFn();
}

void GameViewTeaserBankVault::update() {
    if (!built_) return;
    const double progress = bankVaultManager->getItemProgress();
    // lastProgress_ starts at -1, so the first pass only records the value. Later passes move the
    // flask when the value differs, and a repeated notify starts no new movement.
    if (progress != lastProgress_ && lastProgress_ >= 0) flask_->moveTo(progress, *tweenGroup(), std::nullopt);
    lastProgress_ = progress;
    const double count = bankVaultManager->getItemCount(), limit = bankVaultManager->getItemLimit();
    count_->setText(std::to_string(engine::json::wholeNumber(count, 0, engine::json::range::kAmount, "bank vault:amount")) + "/" +
                    std::to_string(engine::json::wholeNumber(limit, 0, engine::json::range::kAmount, "bank vault:limit")));
    // An unknown or zero limit is no reached limit.
    const bool atLimit = limit > 0 && count >= limit;
    taskText_->group()->setVisible(!atLimit);
    collectButton_->setVisible(atLimit);
    if (playButton_) playButton_->setVisible(atLimit);
    // Only the step from below the limit to the limit starts the cycle. Updates of 9/10, 10/10 and
    // 10/10 start it once; without the flag the third would run an extra step.
    if (atLimit && !playMode_) {
        playMode_ = true;
        playModeStep();
    } else if (!atLimit) {
        playMode_ = false;
        tweenGroup()->stopIdTimer(kPlayModeTimer);
    }
}

// Plays one round of hover and flash, then sets the timer that calls it again after 2000 ms. The
// cycle ends when playMode_ is false or the teaser is destroyed, both tested at the start of each
// round.
void GameViewTeaserBankVault::playModeStep() {
    if (!playMode_ || isDestroyed()) return;
    ++playModeRuns_;
    if (playButton_) kit::Anim::hover(playButton_);
    kit::Anim::hover(collectButton_);
    if (playImage_) kit::Anim::fadeInFlash(playImage_);
    std::weak_ptr<Teaser> weak = weak_from_this();
    tweenGroup()->timerId(kPlayModeTimer, kPlayModeMs, [weak] {
        if (auto self = std::static_pointer_cast<GameViewTeaserBankVault>(weak.lock())) self->playModeStep();
    });
}

// Wobbles the flask on a timer of its own. Unlike playModeStep, the callback sets no new timer.
void GameViewTeaserBankVault::animFn() {
    if (!flask_ || isDestroyed()) return;
    std::weak_ptr<Teaser> weak = weak_from_this();
    tweenGroup()->timerId(kAnimTimer, IngameFlask::kTurnMs, [weak] {
        auto self = std::static_pointer_cast<GameViewTeaserBankVault>(weak.lock());
        if (!self || self->isDestroyed()) return;
        ++self->wobbles_;
        self->flask_->wobble(*self->tweenGroup());
    }, 0, true);
}

// Only the wobble follows visibility; play mode's timer keeps running out of view and is stopped
// by update.
void GameViewTeaserBankVault::inView(bool state) {
    GameViewBaseClass::inView(state);
    if (state) animFn();
    else tweenGroup()->stopIdTimer(kAnimTimer);
}

void GameViewTeaserBankVault::destroy() {
    if (isDestroyed()) return;
    // The manager is a global that may already be gone at shutdown, hence the test before it is
    // used. listening_ is false if the pictures never completed, and then there is nothing to
    // remove.
    if (listening_ && bankVaultManager.exists()) bankVaultManager->removeUpdateListener(listenerTag());
    listening_ = false;
    GameViewBaseClass::destroy();
}
