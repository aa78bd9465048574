#pragma once

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include <nlohmann/json_fwd.hpp>

#include "engine/display/Forward.h"

class GameViewMiniBaseClass;
class Teaser;
class TweenGroup;

// The live events' side bar beside the running slot. Full mode shows one
// event's panel at a time (turning every 30 s until the player first
// touches the bar); a swipe left or the strip at the panel's right edge
// minimises it to a column of flags, and a flag opens the bar on its event.
// It follows the event registry and rebuilds when the set of in-game teaser
// slugs changes; a rebuild always ends in full mode.
class GameViewFrameClass : public std::enable_shared_from_this<GameViewFrameClass> {
public:
    static constexpr const char* kModule = "src.view.events-v2.components.GameViewTeaserComponentClass";
    static constexpr const char* kListenerTag = "gameviewteaser-frame";
    static constexpr const char* kRotationTimer = "rotation";
    static constexpr std::int64_t kRotationMs = 30000;
    // The treasure chest's panel is never rotated onto.
    static constexpr const char* kNoRotationSlug = "revarevs-treasure";
    static constexpr double kTeaserWidth = 140;
    static constexpr double kFullWidth = 110;
    static constexpr double kMiniWidth = 35;
    // The height of a flag in its frame.
    static constexpr double kFlagHeight = 46;

    using ModeChanged = std::function<void()>;
    // Follows the registry and builds at once.
    static std::shared_ptr<GameViewFrameClass> create(double contentOffsetX, ModeChanged onChangedDisplayMode);
    ~GameViewFrameClass();
    GameViewFrameClass(const GameViewFrameClass&) = delete;
    GameViewFrameClass& operator=(const GameViewFrameClass&) = delete;

    // The group the owner inserts and places.
    const std::shared_ptr<engine::Group>& content() const { return content_; }
    // The room the bar takes at the left edge: 110 in full mode, 35 minimised.
    double getWidth() const { return isFull_ ? kFullWidth : kMiniWidth; }
    bool isFull() const { return isFull_; }
    void minimise();
    void destroy();
    // The owner tells, in content coordinates once it has placed `content`,
    // the room its column of flags may take: below `top` (clear of the top
    // bar) and above `bottom`.
    void fitFlagsTo(double top, double bottom);

    // What the bar shows (tests and teasers read these).
    const std::string& current() const { return current_; }
    const std::vector<std::shared_ptr<Teaser>>& list() const { return list_; }
    const std::vector<std::shared_ptr<Teaser>>& listMini() const { return listMini_; }
    const std::shared_ptr<engine::Group>& container() const { return container_; }
    const std::shared_ptr<engine::Group>& listGroup() const { return listGroup_; }
    const std::shared_ptr<engine::Group>& listGroupMini() const { return listGroupMini_; }
    const std::shared_ptr<engine::DisplayObject>& minimiseStrip() const { return strip_; }
    int rebuildCount() const { return rebuilds_; }

    struct Key {
        explicit Key() = default;
    };
    GameViewFrameClass(Key, double contentOffsetX, ModeChanged onChangedDisplayMode);

private:
    void start();
    void update();
    void rebuild(const std::vector<std::shared_ptr<nlohmann::json>>& records);
    void clear();
    void layoutFlags();
    void showFull(const std::string& slug = {});
    void next();
    void attachFlagTouch(const std::shared_ptr<Teaser>& flag);
    bool onContainerTouch(const engine::TouchEvent& event);
    std::shared_ptr<Teaser> teaserOf(const std::string& slug) const;
    // The slug's flag, when it is one of the mini kind.
    std::shared_ptr<GameViewMiniBaseClass> flagOf(const std::string& slug) const;
    void changed();

    std::shared_ptr<engine::Group> content_, container_, listGroup_, listGroupMini_;
    std::shared_ptr<engine::DisplayObject> strip_;
    std::shared_ptr<TweenGroup> tween_;
    std::vector<std::shared_ptr<Teaser>> list_, listMini_;
    // The slugs of the records of the last build, built or not.
    std::set<std::string> builtFrom_;
    std::string current_;
    bool isFull_ = true;
    double lastChange_ = 0;
    double contentOffsetX_;
    double roomAbove_ = 0, roomBelow_ = 0;
    ModeChanged onChangedDisplayMode_;
    // The container's drag: began, and ended or turned into minimising.
    bool dragging_ = false;
    bool listening_ = false;
    int rebuilds_ = 0;
};
