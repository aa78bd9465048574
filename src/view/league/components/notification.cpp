/*
 * Draws the league banner for one notification event and animates it. The event's name is first
 * turned into a Content, which says whether to show a countdown, a pair of avatars, a division or
 * a picture; build() follows that and stores the parts that will move or change. show() then works
 * purely from those stored parts: avatars that exist are tweened, and a title that exists becomes
 * a countdown running off the league manager's season end and the server's time. build() therefore
 * has to run before show().
 */
#include "src/view/league/components/notification.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/display/Group.h"
#include "engine/display/Mask.h"
#include "engine/json/JsonRead.h"
#include "engine/transition/Easing.h"
#include "src/manager/dataManager.h"
#include "src/manager/leagueManager.h"
#include "src/manager/localizationManager.h"
#include "src/manager/tweenManager.h"
#include "src/manager/uiManager.h"
#include "src/manager/uimanager/BannerViewRegistry.h"
#include "utils/kit/AddressRule.h"
#include "utils/kit/RemoteSourceImage.h"
#include "utils/kit/TextKit.h"
#include "utils/kit/TimeKit.h"

using nlohmann::json;

namespace {

constexpr const char* kRankNotificationContext = "leagueRankNotification";
// The text stands between the logo on the left and the picture or avatar on
// the right, this far from each of their centres.
constexpr double kSideRoom = 24;
constexpr const char* kNoAvatar = "common/friends_facebook";
constexpr double kNoAvatarSize = 58;  // in the ring, at the avatar's own half scale
constexpr double kAvatarMaskSize = 140;  // the round mask's own width
constexpr double kTextMaxHeight = 24;
constexpr double kAvatarRise = 35;
constexpr double kAvatarSlide = 100;

// What an event calls for. The defaults mean nothing beyond the background and the logo, which is
// also what an unknown event gets.
struct Content {
    bool countdown = false;
    bool avatars = false;
    bool ownArrives = false;  // the player's own avatar is the arriving one
    int division = 0;         // the division line and shield; 0: none
    std::string picture;      // a resource picture at the right
};

// Without a loaded user status the player counts as being in division 11, the lowest.
int playerDivision() {
    const auto& status = leagueManager->getUserStatusVO();
    return status ? static_cast<int>(status->division) : 11;
}

// The season-end events carry the division the player will be in. From division 5, promotion leads
// to 4 and demotion to 6. At the ends the sum leaves the league: 1 gives 0 and 11 gives 12.
// inLeague() catches both, so no name or shield is looked up for them.
Content contentOf(const std::string& event) {
    const int division = playerDivision();
    if (event == "user-promotion") return {.avatars = true, .ownArrives = true};
    if (event == "user-demotion") return {.avatars = true, .ownArrives = false};
    if (event == "season-end-promotion") return {.countdown = true, .division = division - 1, .picture = "shield"};
    if (event == "season-end-demotion") {
        return {.countdown = true, .division = division + 1, .picture = "league_internal/notification/warning_sign"};
    }
    if (event == "season-end-retain") return {.countdown = true, .division = division, .picture = "shield"};
    return {};
}

// A division outside the league has no name and no shield.
bool inLeague(int division) { return division >= 1 && division <= 11; }

}  // namespace

std::shared_ptr<LeagueRankNotification> LeagueRankNotification::create() {
    return std::make_shared<LeagueRankNotification>();
}

// Needs the record's notification data to be set, as it is read straight away.
void LeagueRankNotification::build(Banner& banner) {
    const auto& data = *banner.record.p_notificationData;
    const std::string event = engine::json::getString(data, "event", "default", kRankNotificationContext);
    const auto content = contentOf(event);
    // show() decides by these members what to animate, so parts left over from an earlier build
    // must not survive into this one.
    title_.reset();
    description_.reset();
    leaving_.reset();
    arriving_.reset();

    auto bg = resource(banner, "league_internal/notification/bg", 0, 0);
    const double width = bg->width(), height = bg->height();
    bg->setY(height / 2);
    resource(banner, "league_internal/notification/logo", -width / 3, height / 2);
    // The layout follows the background's size. At a width of 480 the logo is centred at -160 and
    // the picture at 160. The text, centred at 0, may be 2 * (160 - 24) = 272 wide, so it ends 24
    // short of either centre.
    const double rightX = width / 3;
    const double textWidth = 2 * (rightX - kSideRoom);

    const auto bold = uiManager->getBoldFont();
    if (content.countdown) {
        // Starts with the words alone; show() adds the time left. The title's existence is also
        // what starts the countdown there.
        title_ = text(banner, {.text = kit::S_("league.season_ends_in"),
                               .size = 12,
                               .font = bold,
                               .color = std::string("FCE066"),
                               .y = height / 2 - 10,
                               .shadowColor = "000000",
                               .maxWidth = textWidth});
    }
    std::string description;
    const auto userName = [&data](const char* who) {
        return engine::json::getString(engine::json::field(data, who), "userName", "", kRankNotificationContext);
    };
    if (content.avatars) {
        // The event's name is part of the translation key, so an event added to contentOf() needs
        // a matching text.
        description = kit::S_("league.notification_" + event, {{"playername", userName("otherUserData")}});
    } else if (content.countdown) {
        description = kit::S_("league.notification_" + event);
        if (inLeague(content.division)) {
            description += " " + kit::S_("league.division_" + std::to_string(content.division));
        }
    }
    if (!description.empty()) {
        description_ = text(banner, {.text = description,
                                     .size = 12,
                                     .font = bold,
                                     .color = std::string("FFFFFF"),
                                     .y = height / 2 + (title_ ? 8 : 0),
                                     .shadowColor = "000000",
                                     .maxWidth = textWidth,
                                     .maxHeight = kTextMaxHeight});
    }
    // "shield" is a keyword, not a resource path: it picks the picture by division number. The
    // second branch excludes it, so a shield for a division outside the league draws nothing.
    if (content.picture == "shield" && inLeague(content.division)) {
        resource(banner, "league_internal/pp_liga_" + std::to_string(content.division), rightX, height / 2);
    } else if (!content.picture.empty() && content.picture != "shield") {
        resource(banner, content.picture, rightX, height / 2);
    }
    if (content.avatars) {
        const auto url = [&data](const char* who) {
            return engine::json::getString(engine::json::field(data, who), "avatarUrl", "", kRankNotificationContext);
        };
        // The arriving avatar belongs to whoever takes the place: the player after a promotion,
        // the other player after a demotion.
        const char* leavingWho = content.ownArrives ? "otherUserData" : "userData";
        const char* arrivingWho = content.ownArrives ? "userData" : "otherUserData";
        avatarY_ = height / 2;
        leaving_ = avatar(banner, url(leavingWho), rightX, avatarY_);
        // avatar() hands its remote picture back through lastImage_ and clears it on the next
        // call, so it has to be stored before the second avatar is made.
        leavingImage_ = lastImage_;
        // Built 35 away from its final y and fully transparent; show() moves it to avatarY_ and
        // fades it in.
        arriving_ = avatar(banner, url(arrivingWho), rightX, avatarY_ + kAvatarRise);
        arrivingImage_ = lastImage_;
        arriving_->setAlpha(0);
    }
}

std::shared_ptr<engine::Group> LeagueRankNotification::avatar(Banner& banner, const std::string& url, double x,
                                                              double y) {
    auto group = engine::Group::create(banner.background.get());
    group->setPosition(x, y);
    group->setScale(0.5, 0.5);
    lastImage_.reset();
    // Only what the address rule lets through is fetched; anything else gets the stand-in face.
    if (const std::string address = kit::address::pictureAddress(url, "league banner"); !address.empty()) {
        lastImage_ = kit::RemoteSourceImage::create({.url = address,
                                                     .onLoaded = [](kit::RemoteSourceImage& image) {
                                                         if (const auto& shown = image.getDisplayGroup()) {
                                                             engine::setMask(*shown, "assets/masks/player_img_mask.png");
                                                             engine::setMaskScale(*shown, 0.5, 0.5);
                                                         }
                                                     }});
        // Masked from the start, so the placeholder shown while the picture
        // loads is round inside the frame too.
        if (const auto& shown = lastImage_->getDisplayGroup()) {
            engine::setMask(*shown, "assets/masks/player_img_mask.png");
            engine::setMaskScale(*shown, 0.5, 0.5);
        }
        group->insert(lastImage_->getDisplayGroup());
    } else {
        // Without a picture of its own the ring shows the stand-in face, not a
        // hole, cut round to the ring like a player's picture.
        auto round = engine::Group::create(group.get());
        auto face = resource(banner, kNoAvatar, 0, 0, round.get());
        face->setWidth(kNoAvatarSize);
        face->setHeight(kNoAvatarSize);
        // Shrinks the 140 wide mask to the 58 wide face, a scale of about 0.41. The mask is set on
        // the surrounding group, so resizing the face does not affect it.
        const double maskScale = kNoAvatarSize / kAvatarMaskSize;
        engine::setMask(*round, "assets/masks/player_img_mask.png");
        engine::setMaskScale(*round, maskScale, maskScale);
    }
    // Added after the face or picture, so that the ring lies over its edge.
    auto frame = resource(banner, "profile/profile_player", 0, 0, group.get());
    frame->setScale(0.89, 0.89);
    return group;
}

void LeagueRankNotification::show(Banner& banner) {
    sound(banner, "notification");
    // The two moves overlap: the leaving avatar slides and fades from 750 to 1250 ms, the arriving
    // one from 1000 to 1500 ms. Events without avatars leave both pointers null and skip this.
    if (leaving_) {
        banner.tweens->to(leaving_, {.x = leaving_->x() + kAvatarSlide,
                                     .alpha = 0,
                                     .timeMs = kAvatarMoveMs,
                                     .delayMs = kLeaveDelayMs,
                                     .easing = engine::easing::outQuad});
    }
    if (arriving_) {
        banner.tweens->to(arriving_, {.y = avatarY_,
                                      .alpha = 1,
                                      .timeMs = kAvatarMoveMs,
                                      .delayMs = kArriveDelayMs,
                                      .easing = engine::easing::outQuad});
    }
    if (title_) {
        // Written once at once, as the timer would otherwise leave the title without a time for
        // the first second. The callback holds a plain `this`, so it must not run after the banner
        // object is gone.
        writeCountdown();
        later(banner, kCountdownMs, [this](Banner&) { writeCountdown(); }, -1);
    }
}

void LeagueRankNotification::writeCountdown() {
    const auto& season = leagueManager->getSeasonStatusVO();
    if (!title_) return;
    // The season can be unknown at any tick, so the status is fetched anew on each call and the
    // title falls back to the words without a time.
    if (!season) {
        title_->setText(kit::S_("league.season_ends_in"));
        return;
    }
    // Signed arithmetic, so a season already over gives a negative rest instead of a huge one, and
    // the line below shows it as 0. An end of 1000 at server time 1005 gives -5 and is displayed
    // as 0.
    const auto left = static_cast<std::int64_t>(season->ended) - dataManager->getServerTime();
    title_->setText(kit::S_("league.season_ends_in") + " " + kit::Utils::timeToClockAndDay(left < 0 ? 0 : left));
}

void registerLeagueBanner(BannerViewRegistry& registry) {
    // Registers a factory, not an instance: each call makes a new object, so banners do not share
    // titles, avatars or pictures.
    registry.add(LeagueRankNotification::kPath, [] { return LeagueRankNotification::create(); });
}
