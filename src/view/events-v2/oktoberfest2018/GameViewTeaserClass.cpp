/*
 * Builds the scrapbook panel next to a slot from images loaded in one batch and keeps it current
 * through two update listeners. loadAssets() queues the pictures under keys; onAssetsComplete()
 * looks those keys up, lays out the parts it finds and registers the listeners. From then on the
 * scrapbook manager's updates go to the task panel and the buddy manager's to updateBuddy(). The
 * tap, update and picture callbacks hold weak pointers and stop once the teaser is destroyed, and
 * destroy() takes the listeners off before the base class finishes.
 */
#include "src/view/events-v2/oktoberfest2018/GameViewTeaserClass.h"

#include <algorithm>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/display/Group.h"
#include "engine/json/JsonRead.h"
#include "src/manager/assetManager/BulkRemoteImages.h"
#include "src/manager/datamanager/JsonValues.h"
#include "src/manager/fontManager.h"
#include "src/manager/localizationManager.h"
#include "src/manager/scrapbookEventManager.h"
#include "src/manager/teaserManager.h"
#include "src/manager/tweenManager.h"
#include "src/view/events-v2/wm2018-ziverid/ziveridManager.h"
#include "utils/kit/Anim.h"
#include "utils/kit/Globals.h"
#include "utils/kit/RemoteSourceImage.h"
#include "utils/kit/TextKit.h"
#include "utils/kit/TouchGroupButton.h"

namespace jr = engine::json;

namespace {

constexpr const char* kLoaderBack = "common-v2/loader_bg";
constexpr const char* kLoaderRotator = "common-v2/loader_rotator";

std::string upper(const std::string& text) { return kit::Utils::toUpper(text); }

}  // namespace

// The instance tag ends up in both listener keys, which keeps the listeners of two teasers
// standing at once apart.
GameViewTeaserOktoberfest2018::GameViewTeaserOktoberfest2018(std::string teaserSlug, GameViewFrameClass* frame)
    : GameViewBaseClass(std::move(teaserSlug), frame),
      instanceTag_(newInstanceTag()),
      task_({.textGroup = "oktoberfest2018_sb"}, [this](const std::string& file) { return ingamePath(file); },
            [] { teaserManager->touchOnTeaserSimple("scrapbook", ""); }) {}

void GameViewTeaserOktoberfest2018::loadAssets() {
    auto list = BulkImageList::create();
    auto add = [&](const std::string& key, const std::string& file) -> ImageBufferItem& {
        return addIngame(*list, key, file);
    };
    // onAssetsComplete() and buildBuddy() find the pictures by these keys. A key changed here
    // alone makes the lookup fail, and the part is then left out without an error.
    add("logo", logoFile());
    for (const char* key : {"bg_counter", "bg_amount", "icon_check", "btn_event", "btn_info", "lifebar_bg",
                            "lifebar_green"}) {
        add(key, std::string(key) + ".png");
    }
    // addIngame() hands back the queued entry, so the cache can be switched off for this one
    // picture.
    add("btn_collect", "btn_collect.png").cache = false;
    add("abtestnoziverid", "AB-test-2.png");
    // The list is moved into the base class, so every picture has to be queued before this call.
    GameViewBaseClass::loadAssets(ingamePath("bg.png"), std::move(list));
}

// Wraps the object in a button and returns the button's view for the caller to insert. An action
// other than "infoteaser" leads to the scrapbook.
std::shared_ptr<engine::Group> GameViewTeaserOktoberfest2018::tapArea(const std::shared_ptr<engine::DisplayObject>& object,
                                                                      const char* action) {
    std::weak_ptr<Teaser> weak = weak_from_this();
    // Compared once here, so the closure carries a bool and does not depend on how long the
    // action's text lives.
    const bool info = std::string(action) == "infoteaser";
    auto button = kit::TouchGroupButton::create(object, [weak, info] {
        auto self = weak.lock();
        if (!self || self->isDestroyed()) return;
        if (info) {
            teaserManager->touchOnTeaserSimple("infoteaser", self->slug);
        } else {
            teaserManager->touchOnTeaserSimple("scrapbook", "");
        }
    });
    return button->view();
}

void GameViewTeaserOktoberfest2018::onAssetsComplete(BulkImageList& list) {
    GameViewBaseClass::onAssetsComplete(list);
    // The parts below all go into the content group. Without one, no listener is registered and
    // both flags stay false for destroy().
    if (!content()) return;
    if (auto* logo = list.find("logo"); logo && logo->group) {
        auto view = tapArea(logo->group, "infoteaser");
        content()->insert(view);
        // Left of the middle, with the info button beside it.
        view->setPosition(-10, -80);
    }
    if (auto* info = list.find("btn_info"); info && info->group) {
        infoButton_ = tapArea(info->group, "infoteaser");
        infoButton_->setName("gameview.oktoberfest2018.info");
        content()->insert(infoButton_);
        // Beside the logo, clear of it and of the panel's rim.
        infoButton_->setPosition(36, -80);
    }
    panel_ = task_.build(*content(), list, tweenGroup());
    panel_->setY(-20);
    std::weak_ptr<Teaser> weak = weak_from_this();
    // The closure keeps its own copy of the tag: when the teaser is already gone, the listener can
    // still take itself off.
    scrapbookEventManager->addUpdateListener(scrapbookTag(), [weak, tag = scrapbookTag()](double, double) {
        auto self = std::static_pointer_cast<GameViewTeaserOktoberfest2018>(weak.lock());
        if (!self || self->isDestroyed()) return scrapbookEventManager->removeUpdateListener(tag);
        self->task_.update();
    });
    listeningScrapbook_ = true;
    // The listener hears later updates only, so a collection that is already active is drawn now.
    if (scrapbookEventManager->hasCollectionActive()) task_.update();
    buildBuddy(list);
    // Without the buddy manager the panel still works: the buddy stays hidden, as buildBuddy()
    // left it, and listeningBuddy_ stays false.
    if (ziveridManager.exists()) {
        ziveridManager->addUpdateListener(buddyTag(), [weak, tag = buddyTag()] {
            auto self = std::static_pointer_cast<GameViewTeaserOktoberfest2018>(weak.lock());
            if (!self || self->isDestroyed()) return ziveridManager->removeUpdateListener(tag);
            self->updateBuddy();
        });
        listeningBuddy_ = true;
        if (ziveridManager->updated != 0) updateBuddy();
    }
    if (auto* event = list.find("btn_event"); event && event->group) {
        eventButton_ = tapArea(event->group, "scrapbook");
        eventButton_->setName("gameview.oktoberfest2018.event");
        content()->insert(eventButton_);
        eventButton_->setY(120);
        kit::Utils::createTextOption(eventButton_.get(), {.text = kit::S_("oktoberfest2018_sb.menu_event"), .size = 10,
                                                          .font = FNT->bold(), .color = "FFFFFF", .maxWidth = 80});
    }
    if (panel_) content()->insert(panel_);  // the task panel in front
}

// Puts the no-buddy picture and the buddy's group into one area that takes the tap as a whole;
// updateBuddy() shows one or the other.
void GameViewTeaserOktoberfest2018::buildBuddy(BulkImageList& list) {
    auto area = kit::_newGrp();
    if (auto* none = list.find("abtestnoziverid"); none && none->group) {
        noBuddy_ = none->group;
        area->insert(noBuddy_);
    }
    buddy_ = kit::_newGrp(area);
    illuSlot_ = kit::_newGrp(buddy_);
    auto life = kit::_newGrp(buddy_);
    life->setY(30);
    if (auto* frame = list.find("lifebar_bg"); frame && frame->group) life->insert(frame->group);
    if (auto* fill = list.find("lifebar_green"); fill && fill->group) {
        lifeFill_ = fill->group;
        // The window is exactly as large as the fill, so placeLife() can cut the bar by shifting
        // the two against each other. It starts empty.
        lifeWindow_ = engine::Container::create(life.get(), lifeFill_->width(), lifeFill_->height());
        lifeWindow_->insert(lifeFill_);
        placeLife(0);
    }
    moodText_ = kit::Utils::createTextOption(buddy_.get(), {.text = "", .size = 9, .font = FNT->bold(),
                                                            .color = "FFFFFF", .y = 42, .maxWidth = 80});
    // Until the first updateBuddy() the no-buddy picture stands alone.
    buddy_->setVisible(false);
    auto view = tapArea(area, "scrapbook");
    view->setName("gameview.oktoberfest2018.buddy");
    content()->insert(view);
    view->setY(45);
}

// Visibility and life bar follow each update; text and illustration change only with the mood,
// because a new illustration means another load.
void GameViewTeaserOktoberfest2018::updateBuddy() {
    auto& buddy = *ziveridManager;
    const bool has = buddy.hasZiverid();
    if (buddy_) buddy_->setVisible(has);
    if (noBuddy_) noBuddy_->setVisible(!has);
    placeLife(buddy.getProgress());
    const int mood = buddy.getMood();
    // mood_ is empty before the first call and so differs from any number, 0 included: the first
    // mood is drawn too.
    if (mood_ == mood) return;
    mood_ = mood;
    if (moodText_) moodText_->setText(upper(kit::S_("oktoberfest2018_sb.moodtext" + std::to_string(mood))));
    showIllustration(mood);
}

// The fill's left part, the life's share of its width, shows.
void GameViewTeaserOktoberfest2018::placeLife(double life) {
    if (!lifeFill_ || !lifeWindow_) return;
    // Life is a percentage, held to 0..100. For a fill 80 wide and a life of 25, rest is 60: the
    // window goes 60 to the left and the fill 60 to the right inside it. The fill thus keeps its
    // place on the panel while only its left 20 lie within the window.
    const double rest = lifeFill_->width() * (1 - std::clamp(life, 0.0, 100.0) / 100);
    lifeFill_->setX(rest);
    lifeWindow_->setX(-rest);
}

// Replaces the illustration and shows a turning spinner in the slot until the new picture has
// loaded.
void GameViewTeaserOktoberfest2018::showIllustration(int mood) {
    if (illu_) illu_->destroy();
    if (illuSpinner_) illuSpinner_->removeSelf();
    illuSpinner_ = kit::_newGrp(illuSlot_);
    kit::_newImg(illuSpinner_, kLoaderBack);
    std::weak_ptr<engine::DisplayObject> rotator = kit::_newImg(illuSpinner_, kLoaderRotator);
    // Each firing adds half a turn that takes the same 500 ms as the interval, so the wheel turns
    // without a pause, once a second.
    const auto turn = tweenGroup()->timer(500, [this, rotator] {
        if (auto r = rotator.lock()) tweenGroup()->to(r, {.rotation = 180, .relative = true, .timeMs = 500});
    }, 0, true);
    std::weak_ptr<Teaser> weak = weak_from_this();
    std::weak_ptr<engine::Group> spinner = illuSpinner_;
    illu_ = kit::RemoteSourceImage::create(
        {.url = ingamePath("illu_" + std::to_string(mood) + ".png"),
         .onLoaded = [weak, spinner, turn](kit::RemoteSourceImage&) {
             auto self = std::static_pointer_cast<GameViewTeaserOktoberfest2018>(weak.lock());
             if (!self || self->isDestroyed()) return;
             // The timer belongs to the tween group, not to the spinner, and needs its own stop.
             // Timer and spinner are the ones captured for this load, since a later mood may have
             // put another spinner into illuSpinner_.
             self->tweenGroup()->stopTimer(turn);
             if (auto s = spinner.lock()) s->removeSelf();
         },
         .fromContentServer = true});
    illuSlot_->insert(illu_->getDisplayGroup());
}

// Listeners go first, so that no update reaches the task panel after its destroy(). The managers
// are asked for with exists() because they may be gone before the teaser.
void GameViewTeaserOktoberfest2018::destroy() {
    if (isDestroyed()) return;
    if (listeningScrapbook_ && scrapbookEventManager.exists()) scrapbookEventManager->removeUpdateListener(scrapbookTag());
    if (listeningBuddy_ && ziveridManager.exists()) ziveridManager->removeUpdateListener(buddyTag());
    listeningScrapbook_ = listeningBuddy_ = false;
    task_.destroy();
    if (illu_) illu_->destroy();
    GameViewBaseClass::destroy();
}
