#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/display/Forward.h"

class TweenGroup;
namespace kit {
class TextObject;
}

namespace shoptombola {

// What a page of the info overlay may do while its animation runs: its
// timers and transitions go through the overlay's tween group, so a reset
// or the overlay's end stops them.
struct PageHooks {
    TweenGroup& tween;
    std::function<void()> slideOut;     // the page's time is up
    std::function<void()> allowClose;   // the background may close the overlay
    std::function<void()> openTerms;    // the terms link was tapped
};

// One page of the tombola's animated introduction.
class InfoPage {
public:
    virtual ~InfoPage() = default;
    // The switch button the page marks.
    virtual int button() const = 0;
    // Pages one to three slide in from the right and out to the left; page
    // four stands in place.
    virtual bool slides() const { return true; }
    // Pictures back to their starting state (and the page off place).
    virtual void reset() = 0;
    // The page's timeline, from its start.
    virtual void animate(PageHooks& hooks) = 0;

    const std::shared_ptr<engine::Group>& view() const { return view_; }
    // Pages one to three; null on page four.
    const std::shared_ptr<kit::TextObject>& description() const { return description_; }

protected:
    std::shared_ptr<engine::Group> view_;
    std::shared_ptr<kit::TextObject> description_;

    // The page's group and its description at the bottom, off place.
    void makeFrame(engine::Group& parent, const std::string& text);
    void putOffPlace();
};

// The four pages in order: buy and get tickets, the draw date, the draw and
// the prize, the summary with the terms link.
std::vector<std::unique_ptr<InfoPage>> makeInfoPages(engine::Group& parent, PageHooks& hooks);

}  // namespace shoptombola
