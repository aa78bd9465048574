#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/display/Forward.h"

class TweenGroup;
namespace kit {
class TouchGroupButton;
class TextObject;
}  // namespace kit

namespace dbc {

// The hide-and-seek badge over a running broadcast: as the broadcast
// progresses, the image of each step peeks in once at a random moment of
// its window; a tap on it reports the icon to the server, whose collected
// list the badge shows. It keeps no collected state of its own.
class MiniGame {
public:
    MiniGame(std::string broadcastSlug, double offsetX = 0, double offsetY = 0);
    ~MiniGame();
    MiniGame(const MiniGame&) = delete;
    MiniGame& operator=(const MiniGame&) = delete;

    void updateIcons();
    void bgFadeInOut(std::int64_t delayMs);
    void bgHide();
    void showImage(int id);
    void updateText(const std::string& text);
    // Stops every timer and transition and removes the view; later calls do nothing.
    void destroy();

    const std::shared_ptr<engine::Group>& view() const { return view_; }
    const std::shared_ptr<engine::Group>& badge() const { return badge_; }
    const std::shared_ptr<engine::DisplayObject>& icon(int id) const { return icons_.at(id - 1); }
    const std::string& headerKey() const { return headerKey_; }
    int lastScheduledStep() const { return lastScheduled_; }
    // The peeking images shown now (their touch groups).
    std::size_t imageCount() const;
    const std::shared_ptr<engine::Group>& image(std::size_t index) const { return images_.at(index).view; }

private:
    struct Peek {
        std::shared_ptr<engine::Group> view;
        std::shared_ptr<kit::TouchGroupButton> touch;
    };
    void createIcons();
    void loop();
    void retreat(const std::shared_ptr<engine::Group>& image, double startX, double startY);

    std::string slug_;
    double offsetX_, offsetY_;
    std::shared_ptr<TweenGroup> tweenGroup_;
    std::shared_ptr<engine::Group> view_;
    std::shared_ptr<engine::Group> badge_;
    std::shared_ptr<kit::TouchGroupButton> badgeTouch_;
    std::vector<std::shared_ptr<engine::DisplayObject>> icons_;
    std::shared_ptr<kit::TextObject> header_;
    std::string headerKey_ = "-";
    std::vector<Peek> images_;
    int lastScheduled_ = 0;
    bool destroyed_ = false;
};

namespace modules {
using MiniGameMake = std::unique_ptr<MiniGame>(std::string broadcastSlug, double offsetX, double offsetY);
}  // namespace modules

// The running calendar's hide-and-seek badge ("overlays.raffle.MiniGame"),
// this class when its folder brings none.
std::unique_ptr<MiniGame> makeMiniGame(const std::string& broadcastSlug, double offsetX, double offsetY);

}  // namespace dbc
