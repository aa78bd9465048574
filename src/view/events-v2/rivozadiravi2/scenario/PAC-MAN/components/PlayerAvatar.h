#pragma once

#include <array>
#include <memory>

#include "engine/display/Forward.h"
#include "src/view/events-v2/rivozadiravi2/competition-records.h"
#include "src/view/events-v2/rivozadiravi2/scenario/PAC-MAN/components/pacmanKit.h"

class TweenGroup;

// One player on the maze: the photo in its frame and the charge level. The
// record is the service's own; the avatar only adds what it has run.
namespace pacman {

class PlayerAvatar : public std::enable_shared_from_this<PlayerAvatar> {
public:
    static constexpr double kOwnScale = 0.9;
    static std::shared_ptr<PlayerAvatar> create(const std::shared_ptr<TweenGroup>& parentTweens,
                                                CompetitionUserRef player, bool own);

    // The charge of the gem count: the own record's coins, else the
    // server's count; a new level bounces.
    void update();
    // Starts the frozen look while the record's freeze lasts (once), or ends it.
    void checkOvertaken();

    const std::shared_ptr<engine::Group>& view() const { return view_; }
    const std::shared_ptr<engine::Group>& picture() const { return portrait_.view; }
    const Portrait& portrait() const { return portrait_; }
    const std::array<std::shared_ptr<engine::DisplayObject>, 5>& charges() const { return charges_; }
    int chargeLevel() const { return chargeLevel_; }
    bool frozen() const { return frozen_; }
    bool own() const { return own_; }

    CompetitionUserRef data;
    double lastProgress = 0, currentProgress = 0, progressBuffer = 0;
    int lastPoint = -1;

private:
    void overtakenAnimation();

    std::shared_ptr<TweenGroup> tweens_;
    std::shared_ptr<engine::Group> view_;
    Portrait portrait_;
    std::array<std::shared_ptr<engine::DisplayObject>, 5> charges_;
    int chargeLevel_ = 0;
    bool frozen_ = false, own_ = false;
};

}  // namespace pacman
