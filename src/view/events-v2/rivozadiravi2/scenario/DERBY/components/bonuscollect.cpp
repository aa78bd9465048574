/*
 * Shows a game's step rewards as a column of sockets and fills each one when the progress along
 * the track reaches it. show() builds the sockets in order of progress; updateProgress() then
 * walks them, putting the next unreached reward on the track and collecting reached ones. A reward
 * seen on the track flies to its socket, and the end of that flight calls updateProgress() again,
 * so a jump over several rewards is worked off in turn. reset() empties everything so that show()
 * can build anew.
 */
#include "src/view/events-v2/rivozadiravi2/scenario/DERBY/components/bonuscollect.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/display/Group.h"
#include "engine/transition/Easing.h"
#include "src/manager/tweenManager.h"
#include "src/view/ui/components/RewardIcon.h"
#include "utils/kit/Anim.h"
#include "utils/kit/Globals.h"

namespace {

constexpr double kTrackIconScale = 0.8, kSharedIconScale = 0.25;
// Scales of the icon in flight: from 0.8 on the track up to 1.2 during the first 300 ms, then down
// to 0.9 at landing.
constexpr double kFlightSwell = 1.2, kFlightShrink = 0.9;
constexpr std::int64_t kSwellMs = 300;

std::string lower(std::string text) {
    // std::tolower is undefined for negative values, hence the unsigned char parameter.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

// Only these premium-shop themes have their own picture; nothing else from
// the server goes into a path.
std::string currencyKey(const DerbySetup& setup) {
    const std::string theme = setup.premiumShopTheme ? setup.premiumShopTheme() : std::string();
    return theme == "dbcxmas19" || theme == "blackfriday19" ? theme : "trophy";
}

}  // namespace

DerbyBonusCollect::DerbyBonusCollect(const DerbySetup& setup, std::shared_ptr<const std::vector<DerbyTrackPoint>> points)
    : setup_(setup), points_(std::move(points)), view_(kit::_newGrp()), tweens_(TweenGroup::create()) {
    view_->setName("derby.bonuscollect");
    column_ = kit::_newGrp(view_);
    trackLayer_ = kit::_newGrp(view_);
}

// The flight timer captures this, so it must not outlive the object.
DerbyBonusCollect::~DerbyBonusCollect() { tweens_->cancelAll(); }

DerbyBonusCollect::Icon DerbyBonusCollect::createIcon(const StepReward& reward) const {
    Icon made{kit::_newGrp(), nullptr};
    kit::_newImg(made.group, slotrace::asset(setup_, "game_ui/vyk_reward_bg"));
    // Lower case serves only the comparisons here; the shared reward icon below receives the type
    // as it came.
    const std::string type = lower(reward.type);
    if (type == "chips") {
        made.icon = kit::_newImg(made.group, slotrace::asset(setup_, "game_ui/vyk_reward_chips"));
    } else if (type == "secondarycurrency") {
        made.icon = kit::_newImg(made.group, slotrace::asset(setup_, "game_ui/vyk_reward_" + currencyKey(setup_)));
    } else {
        const nlohmann::json record = {
            {"type", reward.type}, {"subType", reward.subType}, {"amount", reward.amount}, {"value", reward.value}};
        made.icon = uiRewardIcon::newRewardIcon(record).icon;
        // Without a shared icon the group still holds the background, and callers check the icon
        // before they animate it.
        if (made.icon) {
            made.icon->setScale(kSharedIconScale, kSharedIconScale);
            made.group->insert(made.icon);
        }
    }
    return made;
}

void DerbyBonusCollect::show() {
    // Filled sockets mean the column already stands. When rewards or points are missing nothing is
    // built, so a later call can still succeed.
    if (!sockets_.empty()) return;
    auto rewards = setup_.stepRewards ? setup_.stepRewards() : std::nullopt;
    if (!rewards || rewards->empty() || !points_ || points_->empty()) return;
    // updateProgress() stops at the first unreached socket and so relies on ascending progress;
    // rewards of equal progress keep their given order.
    std::stable_sort(rewards->begin(), rewards->end(),
                     [](const StepReward& a, const StepReward& b) { return a.progress < b.progress; });
    const double last = static_cast<double>(points_->size() - 1);
    // Centres the column on zero: three rewards sit at minus one spacing, zero and plus one
    // spacing.
    const double top = -kSocketSpacing * static_cast<double>(rewards->size() - 1) / 2;
    for (std::size_t i = 0; i < rewards->size(); ++i) {
        Socket socket;
        socket.reward = (*rewards)[i];
        // Percent to point index, rounded up so that a reward never counts as reached early: with
        // 51 points, 25 percent gives 12.5 and thus step 13.
        socket.progress = socket.reward.progress;
        // Beyond either end of the path is no step: bounded before the conversion.
        socket.step = static_cast<int>(std::clamp(std::ceil(last / 100 * socket.progress), -1.0, last + 1));
        socket.socketView = kit::_newImg(column_, slotrace::asset(setup_, "game_ui/vyk_reward_socket"));
        socket.socketView->setY(top + kSocketSpacing * static_cast<double>(i));
        sockets_.push_back(std::move(socket));
    }
}

// Handles the first socket that still needs something, then returns. With sockets at steps 10, 20
// and 30, of which only the first has its icon on the track, a call with 20 flies the first; after
// landing, the second fills at once and the third appears on the track.
void DerbyBonusCollect::updateProgress(int step) {
    for (std::size_t i = 0; i < sockets_.size(); ++i) {
        auto& socket = sockets_[i];
        if (socket.step <= step && socket.activated) continue;
        if (socket.step <= step) {
            collect(i, step);
            return;
        }
        if (!socket.iconShown) showOnTrack(socket);
        return;
    }
}

void DerbyBonusCollect::collect(std::size_t index, int step) {
    auto& socket = sockets_[index];
    // A reward passed before its icon was on the track has nothing to fly, so its socket fills
    // directly. activate() marks it first, which lets the repeated walk move on to the next one.
    if (!socket.iconShown || !socket.trackIcon) {
        activate(socket);
        updateProgress(step);
        return;
    }
    // Set at take-off, not at landing, so that another updateProgress() during the flight doesn't
    // start it twice.
    socket.activated = true;
    slotrace::playSound(setup_, "reward");
    const auto icon = socket.trackIcon;
    // The icon lies in the track layer and the socket in the column, so the column's own offset is
    // added.
    const double toX = column_->x() + socket.socketView->x(), toY = column_->y() + socket.socketView->y();
    tweens_->to(icon, {.x = toX, .y = toY, .timeMs = kFlightMs, .easing = engine::easing::inBack});
    tweens_->to(icon, {.xScale = kFlightSwell, .yScale = kFlightSwell, .timeMs = kSwellMs, .easing = engine::easing::inBack});
    // Starts when the swell ends and lasts the rest of the flight, so the two scale tweens never
    // overlap.
    tweens_->to(icon, {.xScale = kFlightShrink, .yScale = kFlightShrink, .timeMs = kFlightMs - kSwellMs, .delayMs = kSwellMs});
    // The flight's own timer ends it, so the next reward follows exactly
    // when this one has landed.
    tweens_->timer(kFlightMs, [this, index, step] {
        // The socket is looked up again by index, because a reference kept from take-off would
        // dangle once sockets_ is cleared.
        if (index >= sockets_.size()) return;
        auto& landed = sockets_[index];
        if (landed.trackIcon) landed.trackIcon->removeSelf();
        landed.trackIcon.reset();
        activate(landed);
        updateProgress(step);
    });
}

void DerbyBonusCollect::showOnTrack(Socket& socket) {
    // Refuses the out-of-path values -1 and size that show() may store. iconShown stays false, so
    // such a reward fills its socket without a flight if it is reached.
    if (socket.step < 0 || socket.step >= static_cast<int>(points_->size())) return;
    const auto& at = (*points_)[static_cast<std::size_t>(socket.step)];
    auto made = createIcon(socket.reward);
    made.group->setScale(kTrackIconScale, kTrackIconScale);
    made.group->setPosition(at.x3, at.y3);
    trackLayer_->insert(made.group);
    socket.trackIcon = made.group;
    socket.iconShown = true;
    kit::Anim::bounce(made.group, 0.1);
    if (made.icon) kit::Anim::flash(made.icon, 0.7);
}

// Builds a fresh icon in the column instead of moving the one from the track; sharing the socket's
// parent, it can take the socket's position unchanged.
void DerbyBonusCollect::activate(Socket& socket) {
    socket.activated = true;
    auto made = createIcon(socket.reward);
    made.group->setPosition(socket.socketView->x(), socket.socketView->y());
    column_->insert(made.group);
    if (made.icon) kit::Anim::flash(made.icon, 0.7);
    kit::Anim::bounce(made.group);
}

void DerbyBonusCollect::reset() {
    // Cancelled first, so no tween or timer of a running flight acts on the icons removed below.
    tweens_->cancelAll();
    sockets_.clear();
    column_->removeSelf();
    trackLayer_->removeSelf();
    // Recreated in the constructor's order, which keeps the layers stacked as before.
    column_ = kit::_newGrp(view_);
    trackLayer_ = kit::_newGrp(view_);
}

// Unlike reset(), this builds no new groups, so the object can't be shown again afterwards.
void DerbyBonusCollect::destroy() {
    tweens_->cancelAll();
    sockets_.clear();
    view_->removeSelf();
}
