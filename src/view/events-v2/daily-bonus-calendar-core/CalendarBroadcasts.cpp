// The calendar's broadcasts, tickets and hide-and-seek game: queries on the
// server clock and the dates of the device's time zone.
#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/TimeFormat.h"
#include "engine/json/JsonRead.h"
#include "src/manager/dataManager.h"
#include "src/view/events-v2/daily-bonus-calendar-core/CalendarCore.h"

using nlohmann::json;
namespace jr = engine::json;

namespace dbc {

namespace {

// Server time as a double, to compare directly with the start and end of a broadcast.
double now() { return static_cast<double>(dataManager->getServerTime()); }

// Year, month and day have fixed widths, so comparing two of these texts as strings also orders
// them by date: "20191231" comes before "20200101".
std::string dateOf(double seconds) { return engine::formatTime("%Y%m%d", jr::wholeNumber(seconds)); }

// The end is exclusive: a broadcast whose end equals the present second has already ended.
bool ended(const BroadcastConfig& b) { return b.end <= now(); }

}  // namespace

// The pointer leads into broadcasts_ and must not be kept across a change of that list; null means
// an unknown slug.
const BroadcastConfig* CalendarCore::getBroadcast(const std::string& slug) const {
    const auto it = std::find_if(broadcasts_.begin(), broadcasts_.end(),
                                 [&](const BroadcastConfig& b) { return b.slug == slug; });
    return it == broadcasts_.end() ? nullptr : &*it;
}

// Takes the first match in list order, without sorting. With three broadcasts, the first ended and
// the second starting today, the result is the second with position 2. If none matches, the last
// one comes back even though it may be over, so a caller that needs a coming draw has to check its
// end.
CalendarCore::NextBroadcast CalendarCore::getNextBroadcast() const {
    if (broadcasts_.empty()) return {};
    const std::string today = dateOf(now());
    for (std::size_t i = 0; i < broadcasts_.size(); ++i) {
        const auto& b = broadcasts_[i];
        if (dateOf(b.start) >= today && !ended(b)) return {&b, i + 1};
    }
    return {&broadcasts_.back(), broadcasts_.size()};
}

// Running begins at prestart, not at start, and lasts until just before end.
bool CalendarCore::isBroadcastRunning(const std::string& slug) const {
    const auto* b = getBroadcast(slug);
    return b && b->prestart <= now() && !ended(*b);
}

bool CalendarCore::isBroadcastToday(const std::string& slug) const {
    const auto* b = getBroadcast(slug);
    return b && dateOf(b->start) == dateOf(now());
}

// False also for an unknown slug, so a false answer does not prove that the broadcast exists.
bool CalendarCore::isBroadcastEnded(const std::string& slug) const {
    const auto* b = getBroadcast(slug);
    return b && ended(*b);
}

// Matches the door's calendar date against each start date; broadcasts that have ended are found
// too.
const BroadcastConfig* CalendarCore::getBroadcastByDay(std::int64_t day) const {
    const std::string date = getCalendarDay(day).date;
    const auto it = std::find_if(broadcasts_.begin(), broadcasts_.end(),
                                 [&](const BroadcastConfig& b) { return dateOf(b.start) == date; });
    return it == broadcasts_.end() ? nullptr : &*it;
}

// Empty only when there are no broadcasts at all. As getNextBroadcast() can fall back to the last
// of the list, the returned start may lie in the past.
std::optional<std::int64_t> CalendarCore::nextDrawStart() const {
    const auto next = getNextBroadcast();
    if (!next.broadcast) return std::nullopt;
    return static_cast<std::int64_t>(next.broadcast->start);
}

// Prefers a broadcast on the door's own date, then takes the first from today on. For a door on
// 20191212 without a broadcast, asked on 20191210, a draw on 20191211 can be returned, which is
// before the door's date. Unlike getNextBroadcast(), it gives null when nothing is left.
const BroadcastConfig* CalendarCore::getNextBroadcastByDay(std::int64_t day) const {
    const std::string date = getCalendarDay(day).date;
    for (const auto& b : broadcasts_) {
        if (dateOf(b.start) == date && !ended(b)) return &b;
    }
    const std::string today = dateOf(now());
    for (const auto& b : broadcasts_) {
        if (dateOf(b.start) >= today && !ended(b)) return &b;
    }
    return nullptr;
}

// Returns copies, so the result stays valid when raffles_ is replaced.
std::vector<Raffle> CalendarCore::getRaffleTicketsByBroadcastSlug(const std::string& slug) const {
    std::vector<Raffle> tickets;
    for (const auto& t : raffles_) {
        if (t.broadcast == slug) tickets.push_back(t);
    }
    return tickets;
}

const RaffleConfig* CalendarCore::getRaffleConfig(const std::string& slug) const {
    const auto it = std::find_if(raffleConfigs_.begin(), raffleConfigs_.end(),
                                 [&](const RaffleConfig& r) { return r.broadcast == slug; });
    return it == raffleConfigs_.end() ? nullptr : &*it;
}

// The price is the record's `prize` number, while `prizes` is the list of things to win. Without a
// record the cost is 0, which a caller cannot tell from a ticket priced at 0.
double CalendarCore::getNewTicketCost(const std::string& slug) const {
    const auto* price = getRaffleConfig(slug);
    return price ? price->prize : 0;
}

json CalendarCore::getPrize(const std::string& slug) const {
    const auto* price = getRaffleConfig(slug);
    if (!price) return json::object();
    return price->prizes->empty() ? json() : (*price->prizes)[0];
}

// The request carries all five fields whatever the caller leaves out: a missing day goes as -1, a
// missing broadcast as an empty text, and numbers that are not an array as an empty array.
void CalendarCore::bookNewRaffle(const std::string& source, std::optional<std::int64_t> day,
                                 const std::optional<std::string>& broadcast, const json& numbers,
                                 std::function<void(const json&, const std::string&)> done, bool fromPlusReward) {
    const std::int64_t sentDay = day.value_or(-1);
    const json fields = {{"source", source},
                         {"broadcast", broadcast.value_or("")},
                         {"day", sentDay},
                         {"numbers", numbers.is_array() ? numbers : json::array()},
                         {"fromPlusReward", fromPlusReward}};
    call(Operation::BookNewRaffle, fields, [this, sentDay, done = std::move(done)](const CallResult& r) {
        if (!done) return;
        if (!r.ok) return done(false, r.message);
        // The door is looked up when the answer arrives, so no pointer into fields_ is held while
        // waiting for the server.
        const auto* door = getFieldByDay(sentDay);
        done(door ? *door->reward : json(true), "");
    });
}

void CalendarCore::createRaffleTicket(const json&, const std::function<void()>& onComplete) {
    if (onComplete) onComplete();
}

int CalendarCore::liveShowProgressPercentage(const BroadcastConfig* broadcast) const {
    // On the device clock, as the show's stream runs for the player; a
    // window that does not open counts as not begun.
    if (!broadcast || broadcast->start <= 0 || broadcast->end <= broadcast->start) return 0;
    const auto device = static_cast<double>(engine::runtime().deviceTime());
    // With start 1000 and end 2000, a device time of 1505 gives 50.5 and so 50. Times before the
    // start clamp to 0, and from the end on the value stays at 99.
    const double share = (device - broadcast->start) / (broadcast->end - broadcast->start) * 100;
    return static_cast<int>(std::clamp(std::floor(share), 0.0, 99.0));
}

// Only a JSON true switches the game on; a number 1 or a text "true" does not compare equal to it.
bool CalendarCore::isMiniGameOn() const { return *miniGame_ == json(true); }

// Each entry is read by position as picture id, minimum and maximum, and a missing or unfit part
// keeps its default. [7, 5] gives id 7, min 5, max 25; an entry that is not an array gives 1, 0
// and 25. So there are as many steps as entries, and their indexes agree.
std::vector<CalendarCore::MiniGameStep> CalendarCore::parseMiniGameStep(const BroadcastConfig* broadcast) const {
    std::vector<MiniGameStep> steps;
    if (!broadcast || !broadcast->miniGame->is_array()) return steps;
    for (const auto& entry : *broadcast->miniGame) {
        MiniGameStep step;
        step.imgId = 1;
        if (entry.is_array() && entry.size() > 0 && !entry[0].is_null()) step.imgId = entry[0];
        if (entry.is_array() && entry.size() > 1 && entry[1].is_number()) step.min = entry[1].get<double>();
        if (entry.is_array() && entry.size() > 2 && entry[2].is_number()) step.max = entry[2].get<double>();
        steps.push_back(step);
    }
    return steps;
}

// Anything but an array under the slug comes back as an empty array, which lets
// getCollectedIconsCount() report 0 for it.
json CalendarCore::getCollectedIcons(const std::string& slug) const {
    const auto& found = jr::field(*hideAndSeek_, slug);
    return found.is_array() ? found : json::array();
}

std::size_t CalendarCore::getCollectedIconsCount(const std::string& slug) const {
    return getCollectedIcons(slug).size();
}

// Only sends the click; the local record of found icons is not touched here, and no callback
// reports how the call ended.
void CalendarCore::miniGameIconClicked(const std::string& slug, const json& iconIndex) {
    call(Operation::SetHideAndSeek, {{"broadcast", slug}, {"iconIndex", iconIndex}});
}

json CalendarCore::getWorldEventData() const {
    return worldEventEnabled_ && worldEvent_->is_object() ? *worldEvent_ : json();
}

}  // namespace dbc
