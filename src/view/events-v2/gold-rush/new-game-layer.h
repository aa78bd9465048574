#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "src/view/factory/base-overlay.h"

namespace kit {
class TextObject;
}  // namespace kit

namespace channelrace::gold {

class LogoIntro;

// The question after a game while the player still takes part: 1 dig on
// with the same team, 2 a new team, 3 stop; answered once to "onSelect",
// then the layer closes. Its clock counts down on the server clock to the
// opening plus "time" seconds (10 without one); at 0 it answers 1.
class NewGameLayer : public BaseOverlay {
public:
    using OnSelect = std::function<void(int)>;
    static constexpr const char* kModule = "src.view.events-v2.gold-rush.new-game-layer";
    static constexpr double kDefaultSeconds = 10;

    void init(const OverlayParams& params) override;
    void destroy() override;
    void choose(int choice);
    const std::shared_ptr<kit::TextObject>& clock() const { return clock_; }

private:
    void tick();

    OnSelect onSelect_;
    bool answered_ = false;
    std::int64_t endTime_ = 0;  // server seconds
    std::shared_ptr<LogoIntro> logo_;
    std::shared_ptr<kit::TextObject> clock_;
};

}  // namespace channelrace::gold
