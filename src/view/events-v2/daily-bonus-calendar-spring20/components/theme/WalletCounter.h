#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/display/Forward.h"

namespace kit {
class TextObject;
class TouchGroupButton;
}

namespace dbc {

// A wallet's counter: its background, its icon and a label in the theme
// font that first shows "000", as one touch button that swallows the taps.
struct WalletCounter {
    std::shared_ptr<engine::Group> view;
    std::shared_ptr<kit::TextObject> label;
    std::shared_ptr<kit::TouchGroupButton> touch;
};

WalletCounter makeWalletCounter(const std::string& background, const std::string& icon, double iconScale,
                                double labelWidth, std::function<void()> onTap);

}  // namespace dbc
