/*
 * Draws the buddy's state from ziveridManager into the top bar strip and redraws it on each
 * update. onBuilt sets up the bar, labels and a spinner and then registers a listener; the first
 * refresh removes the spinner, and later ones change only what differs. A new mood replaces the
 * whole stage group, whose picture loads asynchronously, so its callback works through weak
 * pointers. destroy unregisters the listener and frees the picture before the base class goes on.
 */
#include "src/view/events-v2/wm2018-ziverid/MainBarTeaserClass.h"

#include <algorithm>
#include <utility>

#include "engine/core/Log.h"
#include "engine/display/Group.h"
#include "engine/display/ImageSheet.h"
#include "engine/display/Sprite.h"
#include "src/manager/assetManager/BulkRemoteImages.h"
#include "src/manager/cdnManager.h"
#include "src/manager/fontManager.h"
#include "src/manager/localizationManager.h"
#include "src/manager/persistantManager.h"
#include "src/manager/tweenManager.h"
#include "src/view/events-v2/components/ImageTeaser.h"
#include "src/view/events-v2/wm2018-ziverid/ziveridManager.h"
#include "utils/kit/Anim.h"
#include "utils/kit/Globals.h"
#include "utils/kit/NumberKit.h"
#include "utils/kit/RemoteSourceImage.h"
#include "utils/kit/TextKit.h"

namespace {

constexpr const char* kAlertTimer = "alert";
constexpr double kStateX = -52, kBarX = 8, kBarY = 2, kChipsY = -11, kLabelY = 15;
// A stage sheet is one row of kFrames frames, 8 * 56 = 448 wide and 34 high. These numbers have to
// fit the artwork, as the sheet grid in showMood is built from them.
constexpr double kFrameW = 56, kFrameH = 34;
constexpr int kFrames = 8;

}  // namespace

// start() is kept out of the constructor because onBuilt calls weak_from_this(), which gives an
// empty pointer until a shared_ptr owns the teaser.
std::shared_ptr<MainBarTeaserWmZiverid> MainBarTeaserWmZiverid::create(const std::string& slug) {
    auto teaser = std::make_shared<MainBarTeaserWmZiverid>(slug);
    teaser->start();
    return teaser;
}

void MainBarTeaserWmZiverid::addPictures(BulkImageList& list) const {
    list["btn_info"].cache = false;
    list["bar"].url = mainbarPicture("bar");
    list["icon_danger"].url = mainbarPicture("icon_danger");
}

// Both pictures are optional. If one did not load, its member stays null, and showBar and showMood
// check for that.
void MainBarTeaserWmZiverid::onBuilt() {
    auto& content = *this->content();
    content.setAlpha(0.5);
    if (auto* danger = picture("icon_danger"); danger && danger->group) {
        danger_ = danger->group;
        content.insert(danger_);
        danger_->setPosition(kStateX + 22, -10);  // a badge on the buddy's picture
    }
    if (auto* bar = picture("bar"); bar && bar->group) {
        fill_ = bar->group;
        // The container is as wide as the fill and cuts off whatever lies outside it; showBar
        // depends on the two widths being equal.
        clip_ = engine::Container::create(&content, fill_->width(), fill_->height());
        clip_->setPosition(kBarX, kBarY);
        clip_->insert(fill_);
        showBar(0.5);
    }
    moodLabel_ = kit::Utils::createTextOption(&content, {.text = "", .size = 8, .font = FNT->bold(), .color = "FFFFFF",
                                                         .x = 40, .y = kLabelY, .maxWidth = 70, .align = "right",
                                                         .anchorX = 1});
    chipsLabel_ = kit::Utils::createTextOption(&content, {.text = "", .size = 10, .font = FNT->numberCondensed(),
                                                          .color = kit::Utils::gradient("fff200", "ff9900"),
                                                          .x = kBarX, .y = kChipsY, .maxWidth = 56});
    std::shared_ptr<engine::DisplayObject> rotator;
    spinner_ = ImageTeaser::makeSpinner(*view(), *tweenGroup(), rotator);
    // Nothing of the buddy shows until its next update.
    ziveridManager->addUpdateListener(kListenerTag, [weak = weak_from_this()] {
        // The manager can outlive the teaser, so a listener that finds its teaser gone removes
        // itself.
        auto self = std::static_pointer_cast<MainBarTeaserWmZiverid>(weak.lock());
        if (!self || self->isDestroyed()) return ziveridManager->removeUpdateListener(kListenerTag);
        self->refresh();
    });
    listening_ = true;
}

// Runs on each manager update; before the content is built it does nothing.
void MainBarTeaserWmZiverid::refresh() {
    if (!content() || !ziveridManager.exists()) return;
    if (spinner_) {
        // Done only while the waiting spinner exists. On a later refresh, cancelling the whole
        // group would also hit the stage spinner that showMood runs in it.
        tweenGroup()->cancelAll();
        spinner_->removeSelf();
        spinner_.reset();
    }
    content()->setAlpha(1);
    auto& buddy = *ziveridManager;
    // The manager keeps percent, the bar takes a share: 25 becomes 0.25.
    showBar(buddy.getProgress() * 0.01);
    chipsLabel_->setText(kit::Utils::formatNumber(buddy.getChips()));
    const int mood = buddy.getMood();
    // An unchanged mood keeps its picture; otherwise each update would load it again and restart
    // the animation. mood_ starts empty, so the first refresh always draws one.
    if (mood_ == mood) return;
    showMood(mood);
}

// The fill's left share shows: the clip moves left by the rest and the
// fill right by as much, so the fill stays where it is.
void MainBarTeaserWmZiverid::showBar(double share) {
    // The share is stored even without a bar picture, so barShare() still answers.
    barShare_ = std::clamp(share, 0.0, 1.0);
    if (!fill_ || !clip_) return;
    // For a fill 60 wide and a share of 0.25 the rest is 45: the fill goes to x 45 and the clip to
    // 8 - 45 = -37. Together they leave the fill at 8, with its left 15 units visible.
    const double rest = fill_->width() * (1 - barShare_);
    fill_->setX(rest);
    clip_->setX(kBarX - rest);
}

// Swaps the word, the alarm and the picture together. The old picture is destroyed and its group
// removed before the new group is made, so two stages are not shown at once.
void MainBarTeaserWmZiverid::showMood(int mood) {
    mood_ = mood;
    // Mood 3 reads the text "wm2018_sb.moodtext3".
    moodLabel_->setText(kit::Utils::toUpper(kit::S_("wm2018_sb.moodtext" + std::to_string(mood))));
    if (mood == 0) {
        // Held weakly so the timer does not keep the sign alive; without a danger picture the tick
        // does nothing.
        std::weak_ptr<engine::DisplayObject> danger = danger_;
        tweenGroup()->timerId(kAlertTimer, kAlertMs, [danger] {
            if (auto d = danger.lock()) kit::Anim::bounce(d, 1.5);
        }, 0);
    } else {
        tweenGroup()->stopIdTimer(kAlertTimer);
    }
    if (moodImage_) moodImage_->destroy();
    moodImage_.reset();
    if (stateGrp_) stateGrp_->removeSelf();
    stateGrp_ = kit::_newGrp(content());
    stateGrp_->setX(kStateX);
    // The stage group was just added to the content, so the sign is raised above it again.
    if (danger_) danger_->toFront();
    std::shared_ptr<engine::DisplayObject> rotator;
    auto spinner = ImageTeaser::makeSpinner(*stateGrp_, *tweenGroup(), rotator);
    const std::string path = mainbarPicture("sprites/stage" + std::to_string(mood));
    std::weak_ptr<Teaser> weak = weak_from_this();
    // Weak, so that a slow load neither keeps a replaced stage alive nor draws into one that is
    // gone.
    std::weak_ptr<engine::Group> slot = stateGrp_, loading = spinner;
    std::weak_ptr<engine::DisplayObject> turning = rotator;
    moodImage_ = kit::RemoteSourceImage::create(
        {.url = path,
         .onLoaded =
             [weak, slot, loading, turning, mood, path](kit::RemoteSourceImage& image) {
                 auto self = std::static_pointer_cast<MainBarTeaserWmZiverid>(weak.lock());
                 auto group = slot.lock();
                 if (!self || self->isDestroyed() || !group) return;
                 // The turning tween is cancelled before its spinner is removed, so it does not
                 // run on for an object no longer shown.
                 if (auto r = turning.lock()) self->tweenGroup()->cancel(r);
                 if (auto s = loading.lock()) s->removeSelf();
                 if (mood == 0) return;  // the still picture stays
                 // The stages are sheets: played from the cached file.
                 image.getDisplayGroup()->setVisible(false);
                 // The loaded image would show all eight frames side by side, which is why it was
                 // hidden; the sheet is cut from the same picture's cached file, looked up by its
                 // address without parameters. If the file or the sheet is not available, the
                 // stage stays empty.
                 const auto cached =
                     persistantManager->getFileFromCacheWithoutOnlineCheck(cdnManager->createUrlWithoutParam(path));
                 if (!cached) return engine::log::info("world-cup buddy: the stage picture is not in the cache");
                 auto sheet = engine::ImageSheet::create(
                     cached->file.fileName, cached->file.directory,
                     engine::SheetGrid{.frameWidth = kFrameW, .frameHeight = kFrameH, .numFrames = kFrames,
                                       .sheetContentSize = engine::Size{kFrameW * kFrames, kFrameH}});
                 if (!sheet) return;
                 if (auto sprite = engine::Sprite::create(
                         group.get(), sheet, {{.name = "idle", .start = 1, .count = kFrames, .timeMs = 1000}})) {
                     sprite->setName("wm2018-ziverid.stage");
                     sprite->play();
                 }
             },
         .fromContentServer = true});
    // Inserted right away, while still loading, so the picture belongs to the stage group and
    // leaves the screen with it.
    stateGrp_->insert(moodImage_->getDisplayGroup());
}

void MainBarTeaserWmZiverid::destroy() {
    // The existence check keeps a teaser that is torn down late from calling into a manager that
    // is already gone.
    if (listening_ && ziveridManager.exists()) ziveridManager->removeUpdateListener(kListenerTag);
    listening_ = false;
    if (moodImage_) moodImage_->destroy();
    moodImage_.reset();
    MainBarTeaserBase::destroy();
}
