#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "src/view/events-v2/rivozadiravi2/scenario/DERBY/components/derbySetup.h"
#include "src/view/events-v2/rivozadiravi2/scenario/components/racer-steps.h"

namespace engine {
class DisplayObject;
class Group;
class Sprite;
}  // namespace engine
namespace kit {
class RemoteSourceImage;
}
class TweenGroup;

// One point of the derby track, in track coordinates (origin at the track's
// centre, y growing downwards): the badge lane (x, y), the sprite lane
// (x2, y2) further out, the reward lane (x3, y3) between them, and the
// heading in degrees.
struct DerbyTrackPoint {
    double x = 0, y = 0;
    int id = 0;
    double angle = 0;
    double x2 = 0, y2 = 0;
    double x3 = 0, y3 = 0;
};
using DerbyTrackPoints = std::shared_ptr<const std::vector<DerbyTrackPoint>>;

// What a horse is made from.
struct DerbyHorseData {
    std::string id = "ads";         // the racer's user id
    std::string color = "default";  // blue, pink, yellow, purple or default
    std::string picturePath;        // avatar address
    double setPos = 0;              // progress percentage when added
    int rank = 99;                  // 1 = furthest ahead; 99 = not ranked yet
    int round = 99;                 // the derby keeps no lap count
    bool ownHorse = false;
};

// One racer's horse: a sprite on the outer lane and a badge (frame, avatar,
// rank) on the inner lane, moving together point by point, faster on long
// runs and slower near the target. Every step and timer belongs to its own
// tween group.
class DerbyHorse : public std::enable_shared_from_this<DerbyHorse>, public RacerRun {
public:
    using ReachPoint = std::function<void(DerbyHorse&)>;

    static constexpr std::int64_t kGallopBlockMs = 1000;
    static constexpr int kRankBadges = 4;

    static DerbyHorseData createDataVo(std::string id, std::string picturePath, double setPos, bool ownHorse,
                                       std::string color = "default");

    // onReachPoint runs whenever the horse's current point is set.
    static std::shared_ptr<DerbyHorse> init(const DerbySetup& setup, DerbyHorseData data, ReachPoint onReachPoint);
    ~DerbyHorse();
    DerbyHorse(const DerbyHorse&) = delete;
    DerbyHorse& operator=(const DerbyHorse&) = delete;

    void setMovePoints(DerbyTrackPoints points);
    const std::shared_ptr<engine::Group>& getRotationView() const { return rotationView_; }
    const std::shared_ptr<engine::Group>& getStaticView() const { return staticView_; }
    const std::string& getHorseId() const { return data_.id; }
    bool isOwnHorse() const { return data_.ownHorse; }
    int getCurrentHorsePos() const { return current_; }
    int getTargetHorsePos() const { return target_; }
    std::optional<double> getProgress() const { return progress_; }
    // The finish line: a running horse counts as finished from there on.
    int getMaxPos() const;
    int getRank() const { return data_.rank; }
    int getRound() const { return data_.round; }
    const DerbyHorseData& data() const { return data_; }

    // Ignored on point 0 and for the present rank; a horse falling back
    // gallops once a second at most.
    void setRank(int value);
    void setRound(int) {}  // one lap: nothing to show
    // Without animation the horse stands on the point at once; with it the
    // horse runs there (a running horse takes the new target on its way).
    void movePos(int point, bool animate = true, std::optional<double> progress = std::nullopt);
    void destroy();

    // What the horse shows (tests read these).
    bool isRunning() const { return moving_; }
    int shownRankBadge() const;  // 0: no badge
    const std::shared_ptr<kit::RemoteSourceImage>& avatar() const { return avatar_; }
    const std::shared_ptr<engine::DisplayObject>& frame() const { return frame_; }
    const std::shared_ptr<engine::Sprite>& sprite() const { return sprite_; }

private:
    struct Key {
        explicit Key() = default;
    };

public:
    DerbyHorse(Key, const DerbySetup& setup, DerbyHorseData data, ReachPoint onReachPoint);

private:
    DerbySetup setup_;
    DerbyHorseData data_;
    ReachPoint onReachPoint_;
    DerbyTrackPoints points_;
    std::optional<double> progress_;
    bool rankedOnce_ = false, gallopBlocked_ = false;

    std::shared_ptr<engine::Group> rotationView_, staticView_;
    std::shared_ptr<engine::Sprite> sprite_;
    std::shared_ptr<engine::DisplayObject> frame_;
    std::shared_ptr<kit::RemoteSourceImage> avatar_;
    std::vector<std::shared_ptr<engine::DisplayObject>> rankBadges_;
    std::shared_ptr<TweenGroup> tweens_;

    std::size_t pointCount() const { return points_ ? points_->size() : 0; }
    void standOn(int point) override;
    void stop() override;
    void runStep();
    void reached() override;
};
