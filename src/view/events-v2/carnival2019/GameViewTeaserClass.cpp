/*
 * Builds the carnival event's panel beside the slot and its small flag for the minimised bar. The
 * panel lists its pictures in loadAssets; once they are in, onAssetsComplete lays them out, has
 * the task panel build itself and subscribes to the scrapbook manager. From then on an update
 * refreshes the task panel, while in the mini version it raises the badge and flashes the flag.
 * Each class unsubscribes in destroy under the same tag it subscribed with, which contains its
 * instance tag.
 */
#include "src/view/events-v2/carnival2019/GameViewTeaserClass.h"

#include <algorithm>

#include <utility>

#include "engine/display/Group.h"
#include "src/manager/assetManager/BulkRemoteImages.h"
#include "src/manager/fontManager.h"
#include "src/manager/localizationManager.h"
#include "src/manager/scrapbookEventManager.h"
#include "src/manager/teaserManager.h"
#include "utils/kit/Anim.h"
#include "utils/kit/Globals.h"
#include "utils/kit/ShapeKit.h"
#include "utils/kit/TextKit.h"
#include "utils/kit/TouchGroupButton.h"

namespace {

constexpr const char* kTexts = "carnival2019_sb";
// The logo stands left of the middle and the info button beside it, each
// clear of the other and of the panel's rim.
constexpr double kLogoX = -11, kLogoY = -80, kTaskY = -20, kEventY = 85, kInfoX = 36, kInfoY = kLogoY;

void openScrapbook() { teaserManager->touchOnTeaserSimple("scrapbook", ""); }

}  // namespace

// The task panel finds its pictures through this teaser's folder and opens the scrapbook through
// the same function as the event button. The path callback captures `this`, so it must not outlive
// the teaser.
GameViewTeaserCarnival2019::GameViewTeaserCarnival2019(std::string teaserSlug, GameViewFrameClass* frame)
    : GameViewBaseClass(std::move(teaserSlug), frame),
      instanceTag_(newInstanceTag()),
      task_({.textGroup = kTexts, .hover = true}, [this](const std::string& file) { return ingamePath(file); },
            openScrapbook) {}

void GameViewTeaserCarnival2019::loadAssets() {
    // If the folder fails this check, no list is built and the base class is not asked to load
    // anything.
    if (!ingameFolderIsSafe("carnival teaser")) return;
    auto list = BulkImageList::create();
    addIngame(*list, "logo", logoFile());
    // Each key is also the file's base name, and onAssetsComplete looks the pictures up by these
    // keys, so a renamed file needs a change in both places.
    for (const char* key : {"bg_amount", "bg_counter", "btn_event", "btn_info", "icon_check"}) {
        addIngame(*list, key, std::string(key) + ".png");
    }
    addIngame(*list, "btn_collect", "btn_collect.png").cache = false;
    GameViewBaseClass::loadAssets(ingamePath("bg.png"), std::move(list));
}

// Wraps a picture in a button and adds it to the content. Callers position and name the returned
// view, not the picture. `help` selects the event's help under this teaser's slug, otherwise the
// tap opens the scrapbook.
std::shared_ptr<engine::Group> GameViewTeaserCarnival2019::tapArea(const std::shared_ptr<engine::DisplayObject>& object,
                                                                   bool help) {
    // A weak reference, so the button does not keep the teaser alive and a tap after destroy has
    // no effect.
    std::weak_ptr<Teaser> weak = weak_from_this();
    auto button = kit::TouchGroupButton::create(object, [weak, help] {
        auto self = weak.lock();
        if (!self || self->isDestroyed()) return;
        if (help) {
            teaserManager->touchOnTeaserSimple("infoteaser", self->slug);
        } else {
            openScrapbook();
        }
    });
    content()->insert(button->view());
    return button->view();
}

void GameViewTeaserCarnival2019::onAssetsComplete(BulkImageList& list) {
    GameViewBaseClass::onAssetsComplete(list);
    // Without content there is nothing to fill, and `listening_` stays false, so destroy will not
    // try to unsubscribe.
    if (!content()) return;
    // This and the following pictures are each checked on their own: a missing one costs only its
    // own button, not the rest of the panel.
    if (auto* logo = list.find("logo"); logo && logo->group) tapArea(logo->group, true)->setPosition(kLogoX, kLogoY);
    if (auto* info = list.find("btn_info"); info && info->group) {
        infoButton_ = tapArea(info->group, true);
        infoButton_->setPosition(kInfoX, kInfoY);
        infoButton_->setName(kInfoName);
    }
    task_.build(*content(), list, tweenGroup())->setY(kTaskY);
    if (auto* event = list.find("btn_event"); event && event->group) {
        eventButton_ = tapArea(event->group, false);
        eventButton_->setY(kEventY);
        eventButton_->setName(kEventName);
        // Shrunk to stand inside the button's rim, not on it.
        const double room = std::max(20.0, event->group->width() - 22);
        kit::Utils::createTextOption(eventButton_.get(), {.text = kit::S_("carnival2019_sb.menu_event"), .size = 10,
                                                          .font = FNT->bold(), .color = "FFFFFF", .maxWidth = room});
    }
    std::weak_ptr<Teaser> weak = weak_from_this();
    // The listener carries its tag by value, because it must still be able to remove itself when
    // the teaser that made the tag is gone.
    scrapbookEventManager->addUpdateListener(scrapbookTag(), [weak, tag = scrapbookTag()](double, double) {
        auto self = std::static_pointer_cast<GameViewTeaserCarnival2019>(weak.lock());
        if (!self || self->isDestroyed()) return scrapbookEventManager->removeUpdateListener(tag);
        self->task_.update();
    });
    listening_ = true;
    // With a collection already active the task panel is filled at once instead of waiting for the
    // next update.
    if (scrapbookEventManager->hasCollectionActive()) task_.update();
}

void GameViewTeaserCarnival2019::destroy() {
    if (isDestroyed()) return;
    // The manager is a global and may be gone before the teaser, so its existence is checked
    // before it is used.
    if (listening_ && scrapbookEventManager.exists()) scrapbookEventManager->removeUpdateListener(scrapbookTag());
    listening_ = false;
    // The task panel was built into the content, so it is taken down before the base class does
    // its own teardown.
    task_.destroy();
    GameViewBaseClass::destroy();
}

GameViewMiniTeaserCarnival2019::GameViewMiniTeaserCarnival2019(std::string teaserSlug)
    : GameViewMiniBaseClass(std::move(teaserSlug)), instanceTag_(newInstanceTag()) {}

void GameViewMiniTeaserCarnival2019::onAssetsComplete(BulkImageList& list) {
    GameViewMiniBaseClass::onAssetsComplete(list);
    // The second condition keeps a repeated load from subscribing again.
    if (!content() || listening_) return;
    std::weak_ptr<Teaser> weak = weak_from_this();
    scrapbookEventManager->addUpdateListener(scrapbookTag(), [weak, tag = scrapbookTag()](double, double) {
        auto self = std::static_pointer_cast<GameViewMiniTeaserCarnival2019>(weak.lock());
        if (!self || self->isDestroyed()) return scrapbookEventManager->removeUpdateListener(tag);
        // While the event is the full panel, updates are not counted. Badge and background are
        // checked separately, so either may be missing without stopping the other.
        if (self->isActive()) return;
        if (self->badge()) self->badge()->incrementCount();
        if (self->bg()) kit::Anim::flash(self->bg(), 0.4);
    });
    listening_ = true;
}

void GameViewMiniTeaserCarnival2019::destroy() {
    if (isDestroyed()) return;
    if (listening_ && scrapbookEventManager.exists()) scrapbookEventManager->removeUpdateListener(scrapbookTag());
    listening_ = false;
    GameViewMiniBaseClass::destroy();
}
