/*
 * Builds two leaderboard displays: a live list that follows the players' records during a game,
 * and a still result drawn once at construction. The live one makes its rows on the first draw
 * that finds players; later draws keep those rows, glide them to their new slots and scroll the
 * list towards the player's own row. Both share the logo, time line, mask and divider helpers. A
 * row's glide runs in the row's own tween group, while the scroll and the countdown run in the
 * view's, so destroying either one ends what it started.
 */
#include "src/view/events-v2/rivozadiravi2/scenario/SPIN-CUP/components/views/RoundViews.h"

#include <algorithm>
#include <cstdlib>

#include "engine/core/Log.h"
#include "engine/display/Group.h"
#include "engine/display/Mask.h"
#include "engine/json/JsonRead.h"
#include "engine/transition/Easing.h"
#include "src/manager/assetManager.h"
#include "src/manager/tweenManager.h"
#include "src/manager/uimanager/UiBlockers.h"
#include "src/view/events-v2/rivozadiravi2/rivozadiravi2-service.h"
#include "src/view/events-v2/rivozadiravi2/scenario/SPIN-CUP/components/spinCupKit.h"
#include "src/view/events-v2/rivozadiravi2/scenario/SPIN-CUP/components/views/LowPlayerRowClass.h"
#include "utils/kit/Anim.h"
#include "utils/kit/Globals.h"
#include "utils/kit/TextKit.h"
#include "utils/kit/TimeKit.h"

using spincup::image;

namespace {

// The logo and the time line sit below the game's top bar, and the list's
// first row at rest sits a few units below the time line's plate; rows
// scrolled up pass under it.
// The list stands 10 right of its window's origin; the window itself stands as
// far left of the panel's centre (its mask as far right of its own origin), so
// the rows keep the same room to the panel's border on both sides.
constexpr double kLogoY = -112, kTimeY = -97, kWindowY = -34, kListX = 10;
// The place stands clear above the trophies plate under it.
constexpr double kTopRowsY = -60, kResultY = 50, kShopY = 112;

// Cuts a group to the panel's shape; maskX shifts the mask within the group. Without the asset, or
// when applyTo does not succeed, the group stays uncut and no shift is set.
void applyPanelMask(engine::Group& group, double maskX = 0) {
    if (auto mask = assetManager->getAssetMask(image("event_display/sc_eventdisplay_bg_mask"))) {
        if (mask->applyTo(group, assetManager->getMaskSize() / mask->scale)) engine::setMaskX(group, maskX);
    }
}

std::shared_ptr<engine::DisplayObject> addDivider(engine::Group& parent, double y) {
    auto divider = kit::_newImg(&parent, image("event_display/sc_eventdisplay_divider"));
    divider->setY(y);
    return divider;
}

}  // namespace

// Hands back the logo and the clock text so that the caller can animate or update them. The result
// view keeps just the logo, so its clock stays at "00:00"; the live view rewrites the text from
// its countdown.
SpinCupRoundHeader addRoundHeader(engine::Group& parent, double maxTextWidth) {
    auto logo = kit::_newImg(&parent, image("event_display/sc_eventdisplay_logo"));
    logo->setY(kLogoY);
    auto line = kit::_newGrp(&parent);
    line->setY(kTimeY);
    kit::_newImg(line, image("event_display/sc_eventdisplay_timerbg"));
    auto text = kit::Utils::createTextOption(line.get(), {.text = "00:00",
                                                          .size = 12,
                                                          .font = UiBlockers::getBoldFont(),
                                                          .glowColor = std::string("00ccff"),
                                                          .maxWidth = maxTextWidth});
    // The arrows keep the distance of the text's width at creation.
    const double half = text->getWidth() / 2;
    // Each arrow is placed by its centre, one unit clear of the text: with a text 40 wide and an
    // arrow 10 wide, they stand at -26 and 26. The right one is the left picture mirrored.
    auto left = kit::_newImg(line, image("event_display/sc_eventdisplay_arrow_l"));
    left->setX(-half - 1 - left->width() / 2);
    auto right = kit::_newImg(line, image("event_display/sc_eventdisplay_arrow_l"));
    right->setXScale(-1);
    right->setX(half + 1 + right->width() / 2);
    return {logo, text};
}

// --- Round ------------------------------------------------------------------

RoundView::RoundView(const std::shared_ptr<TweenGroup>& tweenGroup, const SpinCupViewParams& params) {
    // init() has to come first, since it makes content_ and tweenGroup_; draw() comes last because
    // it puts the list into the masked container.
    init(tweenGroup, params);
    scrollContainer_ = kit::_newGrp(content_);
    // The container stands at -10, while its mask and the list inside it are both moved by +10, so
    // both end up at 0 in the content group.
    scrollContainer_->setPosition(-kListX, kWindowY);
    applyPanelMask(*scrollContainer_, kListX);
    draw();
}

// The rows go first, while the list group and the view still exist. The destructor is defined here
// because deleting the rows needs their complete class.
RoundView::~RoundView() { currentPlayers_.clear(); }

// Places 1 to 3 lie 32 apart (0, 32, 64); from place 4 at 93 on, the step is 25, so place 5 is at
// 118 and place 30 at 743. A record without a place (0) falls on the first slot.
double RoundView::positionOf(int place) {
    const int p = std::clamp(place, 1, kPlaces);
    if (p <= 3) return 32.0 * (p - 1);
    return 93 + 25.0 * (p - 4);
}

// A move from place 5 to 2 covers three places and takes 300 + 2 * 50 = 400 ms. The lower bound of
// one place keeps the result from dropping under 300.
std::int64_t RoundView::glideMs(int fromPlace, int toPlace) {
    const int places = std::max(1, std::abs(fromPlace - toPlace));
    return 300 + 50 * static_cast<std::int64_t>(places - 1);
}

void RoundView::update() { draw(); }

void RoundView::draw() {
    // destroy() resets view_, so an update that arrives afterwards does nothing.
    if (!view_) return;
    const auto users = Rivozadiravi2->getTeamUsersByPlace();
    // Without players drawn_ stays false, and a later update makes the first draw. It also keeps
    // the count that scrollToOwnRow divides by above zero.
    if (users.empty()) return;
    if (drawn_) {
        // Later draws create no rows: each existing row reads its new place from the record it
        // holds, so the set of rows stays as the first draw made it.
        for (const auto& row : currentPlayers_) move(*row);
        return scrollToOwnRow(users.size());
    }
    drawn_ = true;
    playerListGrp_ = kit::_newGrp(scrollContainer_);
    playerListGrp_->setPosition(kListX, kListBaseY);
    // The list has slots for 30 places: a game of more players shows the
    // first 30 and the player's own row (on the last slot, in front of it),
    // so a grown list costs what its slots show. The scroll still counts
    // every player.
    const std::size_t slots = std::min(users.size(), static_cast<std::size_t>(kPlaces));
    for (std::size_t i = 0; i < slots; ++i) {
        const double slot = positionOf(static_cast<int>(i) + 1);
        // The line lies half a row below the slot's centre: 15.5 for the tall rows, 12.5 for the
        // others, so place 4 has it at 93 + 12.5 = 105.5.
        addDivider(*playerListGrp_, slot + (i < 3 ? 15.5 : 12.5));
    }
    // One own row: a game may name the player in many teams.
    bool ownShown = false;
    for (std::size_t i = 0; i < users.size(); ++i) {
        const auto& user = users[i];
        if (i >= slots && (!user->isMe || ownShown)) continue;
        ownShown = ownShown || user->isMe;
        // The slot follows the record's place, not its index in the list, so the row starts where
        // move() would later send it.
        auto row = std::make_unique<SpinCupLowPlayerRow>(tweenGroup_, placeOf(*user), user);
        row->view()->setY(positionOf(row->place()));
        playerListGrp_->insert(row->view());
        currentPlayers_.push_back(std::move(row));
    }
    if (users.size() > slots)
        engine::log::warn("spin cup: " + std::to_string(users.size()) + " players for the leaderboard's " +
                          std::to_string(kPlaces) + " places: rows for the first and the player's own");
    // This comes after the rows are inserted, because the scroll is worked out from the height of
    // the filled list.
    scrollToOwnRow(users.size());
    timeLeft_ = addRoundHeader(*content_, 150).timeLeft;
    // The timer captures this and lives in the view's tween group, whose cancelAll() in destroy()
    // ends it.
    tweenGroup_->timerId(
        "countdown", kTickMs,
        [this] {
            timeLeft_->setText(
                kit::Utils::timeToClock(engine::json::wholeNumber(std::max(0.0, Rivozadiravi2->getSecondsTillGameEnd()),
                                                                  0, engine::json::range::kSeconds, "spin cup:game end"),
                                        true));
        },
        -1, true);
}

// Brings one row to its record's current place. An unchanged place still runs the row's update(),
// but starts no glide.
void RoundView::move(SpinCupLowPlayerRow& row) {
    const int target = placeOf(*row.player());
    // The order in depth is set before update() replaces the old place: a climbing row passes in
    // front of the others, a falling one behind them.
    if (row.place() > target)
        row.view()->toFront();
    else if (row.place() < target)
        row.view()->toBack();
    const int lastPlace = row.place();
    row.update();
    if (row.place() == lastPlace) return;
    // A glide still under way to an earlier slot is dropped, so that two tweens don't pull at the
    // same y.
    row.tweenGroup()->cancel(row.view());
    row.onBeforePositionChanged();
    // The callback may hold the row by reference: rows live behind unique_ptr, so their address is
    // stable, and a row's destructor cancels this tween group.
    row.tweenGroup()->to(
        row.view(), {.y = positionOf(row.place()),
                     .timeMs = glideMs(lastPlace, row.place()),
                     .onComplete = [&row, lastPlace](engine::DisplayObject&) { row.onPositionChanged(lastPlace); }});
}

// Without an own row the focus is place 1, the top of the list; if several rows are the player's,
// the last one decides.
void RoundView::scrollToOwnRow(std::size_t count) {
    const double height = playerListGrp_->height();
    int focus = 1;
    for (const auto& row : currentPlayers_) {
        if (row->player()->isMe) focus = std::max(1, row->place());
    }
    // The average row height times the place estimates the row's depth, and half the window brings
    // it to the middle. With 10 players, a height of 250 and place 5 this gives -125 + 85 - 33 =
    // -73.
    double target = -(height / static_cast<double>(count) * focus) + kWindowHeight / 2 + kListBaseY;
    // The list's end may not rise above the window's bottom: place 8 in the same example gives
    // -148 and is held at -113.
    target = std::max(target, -height + kWindowHeight + kListBaseY);
    // The upper bound is applied last, so a list shorter than the window rests at its top
    // position, -33.
    target = std::min(target, kListBaseY);
    scrollTarget_ = target;
    tweenGroup_->cancel(playerListGrp_);
    tweenGroup_->to(playerListGrp_, {.y = target, .timeMs = kScrollMs, .easing = engine::easing::inOutQuad});
}

// --- RoundEnd ---------------------------------------------------------------

RoundEndView::PlaceStyle RoundEndView::styleFor(int place) {
    // The values fill PlaceStyle by position: number top and bottom, suffix top and bottom,
    // shadow, glow. Changing the order of its fields would mix up the colours.
    switch (place) {
        case 1:
            return {"ffc925", "ffffb9", "ffc925", "fff05f", "ff6600", std::string("ffe400")};
        case 2:
            return {"9e9e9d", "dcdcdc", "9e9e9d", "b0aeae", "575757", std::string("797878")};
        case 3:
            return {"e35142", "ffccb9", "e35142", "fff05f", "f95537", std::string("d0027b")};
        default:
            return {"ffffff", "ffffff", "ffffff", "ffffff", "00ccff", std::nullopt};
    }
}

RoundEndView::RoundEndView(const std::shared_ptr<TweenGroup>& tweenGroup, const SpinCupViewParams& params) {
    init(tweenGroup, params);
    const auto logo = addRoundHeader(*content_, 50).logo;
    auto top = kit::_newGrp(content_);
    top->setY(kTopRowsY);
    const auto users = Rivozadiravi2->getTeamUsersByPlace();
    for (std::size_t i = 0; i < 3 && i < users.size(); ++i) {
        const auto& user = users[i];
        // A skipped player leaves a gap, since y comes from the index: without the second one the
        // rows stand at 0 and 64.
        if (!user || placeOf(*user) == 0) continue;
        auto row = std::make_unique<SpinCupLowPlayerRow>(tweenGroup_, placeOf(*user), user);
        row->view()->setY(32.0 * static_cast<double>(i));
        top->insert(row->view());
        addDivider(*top, 32.0 * static_cast<double>(i) + 16);
        rows_.push_back(std::move(row));
    }
    auto result = kit::_newGrp(content_);
    result->setY(kResultY);
    applyPanelMask(*result);
    addResult(*result);
    // The trophies plate is wider than the panel: like the waiting views'
    // plate it is cut at the panel's edges instead of sticking out.
    auto shop = kit::_newGrp(content_);
    applyPanelMask(*shop);
    addShopButton(*shop, spincup::text("to_shop"), kShopY);
    spincup::fadeInLogo(logo);
}

RoundEndView::~RoundEndView() { rows_.clear(); }

// Without a current game user the place shows "-".
void RoundEndView::addResult(engine::Group& parent) {
    // A little under the third row's plate, clear of the place below it.
    spincup::neonText(&parent, spincup::text("completed"), 12, 70)->group()->setY(-18);
    const auto user = Rivozadiravi2->getCurrentGameUser();
    shownPlace_ = user ? placeOf(*user) : 0;
    if (shownPlace_ == 0) {
        placeNumber_ = kit::Utils::createTextOption(
            &parent, {.text = "-", .size = 30, .font = UiBlockers::getBoldFont(), .y = 10});
        return;
    }
    const auto style = styleFor(shownPlace_);
    const auto shown = spincup::placeText(shownPlace_);
    placeNumber_ =
        kit::Utils::createTextOption(&parent, {.text = shown.number,
                                               .size = 30,
                                               .font = UiBlockers::getBoldFont(),
                                               .color = kit::Utils::gradient(style.numberTop, style.numberBottom),
                                               .y = 10,
                                               .shadowColor = style.shadow,
                                               .glowColor = style.glow});
    // Without a suffix the number keeps its centred position and placeSuffix_ stays null.
    if (shown.suffix.empty()) return;
    placeSuffix_ =
        kit::Utils::createTextOption(&parent, {.text = shown.suffix,
                                               .size = 14,
                                               .font = UiBlockers::getRegularFont(),
                                               .color = kit::Utils::gradient(style.suffixTop, style.suffixBottom),
                                               .y = 4,
                                               .shadowColor = style.shadow,
                                               .glowColor = style.glow,
                                               .align = "left",
                                               .anchorX = 0});
    // Number and suffix are centred as one line. With widths 30 and 14 the number's centre goes to
    // -7 and the suffix, anchored at its left edge, starts at 8.
    const double width = placeNumber_->getWidth() + placeSuffix_->getWidth();
    placeNumber_->group()->setX(-width / 2 + placeNumber_->getWidth() / 2);
    placeSuffix_->group()->setX(-width / 2 + placeNumber_->getWidth());
}
