#pragma once

#include <memory>
#include <string>

#include "engine/display/Forward.h"

class ProfileOverlay;
class TweenGroup;

// What the profile overlay knows of a tab: its view, built at creation, and
// destroy(), which ends its rows and motion and removes the view. Loads a
// tab starts hold it weakly and change nothing once it is destroyed.
class ProfileTabBase : public std::enable_shared_from_this<ProfileTabBase> {
public:
    virtual ~ProfileTabBase();
    const std::shared_ptr<engine::Group>& view() const { return view_; }
    const std::shared_ptr<TweenGroup>& tweenGroup() const { return tween_; }
    bool isDestroyed() const { return !tween_; }
    // Cancels the tween group and removes the view; a second call does nothing.
    virtual void destroy();

protected:
    ProfileTabBase();
    std::shared_ptr<engine::Group> view_;
    std::shared_ptr<TweenGroup> tween_;
};

// The tab of that id ("profile", "achievements", "pjp", "friends") built for
// the overlay; null for any other id.
std::shared_ptr<ProfileTabBase> createProfileTab(const std::string& tabId, ProfileOverlay& overlay);
