#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Handle.h"
#include "engine/display/Forward.h"

class Teaser;
class TweenGroup;
namespace engine {
struct TouchEvent;
}

// The lobby's teaser carousel: the lobby teasers of all live events in a
// framed, masked window, one at a time, with a row of dots under it. It
// turns to the next teaser every 5 s, a swipe turns by hand and a tap runs
// the shown teaser's action. It follows the event registry by itself; the
// lobby scene inserts `content()`, positions it and destroys the frame
// before it draws a new one. Each teaser's view is named "lobbyteaser." and
// its slug, and the teaser turned into the window writes a trace line
// ("teaser", "show", that name), so scripted runs find a teaser by its
// event instead of its place in the strip.
class LobbyFrame : public std::enable_shared_from_this<LobbyFrame> {
public:
    static constexpr const char* kModule = "src.view.events-v2.components.LobbyTeaserComponentClass";
    static constexpr const char* kUpdateTag = "lobbyteaser-frame";
    static constexpr const char* kRotationTimer = "rotation";
    static constexpr const char* kTeaserNamePrefix = "lobbyteaser.";
    static constexpr double kTeaserWidth = 109;
    static constexpr std::int64_t kRotationMs = 5000;
    static constexpr std::int64_t kTurnMs = 500;
    // A finger must move beyond this to turn a teaser.
    static constexpr double kSwipeDistance = 5;

    static std::shared_ptr<LobbyFrame> create();
    ~LobbyFrame();
    LobbyFrame(const LobbyFrame&) = delete;
    LobbyFrame& operator=(const LobbyFrame&) = delete;

    // Null once destroyed.
    const std::shared_ptr<engine::Group>& content() const { return content_; }
    // Removes both listeners, destroys the teasers, stops every timer and
    // transition and removes content. The frame is not used again.
    void destroy();

    // Keeps the row of dots and its plate left of x (in content's units),
    // where the host puts a button of its own at the window's lower corner.
    void keepDotsLeftOf(double x);

    // Turns to the next teaser; at the last one to the first with restart,
    // else it stays.
    void goToNext(bool restart);
    // Turns to the previous teaser; none before the first.
    void goToPrevious();
    // Slides the strip back to the current teaser.
    void goBack();

    // What tests read.
    std::size_t current() const { return current_; }  // from 1
    const std::vector<std::shared_ptr<Teaser>>& teasers() const { return list_; }
    const std::shared_ptr<engine::Group>& container() const { return container_; }
    const std::shared_ptr<engine::Group>& strip() const { return listGroup_; }
    const std::vector<std::shared_ptr<engine::DisplayObject>>& activeDots() const { return bcList_; }
    const std::shared_ptr<engine::DisplayObject>& dotsPlate() const { return bcPlate_; }
    int builds() const { return builds_; }
    bool rotating() const { return rotating_; }

private:
    struct Key {
        explicit Key() = default;
    };

public:
    explicit LobbyFrame(Key) {}

private:
    void init();
    void updateTeaser();
    bool findChanges(const std::vector<std::shared_ptr<nlohmann::json>>& records) const;
    void createList(const std::vector<std::shared_ptr<nlohmann::json>>& records);
    void clearList();
    void buildDots();
    // Places the built row of dots and its plate in the room left for them.
    void placeDots();
    void startRotation();
    void stopRotation();
    void enableDot(std::size_t index, bool shown);
    // Every teaser of the strip shown (while it moves), or only the current one.
    void showStrip(bool all);
    void moveStrip();
    void addTouchScroll();
    bool onTouch(const engine::TouchEvent& event);
    Teaser* teaserAt(std::size_t index) const;
    // Writes the trace line of the teaser now in the window.
    void announceCurrent() const;

    std::shared_ptr<engine::Group> content_, container_, listGroup_, bcGroup_, bcContent_;
    std::shared_ptr<engine::DisplayObject> bcPlate_;
    double dotsRight_ = kTeaserWidth / 2, dotWidth_ = 0;
    std::vector<std::shared_ptr<Teaser>> list_;
    std::vector<std::shared_ptr<engine::DisplayObject>> bcList_;
    // The slugs of the records the strip was last built from: a record whose
    // class makes no teaser must not count as a change at every refresh.
    std::set<std::string> builtSlugs_;
    std::shared_ptr<TweenGroup> tween_;
    engine::Handle languageListener_{};
    std::size_t current_ = 1;
    bool gestureOpen_ = false;
    bool rotating_ = false;
    bool destroyed_ = false;
    int builds_ = 0;
};
