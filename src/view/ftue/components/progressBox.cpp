#include "src/view/ftue/components/progressBox.h"

#include <algorithm>

#include "engine/display/Group.h"
#include "engine/display/Mask.h"
#include "engine/transition/Easing.h"
#include "src/manager/assetManager.h"
#include "src/manager/tweenManager.h"
#include "utils/kit/Anim.h"
#include "utils/kit/AssetPath.h"
#include "utils/kit/Globals.h"
#include "utils/kit/TextKit.h"

std::shared_ptr<ProgressBox> ProgressBox::create(Params params) {
    auto box = std::make_shared<ProgressBox>();
    box->init();
    box->params_ = std::move(params);
    box->view->setName(kModule);
    const std::string folder = "events/" + box->params_.slug + "/ingame/";
    if (!kit::isSafeAssetPath(folder + "bar_bg.png")) {
        box->refuseLoad("the event slug forms no content path");
        return box;
    }
    const std::string suffix = assetManager->getImageSuffix();
    auto list = BulkImageList::create();
    (*list)["bar_bg"].url = folder + "bar_bg" + suffix + ".png";
    (*list)["bar_fill"].url = folder + "bar_fill" + suffix + ".png";
    (*list)["bar_fill"].cache = false;
    (*list)["bar_reflection"].url = folder + "bar_reflection" + suffix + ".png";
    (*list)["quest_item_bg"].url = folder + "quest_item_bg" + suffix + ".png";
    (*list)["bar_mask"].url = "events/deal-or-no-deal/ingame/bar_mask" + getImageSuffix() + ".png";
    (*list)["bar_mask"].isMask = true;
    (*list)["taskIcon"].url = box->taskIconUrl();
    box->loadAssets(list);
    return box;
}

std::string ProgressBox::taskIconUrl() const {
    return "events/" + params_.slug + "/ingame/collectables/col_" + std::to_string(params_.stageId) +
           (params_.taskId == 2 ? "b" : "a") + ".png";
}

void ProgressBox::onAssetsComplete(BulkImageList& list) {
    RemoteAssetObjectBase::onAssetsComplete(list);
    taskGrp_ = kit::_newGrp(content);
    auto put = [&](const char* key, engine::Group& into) -> std::shared_ptr<engine::Group> {
        auto* entry = list.find(key);
        if (!entry || !entry->group) return kit::_newGrp(&into);
        into.insert(entry->group);
        return entry->group;
    };
    auto back = put("bar_bg", *taskGrp_);
    auto itemBack = put("quest_item_bg", *taskGrp_);
    itemBack->setX(-back->width() / 2);
    auto icon = put("taskIcon", *taskGrp_);
    icon->setScale(0.5, 0.5);
    icon->setX(itemBack->x());
    text_ = kit::Utils::createTextOption(taskGrp_.get(), {.text = "", .size = 9, .font = "Lato-Bold",
                                                          .color = std::string("ffffff"),
                                                          .x = itemBack->x() + itemBack->width() / 2 + 36, .y = -8,
                                                          .shadowColor = "000000", .shadowAlpha = 0.5,
                                                          .shadowSizeX = 0, .maxHeight = 30, .maxAreaWidth = 64});
    auto bar = kit::_newGrp(taskGrp_);
    bar->setName("progressbox.bar");
    if (auto* mask = list.find("bar_mask")) {
        if (auto file = mask->getMaskAsset(); file && engine::setMask(*bar, file->fileName, file->directory)) {
            engine::setMaskScale(*bar, assetManager->getMaskSize(), assetManager->getMaskSize());
        }
    }
    fill_ = put("bar_fill", *bar);
    fill_->setX(-fill_->width());
    put("bar_reflection", *taskGrp_);
}

void ProgressBox::update(const std::string& text, double progress) {
    if (isDestroyed || !fill_) return;
    text_->setText(text);
    const double w = fill_->width();
    tweenGroup->to(fill_, {.x = -w + w * std::clamp(progress, 0.0, 100.0) / 100, .timeMs = 500});
    kit::Anim::flash(fill_, 0.4);
}

void ProgressBox::updateProgress(const std::string& text, double progress) {
    if (isDestroyed) return;
    if (areAssetsLoaded) return update(text, progress);
    std::weak_ptr<ProgressBox> weak = std::static_pointer_cast<ProgressBox>(shared_from_this());
    tweenGroup->timer(kRetryMs, [weak, text, progress] {
        if (auto self = weak.lock()) self->updateProgress(text, progress);
    });
}
