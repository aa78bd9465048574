// What the player books, spends or earns in the calendar: doors and gifts,
// donations and the world event, the cookie factory, jokers and boosters.
#include <cmath>
#include <cstdio>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/json/JsonRead.h"
#include "src/data/vo/InventoryItem.h"
#include "src/manager/connectionManager.h"
#include "src/manager/connectionmanager/ServiceAlerts.h"
#include "src/manager/dataManager.h"
#include "src/manager/inventoryManager.h"
#include "src/manager/loginSession.h"
#include "src/manager/shopmanager/StoreLinks.h"
#include "src/manager/storehelper/productIds.h"
#include "src/view/events-v2/daily-bonus-calendar-core/CalendarCore.h"
#include "src/view/premiumshop/manager.h"

using nlohmann::json;
namespace jr = engine::json;

namespace dbc {

namespace {

constexpr const char* kBoosterCategory = "daily-bonus-calendar-booster";

// The server clock as a double, in seconds, so that the factory formulas below can multiply it by
// a fractional rate without integer rounding.
double serverNow() { return static_cast<double>(dataManager->getServerTime()); }

// A spend without an answer, for the pages that only unlock their buttons
// then: the player learns that it may be booked.
void tellOutcomeUnknown(const CallResult& r) {
    // Only a transport failure whose booking is in doubt is announced; the other failures pass
    // silently here and are left to the caller's own handler.
    if (r.outcomeUnknown) servicealerts::showServerMessage(servicewire::outcomeUnknownReply());
}

// The callback of an operation whose answer is applied whatever it says.
std::function<void(const CallResult&)> afterAnswer(CalendarCore::OkDone done, std::function<void()> noAnswer) {
    // One of the two callbacks runs, not both: a refusal still counts as an answer and reaches
    // done with ok false, while a transport failure goes to noAnswer. Either may be empty.
    return [done = std::move(done), noAnswer = std::move(noAnswer)](const CallResult& r) {
        if (r.transport) {
            tellOutcomeUnknown(r);
            if (noAnswer) noAnswer();
            return;
        }
        if (done) done(r.ok, r.message);
    };
}

}  // namespace

// --- Doors, gifts, donations, world event ----------------------------------------

void CalendarCore::buyField(std::int64_t day, RewardDone done) {
    // A lost answer also reaches done, with a null reward, so the caller has to read null as
    // "nothing opened" and not as an empty door.
    call(Operation::OpenCalendarDoor, {{"day", day}}, [this, day, done = std::move(done)](const CallResult& r) {
        // A refused door usually means the state is behind the server (a day
        // turned at midnight): one userInit brings the doors in line.
        if (!r.ok && !r.transport) {
            engine::log::info("dbc: the door purchase was refused; the calendar re-syncs");
            // The re-sync is started but not waited for: done below still runs at once with the
            // refusal's message, before the reloaded doors are in.
            loadInit();
        }
        if (!done) return;
        // The door is looked up inside the callback, so the reward comes from the state as it
        // stands after the answer. A refusal, or a day without a door, yields null.
        const auto* door = r.ok ? getFieldByDay(day) : nullptr;
        done(door ? *door->reward : json(), r.message);
    });
}

void CalendarCore::collectPlus(std::int64_t day, RewardDone done) {
    // Reports the reward the way buyField does, but a refusal triggers no re-sync.
    call(Operation::OpenPlusReward, {{"day", day}}, [this, day, done = std::move(done)](const CallResult& r) {
        if (!done) return;
        const auto* door = r.ok ? getFieldByDay(day) : nullptr;
        done(door ? *door->reward : json(), r.message);
    });
}

// The gift passed in is not used: the request is the same whichever gift was clicked. With no
// separate handler for a lost answer, done is told of that too.
void CalendarCore::collectGift(const json&, OkDone done) {
    call(Operation::BookCompletionRewards, {{"numbers", json::array()}, {"broadcast", ""}},
         [done = std::move(done)](const CallResult& r) {
             if (done) done(r.ok, r.message);
         });
}

void CalendarCore::donate(double amount, OkDone done, std::function<void()> noAnswer) {
    call(Operation::Donate, {{"amount", amount}},
         [done = std::move(done), noAnswer = std::move(noAnswer)](const CallResult& r) {
             if (r.transport) {
                 tellOutcomeUnknown(r);
                 if (noAnswer) noAnswer();
             } else if (done) {
                 // The text of a refusal is not passed on; the page learns only whether the
                 // donation was accepted.
                 done(r.ok, "");
             }
         });
}

json CalendarCore::getDonator(const std::string& kind) const {
    // Translates the page's names into the keys of the donators record; only "last_hour" differs,
    // as "lastHour". An unknown kind gives null, just like a period without a donor.
    const char* key = kind == "today" ? "today" : kind == "yesterday" ? "yesterday" : kind == "last_hour" ? "lastHour" : nullptr;
    if (!key) return nullptr;
    const auto& donor = jr::field(*donators_, key);
    return donor.is_object() ? donor : json();
}

// The result is handed on untouched, so the caller must itself tell a refusal from a transport
// failure and show any notice about an unknown outcome.
void CalendarCore::donateWorldEvent(double amount, std::function<void(const CallResult&)> done) {
    call(Operation::ParticipateInWorldEvent, {{"amount", amount}}, std::move(done));
}

void CalendarCore::collectWorldEventMilestone(std::function<void(const CallResult&)> done) {
    call(Operation::CollectWorldEventReward, json::object(), std::move(done));
}

// --- Cookie factory -----------------------------------------------------------------
// Without a factory record, or while it produces nothing, the storage holds
// nothing, receives nothing and cannot be upgraded.

namespace {

// Cookies per second. A missing rate reads as 0, which factoryRuns treats as a stopped factory.
double rateOf(const json& secondary) { return jr::getNumber(secondary, "amountPerSecond", 0, "dbc"); }
// The server time from which production is counted; the amount in storage is derived from it and
// never counted up locally.
double baseOf(const json& secondary) { return jr::getNumber(secondary, "collectionBaseAt", 0, "dbc"); }
// The stack's room as the counter shows it ("3/12").
std::int64_t secondaryCapacity(double count) { return jr::wholeNumber(count, 0, jr::range::kAmount, "dbc:slots.count"); }

}  // namespace

// The gate for the factory getters. A true result also guarantees a positive rate, which
// getNextSecondaryAt needs because it divides by it.
bool CalendarCore::factoryRuns() const { return secondary_->is_object() && rateOf(*secondary_) > 0; }

// The cookies already collected are the premium shop's wallet, not part of the factory record;
// that is why collectSecondaries refreshes the wallet. No value means the balance is unknown,
// which is not the same as 0.
std::optional<double> CalendarCore::getCookieCount() const {
    return premiumShopManager.exists() ? premiumShopManager->walletAmount() : std::nullopt;
}

// Starts at 1 and rises by one per bought door: three bought doors give level 4.
std::int64_t CalendarCore::getElfLevel() const {
    std::int64_t bought = 0;
    for (const auto& f : fields_) bought += f.bought ? 1 : 0;
    return 1 + bought;
}

double CalendarCore::getAmountPerHour() const {
    // Read from its own field and not computed from amountPerSecond, so the two agree only as far
    // as the record does.
    return factoryRuns() ? jr::getNumber(*secondary_, "amountPerHour", 0, "dbc") : 0;
}

double CalendarCore::getSecondaryStackCapacity() const {
    return factoryRuns() ? jr::getNumber(jr::field(*secondary_, "slots"), "count", 0, "dbc") : 0;
}

double CalendarCore::getNextUpgradeCapacity() const {
    return factoryRuns() ? jr::getNumber(jr::field(*secondary_, "slots"), "countNextLevel", 0, "dbc") : 0;
}

bool CalendarCore::canUpgradeSecondaryStack() const {
    const auto& slots = jr::field(*secondary_, "slots");
    // Only a JSON true in couldUpgrade permits the upgrade, while a missing isMaxed does not
    // forbid it.
    return factoryRuns() && jr::field(slots, "couldUpgrade") == json(true) && jr::field(slots, "isMaxed") != json(true);
}

double CalendarCore::getUpgradeSecondaryStackCost() const {
    return factoryRuns() ? jr::getNumber(jr::field(*secondary_, "slots"), "upgradeCost", 0, "dbc") : 0;
}

std::int64_t CalendarCore::getSecondaryAmountRaw() const {
    if (!factoryRuns()) return 0;
    // Elapsed seconds times rate, rounded down. With base 1000, rate 0.05 and the clock at 1130,
    // 6.5 cookies are produced and 6 are whole. The stack's capacity is not applied here.
    return jr::wholeNumber(std::floor((serverNow() - baseOf(*secondary_)) * rateOf(*secondary_)));
}

std::int64_t CalendarCore::getSecondaryAmount() const {
    const auto capacity = secondaryCapacity(getSecondaryStackCapacity());
    // Production runs on in the formula after the stack is full, so it is cut here: 15 produced
    // with room for 12 gives 12. A base still in the future gives 0 and not a negative count.
    return std::max<std::int64_t>(0, std::min(getSecondaryAmountRaw(), capacity));
}

bool CalendarCore::canReceiveSecondary() const {
    // False for a full stack as well as for a stopped factory; getSecondaryProgress has to tell
    // these two apart.
    return factoryRuns() && getSecondaryAmount() < secondaryCapacity(getSecondaryStackCapacity());
}

std::optional<double> CalendarCore::getNextSecondaryAt() const {
    if (!canReceiveSecondary()) return std::nullopt;
    // The moment the next whole cookie is complete, counted from the base so that rounding does
    // not add up. With base 1000, rate 0.05 and 6 whole cookies: 1000 + 7 / 0.05 = 1140.
    return baseOf(*secondary_) + static_cast<double>(getSecondaryAmountRaw() + 1) / rateOf(*secondary_);
}

std::string CalendarCore::getTimeToNextSecondaryAsString() const {
    const auto next = getNextSecondaryAt();
    // A rate so small that the next cookie is more than ten years off is
    // refused like any duration beyond them (and shows no wait).
    const auto wait = next ? jr::wholeNumber(std::max(0.0, *next - serverNow()), 0, jr::range::kSeconds, "dbc:next cookie") : 0;
    // Minutes are not carried into hours: a wait of 3725 seconds reads "62:05". A full stack or a
    // stopped factory reads "00:00".
    const long long minutes = wait / 60;
    const long long seconds = wait % 60;
    char text[32];
    std::snprintf(text, sizeof text, "%02lld:%02lld", minutes, seconds);
    return text;
}

int CalendarCore::getSecondaryProgress() const {
    // Must come before the next check, which is also false for a stopped factory and would show it
    // as 100 percent full.
    if (!factoryRuns()) return 0;
    if (!canReceiveSecondary()) return 100;
    const double produced = (serverNow() - baseOf(*secondary_)) * rateOf(*secondary_);
    // The fraction of the cookie in progress: 6.5 produced less 6 whole ones gives 50.
    return static_cast<int>(jr::wholeNumber((produced - static_cast<double>(getSecondaryAmountRaw())) * 100, 0, jr::range::kProgress));
}

void CalendarCore::collectSecondaries(OkDone done, std::function<void()> noAnswer) {
    call(Operation::CollectSecondaries, json::object(),
         [done = std::move(done), noAnswer = std::move(noAnswer)](const CallResult& r) {
             if (r.transport) {
                 tellOutcomeUnknown(r);
                 if (noAnswer) noAnswer();
                 return;
             }
             // The collect has ended either way: a failed wallet refresh
             // leaves the trophies as they were shown, not Collect locked.
             auto finish = [done, r] {
                 if (done) done(r.ok, r.message);
             };
             // Passed for both success and failure, so done runs whichever way the refresh ends.
             // finish owns copies of done and r, since r is only a reference and the wallet may
             // answer after this callback has returned.
             premiumShopManager->requestWallet(finish, finish);
         });
}

void CalendarCore::upgradeSecondaries(OkDone done, std::function<void()> noAnswer) {
    call(Operation::UpgradeSecondaries, json::object(), afterAnswer(std::move(done), std::move(noAnswer)));
}

// --- Jokers and boosters --------------------------------------------------------------

namespace {

const json& offerAt(const json& offers, int position) {
    static const json none;
    // Positions count from 1, so position 1 is offers[0]. Position 0 would pass the size test and
    // then index with a wrapped-around number, hence the check for less than 1. The static null
    // outlives the call, so returning a reference to it is sound.
    if (!offers.is_array() || position < 1 || static_cast<std::size_t>(position) > offers.size()) return none;
    return offers[static_cast<std::size_t>(position - 1)];
}

// The counts of the joker offers: jokers paid, what they buy, the booster's
// hours. A count out of range would be drawn as garbage ("x-9223372036854775808",
// "-24 hours") and posted as the price, so it is refused and the offer reads
// as one without the value.
constexpr jr::Range kJokerCount{1, 1'000'000};
// One hour up to 8784 hours, the length of a leap year.
constexpr jr::Range kBoosterHours{1, 366 * 24};

// Missing, non-numeric and out-of-range values all read as 99, so a caller cannot tell the
// fallback from a real 99. Amounts and prices share the same range.
double offerValue(const json& offers, int position, const char* key) {
    const auto& value = jr::field(offerAt(offers, position), key);
    if (!value.is_number()) return 99;
    return static_cast<double>(jr::wholeNumber(value.get<double>(), 99, kJokerCount, std::string("dbc:jokerExchange.") + key));
}

}  // namespace

double CalendarCore::getJ2EElixirAmountOnPostion(int position) const { return offerValue(*jokerExchange_, position, "amount"); }

double CalendarCore::getJ2EJokerPriceOnPostion(int position) const { return offerValue(*jokerExchange_, position, "jokers"); }

void CalendarCore::doJ2EExchange(double jokerPrice, OkDone done, std::function<void()> noAnswer) {
    // The balance is read at the moment of sending and goes along with the price; the price is
    // posted exactly as the caller gives it.
    call(Operation::ExchangeJokers, {{"currentJokers", dataManager->getJackpotJoker()}, {"jokerAmount", jokerPrice}},
         afterAnswer(std::move(done), std::move(noAnswer)));
}

std::optional<CalendarCore::BoosterInfo> CalendarCore::getBoosterInfo() const {
    // Only the first booster in the list is offered; later entries are ignored.
    const auto& first = offerAt(*boosters_, 1);
    if (!first.is_object()) return std::nullopt;
    // A price or a duration that is missing, no number or out of range
    // leaves the row nothing it can sell: a booster "for 0 jokers" lasting
    // "0 hours" is no offer.
    const auto read = [&first](const char* key, jr::Range range) -> std::optional<double> {
        if (!jr::field(first, key).is_number()) return std::nullopt;
        // -1 can serve as the mark for a refused value because both ranges start at 1.
        const auto value = jr::getInt(first, key, -1, "dbc:boosters", range);
        return value < 0 ? std::nullopt : std::optional<double>(static_cast<double>(value));
    };
    const auto jokers = read("jokers", kJokerCount), hours = read("hours", kBoosterHours);
    if (!jokers || !hours) return std::nullopt;
    return BoosterInfo{*jokers, *hours};
}

void CalendarCore::doJ2BoosterExchange(double jokerPrice, OkDone done, std::function<void()> noAnswer) {
    call(Operation::BuyBooster, {{"currentJokers", dataManager->getJackpotJoker()}, {"jokerAmount", jokerPrice}},
         [done = std::move(done), noAnswer = std::move(noAnswer)](const CallResult& r) {
             if (r.transport) {
                 tellOutcomeUnknown(r);
                 if (noAnswer) noAnswer();
                 return;
             }
             // Sent after a refusal too, and before done; done does not wait for its result.
             connectionManager->makeHeartbeat();
             if (done) done(r.ok, r.message);
         });
}

std::optional<std::int64_t> CalendarCore::getActiveBoosterInfo() const {
    const auto item = inventoryManager->getActiveItemByCategory(kBoosterCategory);
    if (!item) return std::nullopt;
    const auto end = InventoryItem::end(item->first);
    if (!end) return std::nullopt;
    // Seconds left, not the end time: an end at 5000 with the clock at 4400 gives 600. The result
    // is not clamped, so a booster past its end gives zero or less.
    return jr::wholeNumber(*end, 0, jr::range::kTimeSeconds, "booster:end") - dataManager->getServerTime();
}

// Numbers are handed out in the order in which days are first asked for, not by date. Plain doors
// count from 1, double milestones from 12, triple ones from 14, and fivefold is 16. The groups
// stay apart only with at most eleven plain, two double and two triple doors.
int CalendarCore::getNextPumpkinNo(bool isMilestone, const json& multiplier, std::int64_t day) {
    // A day keeps its first number, so asking again does not advance a counter.
    if (const auto known = pumpkins_.byDay.find(day); known != pumpkins_.byDay.end()) return known->second;
    // Text never equals a number: a door with the default text "2" is ordinary.
    const double times = multiplier.is_number() ? multiplier.get<double>() : 0;
    int number = 0;
    if (isMilestone && times == 2) {
        // The counter is raised before it is added: the first double milestone gets 12, the second
        // 13.
        number = 11 + ++pumpkins_.double_;
    } else if (isMilestone && times == 3) {
        number = 13 + ++pumpkins_.triple;
    } else if (isMilestone && times == 5) {
        // A constant, so it needs neither a counter nor an entry in byDay.
        return 16;
    } else {
        // Also takes milestones with a multiplier other than 2, 3 or 5.
        number = ++pumpkins_.plain;
    }
    pumpkins_.byDay[day] = number;
    return number;
}

}  // namespace dbc

// --- Plus ------------------------------------------------------------------------------

namespace dbc {

std::optional<std::string> CalendarCore::plusStoreProductId() const {
    const auto& price = jr::field(*plus_, "price");
    std::string priceId;
    if (price.is_string()) priceId = price.get<std::string>();
    // Made whole first because std::to_string on a double appends decimals: 42 would become
    // "42.000000" and not "42".
    if (price.is_number()) priceId = std::to_string(jr::wholeNumber(price.get<double>()));
    if (priceId.empty()) return std::nullopt;
    return productids::offerIdForPrice(priceId);
}

void CalendarCore::loadPlusProduct(std::function<void()> done) {
    const auto id = plusStoreProductId();
    // The store's functions can be unset, so each is tested before use. Here done still runs at
    // once, and a page waiting for the price is not left hanging.
    if (!id || !storeLinks->loadProductsThen) {
        engine::log::warn("dbc: no Plus product to load");
        if (done) done();
        return;
    }
    storeLinks->loadProductsThen({*id}, [session = loginSession->token(), done = std::move(done)] {
        // After a logout or a new login the callback is dropped, so done is not certain to run
        // once loading has started.
        if (LoginSession::isLive(session) && done) done();
    });
}

std::optional<std::string> CalendarCore::getPlusPrice() const {
    const auto id = plusStoreProductId();
    if (!id || !storeLinks->productPrice) return std::nullopt;
    const std::string price = storeLinks->productPrice(*id);
    // An empty text and a zero price both count as no price, so the page does not present Plus as
    // free.
    if (price.empty() || price == "0.00 €") return std::nullopt;
    return price;
}

// Strict comparison with a JSON true: a missing field, the number 1 or the text "true" all mean
// not bought.
bool CalendarCore::hasPlus() const { return jr::field(*plus_, "bought") == json(true); }

void CalendarCore::buyPlusFeature(std::function<void()> done) {
    const auto id = plusStoreProductId();
    if (!id || !storeLinks->purchaseOwnLayer) {
        engine::log::warn("dbc: Plus cannot be bought now");
        if (done) done();
        return;
    }
    const std::string slug = jr::getString(*plus_, "slug", "", "dbc");
    // The purchase result is ignored: the calendar is reloaded whatever it says, and hasPlus then
    // reflects the reloaded state.
    storeLinks->purchaseOwnLayer(*id, slug, [this, session = loginSession->token(), done = std::move(done)](std::optional<int>) {
        // The store may report back long after the click. If the login has changed or another
        // calendar is running, neither the reload nor done takes place.
        if (!LoginSession::isLive(session) || runningCalendar() != this) return;
        loadInit([done](bool) {
            // Runs whether or not the reload succeeded, so the caller should check hasPlus and not
            // take this call as proof of purchase.
            if (done) done();
        });
    });
}

}  // namespace dbc
