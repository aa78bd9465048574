/*
 * Places the effect's view beside the source object and hands the coin motion to createCoinFlow,
 * whose callback destroys the effect. Create the effect first and then call init(), which starts
 * at most one flow.
 */
#include "src/view/ui/effects/spawnCoinFlow.h"

#include <utility>

#include "engine/display/Group.h"
#include "src/manager/tweenManager.h"
#include "src/view/ui/effects/CoinEffects.h"
#include "utils/kit/MotionKit.h"

SpawnCoinFlow::DataVo SpawnCoinFlow::createDataVo(const std::shared_ptr<engine::DisplayObject>& object, double dx,
                                                  double dy, int count, double spread) {
    return {.object = object, .dx = dx, .dy = dy, .count = count, .spread = spread};
}

std::shared_ptr<SpawnCoinFlow> SpawnCoinFlow::create(DataVo data) { return std::make_shared<SpawnCoinFlow>(std::move(data)); }

void SpawnCoinFlow::init() {
    auto object = data_.object.lock();
    engine::Group* parent = object && !object->isRemoved() ? object->parent() : nullptr;
    if (started_ || !alive() || !parent) return;
    // Set only after the checks, so a call made while the object has no parent can be repeated
    // later.
    started_ = true;
    parent->insert(view_);
    view_->setPosition(object->x() + data_.dx, object->y() + data_.dy);
    const double half = data_.spread / 2;
    // The last coin's callback holds the effect: it lives as long as its
    // coins do, and a cancelled flow (the parent gone) lets it go.
    kit::Utils::createCoinFlow(view_.get(), tween_, {0, 0}, {0, -data_.spread}, kSpawnMs, data_.count,
                               {.spawnRangeX = {-half, half},
                                .callback = [self = shared_from_this()] { self->destroy(); },
                                .image = CoinEffects::kCoinImage});
}
