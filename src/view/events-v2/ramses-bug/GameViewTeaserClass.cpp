/*
 * Builds the panel beside the slot that mirrors two figures of theBallManager: the balls held and
 * the progress towards the next one. loadAssets names the pictures, onAssetsComplete builds the
 * tree once they are there, and update redraws from the manager, first by a direct call and later
 * as its listener. update compares with lastProgress_ and lastBalls_ to tell a change from a
 * repeated call. Flask, gloss and invitation run on named timers of the tween group. The callbacks
 * hold the teaser weakly and do nothing once it is gone.
 */
#include "src/view/events-v2/ramses-bug/GameViewTeaserClass.h"

#include <cmath>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/display/FillEffect.h"
#include "engine/display/Group.h"
#include "engine/display/Mask.h"
#include "engine/transition/Easing.h"
#include "src/manager/assetManager.h"
#include "src/manager/assetManager/BulkRemoteImages.h"
#include "src/manager/fontManager.h"
#include "src/manager/localizationManager.h"
#include "src/manager/teaserManager.h"
#include "src/manager/theBallManager.h"
#include "src/manager/tweenManager.h"
#include "utils/kit/Anim.h"
#include "utils/kit/Globals.h"
#include "utils/kit/TextKit.h"
#include "utils/kit/TouchGroupButton.h"

namespace {

constexpr double kInfoScale = 0.8;

constexpr const char* kFlaskTimer = "anim";
constexpr const char* kInviteTimer = "invite";
constexpr const char* kGloss = "common-v2/fx/shop_big_gloss";

// A cached file of the list as the mask of target, at the asset mask scale.
void maskWith(BulkImageList& list, const char* key, engine::DisplayObject& target) {
    // The list may have no entry for the key, or the entry no mask file; both cases end in the
    // warning, as does a setMask that fails.
    auto* entry = list.find(key);
    auto file = entry ? entry->getMaskAsset() : std::nullopt;
    if (file && engine::setMask(target, file->fileName, file->directory)) {
        const double scale = assetManager->getMaskSize();
        engine::setMaskScale(target, scale, scale);
        return;
    }
    engine::log::warn(std::string("bug panel without its mask ") + key);
}

}  // namespace

GameViewTeaserVivudaDar::GameViewTeaserVivudaDar(std::string teaserSlug, GameViewFrameClass* frame)
    : GameViewBaseClass(std::move(teaserSlug), frame), instanceTag_(newInstanceTag()) {}

void GameViewTeaserVivudaDar::loadAssets() {
    auto list = BulkImageList::create();
    // add returns the entry itself, so a caller can go on and set isMask on it. Caching is on
    // unless the third argument turns it off.
    auto add = [&](const std::string& key, const std::string& file, bool cache = true) -> ImageBufferItem& {
        auto& entry = addIngame(*list, key, file);
        entry.cache = cache;
        return entry;
    };
    add("logo", "logo.png");
    add("btn_info", "info_btn.png");
    add("hieroglyphics", "hieroglyphics.png");
    add("hieroglyphics_glow", "hieroglyphics_glow.png", false);
    add("bar_bg", "bar_bg.png");
    add("bar_fill", "bar_fill.png", false);
    add("bar_fill_mask", "bar_fill_mask.png").isMask = true;
    add("bar_fill_bubble", "bar_fill_bubble.png");
    // One file under two keys gives two entries and so two pictures, since a display object can
    // sit in only one place of the tree. The three bug icons below do the same.
    add("bar_fill_bubble2", "bar_fill_bubble.png");
    add("bar_fill_div", "bar_fill_div.png", false);
    add("bar_reflection", "bar_reflection.png");
    add("bar_play_btn", "bar_play_btn.png", false);
    for (const char* key : {"bug_icon1", "bug_icon2", "bug_icon3"}) add(key, "bug_icon.png", false);
    add("bug_mask", "bug_mask.png").isMask = true;
    add("cta_btn", "cta_btn.png");
    GameViewBaseClass::loadAssets(ingamePath("bg.png"), std::move(list));
}

// Wraps a picture or a text as a button that opens the ball board; the play text, the event button
// and the play picture all go through it. The tap looks the teaser up weakly, so a view that
// outlives it stays mute.
std::shared_ptr<engine::Group> GameViewTeaserVivudaDar::boardButton(const std::shared_ptr<engine::DisplayObject>& object) {
    std::weak_ptr<Teaser> weak = weak_from_this();
    return kit::TouchGroupButton::create(object, [weak] {
               auto self = weak.lock();
               if (self && !self->isDestroyed()) theBallManager->openBallBoard();
           })->view();
}

void GameViewTeaserVivudaDar::onAssetsComplete(BulkImageList& list) {
    GameViewBaseClass::onAssetsComplete(list);
    // Without content nothing is built: built_ stays false, so update returns at once, and no
    // listener is added.
    if (!content()) return;
    std::weak_ptr<Teaser> weak = weak_from_this();
    auto info = [weak] {
        if (auto self = weak.lock(); self && !self->isDestroyed()) teaserManager->touchOnTeaserSimple("infoteaser", self->slug);
    };
    if (auto* logo = list.find("logo"); logo && logo->group) {
        auto view = kit::TouchGroupButton::create(logo->group, info)->view();
        view->setName("gameview.ramses-bug.logo");
        content()->insert(view);
        view->setY(-80);
    }
    if (auto* button = list.find("btn_info"); button && button->group) {
        auto view = kit::TouchGroupButton::create(button->group, info)->view();
        view->setName("gameview.ramses-bug.info");
        content()->insert(view);
        // On the logo's upper right corner, a little smaller, so that it keeps
        // inside the side bar's frame (52 right of the panel's middle) and off
        // the logo's word.
        view->setScale(kInfoScale, kInfoScale);
        view->setPosition(41, -93);
    }
    if (auto* tablet = list.find("hieroglyphics"); tablet && tablet->group) content()->insert(tablet->group);
    if (auto* glow = list.find("hieroglyphics_glow"); glow && glow->group) {
        glow_ = glow->group;
        content()->insert(glow_);
        glow_->setAlpha(0);
    }
    // The task text and the play text share the place at y -50. The update call at the end of this
    // method shows just one of them: the task below three balls, the play text from three on.
    taskText_ = kit::Utils::createTextOption(content().get(), {.text = kit::S_("vivudadarevent.collect_bugs"), .size = 9,
                                                               .font = FNT->bold(), .color = "FFFFFF", .y = -50,
                                                               .maxAreaWidth = 90});
    playText_ = kit::Utils::createTextOption(content().get(), {.text = kit::S_("vivudadarevent.play_now"), .size = 12,
                                                               .font = FNT->bold(), .color = "FFFFFF", .y = -50,
                                                               .glowColor = "ffc52a", .maxWidth = 90});
    playTextButton_ = boardButton(playText_->group());
    content()->insert(playTextButton_);
    buildFlask(list);
    buildSlots(list);
    if (auto* cta = list.find("cta_btn"); cta && cta->group) {
        eventButton_ = boardButton(cta->group);
        eventButton_->setName("gameview.ramses-bug.event");
        content()->insert(eventButton_);
        eventButton_->setY(85);
        kit::Utils::createTextOption(eventButton_.get(), {.text = kit::S_("vivudadarevent.to_event_btn"), .size = 10,
                                                          .font = FNT->bold(), .color = "FFFFFF", .maxWidth = 80});
    }
    if (auto* play = list.find("bar_play_btn"); play && play->group) {
        playImage_ = play->group;
        playButton_ = boardButton(playImage_);
        playButton_->setName("gameview.ramses-bug.play");
        content()->insert(playButton_);
        playButton_->setVisible(false);
    }
    // Has to be set before the first update, which returns without it. By now the flask, the slots
    // and both texts exist, and update uses them without a check; the glow, the bugs and the play
    // button may be missing and are checked there.
    built_ = true;
    update();
    theBallManager->addUpdateListener(listenerTag(), [weak] {
        // Once destroyed the listener does nothing (destroy removes it too).
        auto self = std::static_pointer_cast<GameViewTeaserVivudaDar>(weak.lock());
        if (self && !self->isDestroyed()) self->update();
    });
    // Tells destroy that there is a listener to remove; a teaser destroyed before its pictures
    // came has added none.
    listening_ = true;
    // The panel may have come into view before its pictures did. At that moment startFlask found
    // no flask_ and returned, so the timer is started here.
    if (isInView()) startFlask();
}

// The flask: the shared vessel's liquid with its surface line 10 below,
// the reflection on top.
void GameViewTeaserVivudaDar::buildFlask(BulkImageList& list) {
    auto flask = kit::_newGrp(content());
    if (auto* bar = list.find("bar_bg"); bar && bar->group) flask->insert(bar->group);
    // The manager gives percent and the flask takes a share, so a progress of 40 starts it at 0.4.
    flask_ = std::make_unique<IngameFlask>(*flask, list, 10, theBallManager->getProgressBar() / 100.0);
    if (auto* reflection = list.find("bar_reflection"); reflection && reflection->group) flask->insert(reflection->group);
}

void GameViewTeaserVivudaDar::buildSlots(BulkImageList& list) {
    for (int i = 0; i < 3; ++i) {
        auto& slot = slots_[static_cast<std::size_t>(i)];
        slot.view = kit::_newGrp(content());
        // With a gap of 27 the slots lie at x -27, 0 and 27.
        slot.view->setPosition(-kSlotGap + kSlotGap * i, 55);
        // Without its icon a slot has neither bug nor shine but still gets its percent text. That
        // is why update and showBug test slot.bug, and startGloss tests the shine, which is only
        // made together with a bug.
        if (auto* icon = list.find("bug_icon" + std::to_string(i + 1)); icon && icon->group) {
            slot.bug = kit::_newGrp(slot.view);
            slot.bug->insert(icon->group);
            auto gloss = kit::_newGrp(slot.bug);
            slot.shine = kit::_newImg(gloss, kGloss);
            engine::setBlendMode(*slot.shine, engine::BlendMode::Add);
            // The mask goes on the group and not on the shine, so the shine can travel while the
            // outline of the bug stays where it is.
            maskWith(list, "bug_mask", *gloss);
            slot.bug->setVisible(false);
        }
        slot.percent = kit::Utils::createTextOption(slot.view.get(), {.text = "", .size = 10,
                                                                      .font = FNT->numberCondensed(), .color = "FFFFFF"});
    }
}

// Redraws the panel from the manager's two figures. With 1 ball and a progress of 40 the first
// slot shows its bug, the second the text "40%" and the third nothing. From 3 balls on no slot
// shows a percent, and the play text and button take the place of the task text.
void GameViewTeaserVivudaDar::update() {
    if (!built_) return;
    const int balls = theBallManager->getBalls();
    const int progress = theBallManager->getProgressBar();
    if (glow_) glow_->setAlpha(0);
    // Only a changed progress moves the liquid and, below three balls, flashes the glow.
    // lastProgress_ starts at -1, so the first update counts as a change for any progress from 0
    // up.
    if (progress != lastProgress_) {
        flask_->moveTo(progress / 100.0, *tweenGroup(), 500);
        if (balls < 3 && glow_) {
            glow_->setAlpha(1);
            tweenGroup()->to(glow_, {.alpha = 0, .timeMs = 1000});
        }
    }
    for (int i = 0; i < 3; ++i) {
        auto& slot = slots_[static_cast<std::size_t>(i)];
        if (i + 1 <= balls) {
            slot.percent->setText("");
            // A bug that already shows is left alone, so a repeated update does not bounce it
            // again. New bugs appear one after the other, 100, 200 and 300 ms from now for slots 1
            // to 3.
            if (slot.bug && !slot.bug->isVisible()) {
                std::weak_ptr<Teaser> weak = weak_from_this();
                tweenGroup()->timerId("buggloss" + std::to_string(i + 1), (i + 1) * 100, [weak, i] {
                    if (auto self = std::static_pointer_cast<GameViewTeaserVivudaDar>(weak.lock())) self->showBug(i);
                });
            }
            continue;
        }
        // The pending appearance has to be stopped too: showBug does not ask the manager again and
        // would bring the bug back after the balls are gone.
        tweenGroup()->stopIdTimer("buggloss" + std::to_string(i + 1));
        if (slot.bug) slot.bug->setVisible(false);
        slot.percent->setText(i == balls ? std::to_string(progress) + "%" : "");
    }
    const bool play = balls >= 3;
    taskText_->group()->setVisible(!play);
    playTextButton_->setVisible(play);
    if (playButton_) playButton_->setVisible(play);
    // The top of update put the glow out, so play mode has to light it again on each call.
    if (play && glow_) glow_->setAlpha(1);
    // True only on the step up to three balls, from 2 or from the initial -1 for example; a
    // repeated update at three does not start the invitation again. The test needs the old count,
    // so lastBalls_ is written after it.
    if (play && (lastBalls_ < 3)) startInvitation();
    lastProgress_ = progress;
    lastBalls_ = balls;
}

// Runs from the delayed timer in update. The test for a visible bug keeps a second call from
// bouncing it again and starting another gloss.
void GameViewTeaserVivudaDar::showBug(int index) {
    auto& slot = slots_[static_cast<std::size_t>(index)];
    if (!slot.bug || slot.bug->isVisible()) return;
    slot.bug->setVisible(true);
    kit::Anim::bounce(slot.bug, 1.4);
    startGloss(index);
}

// Sweeps the shine once across the masked bug, from x -30 to 50, waits a random pause and calls
// itself again. The chain ends by itself when the bug is hidden at the end of a pause; showBug
// starts it anew.
void GameViewTeaserVivudaDar::startGloss(int index) {
    auto& slot = slots_[static_cast<std::size_t>(index)];
    const auto& shine = slot.shine;
    if (!shine) return;
    shine->setX(-30);
    std::weak_ptr<Teaser> weak = weak_from_this();
    tweenGroup()->to(shine, {.x = 50, .timeMs = 1200, .easing = engine::easing::inQuad,
                             .onComplete = [weak, index](engine::DisplayObject&) {
                                 auto self = std::static_pointer_cast<GameViewTeaserVivudaDar>(weak.lock());
                                 if (!self || self->isDestroyed()) return;
                                 // The pause grows with the slot, 1 to 4 s for the first bug and 3
                                 // to 12 s for the third, so the bugs rarely shine in step.
                                 const auto pause = (index + 1) * engine::runtime().random().integer(1000, 4000);
                                 self->tweenGroup()->timerId("gloss" + std::to_string(index + 1), pause, [weak, index] {
                                     auto again = std::static_pointer_cast<GameViewTeaserVivudaDar>(weak.lock());
                                     if (again && again->slots_[static_cast<std::size_t>(index)].bug->isVisible()) {
                                         again->startGloss(index);
                                     }
                                 });
                             }});
}

// Every 2 s while three bugs are held; ends itself at the first repeat
// that finds fewer.
void GameViewTeaserVivudaDar::startInvitation() {
    inviting_ = true;
    std::weak_ptr<Teaser> weak = weak_from_this();
    tweenGroup()->timerId(kInviteTimer, kInviteMs, [weak] {
        auto self = std::static_pointer_cast<GameViewTeaserVivudaDar>(weak.lock());
        if (!self || self->isDestroyed()) return;
        if (theBallManager->getBalls() < 3) {
            self->inviting_ = false;
            self->tweenGroup()->stopIdTimer(kInviteTimer);
            return;
        }
        ++self->invitations_;
        if (self->playButton_) kit::Anim::hover(self->playButton_);
        kit::Anim::hover(self->playText_->group());
        if (self->playImage_) kit::Anim::fadeInFlash(self->playImage_);
        if (self->glow_) kit::Anim::fadeInFlash(self->glow_, 0.5);
    }, 0);
}

// Wobbles the liquid every kFlaskMs until the timer is stopped by name. It is called from inView
// and from onAssetsComplete, and before buildFlask has run it does nothing.
void GameViewTeaserVivudaDar::startFlask() {
    if (!flask_) return;
    std::weak_ptr<Teaser> weak = weak_from_this();
    tweenGroup()->timerId(kFlaskTimer, kFlaskMs, [weak] {
        auto self = std::static_pointer_cast<GameViewTeaserVivudaDar>(weak.lock());
        if (!self || self->isDestroyed()) return;
        ++self->flaskTurns_;
        self->flask_->wobble(*self->tweenGroup());
    }, 0, true);
}

void GameViewTeaserVivudaDar::inView(bool state) {
    GameViewBaseClass::inView(state);
    if (state) {
        startFlask();
    } else {
        // Only the wobble stops out of view; the gloss and invitation timers are not touched here.
        tweenGroup()->stopIdTimer(kFlaskTimer);
    }
}

void GameViewTeaserVivudaDar::destroy() {
    if (isDestroyed()) return;
    // The tag contains this instance's own tag, so the call names the entry of this panel and not
    // that of another panel of the class. The manager may be gone already, hence the exists test.
    if (listening_ && theBallManager.exists()) theBallManager->removeUpdateListener(listenerTag());
    listening_ = false;
    GameViewBaseClass::destroy();
}
