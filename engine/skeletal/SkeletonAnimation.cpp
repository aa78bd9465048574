/*
 * Joins an atlas, skeleton data and an animation state into one display group. The first update()
 * shows the group and calls draw(), which works out the bone transforms and places an image for
 * each slot it can resolve, or a box if there is none. Later updates just run the animation state;
 * the picture is rebuilt when the skin changes.
 */
#include "engine/skeletal/SkeletonAnimation.h"

#include <cmath>
#include <numbers>
#include <vector>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/display/Image.h"
#include "engine/display/ImageSheet.h"
#include "engine/display/Shapes.h"
#include "engine/skeletal/Atlas.h"

namespace engine::skeletal {
namespace {

constexpr double kPlaceholderSize = 40;

// Places a display object by a transform without skew.
void place(DisplayObject& object, const Matrix& m) {
    // The determinant carries the sign, so a mirrored transform comes out as a negative y scale:
    // scales 2 and -3 give -6 / 2 = -3. A zero x scale skips the division.
    double sx = std::hypot(m.xx, m.yx);
    double sy = sx > 0 ? m.determinant() / sx : 0;
    object.setPosition(m.x0, m.y0);
    object.setRotation(std::atan2(m.yx, m.xx) * 180.0 / std::numbers::pi);
    object.setScale(sx, sy);
}

}  // namespace

std::shared_ptr<SkeletonAnimation> SkeletonAnimation::create(Group* parent, const SkeletonParams& params) {
    auto atlas = Atlas::load(params.folder, params.atlasFile, params.base);
    auto data = SkeletonData::load(params.folder, params.jsonFile, params.base, params.scale);
    // If just the atlas is missing, the animation state still plays and calls back; only the
    // drawing is replaced.
    if (!atlas || !data) {
        log::warn(fmt::format("skeletal: {}{} is drawn as a placeholder", params.folder, params.jsonFile));
    }
    auto skeleton = std::make_shared<SkeletonAnimation>(params, std::move(atlas), std::move(data));
    if (parent && !parent->insert(skeleton->group_)) return nullptr;
    return skeleton;
}

// The state is built from the member data_, because the parameter has been moved from by then.
// This relies on data_ being declared before state_.
SkeletonAnimation::SkeletonAnimation(const SkeletonParams& params, std::shared_ptr<const Atlas> atlas,
                                     std::shared_ptr<const SkeletonData> data)
    : name_(params.jsonFile),
      atlas_(std::move(atlas)),
      data_(std::move(data)),
      state_(std::make_shared<AnimationState>(data_)),
      group_(Group::create()) {
    group_->setName(name_);
    group_->setVisible(false);
    if (!params.skin.empty()) setSkin(params.skin);
}

SkeletonAnimation::~SkeletonAnimation() = default;

std::shared_ptr<TrackEntry> SkeletonAnimation::setAnimation(const std::string& name, bool loop) {
    return state_->setAnimation(0, name, loop);
}

bool SkeletonAnimation::setSkin(const std::string& name) {
    if (!data_ || !data_->findSkin(name)) {
        log::warn(fmt::format("skeletal: {} has no skin \"{}\"", name_, name));
        return false;
    }
    if (skin_ == name) return true;
    // Before the first draw the name is just kept, and the first update() draws with it.
    skin_ = name;
    if (content_) draw();
    return true;
}

void SkeletonAnimation::update(double seconds) {
    if (destroyed_) return;
    // Comes before the pause check, so a skeleton paused from the start is still shown.
    if (!content_) {
        group_->setVisible(true);
        draw();
    }
    if (paused_) return;
    // A callback may destroy this skeleton while the state runs.
    auto state = state_;
    state->update(seconds);
}

void SkeletonAnimation::destroy() {
    if (destroyed_) return;
    // Keeps update() from drawing again once content_ is null.
    destroyed_ = true;
    if (content_) content_->removeSelf();
    content_ = nullptr;
}

void SkeletonAnimation::draw() {
    if (group_->isRemoved()) return;
    if (content_) {
        // The group itself is reused, so pointers handed out by content() stay current across a
        // skin change.
        content_->removeChildren();
    } else {
        content_ = Group::create(group_.get());
    }
    placeholder_ = false;
    if (!data_) return drawPlaceholder();

    // Bone transforms with y up, parents first as the data lists them.
    std::vector<Matrix> world;
    world.reserve(data_->bones.size());
    for (const auto& b : data_->bones) {
        Matrix local = Matrix::compose(b.x, b.y, b.rotation, b.scaleX, b.scaleY);
        // Reads the parent's finished transform, so a parent must have a lower index than its
        // child.
        world.push_back(b.parent >= 0 ? world[static_cast<std::size_t>(b.parent)] * local : local);
    }
    const Matrix flip = Matrix::scaling(1, -1);
    const SkinData* chosen = skin_.empty() ? nullptr : data_->findSkin(skin_);
    const SkinData* fallback = data_->findSkin("default");

    int drawn = 0;
    for (const auto& slot : data_->slots) {
        if (slot.attachment.empty()) continue;
        // The chosen skin is asked first and "default" fills the gaps, so a skin may hold only the
        // attachments it changes.
        const AttachmentData* a = chosen ? chosen->find(slot.name, slot.attachment) : nullptr;
        if (!a && fallback) a = fallback->find(slot.name, slot.attachment);
        if (!a || a->type != "region" || !atlas_) continue;
        const AtlasRegion* region = atlas_->findRegion(a->path);
        // Regions packed turned by 90 degrees are left out.
        if (!region || region->rotated) continue;
        auto image = Image::create(content_.get(), atlas_->sheet(region->page), region->frameNumber);
        if (!image) continue;
        // The left flip turns the y-up pose into y down; the right one cancels the mirroring of
        // the picture itself. An attachment at (0, 10) with no rotation lands at (0, -10), still
        // upright.
        Matrix m = flip * world[static_cast<std::size_t>(slot.bone)] *
                   Matrix::compose(a->x, a->y, a->rotation, a->scaleX, a->scaleY) * flip;
        place(*image, m);
        // The attachment's own size wins; the region's size on the page is the substitute when it
        // is 0 or less.
        image->setWidth(a->width > 0 ? a->width : region->width);
        image->setHeight(a->height > 0 ? a->height : region->height);
        ++drawn;
    }
    if (drawn == 0) drawPlaceholder();
}

void SkeletonAnimation::drawPlaceholder() {
    placeholder_ = true;
    double w = data_ && data_->width > 0 ? data_->width : kPlaceholderSize;
    double h = data_ && data_->height > 0 ? data_->height : kPlaceholderSize;
    // The setup pose's box, y up, turned into the content's y down.
    double cx = data_ && data_->width > 0 ? data_->x + w / 2 : 0;
    // A box with y -10 and height 100 has its middle at 40 with y up, so it is placed at -40.
    double cy = data_ && data_->height > 0 ? -(data_->y + h / 2) : 0;
    auto box = Rect::create(content_.get(), cx, cy, w, h);
    box->setFillColor(0.5, 0.5, 0.5, 0.4);
    box->setStrokeColor(1, 1, 1, 0.8);
    box->setStrokeWidth(1);
}

}  // namespace engine::skeletal
