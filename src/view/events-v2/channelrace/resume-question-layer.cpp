/*
 * Passes the player's first choice to the callback and then closes the layer.
 */
#include "src/view/events-v2/channelrace/resume-question-layer.h"

namespace channelrace {

void ResumeQuestionLayer::init(const OverlayParams& params) {
    BaseOverlay::init(params);
    setDarkenerAlpha(0.8);
    const auto* onSelect = params.get<OnSelect>("onSelect");
    onSelect_ = onSelect ? *onSelect : OnSelect{};
    answered_ = false;
    present();
}

void ResumeQuestionLayer::choose(bool keepPlaying) {
    if (answered_) return;
    answered_ = true;
    // Called through a copy, because destroy clears onSelect_ and may run during the callback.
    auto onSelect = onSelect_;
    if (onSelect) onSelect(keepPlaying);
    close();
}

void ResumeQuestionLayer::destroy() {
    onSelect_ = {};
    BaseOverlay::destroy();
}

}  // namespace channelrace
