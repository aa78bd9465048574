/*
 * Builds the root group with its three layers and replaces the whole tree on a runtime reset.
 */
#include "engine/display/Stage.h"

#include "engine/core/Runtime.h"

namespace engine {

Stage::Stage() { build(); }

Stage::~Stage() = default;

void Stage::build() {
    root_ = Group::create();
    root_->setName("stage");
    // Creation order sets the stacking, bottom layer first.
    background_ = Group::create(root_.get());
    background_->setName("backgroundLayer");
    scenes_ = Group::create(root_.get());
    scenes_->setName("sceneLayer");
    top_ = Group::create(root_.get());
    top_->setName("topLayer");
}

double Stage::verticalOffset() const { return root_->y(); }
void Stage::setVerticalOffset(double y) { root_->setY(y); }

void Stage::reset() {
    // Holds the old tree until the new one is in place, so root() never refers to a removed group.
    auto old = root_;
    build();
    old->removeSelf();
}

Stage& stage() {
    static Stage instance;
    static bool hooked = false;
    if (!hooked) {
        hooked = true;
        runtime().addResetHook([] { instance.reset(); });
    }
    return instance;
}

}  // namespace engine
