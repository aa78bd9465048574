/*
 * Runs a record's banner from its pictures to its end. init puts a Banner in the slot and build
 * adds the pictures and texts that suit the record's target and type, counting the awaited
 * pictures in needed. Once loaded has caught up with needed and build is done, tryStart slides the
 * banner in and sets the timers that lead to slideOut and finish. Callbacks hold the view and the
 * banner weakly through whileShown, so late ones do nothing. A tap is routed by the same record.
 */
#include "src/view/ingamenotification/ingameNotification.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Trace.h"
#include "engine/display/Image.h"
#include "engine/display/Group.h"
#include "engine/display/Text.h"
#include "engine/input/TouchEvent.h"
#include "engine/json/JsonRead.h"
#include "engine/transition/Easing.h"
#include "src/manager/assetManager.h"
#include "src/manager/connectionManager.h"
#include "src/manager/dataManager.h"
#include "src/manager/fontManager.h"
#include "src/manager/gameManager.h"
#include "src/manager/journeyManager.h"
#include "src/manager/layoutManager.h"
#include "src/manager/localizationManager.h"
#include "src/manager/loginSession.h"
#include "src/manager/offerManager.h"
#include "src/manager/soundManager.h"
#include "src/manager/tweenManager.h"
#include "src/manager/uiManager.h"
#include "src/view/ingamenotification/components/slotMachineIcon.h"
#include "src/view/ingamenotification/components/imageEffects.h"
#include "src/view/weblayer/webLayer.h"
#include "utils/kit/AddressRule.h"
#include "utils/kit/ColorKit.h"
#include "utils/kit/NumberKit.h"
#include "utils/kit/RemoteSourceImage.h"
#include "utils/kit/TextKit.h"
#include "utils/kit/TimeKit.h"

namespace {

constexpr const char* kContext = "ingameNotification";
constexpr const char* kRoadToVegas = "src.view.roadtovegas.overlay";
constexpr double kThumbnailScale = 70;
// The thumbnail's centre: low enough that its rim clears the screen's top
// edge, high enough that it stays inside the plate's tab.
constexpr double kThumbnailY = 36;
constexpr double kStarSpacing = 30;
// Compared with the line's size(), which counts bytes: in UTF-8, text with accented or non-Latin
// letters reaches the limit with fewer letters.
constexpr double kOneLineLimit = 22;
constexpr double kWrapWidth = 200;
constexpr std::int64_t kCountdownTickMs = 1000;

using Banner = IngameNotification::Banner;

// Covers all journey types but "stateInfo", which has a countdown layout of its own.
bool isJourneyStar(const notificationDataVO& r) {
    return r.p_notificationTarget == "journey" && r.p_notificationType != "stateInfo";
}
bool isJackpot(const notificationDataVO& r) {
    return r.p_notificationTarget == "broadcast" && r.p_notificationSlug == "jackpot";
}

// The jackpot won, through the shared reader: missing reads 0, anything it
// refuses (below zero, more than 15 digits, not a number) -1, no win.
std::int64_t jackpotWin(const nlohmann::json& payload) {
    // The default depends on whether the key is there, which keeps a missing amount apart from a
    // refused one. Without "amount" the result is 0 and the banner is shown; an amount of -5 is
    // refused, gives -1 and makes init end the banner.
    return engine::json::getInt(payload, "amount", engine::json::has(payload, "amount") ? -1 : 0, kContext,
                                engine::json::range::kAmount);
}

// The record's text parameters ({name: value}) as the texts take them.
kit::TextParams textParams(const nlohmann::json& params) {
    kit::TextParams out;
    if (!params.is_object()) return out;
    for (const auto& [name, value] : params.items()) {
        // A value no screen shows (a run of digits, a number in exponent form
        // or beyond an amount's range) leaves its place in the text empty.
        if (value.is_string()) {
            out.emplace_back(name, engine::json::shownText(value, "ingameNotification:textParams"));
        } else if (value.is_number()) {
            const auto held = engine::json::numberInRange(value.get<double>(), engine::json::range::kSignedAmount,
                                                          "ingameNotification:textParams");
            if (held) out.emplace_back(name, *held);
            else out.emplace_back(name, std::string());
        } else if (!value.is_null()) {
            // Booleans, arrays and objects go in as their JSON text, such as "true". A null is
            // left out altogether, so its name is not among the parameters.
            out.emplace_back(name, value.dump());
        }
    }
    return out;
}

std::string suffix() { return assetManager->getImageSuffix(); }

// A late callback (timer, transition, picture) that acts only while the
// view and the banner it was made for are both still there.
template <class Fn>
auto whileShown(std::weak_ptr<IngameNotification> self, std::weak_ptr<Banner> banner, Fn fn) {
    // The pointers are weak because the banner owns the pictures that hold these callbacks; strong
    // ones would keep both alive in a circle. Locking them holds view and banner for the length of
    // the call, even if fn ends the banner. The caller's own arguments follow those two, so one
    // helper serves timers, picture loads and transitions.
    return [self = std::move(self), banner = std::move(banner), fn = std::move(fn)](auto&&... args) {
        auto view = self.lock();
        auto shown = banner.lock();
        if (view && shown && !shown->gone) fn(*view, shown, args...);
    };
}

std::shared_ptr<kit::TextObject> text(Banner& banner, kit::TextOption options) {
    auto made = kit::Utils::createTextOption(banner.group.get(), options);
    // Keeps the text as it was passed in, so a countdown that starts empty is recorded as empty.
    banner.texts.push_back(options.text);
    return made;
}

}  // namespace

// The view has to be owned by a shared_ptr: weak_from_this yields an empty pointer otherwise, and
// the callbacks guarded by it would then never act.
std::shared_ptr<IngameNotification> IngameNotification::create() { return std::make_shared<IngameNotification>(); }

IngameNotification::IngameNotification() : BannerSlot("banner") {}

// Done here because the base's destructor runs after this class's part is gone, when its overrides
// can no longer be reached.
IngameNotification::~IngameNotification() { destroy(); }

std::shared_ptr<IngameNotification::Banner> IngameNotification::banner() const {
    // The unchecked cast relies on init, which puts nothing but a Banner into the slot.
    return std::static_pointer_cast<Banner>(shown());
}

void IngameNotification::init(const notificationDataVO& record, OnHide onHide) {
    auto banner = std::make_shared<Banner>();
    // Has to come before build, since addPicture and addThumbnail fetch the banner back from the
    // slot for their callbacks. The height passed is one banner above the visible top, from where
    // tryStart slides it down.
    fill(banner, record, std::move(onHide), kContext, layoutManager->getTop() - kHeight);

    std::weak_ptr<Banner> weak = banner;
    std::weak_ptr<IngameNotification> self = weak_from_this();
    // Pictures that never come must not keep the queue waiting.
    banner->timers.push_back(loginSession->later(
        kPictureLimitMs, whileShown(self, weak, [](IngameNotification& view, const std::shared_ptr<Banner>& b) {
            if (!b->started) view.finish(b, "pictures missing");
        })));
    // Both strings are parts of the background's path, so without either there is no picture to
    // ask for.
    if (record.p_notificationTarget.empty() || record.p_notificationSlug.empty()) {
        engine::log::warn("banner without a target or slug: " + record.p_notificationText);
        finish(banner, "no target or slug");
        return;
    }
    if (isJackpot(record) && jackpotWin(*record.p_notificationParam) < 0) {
        engine::log::warn("a jackpot banner without a win: " + engine::json::field(*record.p_notificationParam, "amount").dump());
        finish(banner, "no win");
        return;
    }
    build(*banner);
    // A failure reported while build was running has already finished the banner, which must not
    // be started after that.
    if (banner->gone) return;
    // Set only after build, because needed grows as pictures are added. If the background arrived
    // during build, loaded and needed would both be 1 and the banner would start without the rest.
    // The tryStart that follows covers the case where everything has come by now.
    banner->initialised = true;
    tryStart(banner);
}

void IngameNotification::build(Banner& banner) {
    const auto& r = banner.record;
    // A slug of "fortune" for the target "user" gives "ingamenotification/user/fortune_default"
    // plus the suffix and ".png"; the jackpot has a name of its own.
    const std::string name = r.p_notificationSlug == "jackpot" ? "jackpot_new" : r.p_notificationSlug + "_default";
    const std::string path = "ingamenotification/" + r.p_notificationTarget + "/" + name + suffix() + ".png";
    // Must be the first picture added: addPicture takes the one that finds the list empty for the
    // background and positions it by its loaded height.
    addPicture(banner, path, 0, 0, 0, 0);
    auto& background = banner.pictures.back()->getDisplayGroup();
    background->setHitTestable(true);
    std::weak_ptr<IngameNotification> self = weak_from_this();
    background->addTouchListener([](const engine::TouchEvent&) { return true; });
    // The listener belongs to a picture the view's banner owns, so it holds the view weakly to
    // avoid a circle of owners.
    background->addTapListener([self](const engine::TapEvent&) {
        if (auto view = self.lock()) view->tap();
        return true;
    });
    if (r.p_hasInfoIcon) {
        addPicture(banner,
                   "ingamenotification/" + r.p_notificationTarget + "/" + r.p_notificationSlug + "_info" + suffix() +
                       ".png",
                   80, 41, -kWidth / 2 + 40, kHeight / 2);
    }
    // The first match decides. A magic bonus of another type than "collect" falls through to the
    // user layout, while a broadcast that is no jackpot gets no text at all and shows just its
    // pictures.
    if (r.p_notificationTarget == "journey" && r.p_notificationType == "stateInfo") {
        layoutStateInfo(banner);
    } else if (isJourneyStar(r)) {
        layoutJourney(banner);
    } else if (isJackpot(r)) {
        layoutJackpot(banner);
    } else if (r.p_notificationTarget == "magicbonus" && r.p_notificationType == "collect") {
        layoutMagicBonus(banner);
    } else if (r.p_notificationTarget != "broadcast") {
        layoutUser(banner);
    }
    background->toBack();
}

void IngameNotification::addPicture(Banner& banner, const std::string& path, double width, double height, double x,
                                    double y) {
    // Raised before the picture is created, so that an arrival reported straight away cannot put
    // loaded ahead of needed.
    ++banner.needed;
    std::weak_ptr<IngameNotification> self = weak_from_this();
    std::weak_ptr<Banner> weak = this->banner();
    const bool background = banner.pictures.empty();
    kit::RemoteSourceImage::Params params{.url = path, .fromContentServer = true};
    // A width or height of 0 leaves the parameter unset, as for the background, whose height is
    // read from the loaded image.
    if (width > 0) params.width = width;
    if (height > 0) params.height = height;
    params.onLoaded = whileShown(self, weak, [background](IngameNotification& view, const std::shared_ptr<Banner>& b,
                                                          kit::RemoteSourceImage& picture) {
        if (background) {
            // Centred on the visible centre, its top at the banner's top.
            const auto& image = picture.getImage();
            picture.getDisplayGroup()->setPosition(0, image ? image->height() / 2 : kHeight / 2);
        }
        view.arrived(b);
    });
    auto picture = kit::RemoteSourceImage::create(std::move(params));
    // One failed picture ends the whole banner, as it could not reach its needed count any more.
    picture->setErrorCallback(whileShown(
        self, weak, [](IngameNotification& view, const std::shared_ptr<Banner>& b, const std::string& address) {
            engine::log::warn("banner picture failed: " + address);
            view.finish(b, "picture failed");
        }));
    picture->getDisplayGroup()->setPosition(x, y);
    banner.group->insert(picture->getDisplayGroup());
    banner.pictures.push_back(std::move(picture));
}

// The game's thumbnail is one more needed picture: the banner starts once
// it has come, and a thumbnail that fails ends the banner as a failed
// picture does.
void IngameNotification::addThumbnail(Banner& banner, const std::string& slug) {
    ++banner.needed;
    std::weak_ptr<IngameNotification> self = weak_from_this();
    std::weak_ptr<Banner> weak = this->banner();
    banner.thumbnail = SlotMachineIcon::create(
        "", whileShown(self, weak,
                       [](IngameNotification& view, const std::shared_ptr<Banner>& b, const std::shared_ptr<engine::Group>&) {
                           view.arrived(b);
                       }));
    // Both callbacks are in place before either load call below, so an icon that comes or fails at
    // once is still noticed. A slug without a game gets the default icon and goes through the same
    // callbacks.
    banner.thumbnail->setErrorCallback(whileShown(
        self, weak, [](IngameNotification& view, const std::shared_ptr<Banner>& b) { view.finish(b, "picture failed"); }));
    banner.group->insert(banner.thumbnail->group());
    const auto game = dataManager->getGameBySlug(slug);
    if (game.is_object()) {
        banner.thumbnail->loadIcon(game, 0, kThumbnailY, kThumbnailScale);
    } else {
        banner.thumbnail->loadDefaultIcon(0, kThumbnailY, kThumbnailScale);
    }
}

void IngameNotification::layoutJackpot(Banner& banner) {
    const auto& payload = *banner.record.p_notificationParam;
    addThumbnail(banner, engine::json::getString(payload, "slug", "", kContext));
    // Half the thumbnail's width plus 8 units of air: 100 * 70 / 110 is about 63.6, half of that
    // 31.8, so the gap is about 39.8 from the centre.
    const double gap = 100 * kThumbnailScale / 110 / 2 + 8;
    // The name and the amount each have half the banner beside the
    // picture: a long name or a huge amount shrinks to it.
    text(banner, {.text = engine::json::getShownString(payload, "username", "", kContext),
                  .size = 15,
                  .font = uiManager->getBoldFont(),
                  .x = -gap,
                  .y = kHeight / 2 - 8,
                  .shadowColor = "000000",
                  .glowColor = "000000",
                  .maxWidth = kWidth / 2 - gap - 20,
                  .align = "right",
                  .anchorX = 1});
    text(banner, {.text = kit::S_(banner.record.p_notificationText, textParams(*banner.record.p_textParams)),
                  .size = 11,
                  .font = uiManager->getBoldFont(),
                  .x = -gap,
                  .y = kHeight / 2 + 9,
                  .shadowColor = "000000",
                  .glowColor = "000000",
                  .maxWidth = kWidth / 2 - gap - 20,
                  .align = "right",
                  .anchorX = 1});
    text(banner, {.text = kit::Utils::formatNumber(static_cast<double>(jackpotWin(payload))),
                  .size = 18,
                  .font = FNT->numberCondensed(),
                  .color = kit::Utils::gradient("FFFFFF", "afaba8"),
                  // The plate's chip stands between the picture and the win.
                  .x = gap + 26,
                  .y = kHeight / 2,
                  .shadowColor = "000000",
                  .glowColor = "000000",
                  .maxWidth = kWidth / 2 - gap - 46,
                  .align = "left",
                  .anchorX = 0});
}

void IngameNotification::layoutJourney(Banner& banner) {
    const auto& progress = *banner.record.p_notificationParam;
    const auto& challenge = engine::json::field(progress, "challenge");
    // Kept on the banner because tryStart needs the count later, to name the star it animates.
    banner.achievedStars =
        static_cast<int>(engine::json::getInt(challenge, "achievedStars", 0, kContext, engine::json::range::kCount));
    const int stars = banner.achievedStars;
    const std::string s = suffix();
    // Added before the thumbnail, so the fireworks lie beneath it and the checkmark on top.
    if (stars == 3) addPicture(banner, "ingamenotification/journey/fireworks" + s + ".png", 570, 60, 0, kHeight / 2);
    const double thumbX = -kWidth / 2 + 70;
    addPicture(banner, "ingamenotification/journey/thumbnail" + s + ".png", 106, 57, thumbX, kHeight / 2);
    if (stars >= 1) addPicture(banner, "ingamenotification/journey/checkmark" + s + ".png", 31, 30, thumbX, kHeight / 2);

    // The count is part of the text key: a key ending in "stars_" with two stars looks up
    // "stars_2".
    const std::string line =
        kit::Utils::toUpper(kit::S_(banner.record.p_notificationText + std::to_string(stars)));
    kit::TextOption options{.text = line,
                            .size = 14,
                            .font = uiManager->getBoldFont(),
                            .color = std::string("ffce44"),
                            .y = kHeight / 2};
    if (line.size() >= kOneLineLimit) options.maxAreaWidth = kWrapWidth;
    text(banner, options);

    // These images are not counted in needed, so the banner does not wait for them.
    banner.stars = ImageEffects::create();
    banner.stars->group()->setPosition(kWidth / 2 - 110, kHeight / 2);
    banner.group->insert(banner.stars->group());
    // Three blanks at -30, 0 and 30 from the group's centre; the earned stars are laid over them
    // at the same spots.
    for (int i = 1; i <= 3; ++i) {
        banner.stars->addImage("star_bank" + std::to_string(i),
                               "ingamenotification/journey/unlockstarblank" + s + ".png", 34, 35,
                               (i - 2) * kStarSpacing, 0);
    }
    for (int i = 1; i <= stars && i <= 3; ++i) {
        auto star = banner.stars->addImage("star" + std::to_string(i),
                                           "ingamenotification/journey/unlockstar" + s + ".png", 34, 35,
                                           (i - 2) * kStarSpacing, 0);
        // The newest star starts invisible and is brought in by the "fadeStar" animation from
        // tryStart. With two stars, "star1" shows from the start and "star2" fades in.
        if (star && i == stars) star->setAlpha(0);
    }
}

void IngameNotification::layoutUser(Banner& banner) {
    const auto& r = banner.record;
    std::string line;
    if (r.p_notificationType == "progress") {
        const auto& progress = *r.p_progress;
        // Progress is a fraction, and anything but a number counts as 0. Exactly 1 takes the
        // "_full" text; otherwise 0.42 reads 42. Rounding matters, as 0.29 * 100 falls just below
        // 29 in floating point and would be cut to 28. A value such as 0.996 reads 100 but keeps
        // the ordinary text.
        const double value = progress.is_number() ? progress.get<double>() : 0;
        line = value == 1 ? kit::S_(r.p_notificationText + "_full")
                          : kit::S_(r.p_notificationText, {{"progress", static_cast<int>(engine::json::wholeNumber(std::round(value * 100), 0, engine::json::range::kInt))}});
    } else if (r.p_notificationType == "textparam") {
        line = kit::S_(r.p_notificationText, textParams(*r.p_textParams));
    } else {
        line = kit::S_(r.p_notificationText);
    }
    text(banner, {.text = line,
                  .size = 11,
                  .font = uiManager->getRegularFont(),
                  .x = -kWidth / 2 + 100,
                  .y = kHeight / 2,
                  .shadowColor = "000000",
                  .align = "left",
                  .anchorX = 0});
}

void IngameNotification::layoutMagicBonus(Banner& banner) {
    const auto& param = *banner.record.p_notificationParam;
    const auto coins = engine::json::field(param, "coins");
    // Coins that are missing or not a number are shown as 0.
    const std::string amount = kit::Utils::formatNumber(coins.is_number() ? coins.get<double>() : 0);
    const auto bold = uiManager->getBoldFont();
    text(banner, {.text = kit::S_("magicbonus.title_text"), .size = 13, .font = bold, .y = kHeight / 2 - 14});
    text(banner, {.text = kit::S_("welcome.coins", {{"coins", amount}}), .size = 15, .font = bold, .y = kHeight / 2});
    text(banner, {.text = kit::S_("magicbonus.tab_to_collect"), .size = 10, .font = bold, .y = kHeight / 2 + 15});
}

void IngameNotification::layoutStateInfo(Banner& banner) {
    const auto& param = *banner.record.p_notificationParam;
    // The end is in seconds on the server's clock, the one tick compares it with, so a wrong
    // device clock does not matter here. A missing end reads 0 and the countdown shows as run out
    // from the start.
    const auto end = engine::json::getInt(param, "end", 0, kContext, engine::json::range::kTimeSeconds);
    auto countdown = text(banner, {.text = "", .size = 14, .font = uiManager->getBoldFont(), .y = kHeight / 2 + 8});
    // The running task's own text, not a key.
    text(banner, {.text = banner.record.p_notificationText, .size = 11, .font = uiManager->getBoldFont(),
                  .y = kHeight / 2 - 10});
    auto tick = [countdown, end] {
        // Clamped at 0, so a task already over does not count into negative time. An end of 1000
        // at server time 940 leaves 60 seconds.
        const auto left = std::max<std::int64_t>(0, end - dataManager->getServerTime());
        countdown->setText(kit::Utils::timeToClock(left));
        // A task whose time has run out reads "00:00:00" in red, so the
        // zero clock says the time is up rather than looking unset.
        if (left == 0) countdown->field()->setFillColor(0xff / 255.0, 0, 0x54 / 255.0);
    };
    // Called once by hand, since the timer first fires after a second and the clock would be blank
    // until then. The timer sits on the banner's tweens and not in its timers list, which tryStart
    // cancels.
    tick();
    banner.tweens->timer(kCountdownTickMs, tick, 0);
}

void IngameNotification::arrived(const std::shared_ptr<Banner>& banner) {
    ++banner->loaded;
    tryStart(banner);
}

void IngameNotification::tryStart(const std::shared_ptr<Banner>& banner) {
    // Called after build and after each arrival, so whichever comes last starts the banner;
    // started keeps it from starting twice.
    if (banner->gone || banner->started || !banner->initialised || banner->loaded < banner->needed) return;
    // At this point the list holds the picture limit set in init, which has no more use. It is
    // cleared before the show's own timers are added.
    for (auto timer : banner->timers) engine::runtime().cancelTimer(timer);
    banner->timers.clear();
    banner->started = true;
    engine::trace::emit("banner", {{"action", "start"}, {"id", banner->record.p_id}});
    soundManager->playSFX("alert");
    banner->tweens->to(banner->group, {.y = layoutManager->getTop(), .timeMs = kSlideMs});
    std::weak_ptr<IngameNotification> self = weak_from_this();
    std::weak_ptr<Banner> weak = banner;
    // Counted from the start of the slide-in, so the time at rest is shorter by kSlideMs. With
    // 5000 the slide-out begins at 5000 and the safety end comes at 5000 + kSlideMs.
    const auto duration = static_cast<std::int64_t>(banner->record.p_duration);
    if (banner->stars) {
        // Needs the banner alone and not the view, hence the hand-written check in place of
        // whileShown.
        banner->timers.push_back(loginSession->later(kStarDelayMs, [weak, duration] {
            auto b = weak.lock();
            if (!b || b->gone || !b->stars) return;
            b->stars->startAnimation("fadeStar",
                                     ImageEffects::Animation{"star" + std::to_string(b->achievedStars),
                                                             static_cast<double>(duration)});
        }));
    }
    banner->timers.push_back(loginSession->later(
        duration, whileShown(self, weak, [](IngameNotification& view, const std::shared_ptr<Banner>& b) {
            view.slideOut(b);
        })));
    // The safety end, when the slide-out's own end did not come.
    banner->timers.push_back(loginSession->later(
        duration + kSlideMs,
        whileShown(self, weak, [](IngameNotification& view, const std::shared_ptr<Banner>& b) { view.finish(b); })));
}

void IngameNotification::slideOut(const std::shared_ptr<Banner>& banner) {
    std::weak_ptr<IngameNotification> self = weak_from_this();
    std::weak_ptr<Banner> weak = banner;
    // The target is relative: from its resting place the banner returns to where it began, one
    // height above the top. finish waits for the transition's end, so the parts are not released
    // while still sliding.
    banner->tweens->to(banner->group, {.y = banner->group->y() - kHeight,
                                       .timeMs = kSlideMs,
                                       .onComplete = whileShown(self, weak,
                                                                [](IngameNotification& view,
                                                                   const std::shared_ptr<Banner>& b,
                                                                   engine::DisplayObject&) { view.finish(b); })});
}

// Timers go first, so none fires on parts already destroyed. Stars and thumbnail exist only in the
// journey and jackpot layouts, hence the null checks.
void IngameNotification::releaseParts(Shown& shown) {
    auto& banner = static_cast<Banner&>(shown);
    for (auto timer : banner.timers) engine::runtime().cancelTimer(timer);
    banner.timers.clear();
    if (banner.stars) banner.stars->destroy();
    if (banner.thumbnail) banner.thumbnail->destroy();
    for (auto& picture : banner.pictures) picture->destroy();
}

// Types are checked before targets, so a "game" record starts its game whatever its target. Apart
// from the magic bonus, a tap leaves the banner's timers running and it stays for its full
// duration.
void IngameNotification::tap() {
    auto banner = this->banner();
    if (!banner || banner->gone) return;
    const auto& r = banner->record;
    const auto& param = *r.p_notificationParam;
    if (r.p_notificationType == "directlink") {
        // The token is taken at the tap and checked when the reply comes, so a link asked for in
        // one session does not open after that session has ended.
        const auto session = loginSession->token();
        connectionManager->getPortalURL(param, [session](const nlohmann::json& reply) {
            if (!LoginSession::isLive(session)) return;
            const auto url = engine::json::getString(reply, "directLink", "", kContext);
            if (kit::address::isUsable(url, kit::address::Use::Page, "banner direct link")) webLayer->open(url);
        });
    } else if (r.p_notificationType == "game") {
        // The parameter is the game's slug as a plain string; any other JSON type would make get
        // throw, so it is replaced by an empty one.
        gameManager->startGame(param.is_string() ? param.get<std::string>() : std::string());
    } else if (r.p_notificationType == "offer") {
        if (kit::address::isUsable(r.p_offerUrl, kit::address::Use::Page, "banner offer")) {
            offerManager->showOfferWithURL(r.p_offerUrl, "", true, "");
        }
    } else if (r.p_notificationTarget == "journey" && r.p_notificationType == "challenge") {
        uiManager->showOverlay(kRoadToVegas,
                               nlohmann::json{{"showChallenge", journeyManager->getCurrentChallengeId()}});
    } else if (r.p_notificationTarget == "journey" && r.p_notificationType == "stateInfo") {
        uiManager->showOverlay(kRoadToVegas);
    } else if (r.p_notificationTarget == "user" && r.p_notificationSlug == "fortune") {
        uiManager->showFortuneWheel();
    } else if (r.p_notificationTarget == "magicbonus" && r.p_notificationType == "collect") {
        // The banner can still be tapped while it slides out; the flag keeps a second tap from
        // collecting again.
        if (banner->tapped) return;
        banner->tapped = true;
        // Stops the pending stay timer, which would otherwise begin a second slide-out. The end
        // now comes from the completion of the slide started here.
        for (auto timer : banner->timers) engine::runtime().cancelTimer(timer);
        banner->timers.clear();
        slideOut(banner);
        connectionManager->collectBonus("magicwheel", {}, {}, {});
    }
}
