#pragma once

#include <memory>

#include "engine/display/Forward.h"
#include "src/view/events-v2/rivozadiravi2/scenario/PAC-MAN/components/views/ViewBaseClass.h"

namespace kit {
class TextObject;
}

// The sub views before a game: not in a game, being matched, counting down.
namespace pacman {

class PrepareQueueView : public BaseView {
protected:
    void build() override;
};

// The loader turns half a turn every second while the player is matched.
class QueuedView : public BaseView {
public:
    const std::shared_ptr<engine::DisplayObject>& loader() const { return loader_; }

protected:
    void build() override;

private:
    std::shared_ptr<engine::DisplayObject> loader_;
};

// The time to the start, set every second from the end it was given.
class ReadyStartView : public BaseView {
public:
    const std::shared_ptr<kit::TextObject>& clock() const { return clock_; }

protected:
    void build() override;

private:
    void tick();
    std::shared_ptr<engine::Group> clockGroup_;
    std::shared_ptr<kit::TextObject> clock_;
};

// Shared by the waiting views: a centred title (that hovers) and a text
// wrapped to `wrap` below it.
void addTitleAndText(engine::Group& parent, const char* titleSlug, const char* textSlug, double wrap);

}  // namespace pacman
