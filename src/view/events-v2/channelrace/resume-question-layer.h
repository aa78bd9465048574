#pragma once

#include <functional>

#include "src/view/factory/base-overlay.h"

namespace channelrace {

// The question a channel competition asks before a slot game while the
// player still belongs to a running game: keep playing (true) or not
// (false), answered once to "onSelect"; then the layer closes. A close
// without a button answers nothing. Each competition draws its own page
// after this init.
class ResumeQuestionLayer : public BaseOverlay {
public:
    using OnSelect = std::function<void(bool)>;

    void init(const OverlayParams& params) override;
    void destroy() override;
    void choose(bool keepPlaying);

private:
    OnSelect onSelect_;
    bool answered_ = false;
};

}  // namespace channelrace
