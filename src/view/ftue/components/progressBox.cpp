/*
 * Loads an event's pictures by its slug and assembles them into a task box with a sliding bar.
 * create() starts the load, onAssetsComplete() builds the layers, and updateProgress() changes the
 * text and the bar. An update that comes before the pictures sets a timer and tries again, so
 * callers need not wait for the load.
 */
#include "src/view/ftue/components/progressBox.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/display/Group.h"
#include "engine/display/Mask.h"
#include "src/manager/assetManager.h"
#include "src/manager/assetManager/BulkRemoteImages.h"
#include "src/manager/tweenManager.h"
#include "src/manager/uiManager.h"
#include "utils/kit/Anim.h"
#include "utils/kit/AssetPath.h"
#include "utils/kit/Globals.h"
#include "utils/kit/TextKit.h"

using namespace kit;

std::string ProgressBox::ingame(const std::string& slug, const std::string& file) {
    return "events/" + slug + "/ingame/" + file;
}

std::string ProgressBox::iconUrl(const Params& params) {
    const std::string letter = params.taskId == 2 ? "b" : "a";
    return ingame(params.slug, "collectables/col_" + std::to_string(params.stageId) + letter + ".png");
}

std::shared_ptr<ProgressBox> ProgressBox::create(const Params& params) {
    auto box = std::make_shared<ProgressBox>();
    box->start(params);
    return box;
}

void ProgressBox::start(const Params& params) {
    init();
    params_ = params;
    view->setName(kModule);
    // The slug comes from the server: it names a folder only when it is a plain path.
    if (params.slug.empty() || !kit::isSafeAssetPath(ingame(params.slug, "bar_bg.png"))) {
        // One file name is enough for the test, since the slug is the only free text in the
        // addresses built below.
        refuseLoad("the event slug \"" + params.slug + "\" forms no content path");
        return;
    }
    const std::string suffix = getImageSuffix();
    auto list = BulkImageList::create();
    (*list)["bar_bg"].url = ingame(params.slug, "bar_bg" + suffix + ".png");
    auto& fill = (*list)["bar_fill"];
    fill.url = ingame(params.slug, "bar_fill" + suffix + ".png");
    fill.cache = false;
    (*list)["bar_reflection"].url = ingame(params.slug, "bar_reflection" + suffix + ".png");
    (*list)["quest_item_bg"].url = ingame(params.slug, "quest_item_bg" + suffix + ".png");
    auto& mask = (*list)["bar_mask"];
    // The mask is one fixed picture shared by all events, so its address does not depend on the
    // slug.
    mask.url = kMaskUrl;
    mask.isMask = true;
    (*list)["taskIcon"].url = iconUrl(params);
    loadAssets(list);
}

void ProgressBox::onAssetsComplete(BulkImageList& list) {
    RemoteAssetObjectBase::onAssetsComplete(list);
    taskGrp_ = _newGrp(content);
    // Adds a loaded picture to parent, or an empty group when it is missing, so the callers can
    // place the result without a null test. The order of the calls is the drawing order, which
    // puts the reflection over the bar.
    auto put = [&](const char* key, engine::Group& parent) -> std::shared_ptr<engine::Group> {
        auto* entry = list.find(key);
        if (!entry || !entry->group) return _newGrp(&parent);
        parent.insert(entry->group);
        return entry->group;
    };
    put("bar_bg", *taskGrp_);
    auto itemBg = put("quest_item_bg", *taskGrp_);
    itemBg->setX(-45);
    auto icon = put("taskIcon", *taskGrp_);
    icon->setScale(0.5, 0.5);
    icon->setX(-45);
    text_ = Utils::createTextOption(taskGrp_.get(), {.text = "", .size = 9, .font = UiManager::getBoldFont(),
                                                     .color = "FFFFFF", .x = 10, .y = -8, .shadowColor = "000000",
                                                     .shadowAlpha = 0.5, .shadowSizeX = 0, .shadowSizeY = 1,
                                                     .maxHeight = 30.0, .maxAreaWidth = 64.0});
    bar_ = _newGrp(taskGrp_);
    bar_->setY(8);
    auto* mask = list.find("bar_mask");
    auto file = mask ? mask->getMaskAsset() : std::nullopt;
    // The mask sits on bar_, not on the fill. The window therefore stays still while the fill
    // slides behind it.
    masked_ = file && engine::setMask(*bar_, file->fileName, file->directory);
    if (masked_) {
        engine::setMaskScale(*bar_, assetManager->getMaskSize(), assetManager->getMaskSize());
    } else {
        engine::log::warn("progressBox: the bar's mask is not in the cache; the bar shows unmasked");
    }
    auto* fillEntry = list.find("bar_fill");
    // Not done through put(): fill_ has to stay null when the picture is missing, because apply()
    // tests it.
    if (fillEntry && fillEntry->group) {
        fill_ = fillEntry->group;
        bar_->insert(fill_);
        fillWidth_ = fill_->width();
        fill_->setX(-fillWidth_);  // the bar starts empty
    }
    put("bar_reflection", *taskGrp_)->setY(8);
}

void ProgressBox::updateProgress(const std::string& text, double progress) {
    if (isDestroyed) return;
    if (areAssetsLoaded) {
        apply(text, progress);
        return;
    }
    // Each early call waits on its own timer; destroy cancels them all.
    std::weak_ptr<RemoteAssetObjectBase> weak = weak_from_this();
    tweenGroup->timer(kRetryMs, [weak, text, progress] {
        // The weak pointer is of the base type, hence the cast. A retry that still comes too early
        // sets the next timer.
        if (auto self = std::static_pointer_cast<ProgressBox>(weak.lock())) self->updateProgress(text, progress);
    });
}

void ProgressBox::apply(const std::string& text, double progress) {
    if (isDestroyed || !taskGrp_) return;
    text_->setText(text);
    // Without a fill picture the text still changes and only the bar is left out.
    if (!fill_) return;
    // The fill slides in from the left: with a width of 120, 0 percent is x = -120, 25 percent is
    // -90 and 100 percent is 0. The value is used as given, so callers must keep it within 0 to
    // 100.
    tweenGroup->to(fill_, {.x = -fillWidth_ + fillWidth_ * progress / 100, .timeMs = kFillMs});
    Anim::flash(fill_, 0.4);
}
