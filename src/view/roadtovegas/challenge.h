#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Global.h"
#include "engine/core/Handle.h"
#include "engine/display/Forward.h"

class TravelShineEffect;
class TweenGroup;
namespace kit {
class TextObject;
}

// The first generation's challenge window inside the map's view: one stage's
// star goals with their rewards and states, its time, and the buttons that
// start, retry, cancel or collect. Every call goes through the journey
// manager. One window at a time; a window shown again is built afresh.
class RoadToVegasChallengeWindow {
public:
    static constexpr const char* kModule = "src.view.roadtovegas.challenge";
    static constexpr std::int64_t kStartDelayMs = 1500;
    static constexpr std::int64_t kFadeOutMs = 600;
    enum class Display { None, Goals, Failed, Switch, Collected };
    enum class Row { Plain, Reached, Collected };

    using Close = std::function<void()>;
    // Destroys a window still held (its close callback is already `onClose`).
    void show(int challenge, engine::Group& mainView, Close onClose, bool fadeIn = false);
    void fadeoutLayer();
    // Removes the window and calls the close callback, on every destroy.
    void destroy();
    // Drops the window without calling back: its map is closing.
    void release();

    // The buttons (as a tap would press them).
    void start();
    void answerSwitch(bool yes);
    void retry();
    void cancel();
    void collect();
    void continueSame();
    void next();
    void toGames();

    int challenge() const { return challenge_; }
    Display display() const { return display_; }
    bool isCountingIn() const { return countIn_ != nullptr; }
    const std::shared_ptr<engine::Group>& view() const { return view_; }
    // The ids of the buttons the display shows ("start", "cancel", ...).
    const std::vector<std::string>& buttons() const { return buttonIds_; }
    Row rowState(int star) const;
    std::string challengeCountdownText() const;
    std::size_t shineCount() const { return shines_.size(); }

private:
    int challenge_ = 0;
    std::weak_ptr<engine::Group> parent_;
    Close onClose_;
    Display display_ = Display::None;
    std::shared_ptr<TweenGroup> tweens_;
    std::shared_ptr<engine::Group> view_, background_, panel_, countIn_;
    std::vector<std::shared_ptr<engine::DisplayObject>> topStars_;
    std::vector<std::shared_ptr<TravelShineEffect>> shines_;
    std::shared_ptr<kit::TextObject> countdown_;
    std::vector<std::string> buttonIds_;
    engine::Handle countdownTimer_, countInTimer_, fadeTimer_;
    bool fireworks_ = false;

    const nlohmann::json* record() const;
    int collectedStars() const;
    int reachedStars() const;
    int currentStar() const;
    bool timeIsUp() const;
    void clearCurrentDisplay();
    void createTable1();
    void createFailed();
    void createSwitchDisplay();
    void createCollectedDisplay();
    void createActiveBar(engine::Group& panel, double y);
    void createStar(engine::Group& parent, int n, double x, double y);
    void initShineEffect();
    void destroyShineEffect();
    void startCountIn();
    void addButton(engine::Group& parent, const std::string& id, const std::string& text, const std::string& colour,
                   double x, double y, std::function<void()> onTap, const std::string& icon = {},
                   double width = 130);
    void reshow(int challenge);
    void teardown();
};

extern engine::Global<RoadToVegasChallengeWindow> roadToVegasChallengeWindow;
