#include "src/view/events-v2/daily-bonus-calendar-spring20/teasers/CalendarTeasers.h"

#include <string>

#include "engine/display/Group.h"
#include "src/manager/dataManager.h"
#include "src/manager/dbcManager.h"
#include "src/view/events-v2/components/TeaserClasses.h"
#include "utils/kit/TextKit.h"
#include "utils/kit/TimeKit.h"

namespace {

// The winter calendar's teasers are the spring's.
constexpr const char* kSources[] = {"daily-bonus-calendar-spring20", "daily-bonus-calendar-xmas19"};

}  // namespace

void CalendarRaffleTeaser::pictureArrived(engine::Group& content) {
    const auto start = dbcManager->nextDrawStart();
    kit::TextOption o;
    o.text = start ? kit::Utils::timeToDateReadable(*start).readable : std::string();
    const std::string font = dbcManager->themeFont();
    if (!font.empty()) o.font = font;
    o.size = 17;
    o.maxWidth = kDateMaxWidth;
    o.y = kind() == TeaserKind::Lobby ? kLobbyDateY : kGameListDateY;
    date_ = kit::Utils::createBorderTextOption(o, kit::Utils::gradient("A161F3", "422895"), "FFFFFF", 1, 1);
    content.insert(date_->group());
}

std::string CalendarRaffleTeaser::dateText() const { return date_ ? date_->text() : std::string(); }

void CalendarDoorTitleTeaser::drawExtras(engine::Group& content) {
    kit::TextOption o;
    o.text = dbcManager->todayTitle();
    const std::string font = dbcManager->themeFont();
    if (!font.empty()) o.font = font;
    o.size = 15;
    o.maxWidth = kTitleMaxWidth;
    title_ = kit::Utils::createTextOption(&content, o);
}

std::string CalendarDoorTitleTeaser::titleText() const { return title_ ? title_->text() : std::string(); }

void CalendarDateTeaser::drawExtras(engine::Group& content) {
    const auto today = kit::Utils::timeToDateReadable(dataManager->getServerTime());
    const std::string font = dbcManager->themeFont();
    kit::TextOption day{.text = today.day + ".", .size = 40, .y = -10};
    kit::TextOption month{.text = today.month, .size = 21, .y = 25};
    if (!font.empty()) day.font = month.font = font;
    day_ = kit::Utils::createTextOption(&content, day);
    month_ = kit::Utils::createTextOption(&content, month);
}

std::string CalendarDateTeaser::dayText() const { return day_ ? day_->text() : std::string(); }
std::string CalendarDateTeaser::monthText() const { return month_ ? month_->text() : std::string(); }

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
                return ImageTeaser::create<CalendarRaffleTeaser>(
                    slug, {.kind = kind, .prizePart = false, .countdown = ImageTeaserLook::Countdown::Never});
            });
        }
    }
    // The first generation's draws: halloween19 and xmas18 (summer19 has none).
    for (const char* folder : {"daily-bonus-calendar-halloween19.raffle", "daily-bonus-calendar-xmas18.raffle"}) {
        for (auto kind : {TeaserKind::Lobby, TeaserKind::GameList}) {
            registry.add(folder, kind, [kind](const std::string& slug) {
                return ImageTeaser::create<CalendarRaffleTeaser>(
                    slug, {.kind = kind, .prizePart = false, .countdown = ImageTeaserLook::Countdown::Never});
            });
        }
    }
    registry.add("daily-bonus-calendar-summer19.newdoor", TeaserKind::GameList, [](const std::string& slug) {
        return ImageTeaser::create<CalendarDoorTitleTeaser>(
            slug, {.kind = TeaserKind::GameList, .prizePart = false, .countdown = ImageTeaserLook::Countdown::WhenAsked,
                   .strip = ImageTeaserLook::Strip::ShadowImage, .retry = true});
    });
    registry.add("daily-bonus-calendar-xmas18.newdoor", TeaserKind::GameList, [](const std::string& slug) {
        return ImageTeaser::create<CalendarDateTeaser>(
            slug, {.kind = TeaserKind::GameList, .prizePart = false, .countdown = ImageTeaserLook::Countdown::Never,
                   .retry = true});
    });
    // The first generation's halloween19 door: the picture with the event's
    // countdown on the shadow strip (the record asks for it).
    registry.add("daily-bonus-calendar-halloween19.newdoor", TeaserKind::GameList, [](const std::string& slug) {
        return ImageTeaser::create(slug, {.kind = TeaserKind::GameList, .prizePart = false,
                                          .countdown = ImageTeaserLook::Countdown::WhenAsked,
                                          .strip = ImageTeaserLook::Strip::ShadowImage, .retry = true});
    });
}
