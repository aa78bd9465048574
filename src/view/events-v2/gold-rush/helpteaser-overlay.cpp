/*
 * Builds an animated help page from remote pictures and closes it on a touch. init clears the old
 * state and calls present, which starts loading the pictures for the player's language; the first
 * load callback hands them to build, which places them and starts their entrance tweens. The end
 * of the continue button's entrance arms pressFlag_, and from then on a touch on either button
 * lets onPress fade the page and close the overlay. pulse and sparkle keep themselves going by
 * starting again from their last tween. The tween and touch callbacks hold the overlay weakly, so
 * one that comes late finds nothing to act on.
 */
#include "src/view/events-v2/gold-rush/helpteaser-overlay.h"

#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/display/Group.h"
#include "engine/input/TouchEvent.h"
#include "engine/json/JsonRead.h"
#include "engine/transition/Easing.h"
#include "src/manager/assetManager/BulkRemoteImages.h"
#include "src/manager/fontManager.h"
#include "src/manager/localizationManager.h"
#include "src/manager/soundManager.h"
#include "src/manager/tweenManager.h"
#include "src/manager/uimanager/OverlayRegistry.h"
#include "src/view/factory/overlay-pictures.h"
#include "utils/kit/AssetPath.h"
#include "utils/kit/Globals.h"
#include "utils/kit/TextKit.h"

namespace jr = engine::json;
using engine::easing::inCirc;
using engine::easing::outBack;

namespace {

constexpr const char* kContext = "gold rush help";
// The bucket picture (the bucket with its caption) stands centred like the
// title and the planks above it. The floor and the button keep clear of the
// page's lower rim (the page reaches 150 below the middle).
constexpr double kTitleY = -105, kPlankY = -20, kBucketX = 0, kBucketY = 60, kFloorY = 124, kButtonY = 113;
// The two title halves rest at kGoldX and kRushX, but only the "rush" half is placed there at
// once; the "gold" half starts in the middle and slides left later.
constexpr double kCloseX = 205, kCloseY = -125, kGoldX = -50, kRushX = 55, kPulseScale = 0.9;
// First delay of each spark in milliseconds, from left to right: the second one twinkles first, at
// 1350, and the fourth last, at 1950.
constexpr std::int64_t kSparkStarts[4] = {1550, 1350, 1750, 1950};

std::string capitals(const std::string& text) { return kit::Utils::toUpper(text); }

std::int64_t randomBetween(std::int64_t low, std::int64_t high) { return engine::runtime().random().integer(low, high); }

}  // namespace

void GoldRushHelpOverlay::init(const OverlayParams& params) {
    BaseOverlay::init(params);
    list_.reset();
    page_.reset();
    continueButton_.reset();
    closeButton_.reset();
    pressFlag_ = false;
    // Must be false before present runs: the load callback returns at once while it is set, which
    // would leave the spinner up and the page empty.
    built_ = false;
    // Every tap falls through the page to the background, which closes.
    enableBackgroundTapClose();
    present();
}

void GoldRushHelpOverlay::present() {
    BaseOverlay::present();
    addSpinner();
    const auto& teaserData = jr::getObject(params().data(), "teaserData", kContext);
    const auto folder = helpPictureFolder(teaserData, kContext);
    // Without a picture folder there is nothing to load, so the overlay closes instead of staying
    // behind its spinner.
    if (!folder) return close();
    const std::string base = "events/" + *folder + "/infolayer/";
    const std::string locale = "_" + localizationManager->getLocaleShort();
    auto list = BulkImageList::create();
    // Only the bucket and the planks carry text, so only they have a picture per language: with
    // the locale "en" the bucket is bucket_en.png. The spark picture is listed under four keys
    // because each spark needs a display group of its own.
    const std::pair<const char*, std::string> files[] = {
        {"bg", "bg.png"},
        {"btn_close", "btn_close.png"},
        {"btn", "btn.png"},
        {"bucket", "bucket" + locale + ".png"},
        {"floor", "floor.png"},
        {"logo_gold", "logo_gold.png"},
        {"logo_rush", "logo_rush.png"},
        {"plank_middle", "plank_middle.png"},
        {"planks_info", "planks" + locale + ".png"},
        {"win_spark1", "win_spark.png"},
        {"win_spark2", "win_spark.png"},
        {"win_spark3", "win_spark.png"},
        {"win_spark4", "win_spark.png"},
    };
    for (const auto& [key, file] : files) (*list)[key].url = base + file;
    // The member keeps the list reachable for the loader's getter below; once destroy has reset
    // it, the getter returns null.
    list_ = list;
    loadShowingPictures(
        *this, list, [](BaseOverlay& o) { return static_cast<GoldRushHelpOverlay&>(o).list_.get(); },
        [](BaseOverlay& o, BulkImageList& loaded) {
            auto& overlay = static_cast<GoldRushHelpOverlay&>(o);
            // Only the first call builds; another one would insert a second page and start all
            // entrances again.
            if (overlay.built_) return;
            overlay.built_ = true;
            overlay.removeSpinner();
            overlay.build(loaded);
        },
        kContext);
}

// A piece coming in: from its start look to `to` after delayMs.
void GoldRushHelpOverlay::enter(const std::shared_ptr<engine::DisplayObject>& part, std::int64_t delayMs,
                                std::int64_t timeMs, engine::transition::Params to) {
    // A picture that put could not find arrives here as null; its tween is skipped and the other
    // pieces still come in.
    if (!part) return;
    to.timeMs = timeMs;
    to.delayMs = delayMs;
    tweenGroup()->to(part, std::move(to));
}

void GoldRushHelpOverlay::build(BulkImageList& list) {
    page_ = kit::_newGrp();
    addToContent(page_);
    // Moves a loaded picture into the page at its resting place and returns its group, or null
    // when the list has no such picture. Every use below must therefore allow for null.
    auto put = [&](const char* key, double x, double y) -> std::shared_ptr<engine::DisplayObject> {
        auto* item = list.find(key);
        if (!item || !item->group) return nullptr;
        page_->insert(item->group);
        item->group->setPosition(x, y);
        return item->group;
    };
    auto bg = put("bg", 0, 0);
    auto plank = put("plank_middle", 0, kPlankY);
    auto planks = put("planks_info", 0, kPlankY);
    auto bucket = put("bucket", kBucketX, kBucketY);
    auto floor = put("floor", 0, kFloorY);
    auto rush = put("logo_rush", kRushX, kTitleY);
    auto gold = put("logo_gold", 0, kTitleY);
    continueButton_ = put("btn", 0, kButtonY);
    if (continueButton_) {
        auto* button = static_cast<engine::Group*>(continueButton_.get());
        const std::string label = capitals(kit::S_("goldrushevent.continue"));
        // The label is drawn twice: a light copy one unit right and down, then the dark one at the
        // centre. Both need the same text, size and maxWidth, or the light edge no longer matches
        // the letters.
        kit::Utils::createTextOption(button, {.text = label, .size = 14, .font = FNT->bold(), .color = "97f1f4",
                                              .x = 1, .y = 1, .maxWidth = 130});
        kit::Utils::createTextOption(button, {.text = label, .size = 14, .font = FNT->bold(), .color = "165165",
                                              .maxWidth = 130});
    }
    closeButton_ = put("btn_close", kCloseX, kCloseY);
    if (continueButton_) continueButton_->setName("gold-rush.help.continue");
    if (closeButton_) closeButton_->setName("gold-rush.help.close");
    soundManager->playSFX("cave_short_intro");

    // Each piece is set to its start look here by hand, because its tween may begin only after a
    // delay and until then the piece would stand at its resting place. The tween then brings it
    // back to the place put gave it.
    if (bg) bg->setAlpha(0);
    enter(bg, 100, 700, {.alpha = 1});
    if (floor) floor->setY(kFloorY + 100);
    enter(floor, 200, 150, {.y = kFloorY});
    if (plank) {
        plank->setY(kPlankY - 200);
        plank->setAlpha(0);
    }
    enter(plank, 200, 200, {.y = kPlankY, .alpha = 1, .easing = inCirc});
    if (rush) {
        rush->setX(kRushX + 300);
        rush->setAlpha(0);
    }
    enter(rush, 500, 500, {.x = kRushX, .alpha = 1, .easing = outBack});
    if (gold) {
        // Several tweens share this one group, so their times must not overlap for the same
        // property. The scale falls from 4 to 1 until 500 ms; the width shrinks to 0.8 from 600 to
        // 850 ms and grows back until 1100 ms, while the slide to kGoldX runs beside it from 600
        // to 950 ms.
        gold->setScale(4, 4);
        enter(gold, 0, 500, {.xScale = 1, .yScale = 1, .easing = outBack});
        enter(gold, 600, 350, {.x = kGoldX, .easing = outBack});
        enter(gold, 600, 250, {.xScale = 0.8});
        enter(gold, 850, 250, {.xScale = 1, .easing = outBack});
    }
    if (planks) {
        planks->setXScale(0.01);
        planks->setAlpha(0);
    }
    enter(planks, 700, 350, {.alpha = 1, .xScale = 1, .easing = engine::easing::outBounce});
    if (bucket) {
        bucket->setY(kBucketY + 50);
        bucket->setAlpha(0);
    }
    enter(bucket, 750, 350, {.y = kBucketY, .alpha = 1, .easing = inCirc});
    std::weak_ptr<Overlay> self = weak_from_this();
    for (const auto& [button, delay] : {std::pair{closeButton_, 750}, std::pair{continueButton_, 1000}}) {
        if (!button) continue;
        button->setScale(0.01, 0.01);
        button->setAlpha(0);
        // At the first touch, before its tap: the tap still falls through.
        button->addTouchListener([self](const engine::TouchEvent& event) {
            auto overlay = std::static_pointer_cast<GoldRushHelpOverlay>(self.lock());
            if (overlay && event.phase == engine::TouchPhase::Began) overlay->onPress();
            return false;
        });
        engine::transition::Params pop{.alpha = 1, .xScale = 1, .yScale = 1, .easing = outBack};
        // Only the continue button arms the flag, at 1000 + 500 = 1500 ms, though both buttons
        // depend on it. The close button has fully popped in by 1250 ms, so a touch on it before
        // 1500 ms starts no fade.
        if (button == continueButton_) {
            pop.onComplete = [self](engine::DisplayObject&) {
                auto overlay = std::static_pointer_cast<GoldRushHelpOverlay>(self.lock());
                if (!overlay || overlay->isDestroyed()) return;
                overlay->pressFlag_ = true;
                overlay->pulse();
            };
        }
        enter(button, delay, 500, std::move(pop));
    }
    for (int i = 0; i < 4; ++i) {
        // The sparks stand 80 apart and alternate between two heights: -120/-130, -40/-115,
        // 40/-130 and 120/-115.
        if (auto spark = put(("win_spark" + std::to_string(i + 1)).c_str(), -120 + 80 * i, kTitleY - 25 + 15 * (i % 2))) {
            spark->setAlpha(0);
            sparkle(spark, kSparkStarts[i]);
        }
    }
}

// One beat of two seconds: down to 90 % in the first, back to full size in the second, then the
// next beat. The second tween waits kPulseMs so that the two never pull at the scale together. The
// check at the top ends the chain once the overlay is destroyed.
void GoldRushHelpOverlay::pulse() {
    if (!continueButton_ || isDestroyed()) return;
    std::weak_ptr<Overlay> self = weak_from_this();
    tweenGroup()->to(continueButton_, {.xScale = kPulseScale, .yScale = kPulseScale, .timeMs = kPulseMs,
                                       .easing = engine::easing::inOutQuad});
    tweenGroup()->to(continueButton_, {.xScale = 1, .yScale = 1, .timeMs = kPulseMs, .delayMs = kPulseMs,
                                       .easing = engine::easing::inOutQuad,
                                       .onComplete = [self](engine::DisplayObject&) {
                                           if (auto o = std::static_pointer_cast<GoldRushHelpOverlay>(self.lock())) {
                                               o->pulse();
                                           }
                                       }});
}

// One twinkle after delayMs: grow turning to 80 %, shrink turning away, again.
void GoldRushHelpOverlay::sparkle(std::shared_ptr<engine::DisplayObject> spark, std::int64_t delayMs) {
    if (isDestroyed()) return;
    // Growing and shrinking take the same time. With 400 ms and a delay of 1550 the spark grows
    // until 1950 and is gone at 2350; the next twinkle then waits another 1000 to 2000 ms.
    const auto time = randomBetween(300, 500);
    spark->setRotation(static_cast<double>(randomBetween(0, 359)));
    spark->setScale(0.1, 0.1);
    spark->setAlpha(0);
    tweenGroup()->to(spark, {.alpha = 0.8, .xScale = 1, .yScale = 1,
                             .rotation = spark->rotation() + static_cast<double>(randomBetween(0, 359)),
                             .timeMs = time, .delayMs = delayMs, .easing = engine::easing::outQuad});
    std::weak_ptr<Overlay> self = weak_from_this();
    // Held weakly, so that this callback does not keep the spark alive by itself.
    std::weak_ptr<engine::DisplayObject> weakSpark = spark;
    tweenGroup()->to(spark, {.alpha = 0, .xScale = 0.1, .yScale = 0.1,
                             .rotation = static_cast<double>(randomBetween(0, 359)), .relative = false,
                             .timeMs = time, .delayMs = delayMs + time, .easing = engine::easing::inQuad,
                             .onComplete = [self, weakSpark](engine::DisplayObject&) {
                                 auto overlay = std::static_pointer_cast<GoldRushHelpOverlay>(self.lock());
                                 auto s = weakSpark.lock();
                                 if (overlay && s && !overlay->isDestroyed()) overlay->sparkle(s, randomBetween(1000, 2000));
                             }});
}

void GoldRushHelpOverlay::onPress() {
    // Clearing the flag first makes a second touch during the fade do nothing, so the page fades
    // and closes only once.
    if (!pressFlag_ || isDestroyed() || !page_) return;
    pressFlag_ = false;
    std::weak_ptr<Overlay> self = weak_from_this();
    tweenGroup()->to(page_, {.alpha = 0, .timeMs = kFadeMs, .onComplete = [self](engine::DisplayObject&) {
                                 auto overlay = std::static_pointer_cast<GoldRushHelpOverlay>(self.lock());
                                 // The overlay may have gone during the fade, so this is checked
                                 // again before closing. The locked pointer keeps the object alive
                                 // until the callback ends, even if close gives it up.
                                 if (!overlay || overlay->isDestroyed()) return;
                                 overlay->close();
                                 soundManager->stopAll();
                             }});
}

// Resetting the list and the page makes a late load or touch find nothing. The button pointers
// stay set until the next init, which is why pulse has to ask isDestroyed as well.
void GoldRushHelpOverlay::destroy() {
    list_.reset();
    page_.reset();
    pressFlag_ = false;
    BaseOverlay::destroy();
}

void registerGoldRushHelpOverlay(OverlayRegistry& registry) {
    // The overlay has to be made as a shared pointer, because its callbacks rely on
    // weak_from_this.
    registry.add(GoldRushHelpOverlay::kModule, [] { return std::make_shared<GoldRushHelpOverlay>(); });
}
