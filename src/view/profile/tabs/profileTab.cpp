/*
 * Builds a scrolling page with a foldable box about the user on top and three boxes for loyalty,
 * league and achievements below it. Everything is laid out in one pass when the tab is created,
 * and the resting positions are stored. Folding then moves the lower parts by one shared distance
 * from those stored positions. The loyalty and league boxes are filled at once from their
 * managers, while the achievements box stays invisible until its data has loaded. Callbacks that
 * need the tab hold it weakly, so a late answer or tap does not keep it alive.
 */
#include "src/view/profile/tabs/profileTab.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/display/Group.h"
#include "engine/display/Mask.h"
#include "engine/display/Shapes.h"
#include "engine/json/JsonRead.h"
#include "engine/transition/Easing.h"
#include "engine/widgets/ScrollView.h"
#include "src/manager/achievementManager.h"
#include "src/manager/assetManager.h"
#include "src/manager/dataManager.h"
#include "src/manager/layoutManager.h"
#include "src/manager/leagueManager.h"
#include "src/manager/localizationManager.h"
#include "src/manager/loyaltyManager.h"
#include "src/manager/tweenManager.h"
#include "src/manager/uiManager.h"
#include "src/view/profile/components/avatar.h"
#include "src/view/profile/components/userStatDisplay.h"
#include "src/view/profile/overlay.h"
#include "src/view/profile/profileText.h"
#include "utils/kit/Anim.h"
#include "utils/kit/Globals.h"
#include "utils/kit/Interface.h"
#include "utils/kit/NumberKit.h"
#include "utils/kit/RemoteSourceImage.h"
#include "utils/kit/TextKit.h"
#include "utils/kit/TimeKit.h"

namespace jr = engine::json;
using nlohmann::json;

namespace {

constexpr const char* kProfileTabContext = "profileTab";
// Distance between the centres of neighbouring boxes, not the space between their frames. kBoxGap
// applies just between the fold bar and the first box.
constexpr double kBoxStep = 70;
constexpr double kBoxGap = 5;
constexpr double kRankTileScale = 0.82;
// A box's button stands 60 from its right edge: texts end this far from the edge.
constexpr double kButtonRoom = 118;
// The avatar's centre, measured from the box's left edge. The texts start at twice this value and
// the tappable area is sized from it, so changing it moves them too.
constexpr double kAvatarX = 60;
// The boxes end this far left of the scroll view's right edge, so that its
// scroll bar runs beside their frames rather than over them.
constexpr double kScrollBarGutter = 10;

// A field that is missing or not a string gives an empty text; asking the JSON value for a string
// without the check would throw.
std::string userText(std::string_view field) {
    const auto& value = dataManager->userField(field);
    return value.is_string() ? value.get<std::string>() : std::string();
}

// The same guard for numbers: anything that is not a number counts as 0.
double userNumber(std::string_view field) {
    const auto& value = dataManager->userField(field);
    return value.is_number() ? value.get<double>() : 0;
}

// Opens the profile again on its first tab, also during a scene-change block.
void reopenProfile() { uiManager->showOverlay(ProfileOverlay::kModule, {}, {}, {.ignoreBlock = true}); }

}  // namespace

ProfileTab::ProfileTab(ProfileOverlay& overlay) : overlay_(overlay) {}

// Construction and building are separate steps because build() calls shared_from_this(), which
// works only once a shared_ptr owns the tab.
std::shared_ptr<ProfileTab> ProfileTab::create(ProfileOverlay& overlay) {
    auto tab = std::make_shared<ProfileTab>(overlay);
    tab->build();
    return tab;
}

// Adds a left-aligned text whose x is its left edge, not its centre, so texts given the same x
// line up whatever their length. The text is also kept in texts_.
std::shared_ptr<kit::TextObject> ProfileTab::text(engine::Group& parent, const std::string& words, double x, double y,
                                                  double size, const std::string& colour) {
    auto t = kit::Utils::createTextOption(&parent, {.text = words, .size = size, .color = colour, .x = x, .y = y,
                                                    .align = "left", .anchorX = 0});
    texts_.push_back(t);
    return t;
}

// Draws a progress bar centred on x and y, with share as a fraction from 0 to 1. A share that is
// not finite becomes 0 first, since clamp would let NaN through; values out of range then go to
// the nearest end.
void ProfileTab::bar(engine::Group& parent, double x, double y, double share) {
    if (!std::isfinite(share)) share = 0;
    share = std::clamp(share, 0.0, 1.0);
    auto group = kit::_newGrp(&parent);
    group->setPosition(x, y);
    auto back = kit::_newImg(group, "profile/profile_bar_bg");
    auto fill = kit::_newImg(group, "profile/profile_bar_fill");
    // Anchored at its left end and placed at the back picture's left edge, the fill grows to the
    // right: a share of 0.25 scales it to a quarter of its width. The floor of 0.001 keeps the
    // scale above zero, while the label still gets the real share.
    fill->setAnchor(0, 0.5);
    fill->setX(-back->width() / 2);
    fill->setXScale(std::max(share, 0.001));
    if (engine::setMask(*group, "assets/masks/profile/profile_bar_mask.png")) {
        engine::setMaskScale(*group, assetManager->getMaskSize(), assetManager->getMaskSize());
    }
    auto label = kit::Utils::createTextOption(group.get(), {.text = profiletext::percent(share), .size = 9,
                                                            .font = uiManager->getBoldFont()});
    texts_.push_back(label);
}

// The order matters: the main box sets width-dependent positions that the lower boxes are placed
// from, the scroll height is measured once they are in place, and the achievements are requested
// last, when their box exists.
void ProfileTab::build() {
    view_->setName("profile.tab.profile");
    const auto [w, h] = layoutManager->getActualSize();
    // Coordinates start at the screen's centre. With a width of 800 and a menu of 150, left is
    // -250 and scrollWidth 630, so the view ends at 380, 20 short of the screen's edge, and the
    // boxes are 620 wide.
    const double left = -w / 2 + ProfileOverlay::menuWidth();
    const double scrollWidth = w - ProfileOverlay::menuWidth() - 20;
    width_ = scrollWidth - kScrollBarGutter;
    const double top = -h / 2 + ProfileOverlay::headerHeight();
    scroll_ = engine::widgets::ScrollView::create(view_.get(), {.left = left, .top = top, .width = scrollWidth,
                                                       .height = h / 2 - top, .horizontalLocked = true});
    scroll_->setName("profile.tab.scroll");
    buildMainBox();

    // The profile is hidden before the other screen opens, and reopenProfile is handed over as
    // that screen's callback. These two handlers capture nothing from the tab, so they do not
    // depend on its lifetime.
    auto loyalty = addBox(0, "profile.profile_loyalty_program", [] {
        uiManager->hideOverlay({.ignoreWebview = true});
        loyaltyManager->showOverlay(reopenProfile);
    });
    fillLoyalty(*loyalty);
    auto league = addBox(1, "profile.profile_league", [] {
        uiManager->hideOverlay({.ignoreWebview = true});
        leagueManager->showLeague(reopenProfile);
    });
    fillLeague(*league);
    // The tab's own view holds the button, so a strong pointer in its handler would form a cycle
    // and keep the tab alive.
    std::weak_ptr<ProfileTab> weak = std::static_pointer_cast<ProfileTab>(shared_from_this());
    auto achievements = addBox(2, "profile.profile_achievements", [weak] {
        if (auto self = weak.lock(); self && !self->isDestroyed()) self->overlay_.switchToTab("achievements");
    });
    // Invisible until fillAchievements() has something to show; with no completed achievement it
    // stays so, but keeps its place in the layout.
    achievements->setAlpha(0);
    // The first box stands a gap below the fold bar, not on its lower edge.
    const double boxHeight = boxes_[0]->children().front()->height();
    // Positions are centres, hence the half heights. With the fold bar at 200 and 20 high, and
    // boxes 64 high, the first box stands at 200 + 10 + 5 + 32 = 247, the next ones at 317 and
    // 387.
    const double boxesTop = statsBarY_ + statsBar_->height() / 2 + kBoxGap + boxHeight / 2;
    for (int i = 0; i < 3; ++i) {
        boxY_[i] = boxesTop + kBoxStep * i;
        boxes_[i]->setY(boxY_[i]);
    }
    // Measured while the box is folded and after the boxes have their places; toggle() derives
    // both of its scroll heights from this value.
    scroll_->measureContent();
    firstScrollHeight_ = scroll_->scrollHeight();
    achievementManager->loadAchievements([weak] {
        if (auto self = weak.lock()) self->fillAchievements();
    });
}

// The boxes' pictures take the boxes' width, wider or narrower than drawn:
// the badges stand at the boxes' left edge and the buttons at their right, and
// no frame reaches past the scroll view's edges.
void ProfileTab::spanTab(engine::DisplayObject& picture) const { picture.setWidth(width_); }

// Stacks the top, middle and bottom pictures and the fold bar downwards from y 0, each touching
// the one before. The group stands at half the width, so inside it x runs from -width_ / 2 to
// width_ / 2.
void ProfileTab::buildMainBox() {
    main_ = kit::_newGrp();
    main_->setName("profile.main");
    main_->setX(width_ / 2);
    scroll_->insert(main_);
    auto boxTop = kit::_newImg(main_, "profile/profile_box_top_top");
    spanTab(*boxTop);
    const double topH = boxTop->height();
    boxTop->setY(topH / 2);
    middle_ = kit::_newImg(main_, "profile/profile_box_top_middle");
    // Anchored at its upper edge so that a change of height moves just the lower edge; toggle()
    // relies on this to stretch the box downwards.
    middle_->setAnchor(0.5, 0);
    middle_->setY(topH);
    middle_->setHeight(kInnerHeight);
    spanTab(*middle_);
    bottom_ = kit::_newImg(main_, "profile/profile_box_top_bottom");
    spanTab(*bottom_);
    bottomY_ = topH + kInnerHeight + bottom_->height() / 2;
    bottom_->setY(bottomY_);
    statsBar_ = kit::_newImg(main_, "profile/profile_box_stats");
    spanTab(*statsBar_);
    statsBarY_ = bottomY_ + bottom_->height() / 2 + statsBar_->height() / 2;
    statsBar_->setY(statsBarY_);
    statsBar_->setName("profile.main.foldbar");
    arrow_ = kit::_newImg(main_, "profile/profile_expander");
    arrow_->setY(statsBarY_);
    // Half a turn is the folded state; toggle() turns the arrow to 0 when it unfolds.
    arrow_->setRotation(180);

    const double boxLeft = -width_ / 2;
    // The tappable area right of the avatar.
    tapHeight_ = topH + kInnerHeight;
    tapArea_ = engine::Rect::create(main_.get(), (kAvatarX * 2) / 2 + 20, tapHeight_ / 2, width_ - kAvatarX * 2 - 20,
                                    tapHeight_);
    // The rectangle is invisible, so it is marked as hit-testable explicitly in order to receive
    // taps.
    tapArea_->setAlpha(0);
    tapArea_->setHitTestable(true);
    tapArea_->setName("profile.main.tap");
    std::weak_ptr<ProfileTab> weak = std::static_pointer_cast<ProfileTab>(shared_from_this());
    // One handler serves both the area beside the avatar and the fold bar, so either of them folds
    // and unfolds the box.
    auto onTap = [weak](const engine::TapEvent&) {
        if (auto self = weak.lock()) self->toggle();
        return true;
    };
    tapArea_->addTapListener(onTap);
    statsBar_->setHitTestable(true);
    statsBar_->addTapListener(onTap);

    avatar_ = ProfileAvatar::create();
    avatar_->view()->setPosition(boxLeft + kAvatarX, topH + kInnerHeight / 2 - 6);
    main_->insert(avatar_->view());

    const double textX = boxLeft + kAvatarX * 2;
    auto name = kit::Utils::createTextOption(main_.get(), {.text = userText("name"), .size = 16,
                                                           .font = uiManager->getBoldFont(), .x = textX,
                                                           .y = topH + 10, .maxAreaWidth = 185, .align = "left",
                                                           .anchorX = 0});
    name->group()->setName("profile.main.name");
    texts_.push_back(name);
    text(*main_, userText("title"), textX, topH + 30, 14, profiletext::design("profile_rank_color", "ffd200"));

    // The level progress is a fraction from 0 to 1. Its label is rounded down, so 0.996 reads 99%
    // and not 100% before the level is complete.
    const double progress = std::clamp(userNumber("levelProgress"), 0.0, 1.0);
    auto levelBar = kit::_newGrp(main_);
    auto back = kit::_newImg(levelBar, "profile/profile_levelbar_bg");
    // Its left end lines up with the name and the title above it.
    levelBar->setPosition(textX + back->width() / 2, topH + 58);
    auto fill = kit::_newImg(levelBar, "profile/profile_levelbar_fill");
    fill->setAnchor(0, 0.5);
    fill->setX(-back->width() / 2);
    fill->setXScale(std::max(progress, 0.001));
    if (engine::setMask(*levelBar, "assets/masks/profile/profile_levelbar_mask.png")) {
        engine::setMaskScale(*levelBar, assetManager->getMaskSize(), assetManager->getMaskSize());
    }
    texts_.push_back(kit::Utils::createTextOption(levelBar.get(), {.text = kit::Utils::formatNumber(std::floor(progress * 100)) + "%",
                                                                   .size = 9, .font = uiManager->getBoldFont()}));

    kit::_newImg(main_, "profile/profile_icon_level")->setPosition(textX + 8, topH + 82);
    auto level = text(*main_, kit::S_("profile.profile_level") + " " + kit::Utils::formatNumber(dataManager->getLevel()),
                      textX + 22, topH + 82, 12, profiletext::design("new_profile_level_text_color", "ffd200"));
    // Placed from the measured width of the level text, so the text must be made first: it starts
    // at textX + 22, which puts the marker 8 past its end. An unknown notification state counts as
    // none.
    marker_ = kit::_newImg(main_, "profile/profile_lvlup_notification");
    marker_->setPosition(textX + 30 + level->group()->width(), topH + 80);
    marker_->setVisible(dataManager->hasLevelUpNotification().value_or(false));
    marker_->setName("profile.main.levelup");

    // The statistics begin where the folded middle part ends, in the room that unfolding opens.
    buildStatistics(topH + kInnerHeight);
}

// Lists the level-up cards in two columns, in a group that starts transparent and is faded in by
// toggle(). The positions inside it are relative to top.
void ProfileTab::buildStatistics(double top) {
    stats_ = kit::_newGrp(main_);
    stats_->setName("profile.main.statistics");
    stats_->setAlpha(0);
    stats_->setY(top);
    const auto& levelUp = dataManager->userField("levelUp");
    const auto& cards = jr::getArray(levelUp, "cards", kProfileTabContext);
    int n = 0;
    for (const auto& card : cards) {
        // Skipped before the counter goes up, so a card that is left out leaves no empty place in
        // the columns.
        if (!card.is_object() || jr::getString(card, "slug", "", kProfileTabContext) == "chips") continue;
        ++n;
        // Left unset when the card has no numeric amount, which keeps a missing amount apart from
        // a real 0.
        std::optional<double> amount;
        if (jr::field(card, "amount").is_number()) amount = jr::getNumber(card, "amount", 0, kProfileTabContext);
        auto line = userstatdisplay::create(userstatdisplay::createComponentVo(
            jr::getString(card, "type", "", kProfileTabContext), jr::getString(card, "slug", "", kProfileTabContext),
            jr::getString(card, "i18nString", "", kProfileTabContext), amount, jr::getNumber(card, "diffAbs", 0, kProfileTabContext)));
        // Two lines share a row; rows are 25 apart.
        const double row = std::floor(n / 2.0 + 0.5);
        line->setPosition(n % 2 == 1 ? -width_ / 2 + 20 : 10, row * kRowStep - 10);
        stats_->insert(line);
    }
    statLines_ = n;
}

// Makes the frame and button of one box and stores it under index, which must be 0, 1 or 2 since
// it also picks the name. The caller adds the contents, and build() sets y later.
std::shared_ptr<engine::Group> ProfileTab::addBox(int index, const std::string& buttonText,
                                                  std::function<void()> onTap) {
    auto box = kit::_newGrp();
    static const char* kNames[] = {"profile.loyalty", "profile.league", "profile.achievements"};
    box->setName(kNames[index]);
    box->setX(width_ / 2);
    scroll_->insert(box);
    // The frame picture has to be the first child: build() reads the box height from there, and
    // later children are drawn over it.
    spanTab(*kit::_newImg(box, "profile/profile_box_bottom"));
    auto button = kit::Interface::createTextButton(
        box.get(), {.text = kit::S_(buttonText), .size = 10, .font = "RobotoCondensed-Regular", .color = std::string("ffffff")},
        "profile/profile_btn", std::move(onTap));
    button.view->setName(std::string(kNames[index]) + ".button");
    button.view->setX(width_ / 2 - 60);
    boxes_[index] = box;
    return box;
}

// Without a rank the box gets a faded tile and a description and returns early, with no points and
// no bar.
void ProfileTab::fillLoyalty(engine::Group& box) {
    const int rank = loyaltyManager->getCurrentRank();
    const std::string rankName = LoyaltyManager::getLoyaltyRankName(rank);
    const double x = -width_ / 2;
    if (rankName == "none") {
        auto tile = kit::_newImg(&box, "profile/profile_loyalty_quartz");
        tile->setPosition(x + 40, -7);
        tile->setScale(kRankTileScale, kRankTileScale);
        tile->setAlpha(0.5);
        kit::Utils::createTextOption(&box, {.text = kit::S_("profile.profile_nostatus"), .size = 9, .x = x + 40, .y = 18});
        text(box, kit::S_("loyalty.progress_description"), x + 80, 0, 10);
        return;
    }
    // The rank's tile keeps inside the box's frame, its name below it.
    auto tile = kit::_newImg(&box, "profile/profile_loyalty_" + rankName);
    tile->setPosition(x + 40, -7);
    tile->setScale(kRankTileScale, kRankTileScale);
    kit::Utils::createTextOption(&box, {.text = kit::S_("loyalty.statename_" + rankName), .size = 9,
                                        .color = LoyaltyManager::getLoyaltyColorByRankName(rankName), .x = x + 40,
                                        .y = 18});
    const auto points = loyaltyManager->getTargetPoints();
    // At the last rank both numbers are set to 0, so the to > 0 test below yields an empty bar
    // instead of a division by zero. Otherwise 150 of 600 points fill a quarter.
    const bool top = rank == LoyaltyManager::getRankLenght();
    const double from = top ? 0 : points.from, to = top ? 0 : points.to;
    kit::_newImg(&box, "profile/profile_icon_loyalty")->setPosition(x + 90, -10);
    text(box, kit::Utils::formatNumber(from) + "/" + kit::Utils::formatNumber(to), x + 102, -10, 11);
    bar(box, x + 170, 12, to > 0 ? from / to : 0);
}

void ProfileTab::fillLeague(engine::Group& box) {
    const double x = -width_ / 2;
    const auto& status = leagueManager->getUserStatusVO();
    // Both checks are needed, because status is dereferenced below. Without league data the box
    // shows a faded picture and the level from which leagues open.
    if (!leagueManager->hasData() || !status) {
        kit::_newImg(&box, "league_internal/pp_liga_10")->setPosition(x + 40, -8);
        // Dims the picture inserted on the line before, found as the last child; adding anything
        // to the box between the two would dim that instead.
        box.children().back()->setAlpha(0.5);
        kit::Utils::createTextOption(&box, {.text = kit::S_("profile.profile_nostatus"), .size = 9, .x = x + 40, .y = 18});
        text(box, kit::S_("league.locked_title", {{"level", kit::Utils::formatNumber(static_cast<double>(dataManager->getLeagueMinLevel()))}}),
             x + 80, 0, 10);
        return;
    }
    // Turned into a whole number because it becomes part of a picture name and of a text key.
    const std::string division = std::to_string(static_cast<int>(status->division));
    kit::_newImg(&box, "league_internal/pp_liga_" + division)->setPosition(x + 40, -8);
    kit::Utils::createTextOption(&box, {.text = kit::S_("league.division_" + division), .size = 9, .x = x + 40, .y = 18});
    const int trend = leagueManager->getProgressState();
    kit::_newImg(&box, trend <= -1  ? "profile/profile_icon_league_down"
                       : trend >= 1 ? "profile/profile_icon_league_up"
                                    : "profile/profile_icon_league_stay")
        ->setPosition(x + 90, -10);
    text(box, kit::S_("rewards.reward_full_leaguepoints", {{"amount", kit::Utils::formatNumber(status->score)}}),
         x + 102, -10, 11);
    // A season of no length, or none, shows an empty bar and no time.
    const auto& season = leagueManager->getSeasonStatusVO();
    // Server time, so a wrong clock on the device does not shift the season's progress.
    const double now = static_cast<double>(dataManager->getServerTime());
    if (season && season->ended > season->started) {
        // The bar shows the elapsed part: a season from 1000 to 5000 is at 0.25 when now is 2000.
        // Before the start bar() clamps the share to 0 and after the end to 1, and the time left
        // is held at 0.
        bar(box, x + 170, 12, (now - season->started) / (season->ended - season->started));
        auto left = text(box, kit::S_("profile.profile_timeleft") + " " +
                                  kit::Utils::timeToClockAndDay(jr::wholeNumber(std::max(0.0, season->ended - now), 0,
                                                                              jr::range::kSeconds, "profile:season end")),
                         x + 230, 12, 9);
        // It ends a gap before the box's button, shrunk when it is longer.
        left->setMaxSize(std::max(20.0, width_ / 2 - kButtonRoom - (x + 230)), std::nullopt);
    } else {
        bar(box, x + 170, 12, 0);
    }
}

// Runs when the load ends, which may be after the tab was closed, hence the first check. Without a
// completed achievement it returns before touching the box.
void ProfileTab::fillAchievements() {
    if (isDestroyed()) return;
    const AchievementVO* last = achievementManager->getLastCompletedAchievement();
    if (!last) return;
    auto& box = *boxes_[2];
    const double x = -width_ / 2;
    auto icon = kit::RemoteSourceImage::create(
        {.url = "achievements/achievement-" + kit::Utils::formatNumber(last->configId) + ".png", .width = 35,
         .height = 35, .onLoaded = [weak = std::weak_ptr<engine::Group>()](kit::RemoteSourceImage& picture) {
             // Once the picture has loaded it grows from 0.9 to full size, slightly overshooting,
             // along with a short flash.
             auto view = picture.getDisplayGroup();
             view->setScale(0.9, 0.9);
             engine::transition::to(view, {.xScale = 1, .yScale = 1, .timeMs = 500, .easing = engine::easing::outBack});
             kit::Anim::flash(view, 0.01, 300);
         },
         .fromContentServer = true});
    icon->getDisplayGroup()->setPosition(x + 40, -8);
    box.insert(icon->getDisplayGroup());
    kit::Utils::createTextOption(&box, {.text = last->title, .size = 9,
                                        .color = profiletext::design("profile_last_achievement_text", "ffffff"),
                                        .x = x + 40, .y = 18, .maxWidth = 70});
    // Counts that are not known yet become 0, and a total of 0 gives an empty bar; 12 of 48 would
    // give 0.25.
    const double done = achievementManager->getCompletedCount().value_or(0);
    const double total = achievementManager->getTotalCount().value_or(0);
    kit::_newImg(&box, "profile/profile_icon_achievement")->setPosition(x + 90, -10);
    text(box, kit::Utils::formatNumber(done) + "/" + kit::Utils::formatNumber(total), x + 102, -10, 11);
    bar(box, x + 170, 12, total > 0 ? done / total : 0);
    // Made visible last, when its contents are in place.
    box.setAlpha(1);
}

// Folds or unfolds the main box. Taps during the movement are ignored, so two sets of tweens do
// not compete for the same objects. Targets are the stored folded positions plus extra, not the
// current positions, so repeated folding does not add up errors.
void ProfileTab::toggle() {
    if (animating_ || isDestroyed()) return;
    animating_ = true;
    extended_ = !extended_;
    const double extra = extended_ ? extraHeight() : 0;
    std::weak_ptr<ProfileTab> weak = std::static_pointer_cast<ProfileTab>(shared_from_this());
    const auto ease = engine::easing::inOutBack;
    // This tween's completion is what clears animating_ and lets the next tap through. The parts
    // below share its time and easing, so their edges stay together while moving.
    tween_->to(middle_, {.height = kInnerHeight + extra, .timeMs = kFoldMs, .easing = ease, .onComplete = [weak](engine::DisplayObject&) {
                             if (auto self = weak.lock()) self->animating_ = false;
                         }});
    tween_->to(bottom_, {.y = bottomY_ + extra, .timeMs = kFoldMs, .easing = ease});
    tween_->to(statsBar_, {.y = statsBarY_ + extra, .timeMs = kFoldMs, .easing = ease});
    tween_->to(arrow_, {.y = statsBarY_ + extra, .rotation = extended_ ? 0.0 : 180.0, .timeMs = 100});
    // The area is placed by its centre, so y moves by half of what the height gains: from 100 high
    // with 60 extra it becomes 160 high at y 80, and its upper edge stays at 0.
    tween_->to(tapArea_, {.y = (tapHeight_ + extra) / 2, .height = tapHeight_ + extra, .timeMs = kFoldMs, .easing = ease});
    for (int i = 0; i < 3; ++i) tween_->to(boxes_[i], {.y = boxY_[i] + extra, .timeMs = kFoldMs, .easing = ease});
    if (extended_) {
        tween_->to(stats_, {.alpha = 1, .timeMs = kFoldMs, .easing = engine::easing::inQuad});
        scroll_->setScrollHeight(firstScrollHeight_ + extra + 34);
        // Unfolding counts as having seen the level-up. Clearing the flag in the manager as well
        // as hiding the marker matters because buildMainBox() reads that flag when the tab is made
        // again.
        dataManager->setHasLevelUpNotification(false);
        marker_->setVisible(false);
    } else {
        tween_->to(stats_, {.alpha = 0, .timeMs = 250});
        scroll_->setScrollHeight(firstScrollHeight_ + 45);
        // The content is shorter once folded, so the list returns to its top and is not left
        // scrolled towards the room that has closed.
        scroll_->scrollToPosition({.y = 0, .timeMs = 250});
    }
}

// A repeated call returns at the check. The avatar's view is taken out first, before the base
// class tears down the rest.
void ProfileTab::destroy() {
    if (isDestroyed()) return;
    if (avatar_) avatar_->view()->removeSelf();
    ProfileTabBase::destroy();
}
