/*
 * Takes a lobby game icon from an empty group to a drawn, tappable entry and through its teardown.
 * init makes the content group and the touch handling, the first onIntoView has the subclass draw
 * its display, and later view changes show or hide it and resume or pause the lock's effect.
 * Animations and step timers live in the icon's own tween_, while the long-touch timer is shared
 * by the whole app. Callbacks that may come late hold the icon weakly and check removed_, which
 * removeSelf sets before it tears anything down.
 */
#include "src/view/scenes/lobby/GameIconBase.h"
#include "engine/input/Input.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/display/Group.h"
#include "engine/input/TouchEvent.h"
#include "engine/json/JsonRead.h"
#include "src/manager/dataManager.h"
#include "src/manager/gameManager.h"
#include "src/manager/localizationManager.h"
#include "src/manager/loyaltyManager.h"
#include "src/manager/tweenManager.h"
#include "src/manager/uiManager.h"
#include "src/view/scenes/lobby/LobbyItemRegistry.h"
#include "utils/kit/Globals.h"
#include "utils/kit/RemoteSourceImage.h"
#include "utils/kit/TouchGroupButton.h"

using namespace kit;

// No callbacks are set up here, because weak_from_this gives an empty pointer during construction.
// They wait for init, which needs the icon to be owned by a shared_ptr by then.
GameIconBase::GameIconBase(const nlohmann::json& game, lockrule::Icon kind)
    : record_(game),
      slug_(engine::json::getString(game, "slug", {}, "GameRecord")),
      kind_(kind),
      group_(_newGrp()),
      tween_(TweenGroup::create()) {
    group_->setName("lobby.gameIcon." + slug_);
}

// Also covers an icon dropped without removeSelf. After removeSelf the lock is destroyed a second
// time, which LobbyLock allows.
GameIconBase::~GameIconBase() {
    tween_->cancelAll();
    if (lock) lock->destroy();
}

std::string GameIconBase::localePart(const nlohmann::json& game) {
    const auto& mobile = engine::json::getObject(game, "mobile", "GameRecord");
    const auto& multilingual = engine::json::field(mobile, "multilingual");
    // Only the number 1 counts, not true or the string "1". With a short locale of "de" the part
    // is "_de", so slug "abc" and suffix "_s" give games-live/abc/thumbnail_de_s.png.
    const bool localised = multilingual.is_number() && multilingual.get<double>() == 1;
    return localised ? "_" + localizationManager->getLocaleShort() : std::string();
}

std::string GameIconBase::thumbnailPath(const nlohmann::json& game, const std::string& suffix) {
    return "games-live/" + engine::json::getString(game, "slug", {}, "GameRecord") + "/thumbnail" + localePart(game) +
           suffix + ".png";
}

namespace {

bool listedAsNew(const std::string& slug) {
    const auto& list = dataManager->getConfigValue("new_games");
    if (!list.is_array()) return false;
    return std::any_of(list.begin(), list.end(), [&](const nlohmann::json& entry) {
        return entry.is_string() && entry.get<std::string>() == slug;
    });
}

}  // namespace

// The first match wins: a premium game with 5 free spins gets the premium badge.
std::string GameIconBase::cornerBadgeFor(const nlohmann::json& game, double freeSpins) {
    const auto& premium = engine::json::field(engine::json::getObject(game, "mobile"), "isPremium");
    if (premium.is_boolean() && premium.get<bool>()) return "lobby/premium_badge";
    if (freeSpins > 0) return "lobby/badge_freespin";
    if (listedAsNew(engine::json::getString(game, "slug"))) return "games/new_badge";
    return {};
}

std::pair<double, double> GameIconBase::drawFreeSpins(const std::shared_ptr<engine::Group>& parent, double y) {
    const auto spins = dataManager->getFreeSpinsForGame(slug_);
    drawnFreeSpins_ = spins.game;
    // Either count is enough: 0 own and 3 publisher spins still ask for a display, with amount 0.
    // drawnFreeSpins_ keeps only the game's own count.
    if (spins.game > 0 || spins.publisher > 0) {
        freeSpins_ = lobbyItemRegistry->createFreeSpinDisplay(lobbymodules::kFreespinBadge,
                                                              {.amount = spins.game,
                                                               .betAmount = 0,
                                                               .publisherFreeSpins = spins.publisher,
                                                               .publisher = spins.publisherSlug.value_or("")});
        if (freeSpins_) {
            parent->insert(freeSpins_->group());
            freeSpins_->group()->setY(y);
        }
    }
    return {spins.game, spins.publisher};
}

void GameIconBase::drawCornerBadge(const std::shared_ptr<engine::Group>& parent, double freeSpins, double x,
                                   double y) {
    const auto badge = cornerBadgeFor(*record_, freeSpins);
    if (badge.empty()) return;
    badge_ = _newImg(parent, badge);
    badge_->setPosition(x, y);
    wobble(true);
}

// Each finished half starts the opposite one: 2 seconds to 8 degrees, 2 seconds back to 0, each
// after a random wait of 100 to 1000 ms. The chain ends once the icon is removed. badge_ must be
// set before the first call.
void GameIconBase::wobble(bool out) {
    std::weak_ptr<GameIconBase> weak = weak_from_this();
    tween_->to(badge_, {.rotation = out ? kWobbleDegrees : 0,
                        .timeMs = kWobbleMs,
                        .delayMs = _random(100, 1000),
                        .onComplete = [weak, out](engine::DisplayObject&) {
                            if (auto self = alive(weak)) self->wobble(!out);
                        }});
}

void GameIconBase::scheduleTextStep(std::int64_t delayMs) {
    tween_->stopTimer(textTimer_);
    std::weak_ptr<GameIconBase> weak = weak_from_this();
    textTimer_ = tween_->timer(delayMs, [weak] {
        if (auto self = alive(weak)) {
            // The fired handle is cleared before the step runs. A step that reschedules then
            // stores its new handle, and one that does not leaves no text timer for stepsPending
            // to report.
            self->textTimer_ = {};
            self->textStep();
        }
    });
}

void GameIconBase::scheduleLightStep(std::int64_t delayMs) {
    tween_->stopTimer(lightTimer_);
    std::weak_ptr<GameIconBase> weak = weak_from_this();
    lightTimer_ = tween_->timer(delayMs, [weak] {
        if (auto self = alive(weak)) {
            self->lightTimer_ = {};
            self->lightStep();
        }
    });
}

void GameIconBase::stopSteps() {
    tween_->stopTimer(textTimer_);
    tween_->stopTimer(lightTimer_);
    textTimer_ = {};
    lightTimer_ = {};
}

void GameIconBase::intoViewWithSteps(int index, std::pair<std::int64_t, std::int64_t> firstText,
                                     std::pair<std::int64_t, std::int64_t> firstLight) {
    if (removed_ || !content_ || inView_) return;
    // The base call comes first, because on the first view it draws the display that the steps
    // work on. A firstText of {500, 2000}, for example, makes the first text step due after 0.5 to
    // 2 seconds.
    GameIconBase::onIntoView(index);
    scheduleTextStep(_random(firstText.first, firstText.second));
    scheduleLightStep(_random(firstLight.first, firstLight.second));
    inView_ = true;
}

void GameIconBase::outOfViewWithSteps() {
    if (removed_ || !content_ || !inView_) return;
    GameIconBase::onOutOfView();
    stopSteps();
    inView_ = false;
}

void GameIconBase::raiseBadges() {
    if (badge_) badge_->toFront();
    if (lock) {
        if (auto view = lock->lockView()) view->toFront();
    }
}

std::shared_ptr<GameIconBase> GameIconBase::alive(const std::weak_ptr<GameIconBase>& weak) {
    // A removed icon can still be held elsewhere, so a successful lock alone is not enough.
    auto self = weak.lock();
    return self && !self->removed_ ? self : nullptr;
}

void GameIconBase::init() {
    // A second call changes nothing. A record that is not an object leaves content_ null, and the
    // view methods and createLock then return early.
    if (removed_ || content_ || !record_->is_object()) return;
    content_ = _newGrp();
    content_->setName("lobby.gameIcon.content");
    std::weak_ptr<GameIconBase> weak = weak_from_this();
    button_ = TouchGroupButton::create(content_, [this, weak] {
        if (alive(weak)) onTap();
    });
    touchListener_ = content_->addTouchListener([this, weak](const engine::TouchEvent& event) {
        if (event.phase == engine::TouchPhase::Began && alive(weak)) onTouchBegan(event.id);
        return false;
    });
    group_->insert(button_->view());
}

void GameIconBase::onTouchBegan(int finger) {
    // Reset at every new touch: a hold that opened the bubble but ended without a tap must not
    // swallow the next one.
    longTouched_ = false;
    if (!longTouch_ || !dataManager->hasLobbyFavs()) return;
    std::weak_ptr<GameIconBase> weak = weak_from_this();
    // The timer belongs to the app, not to tween_, so it can outlive this icon; hence the weak
    // pointer.
    TWEEN->timerId(kFavoriteTimer, kFavoriteHoldMs, [weak, finger] {
        auto self = weak.lock();
        if (!self || self->removed_) return;
        // Only a finger still held where it came down opens the bubble: a
        // scroll or a flick that started on the icon does not.
        if (!engine::input::isHeldStill(finger)) return;
        self->longTouched_ = true;
        const auto origin = self->group_->localToContent({0, 0});
        uiManager->showOverlay(kFavoriteOverlay,
                               nlohmann::json{{"gameSlug", self->slug_}, {"x", origin.x}, {"y", origin.y}});
    });
}

void GameIconBase::onTap() {
    // A tap released before the 800 ms are up must not open the bubble afterwards.
    if (longTouch_) TWEEN->stopIdTimer(kFavoriteTimer);
    if (longTouched_) {
        // The touch that opened the favourite bubble does not start the game.
        longTouched_ = false;
        return;
    }
    gameManager->startGame(slug_, startWithIcon_ ? shared_from_this() : nullptr, true);
}

void GameIconBase::onIntoView(int index) {
    if (removed_ || !content_) return;
    if (!ready) {
        // ready is set only after drawing, so a refreshLock from within createFullDisplay does
        // nothing; createLock works there.
        createFullDisplay(index);
        ready = true;
    }
    content_->setVisible(true);
    if (lock) lock->unPauseEffect();
    shown(true);
}

void GameIconBase::onOutOfView() {
    if (removed_ || !content_) return;
    content_->setVisible(false);
    if (lock) lock->pauseEffect();
    shown(false);
}

void GameIconBase::createLock() {
    if (removed_ || !content_) return;
    // The old badge goes first and lock is cleared, so a game that the rule no longer locks ends
    // up without one. Rank and premium state are read anew on each call.
    if (lock) lock->destroy();
    lock = nullptr;
    const lockrule::Player player{.rank = loyaltyManager->getCurrentRank(), .premium = dataManager->isPremium()};
    const auto params =
        lockrule::lockFor(*record_, kind_, player, [](const std::string& slug) { return gameManager->isLocked(slug); });
    if (!params) return;
    lock = lobbyItemRegistry->createLock(lobbymodules::kLock, *params);
    if (!lock) return;
    if (auto view = lock->lockView()) content_->insert(view);
    lock->teasePayUnlockEffect();
}

void GameIconBase::refreshLock() {
    // Before the full display is drawn there is nothing to refresh: drawing
    // it builds the lock.
    if (removed_ || !ready) return;
    createLock();
}

void GameIconBase::loadThumbnail(const std::string& suffix, std::optional<double> size, const std::string& placeholder,
                                 std::function<void()> onArrived, std::optional<std::size_t> at) {
    std::weak_ptr<GameIconBase> weak = weak_from_this();
    // A thumbnail in the file cache arrives while it is being requested,
    // before this icon holds it: its arrival then runs once it is placed.
    auto requesting = std::make_shared<bool>(true);
    auto arrivedEarly = std::make_shared<bool>(false);
    // The flags are shared because the callback can run after this method returns. If it runs
    // during create, thumbnail_ is not assigned yet, so it only notes the arrival and the last
    // line here calls onArrived; a later arrival calls it directly unless the icon has been
    // removed.
    thumbnail_ = RemoteSourceImage::create({.url = thumbnailPath(*record_, suffix),
                                            .placeholder = placeholder,
                                            .width = size,
                                            .height = size,
                                            .onLoaded =
                                                [weak, onArrived, requesting, arrivedEarly](RemoteSourceImage&) {
                                                    if (*requesting) {
                                                        *arrivedEarly = true;
                                                    } else if (alive(weak) && onArrived) {
                                                        onArrived();
                                                    }
                                                },
                                            .fromContentServer = true});
    thumbnail_->getDisplayGroup()->setName("lobby.gameIcon.thumbnail");
    if (at) {
        // Clamped to the child count: a request for index 5 with 2 children becomes 2.
        content_->insert(std::min(*at, content_->numChildren()), thumbnail_->getDisplayGroup());
    } else {
        content_->insert(thumbnail_->getDisplayGroup());
    }
    *requesting = false;
    if (*arrivedEarly && onArrived) onArrived();
}

void GameIconBase::removeSelf() {
    if (removed_) return;
    // Set first, so that a callback fired during the teardown below finds the icon removed, and a
    // second call returns at once.
    removed_ = true;
    stopSteps();
    tween_->cancelAll();
    if (lock) lock->destroy();
    if (freeSpins_) freeSpins_->destroy();
    if (thumbnail_) thumbnail_->destroy();
    if (button_) {
        if (content_) content_->removeListener(touchListener_);
        button_->destroy();
    }
}
