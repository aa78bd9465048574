#pragma once

#include <memory>
#include <string>

#include "src/view/ui/effects/EffectGroup.h"

// A slow glow behind a centred picture: two copies of one image turning
// the opposite ways, the inner one breathing, until destroy. The caller puts
// the view's origin on the centre of what it decorates.
class CircleFlowEffect : public EffectGroup {
public:
    static constexpr std::int64_t kTurnMs = 12000, kBreathMs = 2400;
    struct Options {
        std::string assetPath;
    };
    static std::shared_ptr<CircleFlowEffect> init(const Options& options,
                                                  const std::shared_ptr<TweenGroup>& parentTween = nullptr);
    explicit CircleFlowEffect(const std::shared_ptr<TweenGroup>& parentTween) : EffectGroup(parentTween) {}

    const std::shared_ptr<engine::Group>& getView() const { return view(); }
};
