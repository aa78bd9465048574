/*
 * Shows the player's way to the next level that is a multiple of the event's step. The slug sets
 * the step when loading starts; once the pictures are there, the panels, bar, stars and scene are
 * built, and update fills them from the player's level. A connection listener calls update again
 * when the level changes and also marks a short fast spell for the desert scene. The scene runs as
 * two timer chains, one per side, in which each spawn schedules the next, and finished pictures
 * are kept for reuse.
 */
#include "src/view/events-v2/level-vezevid/GameViewTeaserClass.h"

#include <cmath>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/display/Group.h"
#include "engine/display/Mask.h"
#include "engine/input/TouchEvent.h"
#include "engine/json/JsonRead.h"
#include "src/data/vo/changedInfo.h"
#include "src/manager/assetManager.h"
#include "src/manager/assetManager/BulkRemoteImages.h"
#include "src/manager/connectionManager.h"
#include "src/manager/dataManager.h"
#include "src/manager/fontManager.h"
#include "src/manager/localizationManager.h"
#include "src/manager/teaserManager.h"
#include "src/manager/tweenManager.h"
#include "src/manager/dbcManager.h"
#include "utils/kit/Anim.h"
#include "utils/kit/Globals.h"
#include "utils/kit/RemoteSourceImage.h"
#include "utils/kit/TextKit.h"
#include "utils/kit/TouchGroupButton.h"

namespace jr = engine::json;

namespace {

constexpr double kSceneWidth = 130, kSceneHeight = 110;
// From the top, below the top bar: the logo with the info button on its
// corner, the goal badge right of the column of stars over the desert, then
// the goal's plate and the bar, all inside the bar's 110 units.
// The info button keeps 3 units inside the panel's right rim.
constexpr double kLogoY = -94, kInfoX = 37, kInfoY = -104;
constexpr double kStarsX = -28, kStarsY = 24, kGoalX = 25, kGoalY = -34;
constexpr double kSceneX = -10, kSceneY = -14;
constexpr double kPanelY = 66, kTeaserBarY = 100;
// The first index is the side, left then right; the second is drawn at random when a new picture
// is made.
const char* const kSideKinds[2][2] = {{"cactus", "cattle_skull"}, {"cactus2", "vulture"}};

// A fraction of a level does not count: 12.7 gives 12.
int playerLevel() { return static_cast<int>(engine::json::wholeNumber(std::floor(dataManager->getLevel()), 0, engine::json::range::kLevel)); }
double now() { return engine::runtime().getTimer(); }
std::int64_t randomInt(std::int64_t low, std::int64_t high) { return engine::runtime().random().integer(low, high); }

}  // namespace

std::optional<int> GameViewTeaserLevelVezevid::stepOf(const std::string& teaserSlug) {
    if (teaserSlug == "level-vezevid-x10") return 10;
    if (teaserSlug == "level-vezevid-x5") return 5;
    if (teaserSlug == "level-vezevid-even") return 2;
    return std::nullopt;
}

// The search starts one above the level, so a player standing on a goal is sent to the next one:
// level 10 with step 5 gives 15, not 10. The step must not be zero, because it is the divisor.
int GameViewTeaserLevelVezevid::goalLevel(int level, int step) {
    for (int candidate = level + 1; candidate <= level + kSearchLimit; ++candidate) {
        if (candidate % step == 0) return candidate;
    }
    return kSearchLimit;
}

void GameViewTeaserLevelVezevid::loadAssets() {
    type_ = stepOf(slug);
    // The flag limits the warning to one per teaser, as loading can run more than once.
    if (!type_ && !unknownLogged_) {
        // Without a step there is no goal to count to: the panels show empty.
        engine::log::warn("level-goal teaser without a known step: " + slug);
        unknownLogged_ = true;
    }
    auto list = BulkImageList::create();
    auto add = [&](const std::string& key, const std::string& file) -> ImageBufferItem& {
        return addIngame(*list, key, file);
    };
    add("logo", logoFile());
    add("bg_count", "bg_count.png");
    add("btn_info", "btn_info.png");
    add("bar_fill", "bar_fill.png").cache = false;
    add("bar_mask", "bar_mask.png").isMask = true;
    // These files are only fetched ahead here; the stars and the scene create their own image
    // objects from them later.
    for (const char* file : {"cactus", "cactus2", "cattle_skull", "vulture", "icon_star_1", "icon_star_2"}) {
        add(file, std::string(file) + ".png").onlyPreload = true;
    }
    add("icon_bg_count", "icon_bg_count.png");
    add("icon_nextlevel", "icon_nextlevel.png");
    GameViewBaseClass::loadAssets(ingamePath("bg.png"), std::move(list));
}

// The order matters: update writes into the texts, the fill and the star group, so these are built
// first, and startAnimation needs the scene and the stars. The level is noted before listening
// starts, so that the first notification is compared with what is already shown. Without content
// nothing is built and no listener is added.
void GameViewTeaserLevelVezevid::onAssetsComplete(BulkImageList& list) {
    GameViewBaseClass::onAssetsComplete(list);
    if (!content()) return;
    content()->setName("gameview.level-vezevid." + slug);
    buildPanels(list);
    buildBar(list);
    starGroup_ = kit::_newGrp(content());
    starGroup_->setPosition(kStarsX, kStarsY);
    buildScene();
    seenLevel_ = playerLevel();
    listen();
    update();
    startAnimation();
}

// Each picture is optional: one that did not load leaves out its part, and update checks the badge
// number, the goal text and the fill before using them.
void GameViewTeaserLevelVezevid::buildPanels(BulkImageList& list) {
    std::weak_ptr<Teaser> weak = weak_from_this();
    if (auto* logo = list.find("logo"); logo && logo->group) {
        logo_ = logo->group;
        content()->insert(logo_);
        logo_->setY(kLogoY);
        logo_->setName("levelvezevid.logo");
        // The calendar's help explains the levels; without a calendar the tap does nothing.
        logo_->addTapListener([](const engine::TapEvent&) {
            if (dbcManager.exists()) dbcManager->showOverlay("helpcalendar");
            return true;
        });
    }
    if (auto* panel = list.find("bg_count"); panel && panel->group) {
        content()->insert(panel->group);
        panel->group->setY(kPanelY);
    }
    if (auto* icon = list.find("icon_bg_count"); icon && icon->group) {
        content()->insert(icon->group);
        icon->group->setPosition(-34, kPanelY);
    }
    goalText_ = kit::Utils::createTextOption(
        content().get(), {.text = "", .size = 11, .font = FNT->bold(), .color = "FFFFFF", .x = 13, .y = kPanelY, .maxWidth = 64});
    if (auto* badge = list.find("icon_nextlevel"); badge && badge->group) {
        // Picture and number share a group, so that they are positioned as one; the number is
        // added second to lie over the picture.
        goalBadge_ = kit::_newGrp(content());
        goalBadge_->insert(badge->group);
        goalBadge_->setPosition(kGoalX, kGoalY);
        goalNumber_ = kit::Utils::createTextOption(goalBadge_.get(),
                                                   {.text = "", .size = 16, .font = FNT->bold(), .color = "FFFFFF"});
    }
    if (auto* info = list.find("btn_info"); info && info->group) {
        auto button = kit::TouchGroupButton::create(info->group, [weak] {
            if (auto self = weak.lock()) teaserManager->touchOnTeaserSimple("infoteaser", self->slug);
        });
        infoButton_ = button->view();
        infoButton_->setName("levelvezevid.info");
        content()->insert(button->view());
        button->view()->setPosition(kInfoX, kInfoY);
    }
}

// The fill slides inside a window masked by the bar's shape.
void GameViewTeaserLevelVezevid::buildBar(BulkImageList& list) {
    // Without the fill picture there is no bar at all, and fill_ stays null, which update takes as
    // its sign to stop early.
    auto* fill = list.find("bar_fill");
    if (!fill || !fill->group) return;
    fill_ = fill->group;
    bar_ = kit::_newGrp(content());
    bar_->setY(kTeaserBarY);
    bar_->insert(fill_);
    // The bar starts at no progress, where 20 units of the fill still show; a fill 120 wide then
    // stands at x -100. The first update slides it on from there.
    fill_->setX(fillX(fill_->width(), 0));
    auto* mask = list.find("bar_mask");
    auto file = mask ? mask->getMaskAsset() : std::nullopt;
    // The mask belongs to the group and not to the fill, so the window stands still while the fill
    // moves behind it. If the mask cannot be set, the bar stays visible without it.
    if (file && engine::setMask(*bar_, file->fileName, file->directory)) {
        const double scale = assetManager->getMaskSize();
        engine::setMaskScale(*bar_, scale, scale);
    } else {
        engine::log::warn("level-goal bar without its mask: " + slug);
    }
}

// Without a step nothing is written. This check also protects rebuildStars, which reads the step
// without testing it.
void GameViewTeaserLevelVezevid::update() {
    if (!type_) return;
    const int level = playerLevel();
    const int goal = goalLevel(level, *type_);
    goal_ = goal;
    rebuildStars(level);
    if (goalNumber_) goalNumber_->setText(std::to_string(goal));
    if (goalText_) goalText_->setText(kit::S_("jackpot.minLevel", {{"level", goal}}));
    if (!fill_) return;
    // At level 13 with step 5 the goal is 15 and progress is (5 - 2) / 5 = 0.6, so a fill 120 wide
    // moves to x -40. On reaching 15 the goal becomes 20 and the fill slides back to the start.
    const double p = progress(level, *type_, goal);
    tweenGroup()->to(fill_, {.x = fillX(fill_->width(), p), .timeMs = 500});
    kit::Anim::flash(fill_, 0.4);
}

// Replaces all five badges instead of changing them, because the numbers, pictures and highlights
// shift together. At level 13 with step 5 they show 13 to 17, and only 15 is highlighted.
void GameViewTeaserLevelVezevid::rebuildStars(int level) {
    for (auto& star : stars_) {
        // The image object and the badge group are separate, so both have to be released before
        // the list is cleared.
        star.picture->destroy();
        star.view->removeSelf();
    }
    stars_.clear();
    const std::string suffix = imageSuffix();
    for (int i = 0; i < 5; ++i) {
        const auto& look = kStars[i];
        const int starLevel = level + i;
        const bool goal = starLevel % *type_ == 0;
        auto badge = kit::_newGrp();
        auto picture = kit::RemoteSourceImage::create(
            {.url = ingamePath(std::string(goal ? "icon_star_1" : "icon_star_2") + suffix + ".png"),
             .fromContentServer = true});
        badge->insert(picture->getDisplayGroup());
        // The font grows as the badge shrinks, to keep far numbers readable: at scale 0.4 it is
        // 29.2, which appears as about 11.7, where a fixed 22 would appear as 8.8.
        const double fontSize = starFontSize(look.scale);
        kit::Utils::createTextOption(badge.get(), {.text = std::to_string(starLevel), .size = fontSize,
                                                   .font = FNT->bold(), .color = "FFFFFF", .shadowColor = "700907",
                                                   .glowColor = goal ? "ffc52a" : "700907"});
        badge->setScale(look.scale, look.scale);
        badge->setAlpha(look.alpha);
        badge->setY(look.y);
        starGroup_->insert(0, badge);  // the current level in front
        stars_.push_back({starLevel, goal, fontSize, badge, std::move(picture)});
    }
}

void GameViewTeaserLevelVezevid::buildScene() {
    scene_ = engine::Container::create(content().get(), kSceneWidth, kSceneHeight);
    scene_->setPosition(kSceneX, kSceneY);
}

// The listener holds the teaser weakly, so being registered does not keep it alive, and it ignores
// notifications that arrive after destroy.
void GameViewTeaserLevelVezevid::listen() {
    std::weak_ptr<Teaser> weak = weak_from_this();
    connectionManager->addUpdateListener(kListener, [weak](const changedInfo&) {
        auto self = std::static_pointer_cast<GameViewTeaserLevelVezevid>(weak.lock());
        if (!self || self->isDestroyed()) return;
        // Holds the end of the fast spell, not the time of the spin: a notification at 10000
        // stores 13000. Each further notification moves the end on.
        self->lastSpin_ = now() + kFastMs;
        const int level = playerLevel();
        // Most of the work below is needed only for a new level; other changes just prolong the
        // fast spell.
        if (level == self->seenLevel_) return;
        self->seenLevel_ = level;
        self->update();
    });
    listening_ = true;
}

// Runs after building and again at each showing. Before the assets are there, scene and stars are
// empty and it does nothing.
void GameViewTeaserLevelVezevid::startAnimation() {
    std::weak_ptr<Teaser> weak = weak_from_this();
    auto spawnLater = [this, weak](Side side, std::int64_t delay) {
        tweenGroup()->timerId(side == Side::Left ? "left" : "right", delay, [weak, side] {
            if (auto self = std::static_pointer_cast<GameViewTeaserLevelVezevid>(weak.lock())) self->spawn(side);
        });
    };
    if (scene_) {
        // The sides start 1480 ms apart, so that their pictures do not appear in step.
        spawnLater(Side::Left, 20);
        spawnLater(Side::Right, 1500);
    }
    for (std::size_t i = 0; i < stars_.size(); ++i) {
        // Held weakly because a level change may replace the badges before their timers fire. The
        // shakes run up the column from 100 to 500 ms.
        std::weak_ptr<engine::Group> star = stars_[i].view;
        tweenGroup()->timer(static_cast<std::int64_t>(i + 1) * 100, [star] {
            if (auto s = star.lock()) kit::Anim::rotaShake(s);
        });
    }
}

// Takes a finished picture of the same side if there is one, and makes a new one only when all are
// still moving. The lists are kept per side because the anchor is set once, at creation, and
// differs between left and right.
std::shared_ptr<engine::Group> GameViewTeaserLevelVezevid::takePicture(Side side) {
    auto& idle = idle_[side == Side::Left ? 0 : 1];
    if (!idle.empty()) {
        auto picture = idle.back();
        idle.pop_back();
        picture->setScale(1, 1);
        return picture;
    }
    const char* kind = kSideKinds[side == Side::Left ? 0 : 1][randomInt(0, 1)];
    auto image = kit::RemoteSourceImage::create(
        {.url = ingamePath(std::string(kind) + imageSuffix() + ".png"), .fromContentServer = true});
    // The image object must be kept for destroy; the idle lists hold only its display group.
    pictures_.push_back(image);
    auto picture = image->getDisplayGroup();
    scene_->insert(picture);
    if (side == Side::Left) {
        picture->setAnchor(1, 1);
    } else {
        picture->setAnchor(0, 0);
    }
    return picture;
}

// Sends one picture outwards and downwards from near the middle while it fades in and grows, then
// schedules the next for its side. All the times are shares of one duration d, so a shorter d
// speeds up both the movement and the supply of new pictures.
void GameViewTeaserLevelVezevid::spawn(Side side) {
    if (!scene_ || isDestroyed()) return;
    auto picture = takePicture(side);
    std::int64_t d = randomInt(8000, 10000);
    // In the fast spell 8000 to 10000 ms become 5600 to 7000. Pictures already on their way keep
    // their old pace.
    if (lastSpin_ > now()) d = static_cast<std::int64_t>(std::lround(d * 0.7));
    durations_.push_back(d);
    const bool left = side == Side::Left;
    const double startX = static_cast<double>(left ? randomInt(0, 10) : randomInt(19, 22));
    // Position, scale and alpha are all set again, since a reused picture still has the values
    // from the end of its last run.
    picture->setPosition(startX, -32);
    picture->setScale(0.01, 0.01);
    picture->setAlpha(0);
    const std::int64_t delay = left ? 0 : 200;
    auto ms = [d](double share) { return static_cast<std::int64_t>(std::lround(d * share)); };
    std::weak_ptr<Teaser> weak = weak_from_this();
    std::weak_ptr<engine::Group> held = picture;
    // The sides mirror each other: a left start at 4 ends at -154, a right start at 20 ends at
    // 170. This is the longest of the tweens, so the picture goes back to the idle list only when
    // the others have run out.
    tweenGroup()->to(picture, {.x = left ? -150 - startX : 150 + startX, .y = 70, .timeMs = ms(0.8), .delayMs = delay,
                               .easing = engine::easing::inQuad, .onComplete = [weak, held, left](engine::DisplayObject&) {
                                   auto self = std::static_pointer_cast<GameViewTeaserLevelVezevid>(weak.lock());
                                   auto p = held.lock();
                                   if (self && p) self->idle_[left ? 0 : 1].push_back(p);
                               }});
    tweenGroup()->to(picture, {.xScale = 1, .yScale = 1, .timeMs = ms(0.4), .delayMs = delay,
                               .easing = engine::easing::inQuad});
    tweenGroup()->to(picture, {.alpha = 1, .timeMs = ms(0.3), .delayMs = delay, .easing = engine::easing::inQuad});
    // Begins just when the growth to full size ends, so the two scale tweens follow each other
    // without overlapping.
    tweenGroup()->to(picture, {.xScale = 1.4, .yScale = 1.4, .timeMs = ms(0.1), .delayMs = delay + ms(0.4)});
    // The next picture comes well before this one is done: with d = 8000 after 1900 to 2900 ms,
    // while the movement takes 6400. The random part stays below the shortest share, 1680 ms, so
    // the delay is never negative.
    tweenGroup()->timerId(left ? "left" : "right", ms(0.3) + randomInt(-500, 500), [weak, side] {
        if (auto self = std::static_pointer_cast<GameViewTeaserLevelVezevid>(weak.lock())) self->spawn(side);
    });
}

// Stopping the two timers is enough to end the supply, as each spawn is started by the one before
// it; startAnimation begins both chains again.
void GameViewTeaserLevelVezevid::inView(bool state) {
    GameViewBaseClass::inView(state);
    if (state) {
        startAnimation();
    } else {
        tweenGroup()->stopIdTimer("left");
        tweenGroup()->stopIdTimer("right");
    }
}

void GameViewTeaserLevelVezevid::destroy() {
    // The listener is removed only if it was added, and only while the connection manager still
    // exists.
    if (listening_ && connectionManager.exists()) connectionManager->removeUpdateListener(kListener);
    listening_ = false;
    // Covers moving and idle pictures alike, because every scene picture is entered in this list
    // when it is made.
    for (auto& picture : pictures_) picture->destroy();
    pictures_.clear();
    for (auto& star : stars_) star.picture->destroy();
    stars_.clear();
    GameViewBaseClass::destroy();
}
