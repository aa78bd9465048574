/*
 * Places the player's avatar and two theme images in one view and moves that view between board
 * fields. A move first takes leave of the old field and records the new one, then either jumps
 * there or hops in two halves. Both ways end in the same landing step, which tells the field and
 * then the caller. The target field is recorded before the hop starts, so during a hop the current
 * field is already the one ahead.
 */
#include "src/view/boardgame/elements/token.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/display/Group.h"
#include "engine/display/Mask.h"
#include "engine/transition/Easing.h"
#include "src/manager/dataManager.h"
#include "src/manager/tweenManager.h"
#include "src/view/boardgame/elements/field.h"
#include "utils/kit/AddressRule.h"
#include "utils/kit/Globals.h"
#include "utils/kit/RemoteSourceImage.h"

namespace {
constexpr const char* kTokenContext = "boardgame.token";
constexpr double kAvatarSize = 45;
constexpr double kMaskScale = 0.35;
}  // namespace

std::shared_ptr<BoardToken> BoardToken::create(const std::string& theme) {
    std::shared_ptr<BoardToken> token(new BoardToken(theme));
    // The slot is added before the theme images, so a later avatar reload swaps the picture inside
    // it and leaves the order of the view's children alone.
    token->avatarSlot_ = kit::_newGrp(token->view_);
    const auto& avatar = dataManager->userField("avatar");
    // A value that is not a string is passed on as empty text, since get<std::string>() would
    // throw on it.
    token->reloadAvatar(avatar.is_string() ? avatar.get<std::string>() : std::string());
    token->themeImage(token->view_, "token_bg");
    token->themeImage(token->view_, "token_fg");
    return token;
}

std::string BoardToken::avatarAddress(const std::string& avatar) {
    return kit::address::pictureAddress(avatar, kTokenContext);
}

void BoardToken::reloadAvatar(const std::string& url) {
    if (destroyed_) return;
    if (avatar_) avatar_->destroy();
    avatarSlot_->removeChildren();
    const std::string address = avatarAddress(url);
    if (address.empty()) engine::log::info("board token keeps the placeholder for the avatar \"" + url + "\"");
    avatar_ = kit::RemoteSourceImage::create(
        {.url = address, .placeholder = kPlaceholder, .width = kAvatarSize, .height = kAvatarSize});
    const auto& group = avatar_->getDisplayGroup();
    avatarSlot_->insert(group);
    // The mask is scaled only when it could be set.
    if (engine::setMask(*group, "assets/masks/player_img_mask.png")) engine::setMaskScale(*group, kMaskScale, kMaskScale);
}

void BoardToken::stepTo(const std::shared_ptr<BoardField>& field, bool animated, std::function<void()> onLanded) {
    if (destroyed_ || !field) return;
    if (field == field_) {
        if (onLanded) onLanded();
        return;
    }
    // Ends the tweens of a hop under way, which would otherwise keep pulling the view towards the
    // earlier target. The flag is cleared by hand because the branch without animation does not
    // touch it.
    tweens_->cancelAll();
    hopping_ = false;
    if (field_) field_->stepLeave();
    field_ = field;
    const double x = field->getView()->x(), y = field->getView()->y();
    if (!animated) {
        view_->setPosition(x, y);
        land(onLanded);
        return;
    }
    hopping_ = true;
    // The first half rises to the midpoint: from x 100 to x 300 the token is at 200 with scale 1.4
    // after 500 ms. The second half waits out those 500 ms and comes down on 300 at 1000 ms, when
    // the landing timer is due.
    const double midX = (view_->x() + x) / 2, midY = (view_->y() + y) / 2;
    tweens_->to(view_, {.x = midX, .y = midY, .xScale = 1.4, .yScale = 1.4, .timeMs = kHalfHopMs,
                        .easing = engine::easing::inBack});
    tweens_->to(view_, {.x = x, .y = y, .xScale = 1, .yScale = 1, .timeMs = kHalfHopMs, .delayMs = kHalfHopMs,
                        .easing = engine::easing::outCirc});
    later(2 * kHalfHopMs, [this, onLanded = std::move(onLanded)] {
        hopping_ = false;
        land(onLanded);
    });
}

void BoardToken::land(const std::function<void()>& onLanded) {
    if (destroyed_) return;
    // The field reacts before the callback runs, so the callback finds the step already taken.
    if (field_) field_->step();
    if (onLanded) onLanded();
}

void BoardToken::destroy() {
    if (destroyed_) return;
    if (avatar_) avatar_->destroy();
    // Drops the reference without calling stepLeave(), so the field gets no notice.
    field_.reset();
    BoardPiece::destroy();
}
