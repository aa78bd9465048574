/*
 * Builds an event's flag on the base panel's loading cycle: loadAssets() names one picture as "bg"
 * and goes straight to startLoad(), and onAssetsComplete() adds the frame and the badge.
 * onActivate() marks the event as seen in full and inView(true) ends that.
 */
#include "src/view/events-v2/components/GameViewMiniBaseClass.h"

#include <utility>

#include "engine/display/Group.h"
#include "engine/display/Image.h"
#include "src/manager/assetManager/BulkRemoteImages.h"
#include "src/manager/tweenManager.h"
#include "utils/kit/Globals.h"
#include "utils/kit/ShapeKit.h"

GameViewMiniBaseClass::GameViewMiniBaseClass(std::string teaserSlug)
    : GameViewBaseClass(std::move(teaserSlug), nullptr) {}

void GameViewMiniBaseClass::inView(bool state) {
    GameViewBaseClass::inView(state);
    // Hiding the flag leaves isActive_ alone, so the mark lasts while the full panel is open.
    if (isInView()) isActive_ = false;
}

void GameViewMiniBaseClass::onActivate() {
    isActive_ = true;
    std::weak_ptr<Teaser> weak = weak_from_this();
    tweenGroup()->timer(500, [weak] {
        auto self = std::static_pointer_cast<GameViewMiniBaseClass>(weak.lock());
        // The badge is null until the picture has loaded, so it is tested when the timer fires.
        if (self && self->badge_) self->badge_->setCount(0);
    });
}

void GameViewMiniBaseClass::loadAssets() {
    if (content()) return;
    auto list = BulkImageList::create();
    auto& flag = (*list)["bg"];
    flag.url = ingamePath("event_flag/event_flag.png");
    // Flags change with every edition of an event.
    flag.cache = false;
    startLoad(kSpinnerBack, 0, 13, std::move(list));
}

void GameViewMiniBaseClass::onAssetsComplete(BulkImageList& list) {
    auto* entry = list.find("bg");
    if (!entry || !entry->image || !content()) return;
    setBg(entry->image);
    content()->insert(entry->image);
    const double flagWidth = entry->image->width();
    auto frame = kit::_newImg(content(), kFrame);
    // Aligns the left edges: a flag 60 wide and a frame 70 wide give -30 + 35 = 5. The badge then
    // sits at 30, within the frame's right edge at 40.
    frame->setX(-flagWidth / 2 + frame->width() / 2);
    badge_ = kit::Utils::createBadge(content().get(), 0);
    // The badge (radius 9 and its rim) keeps within the frame's right edge:
    // the side bar ends there and would cut it.
    badge_->view()->setPosition(-flagWidth / 2 + frame->width() - 10, 19);
}
