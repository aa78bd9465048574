/*
 * Draws the wait blocker and the bad-connection notice directly on the stage's top layer, and
 * passes message windows and special screens on to uiManager. A message window is counted there as
 * a covering layer when it opens and uncounted in messageClosed, so the two calls must stay
 * paired. Level-up, jackpot and real prize screens are only asked for by overlay path, and
 * uiManager decides whether they open now or wait. Timers and window callbacks can outlive what
 * they touch, so they check a weak reference to the group, or the alive_ token before using this.
 */
#include "src/manager/uimanager/UiBlockers.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/display/Group.h"
#include "engine/display/Shapes.h"
#include "engine/display/Stage.h"
#include "engine/display/Text.h"
#include "engine/json/JsonRead.h"
#include "engine/transition/Easing.h"
#include "engine/transition/Transition.h"
#include "src/manager/dataManager.h"
#include "src/manager/localizationManager.h"
#include "src/manager/themeManager.h"
#include "src/manager/tutorialmanager/TutorialLinks.h"
#include "src/manager/uiManager.h"
#include "src/view/ui/generic_message.h"
#include "utils/kit/Globals.h"
#include "utils/kit/TableKit.h"

namespace {

constexpr const char* kJackpotWinOverlay = "src.view.jackpot-v2.win-overlay";
constexpr const char* kLevelUp = "src.view.levelup.overlay";
constexpr const char* kLevelUpNewUserJourney = "src.view.levelup.overlayNUJ";
constexpr const char* kLevelUpMaxLevel = "src.view.levelup.overlayMaxLevel";
constexpr const char* kContext = "uiManager";
constexpr const char* kRealPrizeWon = "src.view.realprizewon.overlay";
constexpr std::int64_t kBlockerInvisibleMs = 50;
constexpr std::int64_t kBlockerAutoHideMs = 7000;
constexpr std::int64_t kSpinnerTurnMs = 1000;
// In seconds, because it is added to the server time; the neighbouring durations are milliseconds
// for timers and transitions.
constexpr std::int64_t kBadConnectionGuardSeconds = 20;
constexpr std::int64_t kBadConnectionShownMs = 4000;
constexpr std::int64_t kBadConnectionFadeMs = 1500;

// Every turn of the spinner starts by raising the blocker, so screens opened
// after it are covered again within a second.
void turnSpinner(const std::weak_ptr<engine::DisplayObject>& spinnerRef,
                 const std::weak_ptr<engine::Group>& blockerRef) {
    // The chain of turns ends here once either object is gone or the blocker has left the stage.
    auto spinner = spinnerRef.lock();
    auto blocker = blockerRef.lock();
    if (!spinner || !blocker || blocker->isRemoved()) return;
    blocker->toFront();
    // Relative: each turn adds 360 degrees to the angle the last one ended on, so the rotation
    // needs no reset between turns.
    engine::transition::to(spinner, {.rotation = 360,
                                     .relative = true,
                                     .timeMs = kSpinnerTurnMs,
                                     .onComplete = [spinnerRef, blockerRef](engine::DisplayObject&) {
                                         // Hands on the weak references, so the endless chain
                                         // keeps neither the spinner nor the blocker alive.
                                         turnSpinner(spinnerRef, blockerRef);
                                     }});
}

// A design value that is not a string, or is an empty one, gives the fallback, so text is never
// created with an empty font name from the theme.
std::string fontOr(std::string_view id, const char* fallback) {
    const auto& value = themeManager->getDesignValueById(id);
    if (value.is_string() && !value.get_ref<const std::string&>().empty()) return value.get<std::string>();
    return fallback;
}

// The max-level screen's rewards: the new cards, where a reward of type
// "reward" is known by its slug.
nlohmann::json maxLevelRewards(const nlohmann::json& levelUpData) {
    nlohmann::json rewards = nlohmann::json::array();
    const auto& cards = engine::json::field(engine::json::field(levelUpData, "cards"), "newCards");
    // Without a list of new cards the result is an empty array, not null, so the overlay still
    // receives a list.
    if (!cards.is_array()) return rewards;
    // Each card is taken by value, since its type may be rewritten and levelUpData must stay as it
    // came.
    for (auto reward : cards) {
        if (reward.is_object() && engine::json::getString(reward, "type", "", kContext) == "reward" &&
            reward.contains("slug") && reward["slug"].is_string()) {
            // For example {"type": "reward", "slug": "gems"} goes on with type "gems"; a card of
            // another type, or one without a text slug, passes unchanged.
            reward["type"] = reward["slug"];
        }
        rewards.push_back(std::move(reward));
    }
    return rewards;
}

}  // namespace

UiBlockers::UiBlockers() = default;

// Its timers hold only weak references to what they touch, so a reset app
// leaves nothing to call back.
UiBlockers::~UiBlockers() = default;

// --- Wait blocker -------------------------------------------------------------

void UiBlockers::showWaitBlocker(bool noAutoClose) {
    ++waitBlockersShown;
    engine::log::debug("uiManager.showWaitBlocker");
    if (isWaitBlockerShown()) return;  // its auto-hide keeps counting from the first call

    waitBlocker_ = kit::_newGrp(engine::stage().topLayer());
    waitBlocker_->setName("waitBlocker");
    waitBlocker_->setPosition(kit::_screenCenterX(), kit::_screenCenterY());
    auto cover = engine::Rect::create(waitBlocker_.get(), 0, 0, kit::_screenWidth() + 5, kit::_screenHeight());
    cover->setFillColor(0, 0, 0, 0.8);
    kit::Utils::stopPropagation(*cover);
    auto spinner = kit::_newImg(waitBlocker_, "common/loading");
    spinner->setName("spinner");
    // The group starts transparent and the timer below turns it opaque after 50 ms, so a wait that
    // ends sooner never flashes on the screen.
    waitBlocker_->setAlpha(0);

    std::weak_ptr<engine::Group> blocker = waitBlocker_;
    waitFadeTimer_ = engine::runtime().performWithDelay(kBlockerInvisibleMs, [blocker](const engine::TimerEvent&) {
        if (auto b = blocker.lock(); b && !b->isRemoved()) engine::transition::to(b, {.alpha = 1, .timeMs = 2});
    });
    turnSpinner(spinner, waitBlocker_);
    if (!noAutoClose) {
        // The callback uses this, so it first checks alive_, which expires together with this
        // object.
        waitBlockTimer_ = engine::runtime().performWithDelay(kBlockerAutoHideMs, [this, alive = std::weak_ptr(alive_)](
                                                                                     const engine::TimerEvent&) {
            if (!alive.expired()) removeWaitBlocker();
        });
    }
}

// Shows are not nested: after two calls of showWaitBlocker a single hide removes the blocker. The
// counters only record the calls and decide nothing.
void UiBlockers::hideWaitBlocker() {
    ++waitBlockersHidden;
    engine::log::debug("uiManager.hideWaitBlocker");
    removeWaitBlocker();
}

// The pointer alone is not enough, as the group can be taken off the stage without passing through
// removeWaitBlocker.
bool UiBlockers::isWaitBlockerShown() const { return waitBlocker_ && !waitBlocker_->isRemoved(); }

void UiBlockers::removeWaitBlocker() {
    // A timer left running would hit a later blocker: shown at 0 ms, hidden at 1000 and shown
    // again at 6000, the new one would be closed at 7000 by the old auto-hide.
    engine::runtime().cancelTimer(waitBlockTimer_);
    engine::runtime().cancelTimer(waitFadeTimer_);
    waitBlockTimer_ = waitFadeTimer_ = {};
    if (!waitBlocker_) return;
    // Taken out of the member first, so isWaitBlockerShown already answers false while the group
    // is being dismantled.
    auto blocker = std::move(waitBlocker_);
    waitBlocker_.reset();
    if (auto spinner = blocker->findByName("spinner")) engine::transition::cancel(*spinner);
    engine::transition::cancel(*blocker);
    blocker->removeSelf();
}

// --- Bad-connection notice ------------------------------------------------------

void UiBlockers::showBadConnectionLayer() {
    ++badConnectionNotices;
    engine::log::debug("uiManager.showBadConnectionLayer");
    const std::int64_t now = dataManager->getServerTime();
    // The faded notice removes itself but stays in badConnection_, so isRemoved tells a visible
    // notice from a finished one. A call while one is visible does not extend the guard.
    if (badConnection_ && !badConnection_->isRemoved()) return;
    if (lastShownBadConnectionLayer_ && now < *lastShownBadConnectionLayer_) return;
    // Holds the end of the guard, not the time of showing: a notice at server time 1000 stores
    // 1020, so a call at 1019 is dropped and one at 1020 shows again.
    lastShownBadConnectionLayer_ = now + kBadConnectionGuardSeconds;

    badConnection_ = kit::_newGrp(engine::stage().topLayer());
    badConnection_->setName("badConnection");
    badConnection_->setPosition(kit::_screenCenterX(), kit::_screenCenterY());
    auto plate = engine::RoundedRect::create(badConnection_.get(), 0, 0, 300, 40, 10);
    plate->setFillColor(0, 0, 0, 0.6);
    engine::TextOptions text;
    text.text = kit::S_("general.bad_internet");
    text.font = getRegularFont();
    text.fontSize = 14;
    text.align = engine::TextAlign::Center;
    engine::Text::create(badConnection_.get(), text)->setFillColor(1, 1, 1);

    std::weak_ptr<engine::Group> notice = badConnection_;
    badConnectionTimer_ =
        engine::runtime().performWithDelay(kBadConnectionShownMs, [notice](const engine::TimerEvent&) {
            auto n = notice.lock();
            if (!n || n->isRemoved()) return;
            engine::transition::to(n, {.alpha = 0,
                                       .timeMs = kBadConnectionFadeMs,
                                       .onComplete = [](engine::DisplayObject& o) { o.removeSelf(); }});
        });
}

// --- Message windows ------------------------------------------------------------

void UiBlockers::showMessageLayer(MessageLayerParams params) {
    engine::log::debug("uiManager.showMessageLayer " + params.title);
    uiManager->displayGroupShown();
    // Copied before params is moved into the window. This list and openMessages_ grow and shrink
    // together, so the same index means the same window in both.
    messageLayers.push_back(params);
    auto window = GenericMessage::show(std::move(params));
    window->onClosed = [this, alive = std::weak_ptr(alive_)](const GenericMessage& closed) {
        if (!alive.expired()) messageClosed(&closed);
    };
    openMessages_.push_back(std::move(window));
}

// Such a window is neither counted as a layer nor listed, so pressMessageButton and newestMessage
// do not see it.
std::shared_ptr<GenericMessage> UiBlockers::createMessageLayerPlaneVersion(MessageLayerParams params) {
    return GenericMessage::build(std::move(params));
}

void UiBlockers::messageClosed(const GenericMessage* window) {
    auto it = std::find_if(openMessages_.begin(), openMessages_.end(),
                           [window](const auto& open) { return open.get() == window; });
    // A window no longer listed is ignored, so a second report of the same closing cannot lower
    // the layer count twice.
    if (it == openMessages_.end()) return;
    // Windows may close in any order: if the middle one of three closes, index 1 goes from both
    // lists. The index is taken before the erase, which invalidates the iterator.
    const auto index = static_cast<std::size_t>(it - openMessages_.begin());
    openMessages_.erase(it);
    // messageLayers is public and may have been changed from outside, hence the range check.
    if (index < messageLayers.size()) messageLayers.erase(messageLayers.begin() + static_cast<std::ptrdiff_t>(index));
    uiManager->displayGroupHidden();
}

bool UiBlockers::pressMessageButton() {
    if (openMessages_.empty()) return false;
    // Held here: the button closes the window, which drops it from the list,
    // and may open the next one.
    auto window = openMessages_.back();
    window->pressButton();
    return true;
}

std::shared_ptr<GenericMessage> UiBlockers::newestMessage() const {
    return openMessages_.empty() ? nullptr : openMessages_.back();
}

// --- Fonts --------------------------------------------------------------------

std::string UiBlockers::getBoldFont() { return fontOr("boldFont", "Lato-Black"); }
std::string UiBlockers::getRegularFont() { return fontOr("regularFont", "Lato-Regular"); }
std::string UiBlockers::getItalicFont() { return fontOr("italicFont", "Lato-BlackItalic"); }

// The push rows open the level-up overlays from the service layer.
void UiBlockers::showBigLevelUp(const nlohmann::json& levelUpData) {
    if (tutorialLinks->isActive()) tutorialLinks->onUserEvent(TutorialLinks::EVENT_LEVELUP);
    // A missing level reads as -1, which stays below any ordinary maximum and so keeps the regular
    // overlay.
    const auto newLevel = engine::json::getInt(levelUpData, "newLevel", -1, kContext);
    std::string overlay = dataManager->isFeatureEnabled("new-user-journey") ? kLevelUpNewUserJourney : kLevelUp;
    OverlayParams params(levelUpData.is_object() ? levelUpData : nlohmann::json::object());
    // With a maximum of 50, new level 50 or above opens the max-level screen and 49 the regular
    // one.
    if (dataManager->isMaxLevelFeatureActive() && dataManager->getMaxLevel() <= newLevel) {
        overlay = kLevelUpMaxLevel;
        // Replaces the parameters entirely: this screen gets the rewards and none of the other
        // level-up data.
        params = OverlayParams(nlohmann::json{{"rewards", maxLevelRewards(levelUpData)}});
    }
    // This runs as the hide callback, so also when the overlay fails to open, but not when its
    // entry is deleted from the queue. The tutorial may have ended meanwhile, so it is asked
    // again.
    uiManager->showOverlayOrQueue(overlay, std::move(params), [] {
        if (tutorialLinks->isActive()) tutorialLinks->onUserEvent(TutorialLinks::EVENT_LEVELUP_COMPLETE);
    });
}

// The push rows open the jackpot win overlay from the service layer.
void UiBlockers::showJackpot(const nlohmann::json& data, bool) {
    const nlohmann::json params{{"amount", engine::json::field(data, "amount")},
                                {"achievementId", engine::json::field(data, "achievementId")}};
    // A win refused by the scene-change block would leave its achievement
    // unclaimed: it waits for a free screen instead.
    if (uiManager->showOverlay(kJackpotWinOverlay, params) == OverlayResult::Refused) {
        // Only a refusal is asked again. A Queued answer means the win is already waiting, and
        // another request would add it a second time.
        uiManager->showOverlayOrQueue(kJackpotWinOverlay, params);
    }
}

// --- Real prize -----------------------------------------------------------------

bool UiBlockers::checkAndOpenRealPrizeLayer(const nlohmann::json& param, const nlohmann::json& fortune,
                                            std::function<void()> callback, bool queue) {
    const std::string slug = engine::json::getString(param, "slug", "", kContext);
    // Any slug containing "chips-" opens nothing, and the callback is dropped without being
    // called; false leaves that prize to the caller.
    if (slug.find("chips-") != std::string::npos) return false;
    OverlayParams params(nlohmann::json{{"prizepot", param}, {"advData", fortune}});
    // Travels inside the parameters and not as the hide callback, so hideOverlay does not run it;
    // that is left to the overlay.
    params.with("closeCallback", std::move(callback));
    if (queue) {
        uiManager->showOverlayOrQueue(kRealPrizeWon, std::move(params));
    } else {
        uiManager->showOverlay(kRealPrizeWon, std::move(params));
    }
    // True means the overlay was asked for, not that it opened: the result of showOverlay is not
    // looked at.
    return true;
}
