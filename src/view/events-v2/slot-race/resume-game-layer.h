#pragma once

#include <functional>

#include "src/view/factory/base-overlay.h"

namespace channelrace::slot {

// The question before a slot game while the player still has a race
// running: continue it ("onSelect" true) or play without one (false).
class ResumeGameLayer : public BaseOverlay {
public:
    using OnSelect = std::function<void(bool)>;
    static constexpr const char* kModule = "src.view.events-v2.slot-race.resume-game-layer";

    void init(const OverlayParams& params) override;

private:
    void choose(bool resume);

    OnSelect onSelect_;
    bool chosen_ = false;
};

}  // namespace channelrace::slot
