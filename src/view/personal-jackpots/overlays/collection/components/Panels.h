#pragma once

#include <functional>
#include <memory>

#include "engine/display/Forward.h"
#include "utils/kit/Interface.h"

namespace kit {
class TextObject;
}

class TweenGroup;

// The four payout panels of the collection screen and the arrows of the
// choice hint. Each draws from the draw record and the jackpot record and
// calls onTouch from its button.
namespace pjpcollection {

struct Panel {
    std::shared_ptr<engine::Group> view;
    kit::Interface::TextButton button;
    // The small line under the button (the chips panel's), which also tells of a refused collect.
    std::shared_ptr<kit::TextObject> note;
};

// The soft glow behind a panel, which may reach past the screen's edges.
constexpr const char* kGlowName = "pjp.collection.glow";

Panel newTakeChips(const std::shared_ptr<TweenGroup>& tween, bool hasMoney, std::function<void()> onTouch);
Panel newTakeMoney(const std::shared_ptr<TweenGroup>& tween, std::function<void()> onTouch);
Panel newSolatium(const std::shared_ptr<TweenGroup>& tween, std::function<void()> onTouch);
Panel newLost(const std::shared_ptr<TweenGroup>& tween, std::function<void()> onTouch);
// Three arrows pointing right; a pulse runs to the tip every 2000 ms.
std::shared_ptr<engine::Group> newArrows(const std::shared_ptr<TweenGroup>& tween);

}  // namespace pjpcollection
