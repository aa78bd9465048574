#pragma once

#include <memory>

#include "src/view/events-v2/channelrace/resume-question-layer.h"

namespace channelrace::horse {

class RaceLogo;

// The question before a slot game while the player is still in a race:
// keep racing (true) or play without the race (false), answered once to
// "onSelect"; then the layer closes. A close without a button answers nothing.
class ResumeGameLayer : public ResumeQuestionLayer {
public:
    static constexpr const char* kModule = "src.view.events-v2.derby.resume-game-layer";

    void init(const OverlayParams& params) override;
    void destroy() override;

private:
    std::shared_ptr<RaceLogo> logo_;
};

}  // namespace channelrace::horse
