/*
 * Builds the panel in stages: the constructor hands fixed options to the base, requestExtras asks
 * for the pictures, beforeShow picks one of the build functions, and onDestroy gives everything
 * back. Pictures are cloned out of the bulk list under the keys of the table below, so that list
 * has to be there before a build function runs. Both the choice of content and the star count are
 * read from the manager once per showing. Afterwards only the button pulses and the run clock keep
 * moving, through the teaser's tweens.
 */
#include "src/view/eventsystem/zado2vizov-v2/superteaser.h"

#include <algorithm>

#include <optional>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/display/Group.h"
#include "engine/display/Image.h"
#include "engine/input/TouchEvent.h"
#include "engine/transition/Easing.h"
#include "src/manager/assetManager.h"
#include "src/manager/assetManager/BulkRemoteImages.h"
#include "src/manager/dataManager.h"
#include "src/manager/fontManager.h"
#include "src/manager/localizationManager.h"
#include "src/manager/roadToVegasManager.h"
#include "src/manager/soundManager.h"
#include "src/manager/tweenManager.h"
#include "src/manager/uiManager.h"
#include "src/view/roadtovegasv2/overlays/challenge/component/row.h"
#include "src/view/roadtovegasv2/overlays/challenge/component/slotIcon.h"
#include "src/view/ui/components/dynamicBorderTextField.h"
#include "utils/kit/Globals.h"
#include "utils/kit/RemoteSourceImage.h"
#include "utils/kit/TableKit.h"
#include "utils/kit/TextKit.h"
#include "utils/kit/TimeKit.h"

LegacyTeaserModule<RoadToVegasSuperTeaser> roadToVegasSuperTeaser;

using nlohmann::json;

namespace {

// One entry of the bulk request. The key is the name picture() looks it up by, a null file means
// the name depends on the locale, and width and height are the size it is drawn at, whatever the
// size of the loaded image.
struct Picture {
    const char* key;
    const char* file;
    double width, height;
};

// Positions in the build functions count from the panel's middle, so visible y values run from
// -180 to 180.
constexpr double kBackgroundWidth = 212, kBackgroundHeight = 360;
// Beside the background, which the base asks for.
constexpr Picture kPictures[] = {
    {"bar_top", "superteaseritems/bar_top.png", 165, 72},
    {"barbg_info", "superteaseritems/barbg_info.png", 197, 116},
    {"barbg_middle", "superteaseritems/barbg_middle.png", 204, 100},
    {"barbg_top", "superteaseritems/barbg_top.png", 204, 59},
    {"button_leaderboard", "superteaseritems/button_leaderboard.png", 47, 48},
    {"button_map", "superteaseritems/button_map.png", 69, 69},
    {"display_star", "superteaseritems/display_star.png", 127, 50},
    {"display_timer", "superteaseritems/display_timer.png", 118, 40},
    {"ico_timer", "superteaseritems/ico_timer.png", 16, 16},
    {"logo", nullptr, 160, 78},
    {"ribbon", "superteaseritems/ribbon.png", 108, 28},
    {"lock", "superteaseritems/lock.png", 211, 112},
    {"text_bg", "superteaseritems/text_bg.png", 184, 35},
};

constexpr std::int64_t kTickMs = 1000;
constexpr std::int64_t kShrinkMs = 1500;
// With the task rows 20 high, a step of 22 leaves a gap of 2 between them.
constexpr double kRowStep = 22;

// Left-aligned text is anchored at its left edge, so x is where it begins; any other alignment
// keeps the option's default anchor. Without a width no area limit is set.
std::shared_ptr<kit::TextObject> teaserLabel(engine::Group& parent, const std::string& text, bool bold, double size,
                                       double x, double y, std::optional<double> width = {},
                                       const std::string& align = "center") {
    kit::TextOption o;
    o.text = text;
    o.font = bold ? FNT->bold() : FNT->regular();
    o.size = size;
    o.color = "ffffff";
    o.x = x;
    o.y = y;
    o.align = align;
    if (align == "left") o.anchorX = 0;
    if (width) o.maxAreaWidth = width;
    return kit::Utils::createTextOption(&parent, o);
}

// The parameters are filled in before the upper-casing, so inserted values are upper-cased too.
std::string upper(const char* slug, const kit::TextParams& params = {}) {
    return kit::Utils::toUpper(kit::S_(slug, params));
}

SuperTeaserOptions panelOptions() {
    SuperTeaserOptions o;
    o.widthBeforeBackground = 200;
    o.heightBeforeBackground = std::nullopt;
    o.infoButton = false;
    o.countdown = false;
    o.backgroundUrl = std::string(RoadToVegasSuperTeaser::kFolder) + "super_bg.png";
    o.backgroundSize = std::pair{kBackgroundWidth, kBackgroundHeight};
    return o;
}

}  // namespace

RoadToVegasSuperTeaser::RoadToVegasSuperTeaser() : SuperTeaserBase(panelOptions()) {}

// Adapts the host's two plain functions to the base's frame. The show wrapper ignores the function
// the base passes it, and it is set only when the host gave one: wrapping an empty function would
// throw when called, while an empty frame.show can still be tested for.
std::shared_ptr<engine::Group> RoadToVegasSuperTeaser::init(Params params, const std::string& eventId) {
    LegacyTeaserFrame frame;
    if (params.show) frame.show = [show = std::move(params.show)](const std::function<void()>&) { show(); };
    frame.hide = std::move(params.hide);
    return init(json::object(), eventId, std::move(frame));
}

// The panel's own pictures come in one bulk request, counted as one more
// picture at the gate; one that fails keeps the teaser hidden.
void RoadToVegasSuperTeaser::requestExtras() {
    // Leftovers of an earlier showing are cleared before the new list is asked for.
    rows_.clear();
    content_ = Content::None;
    images_ = BulkImageList::create();
    const bool ru = dataManager->getLocale() == "ru";
    for (const auto& p : kPictures) {
        auto& item = (*images_)[p.key];
        item.url = std::string(kFolder) +
                   (p.file ? p.file : ru ? "superteaseritems/logo_ru.png" : "superteaseritems/logo_en.png");
        item.width = p.width;
        item.height = p.height;
    }
    auto list = images_;
    // The gate learns of the extra picture before the load starts, so it is already counted when
    // the answer comes.
    auto arrived = expectImage();
    // Both callbacks share this flag. If the list reports completion after one of its pictures
    // failed, arrived() is not called and the gate stays one picture short.
    auto failed = std::make_shared<bool>(false);
    assetManager->loadBulkRemoteImages(
        list,
        [arrived, failed](BulkImageList&) {
            if (!*failed) arrived();
        },
        true,
        [failed](const std::optional<std::string>& address) {
            engine::log::warn("road to vegas super teaser picture did not load: " + address.value_or("?"));
            *failed = true;
        });
}

// Rows, slot icon and bullets are destroyed before the bulk list is given back. Clearing runTime_
// also ends the clock, because tick() returns without arming another timer once the label is gone.
void RoadToVegasSuperTeaser::onDestroy() {
    for (auto& row : rows_) row->destroy();
    rows_.clear();
    runTime_.reset();
    stars_.reset();
    task_.reset();
    if (slotIcon_) slotIcon_->destroy();
    slotIcon_.reset();
    for (auto& bullet : bullets_) bullet->destroy();
    bullets_.clear();
    if (images_) assetManager->destroyBulkList(images_);
    images_.reset();
    mapButton_.reset();
    rankingButton_.reset();
    content_ = Content::None;
    soundManager->stopAllDelayedSounds();
}

// Each of these texts is empty when the content on show has no such label.
std::string RoadToVegasSuperTeaser::runTimeText() const { return runTime_ ? runTime_->text() : ""; }
std::string RoadToVegasSuperTeaser::starText() const { return stars_ ? stars_->text() : ""; }
std::string RoadToVegasSuperTeaser::superTeaserTaskText() const { return task_ ? task_->text() : ""; }

// --- Building ---------------------------------------------------------------------

std::shared_ptr<engine::Group> RoadToVegasSuperTeaser::picture(const char* key, double x, double y) {
    // A key without a loaded picture yields an empty group, so callers can scale it or attach
    // listeners without a null test.
    auto* item = images_ ? images_->find(key) : nullptr;
    if (!item || !item->group) return kit::_newGrp(view());
    auto group = item->cloneGroup();
    // Scales the clone to its listed size: bar_top is listed at 165 by 72, so an image of 330 by
    // 144 gets 0.5 on both axes. The width test also keeps an image without a size from dividing
    // by zero.
    if (item->width && item->height && item->image && item->image->width() > 0) {
        group->setScale(*item->width / item->image->width(), *item->height / item->image->height());
    }
    group->setPosition(x, y);
    view()->insert(group);
    return group;
}

void RoadToVegasSuperTeaser::beforeShow() {
    if (view()->isRemoved()) {
        // The host dropped the view while the pictures loaded. A view not
        // placed yet is no dropped one: with its pictures at hand the
        // content is built inside init, before the host places it.
        destroy();
        return;
    }
    // The order decides when several states hold: a running task wins over a running journey, and
    // the level is looked at only when there is neither.
    if (roadToVegasManager->hasActiveTask()) {
        buildActiveTask();
    } else if (roadToVegasManager->isJourneyEnabled()) {
        buildRun();
    } else if (!roadToVegasManager->userHasLevel()) {
        buildLocked();
    } else {
        buildStart();
    }
}

// The scale multiplies the one that draws the picture at its listed size.
void RoadToVegasSuperTeaser::addLogo(double y, double scale) {
    // The locked content's 0.7 draws the 160 by 78 logo at 112 by 54.6. Setting 0.7 outright would
    // size it from the image's own pixels instead.
    auto logo = picture("logo", 0, y);
    logo->setScale(logo->xScale() * scale, logo->yScale() * scale);
}

// Later insertions lie in front, so the bar comes first, then the star plate, then the text such
// as "12/40".
void RoadToVegasSuperTeaser::addStarDisplay(double y) {
    picture("barbg_top", 0, y);
    picture("display_star", 0, y);
    stars_ = teaserLabel(*view(),
                   std::to_string(roadToVegasManager->getOverallStars()) + "/" +
                       std::to_string(roadToVegasManager->getOverallMaxStars()),
                   true, 14, 10, y);
}

void RoadToVegasSuperTeaser::addInfoBox(const char* slug, double y) {
    picture("text_bg", 0, y);
    teaserLabel(*view(), upper(slug), true, 10, 0, y, 180);
}

std::shared_ptr<engine::DisplayObject> RoadToVegasSuperTeaser::addButton(const char* key, double x, double y,
                                                                         std::int64_t growMs, bool ranking) {
    std::shared_ptr<engine::DisplayObject> button = picture(key, x, y);
    button->setName(ranking ? "roadtovegas.superteaser.ranking" : "roadtovegas.superteaser.map");
    // The listener is stored on the button, so a strong pointer to the button would keep it alive
    // through itself. The teaser is held weakly too, and a touch after either is gone does
    // nothing.
    std::weak_ptr<engine::DisplayObject> weak = button;
    std::weak_ptr<SuperTeaserBase> teaser = weak_from_this();
    button->addTouchListener([weak, teaser, ranking](const engine::TouchEvent& e) {
        // The press runs when the touch ends or is cancelled. The other phases are only swallowed,
        // so they do not reach what lies below.
        if (e.phase == engine::TouchPhase::Ended || e.phase == engine::TouchPhase::Cancelled) {
            auto self = std::static_pointer_cast<RoadToVegasSuperTeaser>(teaser.lock());
            if (auto b = weak.lock(); b && self) self->press(b, ranking);
        }
        return true;
    });
    // The scale is read here, before the first swell changes it, and handed on unchanged through
    // every round.
    pulse(button, growMs, button->xScale(), button->yScale());
    return button;
}

// The pulse swells the button around the scale that draws its picture at the
// listed size, so a high-resolution picture keeps that size.
void RoadToVegasSuperTeaser::pulse(const std::shared_ptr<engine::DisplayObject>& button, std::int64_t growMs,
                                   double baseX, double baseY) {
    // One round grows to 1.1 times the base scale, shrinks back and calls pulse again. With a base
    // of 0.5 and growMs of 250 it goes 0.5, 0.55, 0.5 in 1750 ms. It ends when the view or the
    // button is gone.
    if (!view() || !button) return;
    // A tween still running on the button would fight the new one over its scale.
    tweens()->cancel(button);
    std::weak_ptr<engine::DisplayObject> weak = button;
    auto shrink = [this, weak, growMs, baseX, baseY](engine::DisplayObject&) {
        auto b = weak.lock();
        if (!b || !view()) return;
        tweens()->to(b, {.xScale = baseX, .yScale = baseY, .timeMs = kShrinkMs, .easing = engine::easing::outQuad,
                         .onComplete = [this, weak, growMs, baseX, baseY](engine::DisplayObject&) {
                             pulse(weak.lock(), growMs, baseX, baseY);
                         }});
    };
    // Without a growing time the button jumps to its largest size and only the shrinking is
    // animated, again on every round.
    if (growMs == 0) {
        button->setScale(baseX * 1.1, baseY * 1.1);
        shrink(*button);
        return;
    }
    tweens()->to(button, {.xScale = baseX * 1.1, .yScale = baseY * 1.1, .timeMs = growMs,
                          .easing = engine::easing::outBack, .onComplete = shrink});
}

void RoadToVegasSuperTeaser::press(const std::shared_ptr<engine::DisplayObject>&, bool ranking) {
    hide();
    // The level is checked at the press, not taken from the content shown: a running task or
    // journey puts up buttons without asking for the level, and such a press leads to the lock
    // screen.
    if (!roadToVegasManager->userHasLevel()) {
        uiManager->showOverlay(RoadToVegasManager::kLockScreen);
        return;
    }
    if (ranking) {
        roadToVegasManager->showRoadToVegas(2);
    } else {
        roadToVegasManager->showRoadToVegas();
    }
}

void RoadToVegasSuperTeaser::buildStart() {
    content_ = Content::Start;
    addLogo(-120);
    addStarDisplay(-40);
    addInfoBox("journeyv2.superteaser_tap_map_start", 40);
    mapButton_ = addButton("button_map", 0, 120, 250, false);
}

void RoadToVegasSuperTeaser::buildRun() {
    content_ = Content::Run;
    addLogo(-120);
    addStarDisplay(-50);
    picture("display_timer", -20, 5);
    picture("ico_timer", -60, 5);
    // The dash stands until tick() writes a time. The label must exist before the tick() call
    // below, which does nothing without it.
    runTime_ = teaserLabel(*view(), "-", true, 10, -15, 5, 60);
    rankingButton_ = addButton("button_leaderboard", 65, 5, 0, true);
    addInfoBox("journeyv2.superteaser_tap_map", 55);
    mapButton_ = addButton("button_map", 0, 125, 250, false);
    tick();
}

void RoadToVegasSuperTeaser::buildActiveTask() {
    content_ = Content::ActiveTask;
    // Without an active stage id everything below works with stage 0.
    const std::int64_t stage = roadToVegasManager->getActiveStageId().value_or(0);
    BorderTextField::Options title;
    title.text = {.text = upper("journeyv2.superteaser_challange_title"), .size = 14, .font = FNT->bold(), .y = -160};
    title.textHex = "ffffff";
    title.borderHex = "000000";
    title.scale = 0.2;
    view()->insert(createTextField(title)->view());
    // The ribbon keeps a gap to the title above and to the slot's icon below.
    picture("ribbon", 0, -136);
    teaserLabel(*view(), upper("journeyv2.superteaser_no_title") + " " + std::to_string(stage), true, 14, 0, -136);
    picture("bar_top", 0, -80);
    // The slot's icon stands on the task box's left end, in front of it, and
    // the task's text begins right of it.
    // The icon grows in and breathes; it is measured at its largest, as the
    // lobby's game icon stands at the teaser's 0.8.
    constexpr double kBoxHalf = 165.0 / 2, kInset = 8, iconHalf = 37;
    // The icon's centre comes to -82.5 + 8 + 37 = -37.5.
    slotIcon_ = RoadToVegasSlotIcon::init(stage);
    slotIcon_->getView()->setScale(0.8, 0.8);
    slotIcon_->getView()->setPosition(-kBoxHalf + kInset + iconHalf, -80);
    view()->insert(slotIcon_->getView());
    // The task may be null, and its text may be absent or no string. Each case gives an empty
    // text, where reading a non-string as a string would throw.
    const json* task = roadToVegasManager->getActiveTaskByStage(stage);
    const std::string text = task && (*task).contains("text") && (*task)["text"].is_string()
                                 ? (*task)["text"].get<std::string>()
                                 : "";
    const bool slot = slotIcon_->hasIcon();
    // With an icon the text starts at -82.5 + 16 + 74 = 7.5 and may be min(125, 82.5 - 8 - 7.5) =
    // 67 wide, which ends it 8 short of the box's right edge. Without one it is centred and 145
    // wide.
    const double textLeft = -kBoxHalf + 2 * kInset + 2 * iconHalf;
    task_ = slot ? teaserLabel(*view(), text, false, 9, textLeft, -80, std::min(165.0 - 40, kBoxHalf - kInset - textLeft), "left")
                 : teaserLabel(*view(), text, false, 9, 0, -80, 165 - 20);
    picture("barbg_middle", 0, 10);
    teaserLabel(*view(), kit::S_("journeyv2.superteaser_list_goal"), false, 9, -30, -30);
    teaserLabel(*view(), kit::S_("journeyv2.superteaser_list_reward"), false, 9, 60, -30);
    const RoadToVegasTaskRow::Style style{.tableWidth = 200, .rowHeight = 20, .leftPadding = 13,
                                          .rightTablePadding = 29, .rowTextPaddingLeft = -40, .fontSize = 10,
                                          .subFontSize = 6};
    // Tasks are numbered from 1, so the rows stand at y -10, 12, 34 and so on. They are kept in
    // rows_ because onDestroy has to destroy them one by one.
    for (std::int64_t nr = 1; nr <= roadToVegasManager->getTaskCountByStage(stage); ++nr) {
        auto row = RoadToVegasTaskRow::init(stage, nr, style);
        row->getView()->setY(-10 + static_cast<double>(nr - 1) * kRowStep);
        view()->insert(row->getView());
        rows_.push_back(std::move(row));
    }
    mapButton_ = addButton("button_map", 0, 130, 0, false);
}

// This content has no buttons, so mapButton() and rankingButton() stay null while it shows.
void RoadToVegasSuperTeaser::buildLocked() {
    content_ = Content::Locked;
    picture("barbg_top", 0, -140);
    teaserLabel(*view(), upper("journeyv2.superteaser_unlocktitle"), true, 11, 0, -148);
    teaserLabel(*view(),
          upper("journeyv2.superteaser_unlocktext",
                {{"level", static_cast<long long>(roadToVegasManager->getMinLevel())}}),
          true, 9, 0, -132);
    picture("barbg_info", 0, -50);
    // The four lines stand at y -85, -62, -39 and -16, inside the info box, which reaches from
    // -108 to 8.
    for (int i = 1; i <= 4; ++i) {
        auto line = createBulletText(kit::S_("journeyv2.unlock_teaser_point_" + std::to_string(i)));
        line->setPosition(-60, -85 + (i - 1) * 23);
        view()->insert(line);
    }
    // The logo reaches down to about 67 and the lock starts at 54, so the lock goes in second to
    // lie in front.
    addLogo(40, 0.7);
    picture("lock", 0, 110);
}

// The line's origin is the left edge of its text, with the star 15 to the left of it. The star is
// loaded apart from the bulk list, so the gate does not wait for it, and bullets_ keeps it until
// onDestroy.
std::shared_ptr<engine::Group> RoadToVegasSuperTeaser::createBulletText(const std::string& text) {
    auto line = kit::_newGrp();
    teaserLabel(*line, text, true, 9, 0, 0, 140, "left");
    auto bullet = kit::RemoteSourceImage::create(
        {.url = std::string(kFolder) + "superteaseritems/star_bullet.png", .fromContentServer = true});
    bullet->getDisplayGroup()->setX(-15);
    line->insert(bullet->getDisplayGroup());
    bullets_.push_back(bullet);
    return line;
}

void RoadToVegasSuperTeaser::tick() {
    // Stopping the named timer first leaves at most one pending, however tick() was reached.
    tweens()->stopIdTimer("runclock");
    if (!view() || !runTime_) return;
    const std::int64_t start = roadToVegasManager->myStartTime();
    const std::int64_t elapsed = dataManager->getServerTime() - start;
    // Without a start time, or before it has passed, the dash stays and no timer is armed, so the
    // clock does not start by itself later in this showing.
    if (elapsed <= 0 || start <= 0) {
        runTime_->setText("-");
        return;
    }
    // The time is worked out afresh from the server's clock on each tick, so late ticks add no
    // drift.
    runTime_->setText(kit::Utils::timeToClockAndDay(elapsed));
    std::weak_ptr<SuperTeaserBase> teaser = weak_from_this();
    tweens()->timerId("runclock", kTickMs, [teaser] {
        if (auto self = std::static_pointer_cast<RoadToVegasSuperTeaser>(teaser.lock())) self->tick();
    });
}
