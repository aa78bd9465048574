#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "src/view/events-v2/slot-race/slotRaceBanner.h"

// The start lights of a slot race: three lights count 3, 2, 1 a second
// apart, then go dark for the start call, and the banner closes by itself.
// Taps do nothing.
class RaceCountDownNotification final : public SlotRaceBanner {
public:
    static constexpr const char* kModule = "src.view.events-v2.slot-race.raceCountDownNotification";
    static constexpr double kLightGap = 54;
    static constexpr std::int64_t kStepMs = 1000, kSwitchOnMs = 300, kDarkAtMs = 3300, kCloseAtMs = 3800;

    // What shows (tests read these): the light whose digit shows (-1: none),
    // whether light i is on, and whether the start call shows.
    int digitShown() const;
    bool lightOn(int i) const;
    bool startShown() const;

private:
    struct Light {
        std::shared_ptr<engine::DisplayObject> off, on;
        std::shared_ptr<kit::TextObject> digit;
        bool lit = false;
    };

    void build(Banner& banner) override;
    bool tapCloses() const override { return false; }
    void switchOn(Banner& banner, int i);
    void goDark(Banner& banner);

    std::array<Light, 3> lights_;
    std::shared_ptr<kit::TextObject> start_;
};
