#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Handle.h"
#include "engine/display/Forward.h"

class EasterRabbit;
class TweenGroup;
namespace kit {
class TextObject;
}

// The easter race: in a strip as wide as half the screen, a rabbit runs
// along the reward eggs to the basket as the player's progress grows, against
// a countdown on the device clock; each egg reached bursts into coins, the
// basket opens the win layer, a time-up before it opens the game's offer,
// and a cooldown follows every game. A host places `view()` and drives it
// with game records (`startGame`) and updates (`onGameDataUpdate`).
class EasterGame : public std::enable_shared_from_this<EasterGame> {
public:
    static constexpr const char* kModule = "src.view.easter.easter";
    static constexpr const char* kWinLayer = "src.view.easter.win";
    static constexpr const char* kParticleUpdate = "easterMainParticle";
    static constexpr const char* kEmitter = "E1";
    static constexpr double kHeight = 42, kMiddle = 21;
    static constexpr std::int64_t kRunMs = 500, kWaypointPauseMs = 1400, kTargetDelayMs = 1500;

    static std::shared_ptr<EasterGame> create();
    ~EasterGame();

    const std::shared_ptr<engine::Group>& view() const { return view_; }
    void startGame(const nlohmann::json& record);
    void init(const nlohmann::json& record);
    void onGameDataUpdate(const nlohmann::json& data);
    void stopGame();
    EasterRabbit& getRabbit() { return *rabbit_; }

    // What is shown (tests and the host read these).
    bool hasGame() const { return game_.has_value(); }
    double width() const { return width_; }
    double xOf(double percent) const;
    double targetPower() const { return targetPower_; }
    double currentPosition() const { return currentPos_; }
    double rabbitX() const;
    bool isMoving() const { return moving_; }
    double remaining() const { return remaining_; }
    bool raceShown() const;
    std::size_t eggCount() const { return eggs_.size(); }
    double lastAcceptedProgress() const { return lastAccepted_; }

private:
    struct Egg {
        double percent = 0;
        std::shared_ptr<engine::Group> view;
        std::shared_ptr<engine::DisplayObject> picture;
        bool hidden = false, active = false;
    };
    struct Carrot {
        std::shared_ptr<engine::DisplayObject> view;
        bool visible = false, flying = false;
    };

    EasterGame();
    void buildStrip();
    void removePlayfield();
    void createPlayer();
    void createTarget();
    void generateWaypoints(engine::Group& into);
    void createInbetweenObjects();
    void createParticle();
    void updateGame();
    void moves(bool finishing);
    void updateInBetweenPoints();
    void moveToNextWayPoint();
    void moveToInBetweenPoint();
    void reachWayPoint();
    void resetRabbit();
    void restUpdate();
    void showRest(double rest);
    void showTalkOverlay(const std::string& text, std::int64_t durationMs);
    void hideTalkOverlay();
    void showReady();
    void startParticleCoinEffect(double x);
    void createCoinAmountAnim(double amount);
    void bounce(const std::shared_ptr<engine::DisplayObject>& object, double dy, int times, std::int64_t delayMs,
                std::function<void()> then);
    double nextWayPoint(double percent) const;
    double lastWayPoint() const;
    const nlohmann::json& reward(double percent) const;
    double configNumber(const char* key) const;
    void traceMove() const;

    std::shared_ptr<engine::Group> view_, strip_, race_, rabbitGroup_, basket_;
    std::shared_ptr<TweenGroup> tweens_, playTweens_;
    std::unique_ptr<EasterRabbit> rabbit_;
    std::shared_ptr<kit::TextObject> countdown_;
    engine::Handle frameListener_, cooldownTimer_;
    std::optional<nlohmann::json> game_;
    std::vector<double> waypoints_;
    std::vector<Egg> eggs_;
    std::vector<Carrot> carrots_;
    double width_ = 0;
    double targetPower_ = 0, caughtUp_ = 0, currentPos_ = 0, remaining_ = 0, lastAccepted_ = 0;
    std::int64_t endTime_ = 0, countdownValue_ = 0;
    std::optional<std::int64_t> previousCountdown_;
    bool running_ = false, moving_ = false, startFlag_ = false, cooldownStarted_ = false, particlesOn_ = false;
};
