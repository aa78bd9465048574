#pragma once

#include <cstdint>
#include <functional>

#include "src/view/events-v2/rivozadiravi2/scenario/DERBY/components/state-layer/statelayer.h"

// The starting pistol: ready, go and the shot on a fixed pace from its
// creation; then it asks the switcher to hide it.
class DerbyCountdownLayer : public DerbyStateLayer {
public:
    static constexpr std::int64_t kReadyMs = 300, kGoMs = 1500, kShotMs = 2100, kHideMs = 2700;

    // hide: the switcher's hide().
    DerbyCountdownLayer(const DerbySetup& setup, std::function<void()> hide);

    const std::shared_ptr<engine::Group>& pistol() const { return pistol_; }
    const std::shared_ptr<engine::DisplayObject>& hammer() const { return hammer_; }
    const std::shared_ptr<engine::DisplayObject>& trigger() const { return trigger_; }
    const std::shared_ptr<engine::Group>& flag() const { return flagGroup_; }
    const std::shared_ptr<engine::DisplayObject>& readyText() const { return ready_; }
    const std::shared_ptr<engine::DisplayObject>& goText() const { return go_; }

private:
    void ready();
    void go();
    void shot();

    std::shared_ptr<engine::Group> pistol_, flagGroup_;
    std::shared_ptr<engine::DisplayObject> body_, hammer_, trigger_, flag_, ready_, go_;
};
