#pragma once

#include "src/view/events-v2/channelrace/resume-question-layer.h"

namespace channelrace::slot {

// The question before a slot game while the player still has a race
// running: continue it ("onSelect" true) or play without one (false).
class ResumeGameLayer : public ResumeQuestionLayer {
public:
    static constexpr const char* kModule = "src.view.events-v2.slot-race.resume-game-layer";

    void init(const OverlayParams& params) override;
};

}  // namespace channelrace::slot
