/*
 * Draws two team columns, fills them as members are reported and ends with a countdown that closes
 * the layer. init() builds both columns and then creates the MatchArrivals object, which decides
 * the timing and calls back into addRow() and startCountdown(). Each Column keeps its own row
 * count, which places the next row and tells when the team is full. All animation runs in the
 * overlay's tween group, while the arrival timers belong to arrivals_ and stop when it is reset.
 */
#include "src/view/events-v2/gold-rush/match-making-layer.h"

#include "engine/display/Group.h"
#include "engine/transition/Easing.h"
#include "src/manager/dataManager.h"
#include "src/manager/localizationManager.h"
#include "src/manager/soundManager.h"
#include "src/manager/tweenManager.h"
#include "src/manager/uimanager/UiBlockers.h"
#include "src/view/events-v2/gold-rush/gold-rush-d.h"
#include "src/view/events-v2/gold-rush/match-arrivals.h"
#include "src/view/events-v2/rivozadiravi2/scenario/SLOT-RACE/components/slotRaceSetup.h"
#include "utils/kit/Anim.h"
#include "utils/kit/ColorKit.h"
#include "utils/kit/Globals.h"
#include "utils/kit/TextKit.h"

namespace channelrace::gold {

namespace {

// The columns stand in the middle of the panel: a full team of four rows and
// its ready text fill it with an even margin above and below.
constexpr double kIconY = -71, kNameY = -47, kListY = -23, kWaitingY = 73, kVsY = 5;
// Places within a row, measured from its middle: the avatar and the name's left edge on the left,
// the check mark on the right.
constexpr double kAvatarX = -44, kNameX = -28, kCheckX = 46;

// The user id may be stored as text or as an integer. The integer is turned into decimal text,
// because member ids are strings and are compared with this one; any other type gives an empty
// result.
std::string ownUserId() {
    const auto& id = dataManager->userField("userId");
    if (id.is_string()) return id.get<std::string>();
    if (id.is_number_integer()) return std::to_string(id.get<std::int64_t>());
    return {};
}

// Index 0 is the fox team; every other index takes the billy picture, as in buildColumn().
std::string teamRow(int index) { return index == 0 ? "goldrushevent/matching/row_fox" : "goldrushevent/matching/row_billy"; }

}  // namespace

// Defined here, where MatchArrivals is a complete type: the header only declares it, and the
// unique_ptr member needs the full class to delete it.
MatchMakingLayer::MatchMakingLayer() = default;
MatchMakingLayer::~MatchMakingLayer() = default;

void MatchMakingLayer::init(const OverlayParams& params) {
    BaseOverlay::init(params);
    setDarkenerAlpha(0.8);
    present();
    countingDown_ = false;
    // Must be known before the arrivals start, since it both finds the player in the left team and
    // marks the player's row in addRow().
    ownId_ = ownUserId();
    const TeamDef* left = params.get<TeamDef>("teamLeft");
    const TeamDef* right = params.get<TeamDef>("teamRight");
    const double* timeLeft = params.get<double>("timeLeft");
    auto& content = *this->content();
    kit::_newImg(&content, "goldrushevent/matching/bg_matchmaking");
    vs_ = kit::_newImg(&content, "goldrushevent/matching/vs_big");
    vs_->setY(kVsY);
    tweenGroup()->to(vs_, {.xScale = 0.5, .yScale = 0.5, .timeMs = 500, .easing = engine::easing::outQuad});
    // Clears rows and ready from an earlier showing, so the new rows start at the top again.
    left_ = {};
    right_ = {};
    buildColumn(left_, left ? left->index : 0, -kColumnX, true);
    // Without a right team its column takes the index the left team does not have: 1 beside a left
    // team of index 0, and 0 beside one of index 1.
    buildColumn(right_, right ? right->index : (left && left->index == 0 ? 1 : 0), kColumnX, false);
    soundManager->playSFX("goldrushevent/sounds/cave_loop");
    // Draws stay with this showing: a new one (a new object) ends the old ticks.
    arrivals_ = std::make_unique<MatchArrivals>(
        left ? *left : TeamDef{}, right ? *right : TeamDef{}, ownId_, timeLeft ? *timeLeft : 0,
        [this](bool toLeft, const UserStat& member) { addRow(toLeft, member); }, [this] { startCountdown(); });
}

// Fills in the parts that addRow() relies on: the list group that receives the rows, and the
// waiting text that the fourth row replaces. Both columns therefore have to be built before the
// arrivals object exists, as its constructor may add the player's row at once.
void MatchMakingLayer::buildColumn(Column& column, int index, double x, bool left) {
    column.index = index;
    column.view = kit::_newGrp(content().get());
    column.view->setName(left ? "gold-rush.matching.left" : "gold-rush.matching.right");
    column.view->setX(x);
    auto icon = kit::_newImg(column.view, index == 0 ? "goldrushevent/misc/icon_fox" : "goldrushevent/misc/icon_billy");
    icon->setY(kIconY);
    kit::Anim::flash(icon, 1, 1000);
    kit::Utils::createTextOption(column.view.get(), {.text = kit::S_("goldrushevent.team_" + std::to_string(index)),
                                                     .size = 11, .font = UiBlockers::getBoldFont(),
                                                     .color = std::string(index == 0 ? "F5BBDF" : "80DAEA"),
                                                     .y = kNameY, .shadowColor = std::string("000000"),
                                                     .maxWidth = 100});
    column.list = kit::_newGrp(column.view.get());
    column.list->setY(kListY);
    column.waiting = kit::Utils::createTextOption(column.view.get(),
                                                  {.text = kit::S_("goldrushevent.wait_diggers"), .size = 9,
                                                   .font = UiBlockers::getBoldFont(), .color = std::string("ffffff"),
                                                   .y = kWaitingY, .shadowColor = std::string("000000"),
                                                   .maxWidth = 130});
    column.waiting->group()->setName(left ? "gold-rush.matching.wait.left" : "gold-rush.matching.wait.right");
    // Full to half alpha and back, 1000 ms each way, until the column is full.
    tweenGroup()->to(column.waiting->group(),
                     {.alpha = 0.5, .timeMs = 2000, .easing = engine::easing::continuousLoop, .iterations = -1});
}

// Adds one member below the rows already there and, when that completes the team, swaps the
// waiting text for the ready one. It trusts the caller to report each member once, as it does not
// look for duplicates itself.
void MatchMakingLayer::addRow(bool left, const UserStat& member) {
    if (isDestroyed()) return;
    Column& column = left ? left_ : right_;
    auto& tweens = *tweenGroup();
    const bool own = member.id == ownId_;
    auto row = kit::_newGrp(column.list.get());
    row->setName("gold-rush.matching.row." + member.id);
    // The count before this row gives its place: four rows stand at 0, 22, 44 and 66 in the list,
    // which is -23 to 43 in the column and leaves the text at 73 free.
    row->setY(column.rows * kRowGap);
    // The player's row keeps the team picture for good. The others get the plain row with the team
    // picture on top, which fades out in 500 ms, so they flash in the team's colour on arrival.
    if (own) {
        kit::_newImg(row, teamRow(column.index));
    } else {
        kit::_newImg(row, "goldrushevent/matching/row");
        auto tint = kit::_newImg(row, teamRow(column.index));
        tweens.to(tint, {.alpha = 0, .timeMs = 500});
    }
    // No avatar record: the placeholder, no name and frame 10.
    const AvatarData avatar = member.avatarData.value_or(AvatarData{});
    auto picture = kit::_newGrp(row.get());
    picture->setX(kAvatarX);
    slotrace::addAvatar(*picture, SlotRaceSetup{}, avatar.avatarUrl, 28, "", "gold rush match",
                        {.scale = 0.6, .resourceMask = "assets/masks/player_img_mask.png", .maskScale = 0.2});
    kit::_newImg(picture, "league/frame_ranking_" + std::to_string(avatar.division))->setScale(0.5, 0.5);
    kit::Utils::createTextOption(row.get(), {.text = avatar.name, .size = 7, .font = UiBlockers::getBoldFont(),
                                             .color = std::string("ffffff"), .x = kNameX, .maxWidth = 80,
                                             .align = "left", .anchorX = 0});
    // The check mark starts invisible at double size and lands 200 ms later, when the row has
    // opened most of its width.
    auto check = kit::_newImg(row, "goldrushevent/matching/checker");
    check->setX(kCheckX);
    check->setScale(2, 2);
    check->setAlpha(0);
    tweens.to(check, {.alpha = 1, .xScale = 1, .yScale = 1, .timeMs = 500, .delayMs = 200});
    row->setXScale(0.01);
    tweens.to(row, {.xScale = 1, .timeMs = 300, .easing = engine::easing::outQuad});
    ++column.rows;
    soundManager->playSFX("goldrushevent/sounds/gold_barren", {}, 0.8);
    // An exact comparison, so the swap happens once, at the fourth row.
    if (column.rows != kTeamSize) return;
    column.ready = true;
    // The waiting text pulses in an endless tween, so that is cancelled before its group is
    // removed; otherwise the tween would go on with a removed object.
    tweens.cancel(column.waiting->group());
    column.waiting->group()->removeSelf();
    auto ready = kit::Utils::createTextOption(
        column.view.get(), {.text = kit::Utils::toUpper(kit::S_("goldrushevent.ready")), .size = 12,
                            .font = UiBlockers::getBoldFont(), .color = kit::Utils::gradient("fff67f", "e19a2e"),
                            .y = kWaitingY, .shadowColor = std::string("000000"), .maxWidth = 130});
    ready->group()->setName(left ? "gold-rush.matching.ready.left" : "gold-rush.matching.ready.right");
    ready->group()->setScale(2, 2);
    tweens.to(ready->group(), {.xScale = 1, .yScale = 1, .timeMs = 500, .easing = engine::easing::outBack});
}

// Lets the "vs" shrink away and plays 3, 2, 1 in its place. Everything is scheduled at once with
// delays, and countingDown_ keeps a second call from laying another set of numbers and timers over
// the first.
void MatchMakingLayer::startCountdown() {
    if (isDestroyed() || countingDown_) return;
    countingDown_ = true;
    auto& tweens = *tweenGroup();
    tweens.to(vs_, {.xScale = 0.01, .yScale = 0.01, .timeMs = 500, .easing = engine::easing::inQuad});
    // When each number appears and when it starts to leave. "3" pops at 0 and leaves at 1000, just
    // as "2" pops. "1" pops at 2000 and leaves at 2500, half a second earlier than the pattern, so
    // its 500 ms exit is over at 3000, when the layer closes.
    const std::int64_t popAt[] = {0, 1000, 2000}, goneAt[] = {1000, 2000, 2500};
    for (int i = 0; i < 3; ++i) {
        auto number = kit::_newImg(content(), "goldrushevent/matching/" + std::to_string(3 - i));
        number->setName("gold-rush.matching.count." + std::to_string(3 - i));
        number->setY(kVsY);
        number->setScale(4, 4);
        number->setAlpha(0);
        // Both tweens are set on the number from the start; the delays keep them apart, as the
        // first needs 500 ms and the second begins at least 500 ms after the first.
        tweens.to(number, {.alpha = 1, .xScale = 1, .yScale = 1, .timeMs = 500, .delayMs = popAt[i],
                           .easing = engine::easing::outBack});
        tweens.to(number, {.alpha = 0, .xScale = 0.01, .yScale = 0.01, .timeMs = 500, .delayMs = goneAt[i]});
    }
    soundManager->playSFX("goldrushevent/sounds/countdown_step", {}, 3);
    tweens.timer(1000, [] { soundManager->playSFX("goldrushevent/sounds/countdown_step", {}, 3); });
    tweens.timer(2000, [] { soundManager->playSFX("goldrushevent/sounds/countdown_end", {}, 3); });
    tweens.timer(2100, [] { soundManager->playSFX("goldrushevent/sounds/game_go"); });
    // Matches the end of the last number's exit; a change to the times above has to move this too.
    tweens.timer(3000, [this] { close(); });
}

// The arrivals go first, which ends their timers before the columns they write to are emptied.
// Only the cave sound is stopped by name here, so a short effect still playing is left to finish.
void MatchMakingLayer::destroy() {
    arrivals_.reset();
    soundManager->stopSound("goldrushevent/sounds/cave_loop");
    vs_.reset();
    left_ = {};
    right_ = {};
    BaseOverlay::destroy();
}

}  // namespace channelrace::gold
