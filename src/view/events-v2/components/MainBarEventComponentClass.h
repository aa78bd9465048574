#pragma once

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Handle.h"
#include "engine/display/Forward.h"

class Teaser;
class TweenGroup;

// The top bar's carousel of the events' main-bar teasers: one 40-high row
// seen through a mask, turning every 5 s, dimmed while no teaser is listed.
// It follows the event registry, rebuilding when the set of teaser slugs
// changes and at every language change (the pictures carry the locale).
class MainBarTeaserFrame : public std::enable_shared_from_this<MainBarTeaserFrame> {
public:
    static constexpr const char* kModule = "src.view.events-v2.components.MainBarEventComponentClass";
    static constexpr const char* kListenerTag = "mainbarteaser-frame";
    static constexpr const char* kMask = "assets/masks/events-v2/mainevent_mask.png";
    static constexpr const char* kRotationTimer = "rotation";
    static constexpr std::int64_t kRotationMs = 5000;
    static constexpr double kTeaserHeight = 40;

    static std::shared_ptr<MainBarTeaserFrame> create();
    ~MainBarTeaserFrame();
    MainBarTeaserFrame(const MainBarTeaserFrame&) = delete;
    MainBarTeaserFrame& operator=(const MainBarTeaserFrame&) = delete;

    // What the host inserts into the bar.
    const std::shared_ptr<engine::Group>& content() const { return content_; }
    // Taps to the current teaser; drags beyond 5 units turn, shorter ones
    // spring back. The host installs it.
    void addTouchScroll();
    void destroy();
    // Called after each build of the teaser column, so the host can lay itself out around it.
    void onListBuilt(std::function<void()> fn) { onListBuilt_ = std::move(fn); }

    // What the carousel shows (tests read these); current counts from 1.
    int current() const { return current_; }
    const std::vector<std::shared_ptr<Teaser>>& list() const { return list_; }
    const std::shared_ptr<engine::Group>& container() const { return container_; }
    const std::shared_ptr<engine::Group>& listGroup() const { return listGroup_; }
    int buildCount() const { return builds_; }

    struct Key {
        explicit Key() = default;
    };
    explicit MainBarTeaserFrame(Key);

private:
    void init();
    void updateEventList();
    void createList(const std::vector<std::shared_ptr<nlohmann::json>>& records);
    void clearList();
    void startRotation();
    void stopRotation();
    void goToNext();
    void goToPrevious();
    // Every teaser of the strip shown (while it moves), or only the current one.
    void showStrip(bool all);
    void goBack();
    void step(int delta);
    bool onTouch(const engine::TouchEvent& event);

    std::shared_ptr<engine::Group> content_, container_, listGroup_;
    std::shared_ptr<TweenGroup> tween_;
    std::vector<std::shared_ptr<Teaser>> list_;
    // The slugs of the records of the last build, built or not.
    std::set<std::string> builtFrom_;
    int current_ = 1;
    bool gestureOpen_ = false;
    bool listening_ = false;
    engine::Handle languageListener_;
    int builds_ = 0;
    std::function<void()> onListBuilt_;
};
