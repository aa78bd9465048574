#pragma once

#include <memory>
#include <string>

#include "engine/display/Forward.h"

class TweenGroup;
namespace kit {
class RemoteSourceImage;
}

namespace channelrace::slot {

// A racer's status as the race server last sent it.
struct RacerStatus {
    std::string u;
    double p = 0;  // progress in percent
    int rank = 0;
    double flags = 0, reward = 0;
};

// One racer's marker on the U track: the avatar disc moves along the legs by
// the racer's whole progress, corner moves block updates until they end, a
// trail flashes behind each move and the rank badge shows the place of a
// racer that has moved (the own at any place, others at 1 to 3).
class Player {
public:
    // Track geometry in the marker layer's units (y grows downwards).
    static constexpr double kLeftX = -219, kRightX = 219, kStartY = -77.5, kBottomY = 117.5, kFinishY = -62.5;
    static constexpr double kTrailMax = 200, kAvatarSize = 33;

    static std::shared_ptr<Player> createPlayer(const std::string& userId, bool isMe, bool skipAvatarLoading);
    ~Player();

    void setRank(int newRank, bool isStartPosition);
    void setStartPosition() { startPosition = true; }
    void updatePosition(bool cornerAnimation = false);
    struct Coords {
        double left = 0, top = 0;
        std::string leg;
    };
    Coords getInterpolatedCoords() const;
    void showSpeedTrail(const std::string& direction, double length);
    void setAvatarData(const std::string& name, const std::string& url, int division);
    // Stops every move and takes the marker off the screen.
    void remove();

    const std::shared_ptr<engine::Group>& view() const { return view_; }
    const std::shared_ptr<engine::Group>& rankDisplay() const { return rankDisplay_; }
    const std::shared_ptr<engine::DisplayObject>& speedo() const { return speedo_; }
    const std::shared_ptr<engine::Group>& player() const { return player_; }
    // The league frame last drawn ("league/frame_ranking_N").
    const std::string& frameName() const { return frameName_; }

    std::string userId;
    bool isMe = false;
    bool isJoined = false;
    std::string name;
    std::string avatarUrl;
    RacerStatus status;
    int rank = -1;
    int previousStatus = 0;
    bool blockPositionChange = false;
    bool startPosition = false;

private:
    Player() = default;
    void moveTo(double x, double y, std::int64_t ms, bool afterCorner);
    void lookUpAvatar();
    void drawAvatar(const std::string& url, int division);

    std::shared_ptr<engine::Group> view_, player_, rankDisplay_;
    std::shared_ptr<engine::DisplayObject> speedo_;
    std::shared_ptr<TweenGroup> tweens_;
    double trailHeight_ = 0;
    std::string frameName_;
    // Another racer's face until the avatar is drawn.
    std::shared_ptr<kit::RemoteSourceImage> placeholder_;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace channelrace::slot
