#pragma once

#include <memory>
#include <string>

#include "engine/display/Forward.h"

namespace kit {
class TextObject;
}

// The fill bar of the older board-game teasers: a start, a stretched middle
// and an end picture up to the progress towards the next free die, with the
// progress as text. At 0 only "0%" shows.
class BoardFillBar {
public:
    static constexpr const char* kStart = "events/boardgame-treasurehunt/fillbar_start";
    static constexpr const char* kMiddle = "events/boardgame-treasurehunt/fillbar_middle";
    static constexpr const char* kEnd = "events/boardgame-treasurehunt/fillbar_end";

    // fullWidth: the bar's width at 100 %; imageScale: the pictures' height.
    BoardFillBar(const std::shared_ptr<engine::Group>& parent, double fullWidth, double imageScale);

    // Progress in percent, clamped to 0..100.
    void set(double progress);

    const std::shared_ptr<engine::Group>& view() const { return view_; }
    // What is shown (tests read these).
    double filledWidth() const { return filled_; }
    bool picturesVisible() const;

private:
    double fullWidth_;
    double filled_ = 0;
    std::shared_ptr<engine::Group> view_;
    std::shared_ptr<engine::DisplayObject> start_, middle_, end_;
    std::shared_ptr<kit::TextObject> label_;
};
