/*
 * Builds the spin-rewards card and its small flag and keeps both in step with
 * spinRewardEventManager. For the card, loadAssets names the pictures and onAssetsComplete lays
 * them out, then registers a listener and starts the countdown. From there two paths run: a change
 * of the event calls update, which moves the bar, and the timer calls tick, which writes the time
 * left. The listeners hold a plain this, so each destroy takes its listener off by tag before the
 * base class tears the teaser down.
 */
#include "src/view/events-v2/spinrewards/GameViewTeaserClass.h"

#include <algorithm>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/display/Group.h"
#include "engine/display/Mask.h"
#include "src/manager/assetManager.h"
#include "src/manager/assetManager/BulkRemoteImages.h"
#include "src/manager/connectionManager.h"
#include "src/manager/dataManager.h"
#include "src/manager/fontManager.h"
#include "src/manager/localizationManager.h"
#include "src/manager/loginSession.h"
#include "src/manager/tweenManager.h"
#include "src/view/events-v2/spinrewards/spinRewardEventManager.h"
#include "utils/kit/Anim.h"
#include "utils/kit/Globals.h"
#include "utils/kit/NumberKit.h"
#include "utils/kit/TextKit.h"
#include "utils/kit/TimeKit.h"
#include "utils/kit/TouchGroupButton.h"

using namespace kit;

namespace {
constexpr const char* kCountdownTimer = "countdown";
constexpr std::int64_t kFillMs = 500;
}  // namespace

GameViewTeaserSpinRewards::GameViewTeaserSpinRewards(std::string teaserSlug, GameViewFrameClass* frame)
    : GameViewBaseClass(std::move(teaserSlug), frame), tag_(newInstanceTag()) {}

void GameViewTeaserSpinRewards::loadAssets() {
    auto list = BulkImageList::create();
    addIngame(*list, "logo", logoFile());
    addIngame(*list, "bg_count", "bg_count.png");
    addIngame(*list, "btn_info", "info_btn.png");
    addIngame(*list, "bar_fill", "bar_fill.png").cache = false;
    // Flagged as a mask because onAssetsComplete needs its file, through getMaskAsset, and not a
    // picture to place.
    addIngame(*list, "bar_mask", "bar_mask.png").isMask = true;
    addIngame(*list, "timer_bg", "timer_bg.png");
    addIngame(*list, "min_bet_bg", "min_bet_bg.png");
    GameViewBaseClass::loadAssets(ingamePath("bg.png"), std::move(list));
}

void GameViewTeaserSpinRewards::onAssetsComplete(BulkImageList& list) {
    GameViewBaseClass::onAssetsComplete(list);
    // The base class may leave no content; then nothing is built and no listener is registered,
    // and the text getters return empty strings.
    const auto content = this->content();
    if (!content) return;
    content->setName("gameview.spinrewards." + slug);
    // A tap on the card where no control stands brings the restart banner back.
    std::weak_ptr<Teaser> weak = weak_from_this();
    // The listener holds the teaser weakly, so it does not keep it alive, and a tap after destroy
    // does nothing.
    content->addTapListener([weak](const engine::TapEvent&) {
        auto self = weak.lock();
        if (self && !self->isDestroyed()) self->onTouch();
        return true;
    });

    // The logo below the top bar, the info button inside its right end: the
    // card clips what stands beyond its frame.
    constexpr double kLogoY = -90;
    auto head = addLogoAndInfo(list, content, kLogoY);
    logo_ = head.logo;
    info_ = head.info;
    // Half the logo less half the button less 4: with a logo 200 wide and a button 30 wide, x is
    // 100 - 15 - 4 = 81, which puts the button's right edge at 96, 4 short of the logo's end.
    info_->view()->setPosition(head.logoPicture->width() / 2 - info_->view()->width() / 2 - 4, kLogoY);

    auto task = _newGrp(content);
    task->setY(-30);
    const auto box = placePicture(list, "bg_count", *task);
    // In the card's bold face, as its other plates' captions.
    Utils::createTextOption(task.get(), {.text = S_("spinrewards.teaser_desc"), .size = 9,
                                         .font = FNT->bold(), .color = "ffffff", .y = -6,
                                         .shadowColor = "000000", .maxHeight = 24,
                                         .maxAreaWidth = box->width() - 20});
    auto masked = _newGrp(task);
    masked->setY(14);
    // The mask goes on the group and the fill moves inside it, so the visible window stays put
    // while the fill slides. Without a usable mask file the rest of the panel is still built.
    if (auto* mask = list.find("bar_mask")) {
        if (auto file = mask->getMaskAsset(); file && engine::setMask(*masked, file->fileName, file->directory)) {
            engine::setMaskScale(*masked, assetManager->getMaskSize(), assetManager->getMaskSize());
        }
    }
    fill_ = placePicture(list, "bar_fill", *masked);
    width_ = fill_->width();
    // Starts a whole width to the left, which is the position for 0 percent; the first update
    // slides it from there.
    fill_->setX(-width_);

    auto bet = _newGrp(content);
    bet->setY(30);
    placePicture(list, "min_bet_bg", *bet);
    Utils::createTextOption(bet.get(), {.text = S_("spinrewards.status_minbet"), .size = 9, .font = FNT->bold(),
                                        .y = -10});
    // Written once: later records do not change the bet shown here.
    const auto minBet = spinRewardEventManager.exists() ? spinRewardEventManager->getMinBet() : std::nullopt;
    // With no minimum bet known, or no event manager, the number reads as 0.
    minBet_ = Utils::createTextOption(bet.get(), {.text = Utils::formatNumber(minBet.value_or(0)) + "\n" +
                                                          S_("spinrewards.teaser_chips"),
                                                  .size = 10, .font = FNT->bold(), .y = 6});

    auto timer = _newGrp(content);
    timer->setY(80);
    placePicture(list, "timer_bg", *timer);
    Utils::createTextOption(timer.get(), {.text = S_("spinrewards.teaser_countdown"), .size = 9,
                                          .font = FNT->bold(), .y = -8});
    countdown_ = Utils::createTextOption(timer.get(), {.text = "", .size = 12, .font = FNT->led(), .y = 7});

    // Without the event's manager the card stays as drawn: an empty bar and a blank countdown,
    // with no listener and no timer.
    if (!spinRewardEventManager.exists()) return;
    spinRewardEventManager->addListenerCallback(tag_, [this] { update(); });
    listening_ = true;
    // Both run once now, or the bar would wait for the next change of the event and the clock for
    // the first timer tick.
    update();
    tick();
    tweenGroup()->timerId(kCountdownTimer, kTickMs, [this] { tick(); }, 0);
}

// The fill slides to x = w * p - w: hidden by the mask at 0, whole at 1.
void GameViewTeaserSpinRewards::update() {
    if (isDestroyed() || !fill_ || !spinRewardEventManager.exists()) return;
    // The percentage runs from 0 to 100, and a missing one counts as 0. The clamp keeps the fill
    // within its track: at 25 percent and a width of 200, x becomes 200 * 0.25 - 200 = -150, so 50
    // of the bar shows; 130 percent is drawn as 100.
    const double fraction = std::clamp(spinRewardEventManager->getPercentage().value_or(0) / 100, 0.0, 1.0);
    tweenGroup()->to(fill_, {.x = width_ * fraction - width_, .timeMs = kFillMs});
    Anim::flash(fill_, 0.4);
}

void GameViewTeaserSpinRewards::tick() {
    if (isDestroyed() || !countdown_ || !spinRewardEventManager.exists()) return;
    // getTimeLeft gives an end time in server seconds, not a duration, so the server's clock is
    // subtracted: an end of 1000 at server time 990 leaves 10. An unset end is 0 and so counts as
    // run out.
    const auto left = static_cast<std::int64_t>(spinRewardEventManager->getTimeLeft()) - dataManager->getServerTime();
    countdown_->setText(Utils::timeToClock(std::max<std::int64_t>(left, 0), true));
    if (left > 0) {
        // A positive time means a running period, so the next run-out may ask for a heartbeat
        // again.
        heartbeatAsked_ = false;
        return;
    }
    // The timer keeps ticking after the end; this flag stops each later tick from asking for
    // another heartbeat.
    if (heartbeatAsked_) return;
    heartbeatAsked_ = true;
    // Tied to the login: a logout meanwhile sends none.
    loginSession->later(kHeartbeatDelayMs, [] { connectionManager->makeHeartbeat(); });
}

void GameViewTeaserSpinRewards::onTouch() {
    // The null reward makes the manager use its stored reward and end time. That call also
    // notifies the listeners, so a tap runs update and flashes the bar as well.
    if (spinRewardEventManager.exists()) spinRewardEventManager->showRestartNotification(nlohmann::json());
}

std::string GameViewTeaserSpinRewards::spinRewardsCountdownText() const { return countdown_ ? countdown_->text() : std::string(); }

std::string GameViewTeaserSpinRewards::spinRewardsMinBetText() const { return minBet_ ? minBet_->text() : std::string(); }

void GameViewTeaserSpinRewards::destroy() {
    if (isDestroyed()) return;
    // The flag tells whether onAssetsComplete got as far as registering; the manager may also have
    // gone before the teaser, so it is checked again.
    if (listening_ && spinRewardEventManager.exists()) spinRewardEventManager->removeListenerCallback(tag_);
    listening_ = false;
    GameViewBaseClass::destroy();
}

// --- flag --------------------------------------------------------------------

GameViewMiniTeaserSpinRewards::GameViewMiniTeaserSpinRewards(std::string teaserSlug)
    : GameViewMiniBaseClass(std::move(teaserSlug)), tag_(newInstanceTag()) {}

void GameViewMiniTeaserSpinRewards::onAssetsComplete(BulkImageList& list) {
    GameViewMiniBaseClass::onAssetsComplete(list);
    // listening_ keeps a second completion from registering the callback again.
    if (!content() || !spinRewardEventManager.exists() || listening_) return;
    spinRewardEventManager->addListenerCallback(tag_, [this] {
        if (isDestroyed() || !bg()) return;
        // The flag draws attention only while it is not the active one; the full card flashes its
        // own bar.
        if (!isActive()) Anim::flash(bg(), 0.4);
    });
    listening_ = true;
}

void GameViewMiniTeaserSpinRewards::destroy() {
    if (isDestroyed()) return;
    if (listening_ && spinRewardEventManager.exists()) spinRewardEventManager->removeListenerCallback(tag_);
    listening_ = false;
    GameViewMiniBaseClass::destroy();
}
