/*
 * Sets up a root view with a centred content group and takes both down again; destroy() nulls
 * view, so a later init() builds afresh.
 */
#include "src/view/ftue/baseClass/AssetBaseClass.h"

#include "engine/display/Group.h"
#include "src/manager/layoutManager.h"
#include "src/manager/tweenManager.h"
#include "utils/kit/Globals.h"

AssetObjectBaseClass::~AssetObjectBaseClass() {
    if (tweenGroup) tweenGroup->cancelAll();
}

void AssetObjectBaseClass::init(const nlohmann::json& initParams) {
    if (view) return;
    tweenGroup = TweenGroup::create();
    isDestroyed = false;
    params = initParams;
    view = kit::_newGrp();
    content = kit::_newGrp(view);
    content->setPosition(layoutManager->getWidth() / 2, layoutManager->getHeight() / 2);
}

void AssetObjectBaseClass::destroy() {
    isDestroyed = true;
    // Moving empties the member before cancelAll() runs, so a second destroy() skips this.
    if (auto t = std::move(tweenGroup)) t->cancelAll();
    content.reset();
    if (view) view->removeSelf();
    view.reset();
}
