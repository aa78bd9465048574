#pragma once

#include <memory>
#include <string>

#include "engine/display/Group.h"
#include "engine/files/FileSystem.h"
#include "engine/skeletal/AnimationState.h"

namespace engine::skeletal {

class Atlas;

struct SkeletonParams {
    std::string atlasFile;
    std::string jsonFile;
    // The folder both files are in: the app's "spine-assets/" by default, or
    // a feature pack's folder with its base.
    std::string folder = "spine-assets/";
    BaseDir base = BaseDir::Resource;
    double scale = 1;
    std::string skin = {};  // none: the default skin
};

// A skeleton read from an atlas and skeleton data, with its animation state.
// Its group (named after the data file) is what the caller places, mirrors
// (x scale -1), tilts and fades; it stays hidden until the first update.
// The data's y-up pose is drawn flipped vertically into the screen's y-down
// space, in an inner content group: the region attachments of the setup pose
// as images of the atlas pages, or a placeholder box where nothing can be
// drawn. Bones are not animated.
//
// Files that are missing or broken are logged and give an inert skeleton:
// it draws the placeholder, knows no animation and answers every call.
class SkeletonAnimation {
public:
    // Null only when `parent` refuses the group (a removed parent).
    static std::shared_ptr<SkeletonAnimation> create(Group* parent, const SkeletonParams& params);
    SkeletonAnimation(const SkeletonParams& params, std::shared_ptr<const Atlas> atlas,
                      std::shared_ptr<const SkeletonData> data);
    ~SkeletonAnimation();
    SkeletonAnimation(const SkeletonAnimation&) = delete;
    SkeletonAnimation& operator=(const SkeletonAnimation&) = delete;

    bool isLoaded() const { return data_ != nullptr; }
    const SkeletonData* data() const { return data_.get(); }
    const std::shared_ptr<const Atlas>& atlas() const { return atlas_; }

    const std::shared_ptr<Group>& group() const { return group_; }
    // What has been drawn; null before the first update and after destroy().
    const std::shared_ptr<Group>& content() const { return content_; }
    bool showsPlaceholder() const { return placeholder_; }

    AnimationState& state() { return *state_; }
    // Plays `name` on track 0.
    std::shared_ptr<TrackEntry> setAnimation(const std::string& name, bool loop);

    // False (logged) for a skin the data does not have.
    bool setSkin(const std::string& name);
    const std::string& skin() const { return skin_; }

    void pause() { paused_ = true; }
    void resume() { paused_ = false; }
    bool isPlaying() const { return !paused_ && !destroyed_; }
    double alpha() const { return group_->alpha(); }
    void setAlpha(double a) { group_->setAlpha(a); }

    // Advances the animation state by a frame's time in seconds (0 at the
    // first frame), showing the group and drawing it the first time.
    void update(double seconds);
    // Stops updates and removes the drawn content; the group stays with the
    // caller.
    void destroy();
    bool isDestroyed() const { return destroyed_; }

private:
    std::string name_;
    std::shared_ptr<const Atlas> atlas_;
    std::shared_ptr<const SkeletonData> data_;
    std::shared_ptr<AnimationState> state_;
    std::shared_ptr<Group> group_, content_;
    std::string skin_;
    bool paused_ = false, destroyed_ = false, placeholder_ = false;

    void draw();
    void drawPlaceholder();
};

}  // namespace engine::skeletal
