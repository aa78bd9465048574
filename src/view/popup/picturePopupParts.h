#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>

#include "engine/display/Forward.h"

class TweenGroup;

// The parts and motions shared by the popups drawn over a server-made
// picture (the feedback popup, the mobile-to-web screens): a darkener, a
// close button and a button hidden until the picture has arrived, a
// spinner meanwhile, the panel's arrival and the closing.
namespace picturePopup {

inline constexpr std::int64_t kCloseMs = 250;

// Full screen, black at alpha 0.5, swallowing touches; a tap on it runs onTap when given.
std::shared_ptr<engine::DisplayObject> darkener(engine::Group& window, std::function<void()> onTap = {});
// 25 by 25 at (x, y), hidden.
std::shared_ptr<engine::Group> closeButton(engine::Group& window, std::function<void()> onClose,
                                           const std::string& image, double x, double y);
// A generic button in the theme's buy colour, 38 high, at (x, y), hidden.
std::shared_ptr<engine::Group> button(engine::Group& window, const std::string& label, double width,
                                      std::function<void()> onTap, double x, double y);
// "common/loading", turning once a second.
std::shared_ptr<engine::Group> spinner(engine::Group& window, TweenGroup& tweens);

// The picture has arrived: the darkener rises to 0.8, the parts grow in,
// the panel drops in from 200 above and "pop1" plays.
void arrive(TweenGroup& tweens, const std::shared_ptr<engine::DisplayObject>& darkener,
            const std::shared_ptr<engine::Group>& panel, std::initializer_list<std::shared_ptr<engine::Group>> parts);
// The parts shrink away and the panel drops out while the darkener fades;
// then onGone.
void leave(TweenGroup& tweens, const std::shared_ptr<engine::DisplayObject>& darkener,
           const std::shared_ptr<engine::Group>& panel, std::initializer_list<std::shared_ptr<engine::Group>> parts,
           std::function<void()> onGone);

}  // namespace picturePopup
