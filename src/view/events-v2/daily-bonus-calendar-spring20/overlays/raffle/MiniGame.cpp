/*
 * Runs a hide-and-seek game beside a live show. A repeating loop() turns the show's progress into
 * a step number and schedules at most one image per step. showImage() slides that image in from
 * the bottom or right edge, and a tap or a timeout sends it back through retreat(), which also
 * drops it from images_. A tap also reports the icon to the calendar and shows the badge for a
 * while. Timers and tweens capture this and live in tweenGroup_, so destroy() has to cancel them
 * before the object goes.
 */
#include "src/view/events-v2/daily-bonus-calendar-spring20/overlays/raffle/MiniGame.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/display/Group.h"
#include "engine/json/JsonRead.h"
#include "src/manager/datamanager/JsonValues.h"
#include "src/manager/tweenManager.h"
#include "src/view/events-v2/daily-bonus-calendar-core/CalendarCore.h"
#include "src/view/events-v2/daily-bonus-calendar-core/CalendarModules.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/overlays/raffle/RaffleTickets.h"
#include "utils/kit/Globals.h"
#include "utils/kit/TextKit.h"
#include "utils/kit/TouchGroupButton.h"

namespace dbc {

namespace {

constexpr int kIcons = 4;
constexpr std::int64_t kLoopMs = 1000;
constexpr std::int64_t kMoveMs = 500;
// Counted from the start of the slide-in, so an untapped image rests for about 7.5 seconds after
// its 500 ms move.
constexpr std::int64_t kPeekMs = 8000;
constexpr std::int64_t kBadgeAfterTapMs = 4000;
constexpr double kOutside = 200;
// Less than kOutside by 25, so an image's foot comes to rest 25 points beyond the edge and never
// shows.
constexpr double kInward = 175;

std::string pictureOf(const std::string& name) { return themeImage("lotterie/livestream_participation/" + name); }

}  // namespace

MiniGame::MiniGame(std::string broadcastSlug, double offsetX, double offsetY)
    : slug_(std::move(broadcastSlug)),
      offsetX_(offsetX),
      offsetY_(offsetY),
      tweenGroup_(TweenGroup::create()),
      view_(kit::_newGrp()) {
    view_->setName("raffle.minigame");
    auto badge = kit::_newGrp();
    kit::_newImg(badge, pictureOf("bg"));
    badgeTouch_ = kit::TouchGroupButton::create(badge, [this] { bgHide(); });
    // Kept apart from the button's group: the header and icons go into the badge, and the fades
    // act on it.
    badge_ = badge;
    // The button's own group carries the tap: inserting the badge itself
    // would take it out of that group and leave the badge deaf to taps.
    badgeTouch_->view()->setName("raffle.minigame.badge");
    view_->insert(badgeTouch_->view());
    badge_->setAlpha(0);
    kit::TextOption text;
    if (const auto* calendar = runningCalendar()) text.font = calendar->getThemeFont();
    text.text = headerKey_;
    text.size = 14;
    text.maxWidth = 100;
    header_ = kit::Utils::createTextOption(badge_.get(), text);
    // The header over the upper half of the slim badge, the icons along its lower half.
    header_->group()->setY(-13);
    createIcons();
    tweenGroup_->timer(kLoopMs, [this] { loop(); }, 0);
}

MiniGame::~MiniGame() { destroy(); }

void MiniGame::createIcons() {
    for (int id = 1; id <= kIcons; ++id) {
        auto icon = kit::_newImg(badge_, pictureOf("icon_" + std::to_string(id)));
        // Centres the row: ids 1 to 4 stand at -45, -15, 15 and 45.
        icon->setX((id - 2.5) * 30);
        icon->setY(11);
        icons_.push_back(std::move(icon));
    }
}

void MiniGame::loop() {
    auto* calendar = runningCalendar();
    const auto* broadcast = calendar ? calendar->getBroadcast(slug_) : nullptr;
    if (!broadcast) return;
    const auto steps = calendar->parseMiniGameStep(broadcast);
    const int n = static_cast<int>(steps.size());
    const int p = calendar->liveShowProgressPercentage(broadcast);
    const int c = static_cast<int>(calendar->getCollectedIconsCount(slug_));
    if (n > 0 && p > 0) {
        // Progress in percent becomes a step counted from 1: with 4 steps, 30 gives floor(30 / 25)
        // + 1 = 2. At 100 the result is 5, which the k <= n test below rejects.
        const int k = static_cast<int>(std::floor(p / (100.0 / n))) + 1;
        // A step is scheduled once, and only while the player holds fewer icons than its number.
        // Steps already passed when the game opens are not made up for.
        if (k > lastScheduled_ && c < k && k <= n) {
            const auto& step = steps[k - 1];
            if (step.max < step.min) {
                engine::log::warn("dbc: hide-and-seek step " + std::to_string(k) + " of " + slug_ +
                                  " ends before it starts and shows no image");
            } else {
                // The step's bounds are percentages of the broadcast and its times are in seconds:
                // 20 to 30 of a 600 second show gives a window of 60. The random delay within it
                // counts from this pass of the loop.
                const double window = (step.max - step.min) / 100 * (broadcast->end - broadcast->start);
                const auto seconds =
                    engine::runtime().random().integer(0, static_cast<std::int64_t>(std::floor(std::max(0.0, window))));
                // An image id that can't be read as a number becomes 1.
                const int id = static_cast<int>(engine::json::wholeNumber(jsonvalues::toNumber(*step.imgId).value_or(1), 1, engine::json::range::kIndex, "raffle mini game:image"));
                tweenGroup_->timer(seconds * 1000, [this, id] { showImage(id); });
            }
            // Also marked when the step's bounds are reversed, so the warning is logged once and
            // not on every pass.
            lastScheduled_ = k;
        }
    }
    updateText(c < n ? "minigame_awesome" : "minigame_congrats");
    updateIcons();
}

void MiniGame::updateIcons() {
    const auto* calendar = runningCalendar();
    if (!calendar) return;
    // All icons are shown again first, so the result depends on the current list alone. Collected
    // ones are then hidden; an entry such as 2.5 or 5 matches no icon and is skipped.
    for (auto& icon : icons_) icon->setAlpha(1);
    const auto collected = calendar->getCollectedIcons(slug_);
    if (!collected.is_array()) return;
    for (const auto& entry : collected) {
        const auto id = jsonvalues::toNumber(entry);
        if (id && *id >= 1 && *id <= kIcons && std::floor(*id) == *id) icons_[static_cast<int>(*id) - 1]->setAlpha(0);
    }
}

void MiniGame::updateText(const std::string& key) {
    headerKey_ = key;
    header_->setText(raffleText(key));
}

void MiniGame::bgFadeInOut(std::int64_t delayMs) {
    // Ends a fade-out still running, which would otherwise pull the alpha against the fade-in.
    tweenGroup_->cancel(badge_);
    tweenGroup_->fadeIn(badge_, 1, kMoveMs);
    tweenGroup_->timerId("badge", delayMs, [this] { bgHide(); });
}

void MiniGame::bgHide() {
    // A tap can hide the badge before its time. The pending timer must go too, or it would cut
    // short a later showing.
    tweenGroup_->stopIdTimer("badge");
    tweenGroup_->cancel(badge_);
    tweenGroup_->fadeOut(badge_, kMoveMs);
}

void MiniGame::showImage(int id) {
    auto picture = kit::_newImg(pictureOf("img_" + std::to_string(id)));
    const double w = picture->width(), h = picture->height();
    picture->setScale(0.5, 0.5);
    // Puts the picture's foot at the holder's origin, so the places below are those of its foot.
    picture->setAnchorY(1);
    auto holder = kit::_newGrp();
    holder->insert(picture);
    auto& random = engine::runtime().random();
    const double W = kit::_screenWidth(), H = kit::_screenHeight();
    double startX = 0, startY = 0, endX = 0, endY = 0;
    if (random.integer(0, 1) == 0) {
        const auto low = static_cast<std::int64_t>(w / 2 + 50);
        // Keeps the range valid when the picture is too wide for the screen. For w = 200 and W =
        // 480 the range is 150 to 380, which the next line turns into -140 to 90 from the centre.
        const auto high = std::max(low, static_cast<std::int64_t>(W - w / 2));
        startX = static_cast<double>(random.integer(low, high)) - W / 2 - w * 0.5 / 2;
        startY = H / 2 + kOutside;
        endX = startX;
        endY = startY - kInward;
    } else {
        // Turns the picture on its side so that its foot faces the right edge it slides in from.
        holder->setRotation(270);
        const auto low = static_cast<std::int64_t>(h / 2);
        const auto high = std::max(low, static_cast<std::int64_t>(H - 25));
        startY = static_cast<double>(random.integer(low, high)) - H / 2;
        startX = W / 2 + kOutside;
        endX = startX - kInward;
        endY = startY;
    }
    // The places count from the screen's centre, where a centred host has its
    // origin: the game's own group stands pinned to a corner for the badge,
    // and a host moved aside for its menu would push the picture off the edge.
    const auto centre = view_->contentToLocal({kit::_screenCenterX(), kit::_screenCenterY()});
    const double originX = offsetX_ + centre.x, originY = offsetY_ + centre.y;
    // Start and end shift alike, so the slide keeps its length. This has to happen before the
    // handlers below copy the start as the place to retreat to.
    startX += originX;
    startY += originY;
    endX += originX;
    endY += originY;
    holder->setX(startX);
    holder->setY(startY);
    // The image can still be tapped while it slides back; this flag keeps a second tap from
    // reporting the icon again.
    auto tapped = std::make_shared<bool>(false);
    // Held weakly so that neither the tap handler nor the timer keeps an image alive after images_
    // has let it go.
    std::weak_ptr<engine::Group> weak = holder;
    auto touch = kit::TouchGroupButton::create(holder, [this, weak, tapped, id, startX, startY] {
        if (*tapped) return;
        *tapped = true;
        if (auto* calendar = runningCalendar()) calendar->miniGameIconClicked(slug_, id);
        if (auto shown = weak.lock()) retreat(shown, startX, startY);
        bgFadeInOut(kBadgeAfterTapMs);
    });
    // The button wraps the image in a group of its own, which takes its place.
    touch->view()->setName("raffle.minigame.peek");
    view_->insert(touch->view());
    images_.push_back({holder, touch});
    engine::transition::Params in;
    in.x = endX;
    in.y = endY;
    in.timeMs = kMoveMs;
    tweenGroup_->to(holder, in);
    // A tap does not cancel this timer. If the image is gone by then, nothing happens; if it is
    // still sliding back, the slide starts again from where it stands to the same place.
    tweenGroup_->timer(kPeekMs, [this, weak, startX, startY] {
        if (auto shown = weak.lock()) retreat(shown, startX, startY);
    });
}

void MiniGame::retreat(const std::shared_ptr<engine::Group>& image, double startX, double startY) {
    // Stops a slide-in that a quick tap has interrupted, so two tweens don't move the image at
    // once.
    tweenGroup_->cancel(image);
    engine::transition::Params out;
    out.x = startX;
    out.y = startY;
    out.timeMs = kMoveMs;
    std::weak_ptr<engine::Group> weak = image;
    out.onComplete = [this, weak](auto&&...) {
        auto shown = weak.lock();
        if (!shown) return;
        const auto it = std::find_if(images_.begin(), images_.end(), [&](const Peek& p) { return p.view == shown; });
        if (it == images_.end()) return;  // already gone: the image is removed once
        // The button is destroyed before the erase makes the iterator invalid. The local shown
        // keeps the group alive for removeSelf() afterwards.
        if (it->touch) it->touch->destroy();
        images_.erase(it);
        shown->removeSelf();
    };
    tweenGroup_->to(image, out);
}

std::size_t MiniGame::imageCount() const { return images_.size(); }

void MiniGame::destroy() {
    // Called by the destructor as well, so a second call returns here.
    if (destroyed_) return;
    destroyed_ = true;
    // Comes first, so no timer or finished slide calls back into images_ while it is being
    // emptied.
    tweenGroup_->cancelAll();
    for (auto& peek : images_) {
        if (peek.touch) peek.touch->destroy();
    }
    images_.clear();
    if (badgeTouch_) badgeTouch_->destroy();
    view_->removeSelf();
}

std::unique_ptr<MiniGame> makeMiniGame(const std::string& broadcastSlug, double offsetX, double offsetY) {
    // A registered maker takes precedence, but may return null to leave the choice to the standard
    // game below.
    if (const auto make = calendarModules().find<modules::MiniGameMake>("overlays.raffle.MiniGame")) {
        if (auto game = make(broadcastSlug, offsetX, offsetY)) return game;
    }
    return std::make_unique<MiniGame>(broadcastSlug, offsetX, offsetY);
}

}  // namespace dbc
