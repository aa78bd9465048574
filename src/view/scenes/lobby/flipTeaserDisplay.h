#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Global.h"
#include "engine/display/Forward.h"

// A display that shows one teaser view at a time and flips to the next one:
// the shown item shrinks to nothing, then the new one grows in. The small
// teaser display returns its group from init; the top-bar display is itself
// a group, made with it.
class FlipTeaserDisplay {
public:
    static constexpr const char* kSmallModule = "src.view.scenes.lobby.smallTeaserDisplay";
    static constexpr const char* kTopbarModule = "src.view.scenes.lobby.topbarTeaserDisplay";
    static constexpr std::int64_t kFlipMs = 200;

    FlipTeaserDisplay();
    // Shows item, flipping from the one shown so far with showTransition
    // (the first item is shown at once); returns the display's group.
    const std::shared_ptr<engine::Group>& init(const std::shared_ptr<engine::DisplayObject>& item,
                                               bool showTransition);
    // Removes the view with its item.
    void destroy();

    const std::shared_ptr<engine::Group>& group() const { return group_; }
    const std::shared_ptr<engine::DisplayObject>& item() const { return item_; }

private:
    void build(bool showTransition);

    std::shared_ptr<engine::Group> group_, view_;
    std::shared_ptr<engine::DisplayObject> item_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

extern engine::Global<FlipTeaserDisplay> smallTeaserDisplay;
extern engine::Global<FlipTeaserDisplay> topbarTeaserDisplay;
