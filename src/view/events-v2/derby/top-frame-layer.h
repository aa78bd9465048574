#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "src/view/events-v2/derby/derby-service.h"

class TweenGroup;
namespace engine {
class Sprite;
}
namespace kit {
class TextObject;
}
namespace channelrace {
class RacePlayerPanel;
}

namespace channelrace::horse {

// The horse-race band over the running slot: four lanes with a horse and a
// rider tag each, the player's wallet and level, the achievements and offer
// buttons, the floor lights and the hint horse that tells what happens
// (getting ready, waiting for riders, the countdown, go). Every animation
// runs in the frame's tween group; the join ticks, arrival delays and the
// countdown start belong to the frame that began them and do nothing once
// it is gone.
class TopFrameLayer : public TopFrame {
public:
    static constexpr const char* kModule = "src.view.events-v2.derby.top-frame-layer";
    static constexpr const char* kListenerKey = "derby-topframe";
    static constexpr std::int64_t kJoinTickMs = 500, kMoveMs = 2000, kLightsMs = 300, kOfferEveryMs = 15000;
    static constexpr double kJoinChance = 0.3;
    static constexpr int kLanes = 4;

    ~TopFrameLayer() override;

    // TopFrame
    std::shared_ptr<engine::DisplayObject> create() override;
    void update() override;
    void startMatch(double timeLeft) override;
    void addPlayersInstant() override;
    std::map<std::string, std::string> getUIDColors() const override { return colours_; }
    void destroy() override;

    void addPlayer(const UserStat& stat, bool autoUpdate);
    void showHintHorse(const std::string& message);
    void startCountDown();

    // What tests read.
    const std::shared_ptr<engine::Group>& view() const { return view_; }
    std::string frameHintText() const;
    bool hintShown() const { return hint_ != nullptr; }
    bool hasJackpotLabel() const { return jackpotLabel_ != nullptr; }
    // Where the rider's horse is, or goes to (its x in the lane); none
    // without a lane.
    std::optional<double> horseX(const std::string& userId) const;
    double laneWidth(int lane) const;
    int lightsRuns() const { return lightsRuns_; }
    const RacePlayerPanel* panel() const { return panel_.get(); }

private:
    struct Lane {
        std::string colour;
        std::shared_ptr<engine::Group> group;
        std::shared_ptr<engine::DisplayObject> hedge;
        std::shared_ptr<engine::Sprite> horse;
        std::shared_ptr<engine::Group> tag;
        double width = 0, progress = 0, baseY = 0, x = 0;
        bool running = false;
    };
    void buildLane(int index);
    void buildPanel(engine::Group& parent);
    void onStart(Lane& lane, bool animated);
    void onProgress(Lane& lane, double progress, bool instant);
    void startIdle(Lane& lane);
    void stopIdle(Lane& lane);
    void placeNext(std::weak_ptr<const void> owner);
    void startLights();
    void hideHintHorse();
    void waitingHint();

    std::shared_ptr<engine::Group> view_, track_, hintHolder_, floor_;
    std::shared_ptr<TweenGroup> tweens_;
    std::vector<Lane> lanes_;
    int nextLane_ = 1;
    std::map<std::string, int> riders_;
    std::map<std::string, std::string> colours_;
    std::set<std::string> placed_;
    int counted_ = 1, ticks_ = 0;
    double totalTicks_ = 0;
    engine::Handle joinTimer_;
    std::shared_ptr<engine::DisplayObject> lights1_, lights2_;
    std::vector<engine::Handle> lightTimers_;
    int lightsRuns_ = 0;
    std::shared_ptr<engine::Group> hint_, bubble_;
    std::shared_ptr<kit::TextObject> hintText_;
    std::unique_ptr<RacePlayerPanel> panel_;
    std::shared_ptr<engine::Group> jackpotLabel_;
    bool backButtonLent_ = false;
    double panelX_ = 0;
    // Ends with this frame: timers outside the tween group check it.
    std::shared_ptr<int> alive_;
};

// A rider's name as the tag shows it: at most 6 bytes ending on a whole
// character, then "..." when it was longer.
std::string shortName(const std::string& name);

// Registers the frame as the race service's frame.
void registerDerbyTopFrame();

}  // namespace channelrace::horse
