#pragma once

#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/display/Forward.h"

class TweenGroup;

// One teaser as its frame sees it. A teaser class derives from this; the
// frame places `view()` in its strip and calls the operations of its kind
// (an operation a kind does not offer keeps the default, which does
// nothing). The operations of one kind only live on its base: getConfig()
// on the record, main-bar and game-view bases, hasClickHandler() on the
// game-view one, onActivate() on the mini one. Every asynchronous callback
// of a teaser (image loaded or failed, a server answer) tests isDestroyed()
// first, or holds a weak_ptr of the teaser, and does nothing once it is set.
class Teaser : public std::enable_shared_from_this<Teaser> {
public:
    virtual ~Teaser();
    Teaser(const Teaser&) = delete;
    Teaser& operator=(const Teaser&) = delete;

    // Made without a parent at construction; everything is drawn inside it.
    const std::shared_ptr<engine::Group>& view() const { return view_; }
    // The teaser slug; the side bar may write it again after construction.
    std::string slug;

    // true: now the teaser the player sees (re-read the record, load again
    // what failed); false: it has left the view. Every kind has its own.
    virtual void inView(bool) = 0;
    // Runs the teaser's action (lobby, games list, main bar).
    virtual void onTouch() {}
    // Called once by the frame: sets isDestroyed, stops every transition and
    // timer of the tween group and removes the view. A class that
    // registered listeners removes them in its override, then calls this.
    virtual void destroy();
    bool isDestroyed() const { return destroyed_; }

protected:
    explicit Teaser(std::string teaserSlug);
    const std::shared_ptr<TweenGroup>& tweenGroup() const { return tweenGroup_; }

private:
    std::shared_ptr<engine::Group> view_;
    std::shared_ptr<TweenGroup> tweenGroup_;
    bool destroyed_ = false;
};
