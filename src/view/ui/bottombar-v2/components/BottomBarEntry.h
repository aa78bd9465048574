#pragma once

#include <memory>
#include <string>

#include "engine/display/Forward.h"

class TweenGroup;
namespace kit {
class TextObject;
class TouchGroupButton;
}  // namespace kit

// An entry of the bottom bar: a small icon with a label or counter that
// opens its feature. The bar places `content` and calls destroy() when it
// is taken down; every entry lives exactly as long as the bar that built it.
class BottomBarEntry {
public:
    virtual ~BottomBarEntry();
    const std::shared_ptr<engine::Group>& content() const { return content_; }
    // Stops the entry's timers and listeners and removes its view; a second
    // call does nothing.
    virtual void destroy();
    bool isDestroyed() const { return destroyed_; }

protected:
    BottomBarEntry();
    std::shared_ptr<engine::Group> content_;
    std::shared_ptr<TweenGroup> tween_;

private:
    bool destroyed_ = false;
};

// The label every entry shares: small italic text under the icon, at most
// 70 wide, in the theme's label gradient, with a black glow and shadow
// unless the theme turns them off. The clock of the daily challenges has no
// glow.
std::shared_ptr<kit::TextObject> createEntryLabel(engine::Group* parent, const std::string& text, double y,
                                                  bool glow = true);

// The y of the labels under the icons, from the bar's centre line: the
// tallest icons (40 high, centred on the line) end just above them.
inline constexpr double kEntryLabelY = 24;

// The entries of the features built elsewhere, until those features replace
// them: the icon, the label and a tap that is logged and counted.
class StandInEntry : public BottomBarEntry {
public:
    StandInEntry(std::string module, const std::string& icon, const std::string& labelSlug);
    const std::string& module() const { return module_; }
    int taps() const { return *taps_; }

private:
    std::string module_;
    std::shared_ptr<int> taps_ = std::make_shared<int>(0);
    std::shared_ptr<kit::TouchGroupButton> button_;
};
