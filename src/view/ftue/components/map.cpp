/*
 * Builds the treasure-path map and keeps its layers in step with a touch surface. init() makes the
 * object and then runs build(), where order matters: the strip is measured before the surface is
 * created, and the surface exists before the first camera move. From then on offset() is the one
 * source of position. Drags, arrow pages and camera moves change the surface, and onFrame()
 * carries the offset to the layers and chooses the zone's sound. Callbacks hold weak pointers, so
 * none of them keeps the map alive.
 */
#include "src/view/ftue/components/map.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/Runtime.h"
#include "engine/display/Group.h"
#include "engine/display/Shapes.h"
#include "engine/json/JsonRead.h"
#include "engine/transition/Easing.h"
#include "engine/widgets/ScrollView.h"
#include "src/manager/dataManager.h"
#include "src/manager/ftueManager.h"
#include "src/manager/soundManager.h"
#include "src/manager/tweenManager.h"
#include "src/view/ftue/components/chest.h"
#include "src/view/ftue/components/pathComponent.h"
#include "src/view/ftue/components/stageComponent.h"
#include "utils/kit/Globals.h"
#include "utils/kit/Interface.h"

using namespace kit;
using nlohmann::json;

namespace {
constexpr const char* kFtueMapContext = "ftue.map";
// Each row is x and y of one trail segment, its rotation left at 0; x counts from the strip's left
// edge, and the row order is the order of lighting.
const std::vector<FtuePath::Segment> kPaths = {{85, 100},   {250, 85},  {460, 90},  {640, 102}, {890, 110},
                                               {1000, 117}, {1200, 100}, {1400, 75}, {1660, 70}, {1790, 105}};
const char* const kLoops[] = {"desert", "cave", "jungle"};
std::string loopName(const std::string& zone) { return "ftue/sounds/background/" + zone; }
}  // namespace

// x counts from the strip's left edge. A chest carries the id of its stage, which buildElements()
// relies on when it looks up the chest's status, so the ids must stay paired.
const std::vector<FtueMap::Item>& FtueMap::items() {
    static const std::vector<Item> table = {
        {TYPE_STAGE, 1, 150, 20},       {TYPE_CHEST, 1, 357, 18, -1}, {TYPE_STAGE, 2, 530, 0},
        {TYPE_CHEST, 2, 781, 43, -1},   {TYPE_STAGE, 3, 940, 30},     {TYPE_CHEST, 3, 1094, 55, -1},
        {TYPE_STAGE, 4, 1250, 20},      {TYPE_CHEST, 4, 1557, -23, 1}, {TYPE_STAGE, 5, 1725, 0},
        {TYPE_BIG_CHEST, 5, 1945, 27},
    };
    return table;
}

// Both limits belong to the outer zones: 522 is still desert, 1283 is already cave, and 523 to
// 1282 is jungle. Takes the distance without its sign.
const char* FtueMap::zoneOf(double distance) {
    if (distance <= kDesertUpTo) return "desert";
    if (distance >= kCaveFrom) return "cave";
    return "jungle";
}

// build() hands out weak_from_this(), which works only once a shared_ptr owns the map; that is why
// it is not done in a constructor.
std::shared_ptr<FtueMap> FtueMap::init() {
    auto map = std::make_shared<FtueMap>();
    map->build();
    return map;
}

FtueMap::~FtueMap() { destroy(); }

void FtueMap::build() {
    W = _screenWidth();
    H = _screenHeight();
    lastOffset_ = std::numeric_limits<double>::quiet_NaN();  // the first frame always updates
    view_ = _newGrp();
    view_->setName(kModule);
    tweens_ = TweenGroup::create();
    auto sky = engine::Rect::create(view_.get(), 0, 0, W, H);
    sky->setFillColor(0.53, 0.81, 0.92);
    buildClouds();
    buildBackground();
    buildStrip();
    surface_ = engine::widgets::ScrollView::create(
        view_.get(), {.x = 0, .y = 0, .width = W, .height = H, .scrollWidth = stripWidth_,
                      .scrollHeight = stripHeight_, .verticalLocked = true, .friction = 0.985, .bounce = false,
                      .scrollBar = false, .touches = engine::widgets::TouchPolicy::PassThrough});
    surface_->setName("ftue.map.surface");
    // The landscape sits below the empty surface: drags move it, taps pass on.
    view_->insert(scrollLayer_);
    // Children stack in the order they are added, so the foreground and the arrows, which are
    // built later, still lie over the surface.
    surface_->toFront();

    trail_ = FtuePath::create(FtuePath::createCompVo(&kPaths));
    trail_->getView()->setX(-W / 2);
    scrollLayer_->insert(trail_->getView());
    // The trail starts from the progress known now; later changes reach it through its own
    // listener.
    trail_->update(ftueManager->getMapProgress());

    buildElements();
    buildForeground();
    firstCameraMove();
    buildArrows();
    // All three loops start silent and keep running. onFrame() only turns volumes, so a change of
    // zone never has to start a sound.
    for (const char* zone : kLoops) {
        soundManager->playSFX(loopName(zone), {.loops = -1});
        soundManager->setVolumeToSound(loopName(zone), 0);
    }
    std::weak_ptr<FtueMap> weak = weak_from_this();
    frame_ = engine::runtime().addFrameListener(weak, [weak](const engine::FrameEvent&) {
        if (auto self = weak.lock()) self->onFrame();
    });
}

void FtueMap::buildClouds() {
    clouds_ = _newGrp(view_);
    clouds_->setY(-H / 2 + 50);
    for (int i = 1; i <= 3; ++i) {
        auto cloud = _newImg(clouds_, "ftue/map/cloud" + std::to_string(i));
        cloud->setX(-W / 2 + W * _random());
        cloudPass(cloud);
    }
}

// One drift to the left. On completion the cloud is set to x = W and the next pass begins, with a
// new random time, so the chain goes on until the map is destroyed. The first pass starts from a
// random x instead.
void FtueMap::cloudPass(const std::shared_ptr<engine::DisplayObject>& cloud) {
    const auto time = static_cast<std::int64_t>(100000 + 100000 * _random());
    std::weak_ptr<FtueMap> weak = weak_from_this();
    tweens_->to(cloud, {.x = -W, .timeMs = time, .onComplete = [weak, cloud](engine::DisplayObject&) {
                            auto self = weak.lock();
                            if (!self || self->destroyed_) return;
                            cloud->setX(self->W);
                            self->cloudPass(cloud);
                        }});
}

void FtueMap::buildBackground() {
    background_ = _newGrp(view_);
    auto first = _newImg(background_, "ftue/map/map_bg_1");
    first->setAnchor(0.5, 0);
    first->setPosition(0, -H / 2);
    auto second = _newImg(background_, "ftue/map/map_bg_2");
    second->setAnchor(0.5, 0);
    second->setPosition(first->width(), -H / 2);
}

void FtueMap::buildStrip() {
    scrollLayer_ = _newGrp();
    scrollLayer_->setName("ftue.map.scrollLayer");
    auto strip = _newGrp(scrollLayer_);
    double centre = 0, previousWidth = 0;
    for (int i = 1; i <= 3; ++i) {
        auto part = _newImg(strip, "ftue/map/map_mg_" + std::to_string(i));
        part->setAnchor(0.5, 1);
        // Parts are placed by their centres, so stepping by the previous width joins them without
        // a gap only when they are equally wide. With widths of 700 the centres are -700, 0 and
        // 700.
        centre = i == 1 ? -part->width() : centre + previousWidth;
        part->setPosition(centre, H / 2);
        previousWidth = part->width();
        stripWidth_ += part->width();
        stripHeight_ = std::max(stripHeight_, part->height());
    }
    // Brings the strip's left edge to the screen's left edge at offset 0. Three parts of 700 begin
    // at -1050; with W = 480 the shift is (2100 - 480) / 2 = 810, which gives -240, or -W / 2.
    strip->setX((stripWidth_ - W) / 2);
}

void FtueMap::buildElements() {
    // The strip stands on the bottom edge, so chests move down with it on taller screens: at H =
    // 360 the shift is 20 and a chest at y 18 lands at 38. Stages keep their distance to the
    // middle instead.
    const double chestShift = (H - kDesignHeight) / 2;
    for (const auto& item : items()) {
        std::shared_ptr<engine::Group> element;
        // A std::string makes the comparisons below go by content; two const char pointers would
        // be compared by address.
        const std::string type = item.type;
        if (type == TYPE_STAGE) {
            auto stage = StageButton::create(StageButton::createCompVo(
                item.id, ftueManager->getGameSlugByStageId(item.id), ftueManager->getStageStatusById(item.id)));
            element = stage->getView();
            stages_.push_back(stage);
        } else {
            // The chest reads its look from the status in its record.
            json chest = ftueManager->getChestById(item.id);
            // Without a record of its own a chest gets a default one, so that the status can still
            // be written into it.
            if (!chest.is_object()) chest = FtueManager::createChestVo();
            chest["status"] = ftueManager->getStageStatusById(item.id);
            const FtueChest::Item at{.id = item.id, .direction = item.direction};
            auto component = type == TYPE_CHEST ? FtueChest::createSmall(at, chest) : FtueChest::createBig(at, chest);
            element = component->getView();
            chests_.push_back(component);
        }
        element->setPosition(-W / 2 + item.x, type == TYPE_STAGE ? item.y : item.y + chestShift);
        element->setRotation(item.rotation);
        scrollLayer_->insert(element);
    }
}

void FtueMap::buildForeground() {
    foreground_ = _newGrp(view_);
    auto first = _newImg(foreground_, "ftue/map/map_fg_1");
    first->setAnchor(0, 0.5);
    first->setPosition(0, 0);
    auto second = _newImg(foreground_, "ftue/map/map_fg_2");
    second->setAnchor(1, 0.5);
    second->setPosition(stripWidth_, 0);
    foreground_->setX(-W / 2);
}

// Chooses one of three openings: the first-visit pan, the completed stage followed by its overlay,
// or the next goal. It scrolls the surface, so it must come after that is created.
void FtueMap::firstCameraMove() {
    if (ftueManager->isFirstRun()) {
        moveToEnd(0);
        std::weak_ptr<FtueMap> weak = weak_from_this();
        tweens_->timer(kFirstRunWaitMs, [weak] {
            auto self = weak.lock();
            if (!self || self->destroyed_) return;
            self->moveToStage(1, kFirstRunPanMs);
            // Cleared only when the pan starts: a map destroyed during the first second leaves the
            // setting as it was, and the pan comes again next time.
            dataManager->setLocalConfigValue(FtueManager::kFirstRunSetting, false);
        });
        return;
    }
    const json stage = ftueManager->getRunningStage();
    if (engine::json::getString(stage, "status", "", kFtueMapContext) == FtueManager::STATUS_COMPLETED) {
        // The overlay waits for the end of the scroll, and scrollTo() drops the call if the map
        // has gone by then.
        moveToStage(engine::json::getInt(stage, "id", 0, kFtueMapContext), 5, [] { ftueManager->showStageCompleteOverlay(); });
    } else {
        nextStageMove();
    }
}

void FtueMap::buildArrows() {
    for (int direction : {-1, 1}) {
        std::weak_ptr<FtueMap> weak = weak_from_this();
        auto arrow = kit::Interface::createImageButton(view_.get(), "ftue/bg_arrow_btn_left", [weak, direction] {
            if (auto self = weak.lock(); self && !self->destroyed_) self->page(direction);
        });
        const double a = arrow.view->width();
        arrow.view->setName(direction < 0 ? "ftue.map.arrowLeft" : "ftue.map.arrowRight");
        arrow.view->setPosition(direction < 0 ? -W / 2 + a : W / 2 - a, 0);
        // One picture serves both arrows; a scale of -1 mirrors it for the left one.
        arrow.view->setXScale(direction);
        arrow.view->setAlpha(0);
        // The target keeps the sign of direction. With a plain 1.2 the mirrored arrow would turn
        // over in the middle of its pulse.
        tweens_->to(arrow.view, {.xScale = 1.2 * direction, .yScale = 1.2, .timeMs = 2000,
                                 .easing = engine::easing::continuousLoop, .iterations = -1});
        arrows_.push_back(arrow.view);
    }
}

// 0 at the strip's start and more negative the further the map is scrolled towards the end.
double FtueMap::offset() const { return surface_ ? surface_->contentPosition().x : 0; }

// The offset at which the strip's right edge meets the screen's: a strip of 2000 on a screen of
// 480 gives -1520.
double FtueMap::endOffset() const { return -(stripWidth_ - W); }

void FtueMap::scrollTo(double target, std::int64_t timeMs, std::function<void()> onComplete) {
    if (!surface_) return;
    std::weak_ptr<FtueMap> weak = weak_from_this();
    surface_->scrollToPosition({.x = target, .timeMs = timeMs, .onComplete = [weak, done = std::move(onComplete)] {
                                    auto self = weak.lock();
                                    if (self && !self->destroyed_ && done) done();
                                }});
}

// The offset that puts an item in the middle of the screen: for x = 940 and W = 480 it is -700.
// With chest set, type is ignored and both kinds of chest match. An unknown id gives 0, the start
// of the strip.
double FtueMap::targetOf(const char* type, std::int64_t id, bool chest) const {
    for (const auto& item : items()) {
        const std::string t = item.type;
        const bool match = chest ? (t == TYPE_CHEST || t == TYPE_BIG_CHEST) : t == type;
        if (match && item.id == id) return -(item.x - W / 2);
    }
    return 0;
}

void FtueMap::moveToStage(std::int64_t stageId, std::int64_t timeMs, std::function<void()> onComplete) {
    scrollTo(targetOf(TYPE_STAGE, stageId, false), timeMs, std::move(onComplete));
}

// The last chests lie too near the end to be centred. With a strip of 2000 and W = 480 the one at
// 1945 asks for -1705 and is held at -1520.
void FtueMap::moveToChest(std::int64_t chestId, std::int64_t timeMs, std::function<void()> onComplete) {
    const double end = std::round(endOffset());
    double target = targetOf(TYPE_CHEST, chestId, true);
    if (target < end + 1) target = end;
    scrollTo(target, timeMs, std::move(onComplete));
}

// One unit short of the end, because onFrame() moves the layers only for offsets strictly greater
// than endOffset().
void FtueMap::moveToEnd(std::int64_t timeMs) { scrollTo(std::round(endOffset()) + 1, timeMs, {}); }

// A chest that is ready goes before the running stage; -1 means that there is none.
void FtueMap::nextStageMove(std::int64_t timeMs) {
    const auto chest = ftueManager->getAvailableChestId();
    if (chest != -1) moveToChest(chest, timeMs);
    else moveToStage(ftueManager->getRunningStageId(), timeMs);
}

// Going towards the end lowers the offset, hence the minus. std::clamp needs its low bound not
// above the high one, so the strip must be at least as wide as the screen.
void FtueMap::page(int direction) {
    const double target = std::clamp(offset() - direction * W, endOffset(), 0.0);
    scrollTo(target, 500, {});
}

void FtueMap::onFrame() {
    if (destroyed_) return;
    const double o = offset();
    if (o == lastOffset_) return;
    lastOffset_ = o;
    // Offsets outside the strip leave the layers where they are, while the zone below still
    // follows the offset.
    if (endOffset() < o && o <= 0) {
        background_->setX(kBackgroundFactor * o);
        scrollLayer_->setX(o);
        foreground_->setX(-W / 2 + kForegroundFactor * o);
    }
    for (const auto& arrow : arrows_) arrow->setAlpha(0);
    const std::string zone = zoneOf(std::abs(o));
    if (zone != zone_) {
        // zone_ is empty until the first update, when there is no earlier loop to silence.
        if (!zone_.empty()) soundManager->setVolumeToSound(loopName(zone_), 0);
        soundManager->setVolumeToSound(loopName(zone), kAmbientVolume);
        zone_ = zone;
    }
}

// Runs from the owner and again from the destructor; the flag makes the second call do nothing. It
// is set first, so that a callback set off by the steps below already sees it.
void FtueMap::destroy() {
    if (destroyed_) return;
    destroyed_ = true;
    if (frame_) engine::runtime().removeFrameListener(frame_);
    frame_ = {};
    if (view_) view_->removeSelf();
    if (tweens_) tweens_->cancelAll();
    for (auto& stage : stages_) stage->destroy();
    for (auto& chest : chests_) chest->destroy();
    if (trail_) trail_->destroy();
}
