#pragma once

#include <memory>
#include <vector>

#include "src/view/events-v2/rivozadiravi2/scenario/PAC-MAN/components/maze.h"
#include "src/view/events-v2/rivozadiravi2/scenario/PAC-MAN/components/views/ViewBaseClass.h"

namespace pacman {

class Gem;
class PlayerAvatar;
class StatusBar;

// The running game on the maze. The players of the first update become
// avatars standing at their progress; every later update turns the growth
// of each progress (a lower one is a lap passed) into distance still to run,
// which a tick every 30 ms runs off at half a percent. Gems vanish where the
// player who took them passes; an overtaken player is frozen.
class RoundView : public BaseView {
public:
    static constexpr std::int64_t kTickMs = 30;
    static constexpr double kStep = 0.5, kReach = 3;

    // Feeds the avatars and gems from the service's records.
    void update();

    const Maze& maze() const { return maze_; }
    const std::vector<std::shared_ptr<PlayerAvatar>>& avatars() const { return avatars_; }
    const std::vector<std::shared_ptr<Gem>>& gems() const { return gems_; }
    const std::shared_ptr<StatusBar>& statusBar() const { return statusBar_; }
    const std::shared_ptr<engine::DisplayObject>& mirroredMaze() const { return mirrored_; }
    const std::shared_ptr<engine::Container>& track() const { return track_; }

protected:
    void build() override;

private:
    void updateAvatars();
    void updateGems();
    void tick();
    void move(PlayerAvatar& avatar);
    void checkGems(PlayerAvatar& avatar, double position);
    void checkFreezes(const PlayerAvatar& avatar, double position);
    void place(PlayerAvatar& avatar, const TrackPoint& point);
    void scheduleMirrorFade();

    Maze maze_;
    std::shared_ptr<engine::DisplayObject> mirrored_;
    std::shared_ptr<engine::Container> track_;
    std::shared_ptr<StatusBar> statusBar_;
    std::vector<std::shared_ptr<PlayerAvatar>> avatars_;
    std::shared_ptr<PlayerAvatar> own_;
    std::vector<std::shared_ptr<Gem>> gems_;
};

}  // namespace pacman
