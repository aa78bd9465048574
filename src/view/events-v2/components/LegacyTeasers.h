#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Global.h"
#include "engine/display/Forward.h"

// The older teaser frames' functions a teaser calls, each optional: `show`
// once the teaser is visible (the frame runs `shown` when it is in place),
// `hide` when it asks to go, `killCloseTimer` to keep the frame from
// closing it by itself; a top or deal teaser hands its view to `callback`
// once its background is in (failed: it could not be loaded).
struct LegacyTeaserFrame {
    std::function<void(std::function<void()> shown)> show = {};
    std::function<void()> hide = {}, killCloseTimer = {};
    std::function<void(const std::shared_ptr<engine::Group>& view, bool failed)> callback = {};
};

// A view kind of the older teasers (super, top, small, splash, deal), made
// from its teaser record and its event's slug. Single-view kinds answer a
// live view again and change nothing; the others leave their views to
// their owner and need no destroy.
class LegacyTeaser {
public:
    virtual ~LegacyTeaser();
    virtual std::shared_ptr<engine::Group> init(const nlohmann::json& record, const std::string& eventId,
                                                LegacyTeaserFrame frame) = 0;
    virtual double getTeaserWidth() const { return 0; }
    virtual void destroy() {}
};

// The older teasers by module path, "src.view.eventsystem." + folder + "." +
// kind. A view kind has a factory (a single-view kind hands out its one
// module object); an overlay kind (info teasers, intro layers, boards) is
// opened through the overlay registry under the same path and is only
// named here. Each feature library adds its members in one register
// function called at start-up. A path this registry does not hold makes
// nothing and is logged, so server data never selects code.
class LegacyTeaserRegistry {
public:
    using Factory = std::function<std::shared_ptr<LegacyTeaser>()>;
    using Kinds = std::map<std::string, Factory, std::less<>>;  // an overlay kind has no factory

    static std::string pathOf(std::string_view folder, std::string_view kind);
    // The path of a record's kind: the "generic" folder when its `isGeneric`
    // is true, else its event's own (the record's `slug`).
    static std::string legacyTeaserPath(const nlohmann::json& record, std::string_view kind);

    // Adding under a present path replaces it.
    void addView(std::string_view folder, std::string_view kind, Factory factory);
    void addOverlay(std::string_view folder, std::string_view kind);

    bool contains(const std::string& path) const;
    bool isOverlay(const std::string& path) const;
    std::shared_ptr<LegacyTeaser> make(const std::string& path) const;
    // Every kind held, by path: what the lookups above read.
    const Kinds& kinds() const { return kinds_; }

private:
    Kinds kinds_;
};

extern engine::Global<LegacyTeaserRegistry> legacyTeasers;

// The one object of a single-view module reached by a global name: shared,
// so that its late pictures can tell whether it still lives, and dropped
// with the app's other holders.
template <class T>
class LegacyTeaserModule {
public:
    T* operator->() { return get().get(); }
    const std::shared_ptr<T>& get() { return holder_->teaser; }
    bool exists() const { return holder_.exists(); }

private:
    struct Holder {
        std::shared_ptr<T> teaser = std::make_shared<T>();
    };
    engine::Global<Holder> holder_;
};
