#pragma once

#include <array>
#include <memory>

#include "engine/display/Forward.h"

class TweenGroup;
namespace kit {
class TouchGroupButton;
}

// The pig of the bottom bar: its picture fills in six steps with the bank's
// charge, light rays pulse behind it, sparkles blink over it, the full pig
// flashes; a tap opens the screen of the bank's state.
class PiggyBankIcon {
public:
    static constexpr const char* kModule = "src.view.ui.bottombar-v2.components.piggybank-icon";
    // The full pig's flash timer; one id for the whole app.
    static constexpr const char* kFlashTimer = "piggybottom";
    static constexpr std::int64_t kFlashMs = 2000, kSparkleMs = 5000;

    PiggyBankIcon();
    ~PiggyBankIcon();
    PiggyBankIcon(const PiggyBankIcon&) = delete;
    PiggyBankIcon& operator=(const PiggyBankIcon&) = delete;

    const std::shared_ptr<engine::Group>& getView() const { return view_; }
    // Shows the frame of the bank's step; at step 5 the full pig flashes.
    void update();
    void destroy();

    const std::array<std::shared_ptr<engine::DisplayObject>, 6>& frames() const { return frames_; }
    const std::array<std::shared_ptr<engine::DisplayObject>, 5>& sparkles() const { return sparkles_; }
    // How often the sparkles were offered a blink, and how many blinked (tests read these).
    int sparkleRounds = 0, sparkleBlinks = 0;

private:
    void blinkSparkles();

    std::shared_ptr<engine::Group> view_;
    std::shared_ptr<TweenGroup> tween_;
    std::shared_ptr<kit::TouchGroupButton> button_;
    std::array<std::shared_ptr<engine::DisplayObject>, 6> frames_;
    std::array<std::shared_ptr<engine::DisplayObject>, 5> sparkles_;
    bool destroyed_ = false;
};
