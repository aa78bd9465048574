#pragma once

#include <functional>
#include <memory>

#include "engine/display/Forward.h"

struct BulkImageList;
class Teaser;
class TweenGroup;

// One load of a teaser's pictures from the content server, with a turning
// spinner in the teaser's content meanwhile. Held by the teaser: its
// callbacks run only while the teaser lives, is not destroyed and this load
// was not dropped or replaced.
class TeaserPictureLoad {
public:
    struct Spinner {
        const char* back;
        double backX = 0;
        const char* rotator;
        double rotatorX = 0;
        // A window lower than the spinner's pictures shrinks the spinner.
        double scale = 1;
    };
    using Loaded = std::function<void(const std::shared_ptr<BulkImageList>& list)>;
    using Failed = std::function<void()>;

    ~TeaserPictureLoad();

    // onLoaded once every entry has arrived (the spinner is gone by then);
    // onFailed at each failed picture (the spinner keeps turning).
    void start(const std::shared_ptr<Teaser>& owner, const std::shared_ptr<TweenGroup>& tween,
               engine::Group& content, const Spinner& spinner, std::shared_ptr<BulkImageList> list, Loaded onLoaded,
               Failed onFailed);
    // Only the turning spinner, for a load that cannot start yet.
    void showSpinner(const std::shared_ptr<TweenGroup>& tween, engine::Group& content, const Spinner& spinner);
    // A running load's late pictures go nowhere.
    void drop();

private:
    void finish();

    std::shared_ptr<engine::Group> spinner_;
    std::shared_ptr<engine::DisplayObject> rotator_;
    std::shared_ptr<BulkImageList> list_;
    std::weak_ptr<TweenGroup> tween_;
};
