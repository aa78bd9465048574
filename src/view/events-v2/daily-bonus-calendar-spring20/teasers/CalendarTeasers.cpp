/*
 * Supplies the calendar teasers and registers them by source name and teaser kind. The shared
 * image teaser loads the main picture; the subclasses here add text through drawExtras() or
 * pictureArrived(). The crossing raffle teaser goes further: once its picture is there it loads a
 * pen and two strokes as a second bulk list, then a timer on its tween group redraws three crosses
 * pass by pass. Its callbacks hold the teaser weakly and check that it still lives, since loads
 * and timers can finish after it is destroyed.
 */
#include "src/view/events-v2/daily-bonus-calendar-spring20/teasers/CalendarTeasers.h"

#include <iterator>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/display/Group.h"
#include "engine/json/JsonRead.h"
#include "src/manager/assetManager.h"
#include "src/manager/assetManager/BulkRemoteImages.h"
#include "src/manager/dataManager.h"
#include "src/manager/dbcManager.h"
#include "src/manager/tweenManager.h"
#include "src/view/events-v2/components/TeaserClasses.h"
#include "utils/kit/Anim.h"
#include "utils/kit/Globals.h"
#include "utils/kit/TextKit.h"
#include "utils/kit/TimeKit.h"

namespace {

// The winter calendar's teasers are the spring's.
constexpr const char* kSources[] = {"daily-bonus-calendar-spring20", "daily-bonus-calendar-xmas19"};

// The three crosses of a pass, from the teaser's centre.
constexpr struct {
    // Offsets from the centre of the content group; crossingPass() draws them in this order, left
    // to right.
    double x, y;
} kCrosses[] = {{-29, -10}, {-8, 1}, {25, -10}};
// The pen lies beside the ticket's fields, its tip above the draw's date.
constexpr double kPenX = -38, kPenY = 24;
constexpr double kBounce = 0.01;
// The first generation's door countdown stands on the picture's dark foot,
// a little above its lower edge, clear of the tile frame's rim.
constexpr double kDoorCountdownY = 90;

}  // namespace

// The date is added only when the picture has arrived. Without a next draw the text object is
// still made, with an empty string, so raffleDateText() returns an empty text.
void CalendarRaffleTeaser::pictureArrived(engine::Group& content) {
    const auto start = dbcManager->nextDrawStart();
    kit::TextOption o;
    o.text = start ? kit::Utils::timeToDateReadable(*start).readable : std::string();
    const std::string font = dbcManager->themeFont();
    // An empty theme font leaves the option's default font in place.
    if (!font.empty()) o.font = font;
    o.size = 17;
    o.maxWidth = kDateMaxWidth;
    o.y = kind() == TeaserKind::Lobby ? kLobbyDateY : kGameListDateY;
    date_ = kit::Utils::createBorderTextOption(o, kit::Utils::gradient("A161F3", "422895"), "FFFFFF", 1, 1);
    date_->group()->setName("calendarteaser.date");
    content.insert(date_->group());
}

std::string CalendarRaffleTeaser::raffleDateText() const { return date_ ? date_->text() : std::string(); }

void CalendarDoorTitleTeaser::drawExtras(engine::Group& content) {
    kit::TextOption o;
    o.text = dbcManager->todayTitle();
    const std::string font = dbcManager->themeFont();
    if (!font.empty()) o.font = font;
    o.size = 15;
    o.maxWidth = kTitleMaxWidth;
    title_ = kit::Utils::createTextOption(&content, o);
}

// Can run again when the picture is loaded anew, so the pen, crosses and image list of an earlier
// arrival are dropped before new ones are requested.
void CalendarCrossingRaffleTeaser::pictureArrived(engine::Group& content) {
    CalendarRaffleTeaser::pictureArrived(content);
    if (extras_) assetManager->destroyBulkList(extras_);
    pen_.reset();
    crosses_.clear();
    // The pen and the strokes lie beside the picture, never translated.
    std::string folder = engine::json::getString(params(), "theme", {}, "TeaserRecord");
    // The theme names the asset folder; the slug stands in when the record has no theme.
    if (folder.empty()) folder = engine::json::getString(params(), "slug", {}, "TeaserRecord");
    auto list = BulkImageList::create();
    (*list)["pen"].url = "events/" + folder + "/pen.png";
    for (const char* stroke : {"stroke_1", "stroke_2"}) {
        auto& item = (*list)[stroke];
        item.url = "events/" + folder + "/" + stroke + ".png";
        // The strokes are only preloaded, because each cross needs copies of its own, made later
        // with cloneGroup(). The pen is shown once, so its loaded group is used directly.
        item.onlyPreload = true;
    }
    // Stored before loading starts: the callbacks compare extras_ with their own list, and a
    // callback that came at once would otherwise be taken for an outdated one.
    extras_ = list;
    std::weak_ptr<Teaser> weak = weak_from_this();
    // Yields the teaser only if it is alive, not destroyed and still waiting for this very list. A
    // late result from a replaced list is thereby ignored and cannot start the crosses or report a
    // failure.
    auto mine = [weak, list]() -> std::shared_ptr<CalendarCrossingRaffleTeaser> {
        auto self = std::static_pointer_cast<CalendarCrossingRaffleTeaser>(weak.lock());
        return self && !self->isDestroyed() && self->extras_ == list ? self : nullptr;
    };
    assetManager->loadBulkRemoteImages(
        list,
        [mine](BulkImageList&) {
            if (auto self = mine()) self->extrasArrived();
        },
        true,
        [mine](const std::optional<std::string>& address) {
            // Logged before the ownership check, so a failed address shows up in the log even when
            // the teaser has gone. A null address is written as "?".
            engine::log::warn("raffle teaser picture did not load: " + address.value_or("?"));
            if (auto self = mine()) self->pictureFailed();
        });
}

void CalendarCrossingRaffleTeaser::extrasArrived() {
    const auto& holder = content();
    if (!holder) return;
    // A pen without a group is skipped, and the crosses still run.
    if (auto pen = (*extras_)["pen"].group) {
        pen_ = pen;
        pen_->setPosition(kPenX, kPenY);
        holder->insert(pen_);
    }
    std::weak_ptr<Teaser> weak = weak_from_this();
    // The timer has an id of its own, kCrossTimer, and lives on the tween group; the weak capture
    // avoids a cycle in which teaser and timer would keep each other alive.
    tweenGroup()->timerId(kCrossTimer, kPassMs, [weak] {
        auto self = std::static_pointer_cast<CalendarCrossingRaffleTeaser>(weak.lock());
        if (self && !self->isDestroyed()) self->crossingPass();
    }, 0, true);
}

// Starts from an empty ticket: the last pass's crosses are removed, then the first is drawn at
// once and the other two follow after one and two times kCrossStepMs.
void CalendarCrossingRaffleTeaser::crossingPass() {
    for (auto& cross : crosses_) cross->removeSelf();
    crosses_.clear();
    std::weak_ptr<Teaser> weak = weak_from_this();
    for (std::size_t i = 0; i < std::size(kCrosses); ++i) {
        const auto at = kCrosses[i];
        if (i == 0) {
            drawCross(at.x, at.y);
            continue;
        }
        // Both `at` and the weak teaser are captured by value, as the loop has long ended when the
        // timer fires.
        tweenGroup()->timer(kCrossStepMs * static_cast<std::int64_t>(i), [weak, at] {
            auto self = std::static_pointer_cast<CalendarCrossingRaffleTeaser>(weak.lock());
            if (self && !self->isDestroyed()) self->drawCross(at.x, at.y);
        });
    }
}

// Makes one cross as a group of two strokes. The group joins crosses_ before any stroke is drawn,
// so the next pass can remove it even when half finished.
void CalendarCrossingRaffleTeaser::drawCross(double x, double y) {
    const auto& holder = content();
    if (!holder || !extras_) return;
    auto cross = kit::_newGrp(holder);
    cross->setPosition(x, y);
    crosses_.push_back(cross);
    if (auto first = (*extras_)["stroke_1"].cloneGroup()) {
        cross->insert(first);
        kit::Anim::bounce(first, kBounce);
    }
    std::weak_ptr<engine::Group> weakCross = cross;
    std::weak_ptr<BulkImageList> weakList = extras_;
    // The second stroke is drawn only if its cross is still on screen and its image list is still
    // usable; a new pass, a reload or destroy() may have come in between. Only weak references are
    // held, so the timer delays none of these releases.
    tweenGroup()->timer(kSecondStrokeMs, [weakCross, weakList] {
        auto group = weakCross.lock();
        auto list = weakList.lock();
        if (!group || group->isRemoved() || !list || list->destroyed) return;
        if (auto second = (*list)["stroke_2"].cloneGroup()) {
            group->insert(second);
            kit::Anim::bounce(second, kBounce);
        }
    });
}

// The bulk list is handed back to the asset manager before the pointer is dropped. Clearing
// extras_ also makes pending load callbacks fail their list comparison, and drawCross() return
// early.
void CalendarCrossingRaffleTeaser::destroy() {
    if (extras_) assetManager->destroyBulkList(extras_);
    extras_.reset();
    crosses_.clear();
    pen_.reset();
    CalendarRaffleTeaser::destroy();
}

std::string CalendarDoorTitleTeaser::doorTitleText() const { return title_ ? title_->text() : std::string(); }

void CalendarDateTeaser::drawExtras(engine::Group& content) {
    // Uses the server's time, so the date shown does not depend on the device's clock setting.
    const auto today = kit::Utils::timeToDateReadable(dataManager->getServerTime());
    const std::string font = dbcManager->themeFont();
    // The day gets a full stop, so "24" is shown as "24." above the month.
    kit::TextOption day{.text = today.day + ".", .size = 40, .y = -10};
    kit::TextOption month{.text = today.month, .size = 21, .y = 25};
    if (!font.empty()) day.font = month.font = font;
    day_ = kit::Utils::createTextOption(&content, day);
    month_ = kit::Utils::createTextOption(&content, month);
}

std::string CalendarDateTeaser::dateDayText() const { return day_ ? day_->text() : std::string(); }
std::string CalendarDateTeaser::monthText() const { return month_ ? month_->text() : std::string(); }

// Fills the registry with factories; a teaser is created only when one is called with a slug. A
// source has to be registered per kind: raffles get both Lobby and GameList, doors only GameList.
// The loop over kSources adds three entries for each of its two sources.
void registerCalendarTeasers(TeaserClassRegistry& registry) {
    for (const std::string source : kSources) {
        // Retried every 2 s after a failure, up to the family's limit.
        registry.add(source + ".newdoor", TeaserKind::GameList, [](const std::string& slug) {
            return ImageTeaser::create(slug, {.kind = TeaserKind::GameList, .prizePart = false,
                                              .countdown = ImageTeaserLook::Countdown::Never, .retry = true});
        });
        // A failed picture loads again at the next inView(true).
        for (auto kind : {TeaserKind::Lobby, TeaserKind::GameList}) {
            registry.add(source + ".raffle", kind, [kind](const std::string& slug) {
                // The kind is captured and passed on in the look, because pictureArrived() later
                // reads it to choose the date's height.
                return ImageTeaser::create<CalendarRaffleTeaser>(
                    slug, {.kind = kind, .prizePart = false, .countdown = ImageTeaserLook::Countdown::Never});
            });
        }
    }
    // The first generation's draws: halloween19 and xmas18 with its pen and
    // crosses (summer19 has none).
    for (auto kind : {TeaserKind::Lobby, TeaserKind::GameList}) {
        // Both raffle factories copy this look, so they do not refer to the loop's local after
        // registration.
        const ImageTeaserLook look{.kind = kind, .prizePart = false, .countdown = ImageTeaserLook::Countdown::Never};
        registry.add("daily-bonus-calendar-halloween19.raffle", kind, [look](const std::string& slug) {
            return ImageTeaser::create<CalendarRaffleTeaser>(slug, look);
        });
        registry.add("daily-bonus-calendar-xmas18.raffle", kind, [look](const std::string& slug) {
            return ImageTeaser::create<CalendarCrossingRaffleTeaser>(slug, look);
        });
    }
    registry.add("daily-bonus-calendar-summer19.newdoor", TeaserKind::GameList, [](const std::string& slug) {
        // Strip and countdown text share one y, which centres the text on its shadow; the title
        // comes from drawExtras().
        return ImageTeaser::create<CalendarDoorTitleTeaser>(
            slug, {.kind = TeaserKind::GameList, .prizePart = false, .countdown = ImageTeaserLook::Countdown::WhenAsked,
                   .strip = ImageTeaserLook::Strip::ShadowImage, .stripY = kDoorCountdownY, .textY = kDoorCountdownY,
                   .retry = true});
    });
    registry.add("daily-bonus-calendar-xmas18.newdoor", TeaserKind::GameList, [](const std::string& slug) {
        // Shows today's day and month over the picture and therefore has no countdown.
        return ImageTeaser::create<CalendarDateTeaser>(
            slug, {.kind = TeaserKind::GameList, .prizePart = false, .countdown = ImageTeaserLook::Countdown::Never,
                   .retry = true});
    });
    // The first generation's halloween19 door: the picture with the event's
    // countdown on the shadow strip (the record asks for it).
    registry.add("daily-bonus-calendar-halloween19.newdoor", TeaserKind::GameList, [](const std::string& slug) {
        // Needs no subclass: the plain image teaser draws the strip and countdown from the look
        // alone.
        return ImageTeaser::create(slug, {.kind = TeaserKind::GameList, .prizePart = false,
                                          .countdown = ImageTeaserLook::Countdown::WhenAsked,
                                          .strip = ImageTeaserLook::Strip::ShadowImage, .stripY = kDoorCountdownY,
                                          .textY = kDoorCountdownY, .retry = true});
    });
}
