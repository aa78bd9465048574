/*
 * Turns the calendar's server records into typed doors, draws, raffles and tickets, and holds the
 * theme table of the spring20 edition. Each from function reads its fields one by one with a
 * fallback, so an incomplete record still gives a usable object. Lists and objects of the wrong
 * kind are mostly replaced by empty ones through listOrEmpty and objectOrEmpty, and doorState
 * gives doors and their Plus rewards the same rules. Themes are read by key through
 * ThemeConfig::value.
 */
#include "src/view/events-v2/daily-bonus-calendar-core/CalendarRecords.h"

#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/json/JsonRead.h"
#include "src/manager/datamanager/JsonValues.h"

using nlohmann::json;
namespace jr = engine::json;

namespace dbc {

namespace {

constexpr const char* kContext = "dbc";

// Points in time and prices held to what a date or a price plate can show.
double timeOf(const json& data, const char* key) {
    // A missing time reads as 0.
    return static_cast<double>(jr::getInt(data, key, 0, kContext, jr::range::kTimeMs));
}

double amountOf(const json& data, const char* key) {
    return static_cast<double>(jr::getInt(data, key, 0, kContext, jr::range::kAmount));
}

}  // namespace

// The result refers either into data or to a static empty list, so it needs no null check but must
// not outlive data.
const json& listOrEmpty(const json& data, const char* key) {
    static const json empty = json::array();
    const auto& list = jr::field(data, key);
    return list.is_array() ? list : empty;
}

const json& objectOrEmpty(const json& data, const char* key) {
    static const json empty = json::object();
    const auto& value = jr::field(data, key);
    return value.is_object() ? value : empty;
}

// "active" decides first: false means locked whatever "bought" says. Only real booleans count, so
// a 1 or a missing flag gives the empty state, which is none of the three. An active door with
// "bought" false is open.
std::string doorState(const json& entry) {
    const auto& active = jr::field(entry, "active");
    const auto& bought = jr::field(entry, "bought");
    if (active == json(false)) return FieldStates::LOCKED;
    if (active != json(true) || !bought.is_boolean()) return {};
    return bought.get<bool>() ? FieldStates::PURCHASED : FieldStates::OPEN;
}

FieldConfig FieldConfig::from(const json& data) {
    FieldConfig f;
    f.bought = jr::getBool(data, "bought", false, kContext);
    f.type = jr::has(data, "type") ? jr::field(data, "type") : json(0);
    f.day = jr::getInt(data, "day", 0, kContext, jr::range::kIndex);
    f.active = jr::getBool(data, "active", false, kContext);
    // The price may come in a form other than a plain number; what toNumber can't read becomes 0
    // before the range is applied.
    f.prize = static_cast<double>(
        jr::wholeNumber(jsonvalues::toNumber(jr::field(data, "prize")).value_or(0), 0, jr::range::kAmount, "dbc door:prize"));
    f.state = doorState(data);
    f.reward = jr::field(data, "reward");
    f.title = jr::getShownString(data, "title", "", kContext);
    f.milestone = jr::getBool(data, "milestone", false, kContext);
    const auto& multiplier = jr::field(data, "milestoneMultiplier");
    if (multiplier.is_string()) f.milestoneMultiplier = multiplier.get<std::string>();
    // The shown text is made from the number, 2 giving "2" and 1.5 giving "1.5".
    // milestoneMultiplierSent keeps the number itself, so that its JSON type isn't lost. A value
    // that is neither string nor number leaves the field's default text in both.
    if (multiplier.is_number()) f.milestoneMultiplier = jr::field(json::object({{"m", multiplier}}), "m").dump();
    f.milestoneMultiplierSent = multiplier.is_number() ? multiplier : json(f.milestoneMultiplier);
    // Reads the reward stored above, so it must stay after that assignment.
    f.hasTicketInside = jr::field(*f.reward, "type") == json("Raffle");
    const auto& plus = jr::field(data, "plusReward");
    // Without a Plus object plusReward stays unset, which differs from a Plus reward that is there
    // but locked.
    if (plus.is_object()) {
        PlusReward p;
        p.state = doorState(plus);
        p.active = jr::getBool(plus, "active", false, kContext);
        p.bought = jr::getBool(plus, "bought", false, kContext);
        p.reward = jr::field(plus, "reward");
        p.title = jr::getShownString(plus, "title", "", kContext);
        f.plusReward = std::move(p);
    }
    return f;
}

BroadcastConfig BroadcastConfig::from(const json& data, const json& winners) {
    BroadcastConfig b;
    b.slug = jr::getString(data, "slug", "", kContext);
    b.session_status = jr::getString(data, "session_status", "", kContext);
    b.prestart = timeOf(data, "prestart");
    b.start = timeOf(data, "start");
    b.end = timeOf(data, "end");
    b.postend = timeOf(data, "postend");
    if (jr::field(data, "stream_url").is_string()) b.link = jr::field(data, "stream_url").get<std::string>();
    b.title = jr::getShownString(data, "title", "XXX", kContext);
    json output = jr::field(data, "output").is_object() ? jr::field(data, "output") : json::object();
    // The "drawn" list is put in even when the server sends no output, because drawn() reads it
    // without a check.
    if (!jr::field(output, "drawn").is_array()) output["drawn"] = json::array();
    b.output = std::move(output);
    const auto& own = jr::field(winners, b.slug);
    // A list under the draw's slug in winners beats the record's own "winner", even when it is
    // empty. The slug has to be read before this point.
    b.winner = (winners.is_object() && winners.contains(b.slug) && own.is_array()) ? own : listOrEmpty(data, "winner");
    b.youtube = jr::getString(data, "youtube", "", kContext);
    b.ticketPrice = amountOf(data, "price");
    b.showVideo = jr::getBool(data, "showVideo", false, kContext);
    b.miniGame = listOrEmpty(data, "hide_and_seek");
    return b;
}

// Relies on from having filled output: operator[] on a const json doesn't add a missing key.
const json& BroadcastConfig::drawn() const { return (*output)["drawn"]; }

RaffleConfig RaffleConfig::from(const std::string& broadcast, const json& data) {
    RaffleConfig r;
    r.prize = amountOf(data, "prize");
    r.broadcast = broadcast;
    r.type = jr::getString(data, "type", "Raffle", kContext);
    r.prizes = listOrEmpty(data, "prizes");
    return r;
}

Raffle Raffle::from(const json& data) {
    Raffle t;
    // A ticket without a status counts as expired.
    t.status = jr::getString(data, "status", RaffleTicketStatus::EXPIRED, kContext);
    t.config = listOrEmpty(data, "config");
    t.broadcast = jr::getString(data, "broadcast", "", kContext);
    t.matches = listOrEmpty(data, "matches");
    return t;
}

// Compares the first six values of each side without regard to position and keeps the ticket's
// order: ticket 3, 9, 14 against drawn 14, 3, 20 gives 3, 14. The break stops a value drawn twice
// from counting twice, but a value the ticket holds twice is listed twice.
json matchesOf(const json& ticketValues, const json& drawn) {
    constexpr std::size_t kPositions = 6;
    json matches = json::array();
    if (!ticketValues.is_array() || !drawn.is_array()) return matches;
    for (std::size_t i = 0; i < kPositions && i < ticketValues.size(); ++i) {
        const auto& value = ticketValues[i];
        for (std::size_t j = 0; j < kPositions && j < drawn.size(); ++j) {
            if (drawn[j] == value) {
                matches.push_back(value);
                break;
            }
        }
    }
    return matches;
}

// Builds the table anew on each call and returns a copy of one entry, as the table ends with the
// call. A new theme field can be read by key only once it is added here.
json ThemeConfig::value(const std::string& key) const {
    json table = {{"slug", slug},
                  {"requirePath", requirePath},
                  {"assetPack", assetPack},
                  {"font", font},
                  {"fieldOffsetX", fieldOffsetX},
                  {"rightScrollPadding", rightScrollPadding},
                  {"donation", donation},
                  {"graphicLocalisedMenu", graphicLocalisedMenu}};
    // Unset options get no key at all, so a set value such as false or 0 stays distinct from one
    // the theme never gave.
    auto put = [&table](const char* name, const auto& optional) {
        if (optional) table[name] = *optional;
    };
    put("menuWidth", menuWidth);
    put("maxScrollWidth", maxScrollWidth);
    put("help", help);
    put("normalMenuColor", normalMenuColor);
    put("activeMenuColor", activeMenuColor);
    put("glowColor", glowColor);
    put("plus", plus);
    put("hasGiftField", hasGiftField);
    put("walletOffsetX", walletOffsetX);
    put("walletOffsetY", walletOffsetY);
    if (!headlineColor->is_null()) table["headlineColor"] = *headlineColor;
    if (!headlineShadowColor->is_null()) table["headlineShadowColor"] = *headlineShadowColor;
    if (!currencyColor->is_null()) table["currencyColor"] = *currencyColor;
    return jr::field(table, key);
}

// The "gradient" flag sets this object apart from a plain colour string.
json themeGradient(const std::string& top, const std::string& bottom) {
    return {{"gradient", true}, {"top", top}, {"bottom", bottom}};
}

// Built once on the first call and kept for the run, so the reference stays valid. Its requirePath
// must match the path its modules are registered under, or the lookups by running calendar find
// none of them.
const ThemeConfig& spring20Theme() {
    static const ThemeConfig theme = [] {
        ThemeConfig t;
        t.slug = "spring20";
        t.requirePath = "src.view.events-v2.daily-bonus-calendar-spring20";
        t.menuWidth = 40;
        t.maxScrollWidth = 24000;
        t.help = false;
        t.normalMenuColor = "FFFFFF";
        t.activeMenuColor = "25A321";
        t.glowColor = "#ac21bc";
        return t;
    }();
    return theme;
}

}  // namespace dbc
