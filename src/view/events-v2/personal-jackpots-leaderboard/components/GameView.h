#pragma once

#include <memory>
#include <string>

#include "engine/display/Forward.h"

class TweenGroup;
namespace kit {
class TextObject;
}

namespace pjpleaderboard {

class Leaderboard2;

// The leaderboard's panel beside the running slot: logo, the countdown to
// the round's end, the ranking list and the help button. It arms the
// leaderboard's refresh timer while it stands and reloads the status once
// when the round has been over for more than 10 s.
class GameView {
public:
    static constexpr std::int64_t kTickMs = 1000;
    static constexpr std::int64_t kReloadAfterEndSeconds = 10;

    static std::shared_ptr<GameView> create(const std::shared_ptr<TweenGroup>& parentTween);
    ~GameView();
    const std::shared_ptr<engine::Group>& view() const { return view_; }
    std::string leaderboardCountdownText() const;

private:
    GameView() = default;
    void tick();

    std::shared_ptr<engine::Group> view_;
    std::shared_ptr<TweenGroup> tween_;
    std::shared_ptr<kit::TextObject> countdown_;
    std::shared_ptr<Leaderboard2> list_;
    bool reloaded_ = false;
};

}  // namespace pjpleaderboard
