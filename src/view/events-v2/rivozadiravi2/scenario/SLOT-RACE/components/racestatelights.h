#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "src/view/events-v2/rivozadiravi2/scenario/SLOT-RACE/components/slotRaceSetup.h"

namespace engine {
class DisplayObject;
class Group;
}  // namespace engine
class TweenGroup;

// The start lights over the track: a board of four lamp places with a
// green, a red and a yellow lamp each. A style runs a running light while
// connecting or qualifying, or the four-second countdown to the start.
//
// A style that runs counts as cleaned, so reset() and hide() leave its
// timers going: a countdown hidden before its end goes on with its lamp
// steps and sounds behind the flown-out lights until the next fly-in.
class SlotRaceStateLights {
public:
    static constexpr const char* kWait = "WAIT";
    static constexpr const char* kCountdown = "COUNTDOWN";
    static constexpr const char* kConnect = "CONNECT";
    enum class Lamp { Green, Red, Yellow };
    static constexpr int kLamps = 4;
    static constexpr double kLampSpacing = 27.7;
    static constexpr std::int64_t kLampFadeMs = 300, kFlashStartMs = 250, kFlashFallMs = 375, kFlashMs = 100;
    static constexpr double kFlashExposure = 0.4;
    static constexpr std::int64_t kFlyOutMs = 500, kFlyInDelayMs = 500, kFlyInMs = 750;
    static constexpr double kFlyShift = 150, kFlyScale = 0.9;
    static constexpr std::int64_t kConnectStepMs = 400, kWaitStepMs = 500;
    static constexpr std::int64_t kCountdownStepMs = 1000, kGoTextDelayMs = 900, kGoFlyOutMs = 750;
    static constexpr std::int64_t kTextPopDelayMs = 250, kTextPopMs = 250;

    // Built and cleaned, flown in, without a style.
    explicit SlotRaceStateLights(const SlotRaceSetup& setup);
    ~SlotRaceStateLights();
    SlotRaceStateLights(const SlotRaceStateLights&) = delete;
    SlotRaceStateLights& operator=(const SlotRaceStateLights&) = delete;

    // A style other than the last one asked for starts at once when the
    // lights are in, else after they flew in; the same one again does nothing.
    void showStyle(const std::string& style);
    void clean();
    // Forgets the style, then cleans.
    void reset();
    // Resets, switches every lamp off at once and flies out.
    void hide();
    const std::shared_ptr<engine::Group>& getView() const { return view_; }
    void destroy();

    // What the lights show (tests read these).
    const std::string& style() const { return style_; }
    bool isFlownIn() const { return flownIn_; }
    bool isLampOn(Lamp lamp, int place) const;  // place 1 to 4
    const std::shared_ptr<engine::DisplayObject>& stateLamp(Lamp lamp, int place) const;
    // 0 ready, 1 qualify, 2 go.
    const std::shared_ptr<engine::DisplayObject>& textImage(int index) const { return texts_[index]; }
    const std::shared_ptr<engine::DisplayObject>& description() const { return description_; }

private:
    struct Place {
        std::array<std::shared_ptr<engine::DisplayObject>, 3> lamps;  // by Lamp
        std::array<bool, 3> on{};
    };

    SlotRaceSetup setup_;
    std::shared_ptr<engine::Group> view_, row_;
    std::shared_ptr<engine::DisplayObject> board_, description_;
    std::array<std::shared_ptr<engine::DisplayObject>, 3> texts_;
    std::array<Place, kLamps> places_;
    std::shared_ptr<TweenGroup> tweens_;
    std::string style_;
    bool flownIn_ = true, flyingIn_ = false, cleaned_ = false;
    int runningPlace_ = 0, countdownStep_ = 0;
    double textY_ = 0;

    void switchLamp(Lamp lamp, int place, bool on, bool animated);
    void allLampsOff(bool animated);
    void flyOut();
    void flyIn();
    void startStyle();
    void runLight(Lamp lamp, std::int64_t stepMs);
    void countdownStep();
    void popIn(const std::shared_ptr<engine::DisplayObject>& text, std::int64_t delayMs);
};
