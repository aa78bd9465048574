/*
 * Runs the vault's main page: four tiles around a safe with a ticket, a door and a lock per tile.
 * The constructor copies the tile records, shows the counts as they were before the new items, and
 * then lets those items fly in one by one, each landing raising its tile's count and checking its
 * lock again. A collect result goes through updateTresor, which opens the vault when all locks are
 * open and otherwise resets the one tile. Tile ids run from 1 to 4, while the manager's positions
 * and the arrays run from 0 to 3. Delayed callbacks test a weak token before they touch the view.
 */
#include "src/view/events-v2/bank-vault/components/mainView.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/display/Group.h"
#include "engine/input/TouchEvent.h"
#include "engine/skeletal/AnimationState.h"
#include "engine/skeletal/SkeletonAnimation.h"
#include "engine/transition/Transition.h"
#include "src/manager/connectionmanager/ServiceAlerts.h"
#include "src/manager/soundManager.h"
#include "src/manager/spineManager.h"
#include "src/manager/tweenManager.h"
#include "src/view/events-v2/bank-vault/bankVaultManager.h"
#include "src/view/events-v2/bank-vault/vaultTheme.h"
#include "src/view/events-v2/bank-vault/components/tileComp.h"
#include "utils/kit/Anim.h"
#include "utils/kit/Globals.h"

namespace ease = engine::easing;
using nlohmann::json;

namespace {

constexpr const char* kLog = "bankvault.mainView";
constexpr double kSkeletonScale = 0.25;

using bankvault::theme;

// New items fly one by one on a timer each, so their count is held to what
// can fly; the tile counters to what a tile can show.
int countOf(const json& reward, const char* key) { return BankVaultManager::tileCount(reward, key); }

// A skeleton of the event's pack; null (logged by the manager) when its
// files cannot be read.
std::shared_ptr<Spine> packSkeleton(engine::Group& parent, const std::string& name, const std::string& animation,
                                    bool loops, SpineParams params = {}) {
    // File, path, scale and animation are overwritten here; a caller's params only matter for the
    // rest, such as position and onComplete.
    params.atlasFile = name + ".atlas";
    params.jsonFile = name + ".json";
    params.path = BankVaultManager::getThemePath() + "/";
    params.scale = kSkeletonScale;
    params.animation = animation;
    params.loops = loops;
    auto spine = kit::Anim::newSpine(&parent, params);
    // Data without the animation plays nothing and never completes.
    if (spine && !spine->animationState().current(0)) {
        engine::log::warn(fmt::format("{}: the skeleton {} has no animation {}", kLog, name, animation));
        // The skeleton already hangs in the parent's group, so it has to be taken out before null
        // is returned.
        spine->destroy();
        spine->skeleton().group()->removeSelf();
        return nullptr;
    }
    return spine;
}

void dropSkeleton(const std::shared_ptr<Spine>& spine) {
    if (!spine) return;
    spine->destroy();
    spine->skeleton().group()->removeSelf();
}

}  // namespace

MainView::MainView(engine::Group& parent, const std::shared_ptr<TweenGroup>& tweenGroup)
    : tweens_(tweenGroup ? tweenGroup->createSubTweenGroup() : TweenGroup::create()),
      container_(kit::_newGrp(&parent)) {
    container_->setName(kName);
    container_->setY(25);
    for (int p = 0; p < 4; ++p) {
        const json* reward = bankVaultManager->getTileRewardByPosition(p);
        // Copied, because the manager's record is reloaded after the items are reported as seen,
        // while the flights still need the old numbers. A missing tile becomes an empty object and
        // counts as zero.
        snapshot_.push_back(reward ? *reward : json::object());
    }
    std::weak_ptr<int> alive = alive_;
    for (int i = 1; i <= 4; ++i) {
        tiles_[static_cast<std::size_t>(i - 1)] = std::make_shared<TileComp>(
            *container_, tweens_, i, [this, alive, i](std::optional<bool> ok, const json& data) {
                // An empty result matches neither test below, so it changes nothing and shows no
                // message.
                if (alive.expired()) return;
                if (ok == true) return getTicket(i, data);
                // A refused collect leaves the tile full: the player hears why
                // nothing happened instead of tapping on in vain.
                if (ok == false) servicealerts::showRefusedRequest();
            });
    }
    buildVault();
    for (int i = 1; i <= 4; ++i) {
        const json& reward = snapshot_[static_cast<std::size_t>(i - 1)];
        const int items = countOf(reward, "collectableItems");
        // With an amount of 5 of which 2 are new the tile starts at 3, and the two flights bring
        // it to 5.
        const int seen = countOf(reward, "collectableAmount") - countOf(reward, "collectableAmountNew");
        tile(i)->updateAmount(seen, items, true);
    }
    for (const Lock& lock : locks_) lock.holder->toFront();
    welcomeNewItems();
    for (int i = 1; i <= 4; ++i) setLockstatus(i, lockRuleClosed(i), false);
    for (int i = 1; i <= 4; ++i) showTilePrize(i);
}

MainView::~MainView() { destroy(); }

void MainView::buildVault() {
    vault_ = kit::_newGrp(container_);
    vault_->setScale(0.2, 0.2);
    vault_->setAlpha(0);
    tweens_->to(vault_, {.xScale = 1, .yScale = 1, .timeMs = 400, .delayMs = 800, .easing = ease::inOutBack});
    tweens_->to(vault_, {.alpha = 1, .timeMs = 100, .delayMs = 800});
    kit::_newImg(vault_, theme("/main/tileSafe"));

    ticket_ = kit::_newGrp(vault_);
    ticket_->setName("bankvault.ticket");
    // Created before the image layer, so effects are drawn behind the ticket.
    ticketEffects_ = kit::_newGrp(ticket_);
    ticketImageLayer_ = kit::_newGrp(ticket_);
    ticketImage_ = kit::_newImg(ticketImageLayer_, theme("/main/raffleTicketIcon_big"));
    ticket_->setScale(0.1, 0.1);
    tweens_->to(ticket_, {.xScale = 0.4, .yScale = 0.4, .timeMs = 400, .delayMs = 1000, .easing = ease::outInBack});
    std::weak_ptr<int> alive = alive_;
    ticketTap_ = ticket_->addTapListener([this, alive](const engine::TapEvent&) {
        if (!alive.expired()) onTicketTap();
        return true;
    });

    // Can be null when the skeleton fails to load, and dropSkeleton accepts that.
    door_ = packSkeleton(*vault_, "glass", "idle", false);

    for (int i = 1; i <= 4; ++i) {
        Lock& lock = locks_[static_cast<std::size_t>(i - 1)];
        const bool left = i % 2 == 1;
        // Odd tiles lock from the left, even ones from the right. The lock of tile 3 starts unseen
        // at (-66, 24) and slides to x -33 when it closes.
        lock.closedX = left ? -33 : 33;
        lock.openX = left ? -66 : 66;
        lock.holder = kit::_newGrp(vault_);
        lock.holder->setPosition(lock.openX, i <= 2 ? -33 : 24);
        lock.holder->setAlpha(0);
        lock.image = kit::_newImg(lock.holder, theme("/main/lockIcon"));
    }
}

const std::shared_ptr<engine::DisplayObject>& MainView::tileLock(int tileId) const {
    return locks_.at(static_cast<std::size_t>(tileId - 1)).image;
}

// Passing true leaves out new items that are not yet marked as seen: 5 of 5 with 2 new still
// counts as locked, so a lock does not open before its items land. A position without a reward is
// locked too.
bool MainView::lockRuleClosed(int tileId) const { return bankVaultManager->isTileRewardLocked(tileId - 1, true); }

void MainView::showTilePrize(int tileId) {
    const int position = tileId - 1;
    tile(tileId)->showPrize(bankVaultManager->getTileRewardImagePath(position), 800,
                            {bankVaultManager->getTileRewardName(position),
                             bankVaultManager->getTileRewardTexts(position).basic},
                            bankVaultManager->isPlusActive());
}

// --- Locks ----------------------------------------------------------------------------------

void MainView::setLockstatus(int tileId, bool locked, bool force) {
    if (tileId < 1 || tileId > 4) return;
    Lock& lock = locks_[static_cast<std::size_t>(tileId - 1)];
    // The flag changes at once, ahead of the 800 ms slide, so updateTresor counts the new state
    // even while the lock still moves.
    lock.locked = locked;
    // An older slide would otherwise go on moving the holder against the new state.
    tweens_->cancel(lock.holder);
    if (force) {
        if (locked) {
            lock.holder->setX(lock.closedX);
            lock.holder->setAlpha(1);
        } else {
            lock.holder->setAlpha(0);
        }
        return;
    }
    tweens_->to(lock.holder, {.x = locked ? lock.closedX : lock.openX, .alpha = locked ? 1.0 : 0.0, .timeMs = 800,
                              .delayMs = locked ? 900 : 400, .easing = ease::inOutBack});
}

void MainView::shakeLocks() {
    for (const Lock& lock : locks_) {
        // The shake turns the image while the slide moves its holder, so both can run together.
        // Rotation goes back to 0 because a shake cut short would leave the lock tilted.
        engine::transition::cancel(*lock.image);
        lock.image->setRotation(0);
        kit::Anim::rotaShake(lock.image, 3, 600);
    }
}

void MainView::onTicketTap() {
    // Taps do nothing once the vault has opened, or while no tile is locked.
    if (opened_) return;
    bool closed = false;
    for (int i = 1; i <= 4; ++i) closed = closed || lockRuleClosed(i);
    if (!closed) return;
    // Tells the player which tiles still need items; nothing is sent.
    shakeLocks();
    for (int i = 1; i <= 4; ++i) {
        if (lockRuleClosed(i)) tile(i)->effectAmount();
    }
}

// --- Welcome of new items -------------------------------------------------------------------

void MainView::welcomeNewItems() {
    int fresh = 0;
    for (const json& reward : snapshot_) fresh += std::max(0, countOf(reward, "collectableAmountNew"));
    if (fresh <= 0) return;
    std::weak_ptr<int> alive = alive_;
    SpineParams params;
    // Puts the character at the screen's lower edge: the container sits 25 below the centre, so a
    // height of 320 gives 160 - 25 = 135.
    params.y = kit::_screenHeight() / 2 - container_->y();
    params.onComplete = [this, alive](engine::skeletal::TrackEntry& entry) {
        // The same listener also hears the later idle and hide animations end, hence the check of
        // the name.
        if (!alive.expired() && entry.animationName() == "spreadBeer") onCharacterArrived();
    };
    character_ = packSkeleton(*container_, "wiesnmadl", "spreadBeer", false, params);
    // Without the character the items must still fly in and be reported, so its arrival is taken
    // as done.
    if (!character_) return onCharacterArrived();
    tweens_->timer(1000, [] { soundManager->playSFX("oktober_cuckoo2"); });
}

void MainView::onCharacterArrived() {
    // The flights and the report to the server must start only once.
    if (welcomed_) return;
    welcomed_ = true;
    if (character_) {
        auto entry = character_->animationState().setAnimation(0, "idle", true);
        if (entry) entry->setMixDuration(0.9);
    }
    std::weak_ptr<int> alive = alive_;
    for (int i = 1; i <= 4; ++i) {
        const int fresh = countOf(snapshot_[static_cast<std::size_t>(i - 1)], "collectableAmountNew");
        for (int k = 0; k < fresh; ++k) {
            // Item k of a tile starts between k * 500 and k * 500 + 300 ms: the third one after
            // 1000 to 1300 ms.
            tweens_->timer(k * 500 + kit::_random(0, 300), [this, alive, i] {
                if (!alive.expired()) startFlight(i);
            });
        }
    }
    bankVaultManager->callBETilesSeen();
    // Timed by tile 4, the tile scheduled last.
    const std::int64_t last = std::max(0, countOf(snapshot_[3], "collectableAmountNew")) * 500;
    // With 3 new items on tile 4, last is 1500 (3 * 500): the character starts to hide after 3400
    // ms and is removed after 4900 ms.
    tweens_->timer(last + 1900, [this, alive] {
        if (alive.expired() || !character_) return;
        character_->animationState().setAnimation(0, "hide", false);
        tweens_->timer(1000, [] { soundManager->playSFX("oktober_cuckoo2"); });
    });
    tweens_->timer(last + 3400, [this, alive] {
        if (!alive.expired()) removeCharacter();
    });
}

void MainView::removeCharacter() {
    dropSkeleton(character_);
    character_.reset();
}

void MainView::startFlight(int tileId) {
    struct Path {
        const char* animation;
        double x, y;
        bool mirrored, tilted;
    };
    // One row per tile, in the order of the tile ids.
    static constexpr Path kPaths[] = {{"collect", -80, 70, false, false},
                                      {"collect", 80, 70, true, true},
                                      {"collect2", -60, 80, false, true},
                                      {"collect2", 60, 80, true, false}};
    const Path& path = kPaths[tileId - 1];
    std::weak_ptr<int> alive = alive_;
    // The completion callback is made before the skeleton exists, so it reads the skeleton from
    // this holder, filled in below. The pointer is weak so that the skeleton does not keep itself
    // alive through its own callback.
    auto landed = std::make_shared<std::weak_ptr<Spine>>();
    SpineParams params;
    params.x = path.x;
    params.y = path.y;
    params.onComplete = [this, alive, tileId, landed](engine::skeletal::TrackEntry&) {
        auto flight = landed->lock();
        if (alive.expired() || !flight) return;
        landed->reset();  // a flight lands once
        landFlight(tileId, flight);
    };
    auto flight = packSkeleton(*container_, "collectItem", path.animation, false, params);
    // A flight that cannot be drawn lands at once, so the tile's count still comes out right.
    if (!flight) return landFlight(tileId, nullptr);
    *landed = flight;
    auto& group = *flight->skeleton().group();
    if (path.mirrored) group.setXScale(-1);
    if (path.tilted) group.setRotation(static_cast<double>(kit::_random(4, 20)));
    group.toFront();
    // Kept here so that destroy can drop flights that are still in the air.
    flights_.push_back(flight);
}

void MainView::landFlight(int tileId, const std::shared_ptr<Spine>& flight) {
    tile(tileId)->updateAmount(1, countOf(snapshot_[static_cast<std::size_t>(tileId - 1)], "collectableItems"), false);
    // The "tiles seen" answer has reloaded the record by now, so the rule
    // counts the landed items.
    setLockstatus(tileId, lockRuleClosed(tileId), false);
    if (!flight) return;
    std::weak_ptr<int> alive = alive_;
    // This runs inside the skeleton's own completion event, so the skeleton is dropped later from
    // a timer. The captured pointer keeps it alive until then.
    tweens_->timer(200, [this, alive, flight] {
        if (alive.expired()) return;
        dropSkeleton(flight);
        std::erase(flights_, flight);
    });
}

// --- Collect results ------------------------------------------------------------------------

void MainView::updateTresor(int tileId, const json& data) {
    // Goes by the lock flags set in setLockstatus, not by a fresh look at the record. Three open
    // locks only reset the collected tile and shake the locks.
    const auto open = std::count_if(locks_.begin(), locks_.end(), [](const Lock& l) { return !l.locked; });
    if (open == 4) return unlockTresor(true, tileId, data);
    unlockTresor(false, tileId, data);
    shakeLocks();
}

void MainView::unlockTresor(bool open, int tileId, const json& data) {
    if (open) return openVault(data);
    if (tileId < 1 || tileId > 4) return;
    resetTile(tileId);
}

void MainView::resetTile(int tileId) {
    tile(tileId)->completeEffect(100);
    std::weak_ptr<int> alive = alive_;
    // The tile's effect gets time to play before the lock, prize and count change together.
    tweens_->timer(1700, [this, alive, tileId] {
        if (alive.expired()) return;
        soundManager->playSFX("betlayer_wush3");
        setLockstatus(tileId, lockRuleClosed(tileId), false);
        showTilePrize(tileId);
        tile(tileId)->setTileToActive(false);
        // Read anew from the manager instead of the snapshot, since the collected tile may now
        // hold another reward with another item count.
        const json* reward = bankVaultManager->getTileRewardByPosition(tileId - 1);
        tile(tileId)->updateAmount(0, reward ? countOf(*reward, "collectableItems") : 0, true);
    });
}

// --- Leaving --------------------------------------------------------------------------------

void MainView::hideView(std::function<void()> callBack) {
    // Stops flights and sounds that are still waiting, while the group stays usable for the tweens
    // that slide the page out.
    tweens_->cancelAllTimer();
    trail_ = {};
    for (const auto& flower : flowers_) flower->removeSelf();
    flowers_.clear();
    // The four tiles share one callback. The first to arrive moves it out and empties the shared
    // copy before calling, so the others find nothing to call.
    auto once = std::make_shared<std::function<void()>>(std::move(callBack));
    for (int i = 1; i <= 4; ++i) {
        // The tiles slide out together; the first to arrive answers.
        tile(i)->hideView([once] {
            if (!*once) return;
            auto fn = std::move(*once);
            *once = nullptr;
            fn();
        });
    }
    tweens_->to(vault_, {.alpha = 0, .xScale = 0.01, .yScale = 0.01, .timeMs = 300, .easing = ease::inOutBack});
    removeCharacter();
}

void MainView::destroy() {
    // Comes first, so no timer or tween reaches an object that is taken down below.
    tweens_->cancelAll();
    trail_ = {};
    for (const auto& flower : flowers_) flower->removeSelf();
    flowers_.clear();
    removeCharacter();
    for (const auto& flight : flights_) dropSkeleton(flight);
    flights_.clear();
    dropSkeleton(door_);
    door_.reset();
    for (const auto& t : tiles_) {
        if (t) t->destroyView();
    }
    // The container goes last, after the skeletons and tiles inside it have been released.
    container_->removeSelf();
}
