#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Handle.h"
#include "engine/display/Forward.h"

class FireWorkEffect;
class RoadToVegasTaskTable;
class RoadToVegasSlotIcon;
class RoadToVegasTopStars;
class TravelShineEffect;
class TweenGroup;

// The full-screen count-in after a start: the stage's title (or the
// feature's, for kRoadToVegas) and a large go text. It completes 1500 ms
// after it began; it has no exit of its own.
class RoadToVegasCountdown {
public:
    static constexpr const char* kModule = "src.view.roadtovegasv2.overlays.challenge.component.startupeffect";
    static constexpr std::int64_t kRoadToVegas = -99;
    static constexpr std::int64_t kCompleteMs = 1500;
    static std::shared_ptr<RoadToVegasCountdown> init(std::int64_t stage, std::function<void()> onComplete = {});
    ~RoadToVegasCountdown();
    const std::shared_ptr<engine::Group>& getView() const { return view_; }
    std::string titleText() const { return title_; }
    void destroy();

private:
    std::shared_ptr<engine::Group> view_;
    std::shared_ptr<TweenGroup> tweens_;
    std::string title_;
};

// One stage of the second generation's map as a panel over the main
// overlay: the task table, the top stars' line, the slot icon and the
// actions through the controller. One action at a time: a press waits for
// the controller's answer (or the next update) before the next is taken.
class RoadToVegasChallengeOverlay : public std::enable_shared_from_this<RoadToVegasChallengeOverlay> {
public:
    static constexpr const char* kModule = "src.view.roadtovegasv2.overlays.challenge.challenge";
    static constexpr const char* INTERACTION_OPENTASK = "openTask";
    static constexpr std::int64_t kEntryMs = 800, kExitMs = 400;

    struct Params {
        std::int64_t callengeId = 0;
        std::function<void()> closeCallback;
        std::function<void(const std::string& interaction, std::int64_t stage)> interactionCallback;
        bool fadeIn = false;
    };
    static std::shared_ptr<RoadToVegasChallengeOverlay> init(const Params& params);
    ~RoadToVegasChallengeOverlay();

    void updateData();
    void fadeOut();
    void destroy();
    const std::shared_ptr<engine::Group>& getView() const { return view_; }

    // The table's presses and the prompt's answers, as the buttons give them.
    void onButton(const std::string& id, std::optional<std::int64_t> value);
    void answerPrompt(bool accept);
    void close();

    bool isGuardSet() const { return guard_; }
    bool isPromptShown() const { return prompt_ != nullptr; }
    bool isDestroyed() const { return destroyed_; }
    const std::shared_ptr<RoadToVegasCountdown>& countdown() const { return countdown_; }
    const std::shared_ptr<RoadToVegasTaskTable>& table() const { return table_; }
    const std::shared_ptr<RoadToVegasTopStars>& topStars() const { return topStars_; }
    std::size_t challengeShineCount() const;
    int fireworks() const { return fireworks_; }

private:
    Params params_;
    bool guard_ = false, destroyed_ = false;
    std::int64_t promptTask_ = 0;
    std::shared_ptr<TweenGroup> tweens_;
    std::shared_ptr<engine::Group> view_, background_, prompt_;
    std::shared_ptr<RoadToVegasTaskTable> table_;
    std::shared_ptr<RoadToVegasTopStars> topStars_;
    std::shared_ptr<RoadToVegasSlotIcon> slotIcon_;
    std::shared_ptr<TravelShineEffect> shines_[2];
    std::shared_ptr<FireWorkEffect> firework_;
    std::shared_ptr<RoadToVegasCountdown> countdown_;
    int fireworks_ = 0;

    void showPrompt(std::int64_t taskId);
    void playStartup();
    void playFirework();
    // A controller answer for this overlay: it clears the guard; false once destroyed.
    std::function<void()> answered(std::function<void(RoadToVegasChallengeOverlay&)> then);
};
