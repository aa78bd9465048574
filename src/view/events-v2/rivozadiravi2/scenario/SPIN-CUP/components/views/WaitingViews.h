#pragma once

#include <memory>

#include "src/view/events-v2/rivozadiravi2/scenario/SPIN-CUP/components/views/ViewBaseClass.h"

namespace kit {
class TextObject;
}

// The three views before a game: waiting to qualify, queued for a match and
// the countdown to the start. They share one frame: the top grid, the big
// logo fading in with a flash, and a masked bottom decoration with the
// mirrored grid.
class SpinCupWaitingView : public SpinCupBaseView {
protected:
    SpinCupWaitingView(const std::shared_ptr<TweenGroup>& tweenGroup, const SpinCupViewParams& params);
    // Title and text below the logo; glow of the title.
    void addTitle(const std::string& title, const std::string& glow, const std::string& text = {});

    std::shared_ptr<engine::Group> decoration_;
};

class PrepareQueueView : public SpinCupWaitingView {
public:
    PrepareQueueView(const std::shared_ptr<TweenGroup>& tweenGroup, const SpinCupViewParams& params);
};

class QueuedView : public SpinCupWaitingView {
public:
    QueuedView(const std::shared_ptr<TweenGroup>& tweenGroup, const SpinCupViewParams& params);
};

// Ticks every kTickMs: the seconds to countDownEndTime on server time.
class ReadyStartView : public SpinCupWaitingView {
public:
    static constexpr std::int64_t kTickMs = 1000;

    ReadyStartView(const std::shared_ptr<TweenGroup>& tweenGroup, const SpinCupViewParams& params);
    const std::shared_ptr<kit::TextObject>& clock() const { return clock_; }

private:
    void tick();

    std::shared_ptr<engine::Group> clockGroup_;
    std::shared_ptr<kit::TextObject> clock_;
};
