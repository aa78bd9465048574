#pragma once

#include <functional>
#include <memory>

#include "src/view/factory/base-overlay.h"

class OverlayRegistry;

namespace channelrace::gold {

class LogoIntro;

// The question before a slot game while the player still belongs to a
// running gold rush game: keep digging (true) or stop (false), answered
// once to "onSelect"; then the layer closes. The darkener takes no tap.
class ResumeGameLayer : public BaseOverlay {
public:
    using OnSelect = std::function<void(bool)>;
    static constexpr const char* kModule = "src.view.events-v2.gold-rush.resume-game-layer";

    void init(const OverlayParams& params) override;
    void destroy() override;
    void choose(bool keepDigging);

private:
    OnSelect onSelect_;
    bool answered_ = false;
    std::shared_ptr<LogoIntro> logo_;
};

// The gold rush's layers the service opens by module path.
void registerGoldRushLayers(OverlayRegistry& registry);

}  // namespace channelrace::gold
