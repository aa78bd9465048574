#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Handle.h"
#include "engine/display/Forward.h"
#include "src/view/scenes/lobby/LobbyItem.h"
#include "src/view/scenes/lobby/LobbyItemRegistry.h"

class TweenGroup;

// The lock badge over a closed game's thumbnail: a level lock (the level
// needed) or a VIP lock (the rank needed). While paid unlocking is offered
// it rocks now and then; breakLock plays the break-open sequence with
// sparks. It takes no touches: a tap goes to its icon's button.
class LockBadge : public LobbyLock, public std::enable_shared_from_this<LockBadge> {
public:
    static std::shared_ptr<LockBadge> create(const LobbyLockParams& params);
    ~LockBadge() override;
    LockBadge(const LockBadge&) = delete;
    LockBadge& operator=(const LockBadge&) = delete;

    const std::shared_ptr<engine::Group>& view() const { return view_; }
    std::shared_ptr<engine::Group> lockView() const override { return view_; }

    // Switches to the teaser look and runs one tease, then arms the next.
    void teasePayUnlockEffect() override;
    void pauseEffect() override;
    void unPauseEffect() override;
    void breakLock() override;
    void destroy() override;

    bool isVipLock() const { return params_.vipLevel > 0; }
    bool isDestroyed() const { return destroyed_; }
    bool isMoving() const { return moving_; }
    bool hasTeaserLook() const { return teaserLook_; }
    // Teases that started moving so far.
    int teases() const { return teases_; }
    bool hasPendingTease() const { return static_cast<bool>(nextTease_); }
    // The particle update this badge registers while it breaks.
    const std::string& particleUpdateName() const { return particleName_; }
    std::string emitterName() const;

    // The moving parts, for tests.
    const std::shared_ptr<engine::Group>& body() const { return body_; }
    const std::shared_ptr<engine::Group>& teaserLock() const { return teaserLock_; }
    const std::shared_ptr<engine::DisplayObject>& droppingPiece() const { return back2_; }
    const std::shared_ptr<engine::Group>& bottomPart() const { return bottom_; }

    static constexpr double kRestY = 15;  // both locks sit this much lower

private:
    struct Key {
        explicit Key() = default;
    };

public:
    LockBadge(Key, const LobbyLockParams& params);

private:
    LobbyLockParams params_;
    std::shared_ptr<engine::Group> view_, body_, teaserLock_, plainLock_, bottom_;
    std::shared_ptr<engine::DisplayObject> background_, plainIcon_, overlay_, back2_;
    std::shared_ptr<TweenGroup> tease_, breaking_;
    engine::Handle nextTease_;
    std::string particleName_;
    bool destroyed_ = false, moving_ = false, teaserLook_ = false;
    int teases_ = 0;

    void build();
    void buildBadgeBatch();
    void buildUnlockableLook();
    void scheduleNextTease();
    void openUp();
    void restTeaserLock();
    void flash(const std::shared_ptr<engine::DisplayObject>& object, double from);
    void sparks();
};

// The lock module's `new`, as the registry makes it.
std::shared_ptr<LobbyLock> newLockBadge(const LobbyLockParams& params);
