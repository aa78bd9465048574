#pragma once

#include <memory>

#include "src/view/events-v2/channelrace/resume-question-layer.h"

class OverlayRegistry;

namespace channelrace::gold {

class LogoIntro;

// The question before a slot game while the player still belongs to a
// running gold rush game: keep digging (true) or stop (false), answered
// once to "onSelect"; then the layer closes. The darkener takes no tap.
class ResumeGameLayer : public ResumeQuestionLayer {
public:
    static constexpr const char* kModule = "src.view.events-v2.gold-rush.resume-game-layer";

    void init(const OverlayParams& params) override;
    void destroy() override;

private:
    std::shared_ptr<LogoIntro> logo_;
};

// The gold rush's layers the service opens by module path.
void registerGoldRushLayers(OverlayRegistry& registry);

}  // namespace channelrace::gold
