/*
 * Draws one player's row on the spin-cup board and changes it as points and places change. The
 * constructor builds all parts once and sets them directly to the look of the starting place.
 * Later, onBeforePositionChanged fades the reward of a row placed fourth or lower, and
 * onPositionChanged tweens text and avatar to the look of the new place. Places 1 to 3 show a
 * reward and have their own backgrounds; the others show a place number instead.
 */
#include "src/view/events-v2/rivozadiravi2/scenario/SPIN-CUP/components/views/LowPlayerRowClass.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/display/Group.h"
#include "src/manager/assetManager.h"
#include "src/manager/tweenManager.h"
#include "src/manager/uimanager/UiBlockers.h"
#include "src/view/events-v2/rivozadiravi2/scenario/SLOT-RACE/components/slotRaceSetup.h"
#include "src/view/events-v2/rivozadiravi2/scenario/SPIN-CUP/components/spinCupKit.h"
#include "utils/kit/Anim.h"
#include "utils/kit/Globals.h"
#include "utils/kit/NumberKit.h"
#include "utils/kit/RemoteSourceImage.h"
#include "utils/kit/TextKit.h"

namespace {

// The avatar stands just right of the place (the badge, or a top row's numeral
// at the same spot), so the first line keeps room for a name beside the points.
constexpr double kAvatarSize = 46, kAvatarMaskScale = 0.34, kAvatarX = -20, kBadgeX = -38;
// In a top row the text group stands 6 units higher than in a low one, leaving room for the reward
// line below the name.
constexpr double kTopTextY = -7, kTextY = -1, kTopAvatarY = 0.3;
constexpr double kNameMaxWidth = 50, kRewardMaxWidth = 50, kRewardY = 17;
// Name and points share the first line of the text group: the name starts
// just right of the avatar, the points end clear of the row's right frame,
// and the name gives way to them in a narrow row, keeping a visible gap.
// The name's size leaves room for a common name beside three-digit points,
// so the names of a board keep one size while the points grow.
constexpr double kNameLeft = -6, kEdgeMargin = 4.5, kNameGap = 3, kNameSize = 7.5;
constexpr const char* kOwnColour = "F8FFEB";
constexpr const char* kMask = "assets/masks/player_img_mask";

// Zero and negative places count as low rows, so they never ask for a top background that has no
// number from 1 to 3.
bool isTop(int place) { return place >= 1 && place <= 3; }

}  // namespace

SpinCupLowPlayerRow::SpinCupLowPlayerRow(const std::shared_ptr<TweenGroup>& tweenGroup, int place,
                                         CompetitionUserRef player) {
    // Has to come first: everything below uses the player, the place and the content group it sets
    // up.
    init(tweenGroup, place, std::move(player));
    view_->setName("spincup.row." + player_->userId);
    bgGroup_ = kit::_newGrp(content_);
    // The points are placed from the background's width, so bg_ must exist before the score label
    // is made.
    makeBackground();

    scoreGrp_ = kit::_newGrp(content_);
    // The group is shifted by textOffsetX_, and the labels that belong at fixed places in the row
    // subtract it again. The name, for instance, ends up at -6 in the row whatever the offset.
    scoreGrp_->setX(textOffsetX_);
    const std::string name =
        player_->avatarData && !player_->avatarData->name.empty() ? player_->avatarData->name : "XXX";
    nameLabel_ = kit::Utils::createTextOption(scoreGrp_.get(), {.text = name,
                                                                .size = kNameSize,
                                                                .font = UiBlockers::getRegularFont(),
                                                                .color = textColour("66ccff"),
                                                                .x = kNameLeft - textOffsetX_,
                                                                .maxWidth = kNameMaxWidth,
                                                                .align = "left",
                                                                .anchorX = 0});
    // A child of the score group, so the reward line travels along when the text moves up or down.
    trophyAmountGrp_ = kit::_newGrp(scoreGrp_);
    trophyAmountGrp_->setY(kRewardY);
    trophyAmountLabel_ =
        kit::Utils::createTextOption(trophyAmountGrp_.get(), {.text = "",
                                                              .size = 10,
                                                              .font = UiBlockers::getBoldFont(),
                                                              .color = kit::Utils::gradient("FFFFce", "fff24c"),
                                                              .maxWidth = kRewardMaxWidth});
    trophyIcon_ = kit::_newImg(trophyAmountGrp_, spincup::image("event_display/sc_eventdisplay_ico_cup_small"));
    showReward();
    // Anchored at its right end, so growing points spread to the left and the gap to the row's
    // frame stays 4.5.
    scoreLabel_ = kit::Utils::createTextOption(scoreGrp_.get(), {.text = "",
                                                                 .size = 10,
                                                                 .font = UiBlockers::getBoldFont(),
                                                                 .color = textColour("ffffff"),
                                                                 .x = bg_->width() / 2 - kEdgeMargin - textOffsetX_,
                                                                 .align = "right",
                                                                 .anchorX = 1});
    showPoints();

    const std::string url = player_->avatarData ? player_->avatarData->avatarUrl : std::string();
    avatar_ = kit::RemoteSourceImage::create({.url = slotrace::avatarAddress(url, "spin cup row"),
                                              .placeholder = "common/friends_facebook",
                                              .width = kAvatarSize,
                                              .height = kAvatarSize});
    const auto& avatar = avatar_->getDisplayGroup();
    avatar->setX(kAvatarX);
    content_->insert(avatar);
    // Dividing by the mask's own scale keeps its size on screen the same for every resolution: a
    // mask of scale 2 is applied at 0.34 / 2 = 0.17. Without the mask asset the avatar stays
    // uncut.
    if (auto mask = assetManager->getAssetMask(kMask)) mask->applyTo(*avatar, kAvatarMaskScale / mask->scale);

    placeLabel_ = kit::Utils::createTextOption(content_.get(), {.text = std::to_string(place_),
                                                                .size = 10,
                                                                .font = UiBlockers::getBoldFont(),
                                                                .color = textColour("c400c8"),
                                                                .x = kBadgeX});
    // The same end values that onPositionChanged tweens to, set at once here because a new row has
    // nothing to move from. Keep the two in step.
    const bool top = isTop(place_);
    const double scale = top ? kTopAvatarScale : kAvatarScale;
    avatar->setScale(scale, scale);
    avatar->setY(top ? kTopAvatarY : 0);
    scoreGrp_->setY(top ? kTopTextY : kTextY);
    placeLabel_->group()->setVisible(!top);
    trophyAmountGrp_->setVisible(top);
}

// Place 2 for the player's own row gives "spincup/event_display/sc_eventdisplay_top2_active";
// place 7 for somebody else gives "spincup/event_display/sc_eventdisplay_row_norm".
std::string SpinCupLowPlayerRow::backgroundFor(int place, bool isMe) {
    const char* state = isMe ? "_active" : "_norm";
    if (isTop(place)) return spincup::image("event_display/sc_eventdisplay_top" + std::to_string(place) + state);
    return spincup::image(std::string("event_display/sc_eventdisplay_row") + state);
}

// The player's own row has one colour for name, points and place; `other` is used in all other
// rows.
std::string SpinCupLowPlayerRow::textColour(const char* other) const { return player_->isMe ? kOwnColour : other; }

// Replaces only the picture inside bgGroup_. The group keeps its spot as the first child made in
// the content, so a new background does not cover the texts and the avatar.
void SpinCupLowPlayerRow::makeBackground() {
    bgGroup_->removeChildren();
    const std::string name = backgroundFor(place_, player_->isMe);
    bg_ = kit::_newImg(bgGroup_, name);
    bg_->setName(name);
    if (player_->isMe) kit::Anim::flash(bg_, 0.5);
}

void SpinCupLowPlayerRow::showReward() {
    trophyAmountLabel_->setText(kit::Utils::formatNumber(player_->reward));
    // Puts the icon 4 units right of the centred text: with a label 30 wide and an icon 12 wide, x
    // is 15 + 4 + 6 = 25. It depends on the text's width, so it follows every setText.
    trophyIcon_->setX(trophyAmountLabel_->getWidth() / 2 + 4 + trophyIcon_->width() / 2);
}

void SpinCupLowPlayerRow::showPoints() {
    // Rounded down, so progress of 12.9 shows as 12 and a point appears only when it is complete.
    scoreLabel_->setText(kit::Utils::formatNumber(std::floor(player_->progress)));
    const double pointsLeft = bg_->width() / 2 - kEdgeMargin - scoreLabel_->getWidth();
    // The name gets what the points leave. In a row 110 wide with points 20 wide, the points begin
    // at 55 - 4.5 - 20 = 30.5, and the name may take 30.5 - 3 + 6 = 33.5. The clamp stops it at 50
    // and keeps very long points from giving a negative width.
    nameLabel_->setMaxSize(std::clamp(pointsLeft - kNameGap - kNameLeft, 0.0, kNameMaxWidth), std::nullopt);
}

void SpinCupLowPlayerRow::update() {
    SpinCupPlayerRow::update();
    showPoints();
}

void SpinCupLowPlayerRow::onBeforePositionChanged() {
    // Asks for the player's current place, because place_ holds the earlier one until
    // onPositionChanged. Rows in the top three keep their reward.
    if (placeOf(*player_) < 4) return;
    tweenGroup_->to(trophyAmountGrp_, {.alpha = 0, .yScale = 0.01, .timeMs = kRewardFadeMs});
}

void SpinCupLowPlayerRow::onPositionChanged(int lastPlace) {
    // Updated before anything else, since makeBackground reads place_.
    place_ = placeOf(*player_);
    const auto& avatar = avatar_->getDisplayGroup();
    if (isTop(place_)) {
        placeLabel_->group()->setVisible(false);
        tweenGroup_->to(scoreGrp_, {.y = kTopTextY, .timeMs = kTextMs});
        tweenGroup_->to(avatar,
                        {.y = kTopAvatarY, .xScale = kTopAvatarScale, .yScale = kTopAvatarScale, .timeMs = kAvatarMs});
        // A row built below the top three has this group hidden, so fading it in alone would show
        // nothing.
        trophyAmountGrp_->setVisible(true);
        tweenGroup_->to(trophyAmountGrp_, {.alpha = 1, .yScale = 1, .timeMs = kRewardFadeMs});
        showReward();
    } else {
        // The number is set before the badge is shown, as a row coming from the top three still
        // holds an old one. The reward needs no step here; onBeforePositionChanged has already
        // sent it away.
        placeLabel_->setText(std::to_string(place_));
        placeLabel_->group()->setVisible(true);
        tweenGroup_->to(avatar, {.y = 0, .xScale = kAvatarScale, .yScale = kAvatarScale, .timeMs = kAvatarMs});
        tweenGroup_->to(scoreGrp_, {.y = kTextY, .timeMs = kTextMs});
    }
    showPoints();
    // A row that kept its place keeps its picture, so the flash on the player's own row is not
    // started anew.
    if (place_ != lastPlace) makeBackground();
}
