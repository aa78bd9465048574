// The calendar state: the start by its event, the reset, the state step of
// every answer, the two pushes and the listeners.
#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/json/JsonRead.h"
#include "src/manager/uiManager.h"
#include "src/view/events-v2/daily-bonus-calendar-core/CalendarCore.h"

using nlohmann::json;
namespace jr = engine::json;

namespace dbc {

namespace {

constexpr std::size_t kMostDoors = 366;

bool isDay31(const json& day) { return day == json(31) || day == json("31"); }

// The star wallet: a count of at most 15 digits; anything else keeps `held`.
double starsOf(const json& collectables, double held) {
    return static_cast<double>(jr::getInt(collectables, "amount", jr::wholeNumber(held), "dbc", jr::range::kAmount));
}

}  // namespace

CalendarCore::CalendarCore(Edition edition)
    : edition_(std::move(edition)), completionRewards_(json::array()), donators_(json::object()) {
    if (edition_.fixedSubTheme) subTheme_ = *edition_.fixedSubTheme;
}

void CalendarCore::chooseTheme(const ThemeConfig& theme) {
    edition_.theme = theme;
    subTheme_ = theme.slug;
}

CalendarCore::~CalendarCore() = default;

void CalendarCore::init(const json& outputData) {
    if (isInited_) return;
    isInited_ = true;
    // The listener tables stay: open views keep their tags across a re-start.
    if (edition_.readsSwitches) {
        worldEventEnabled_ = jr::field(outputData, "worldevent") == json(true);
        donationActive_ = jr::field(outputData, "donation");
        miniGame_ = jr::field(outputData, "minigame");
    }
    loadInit();
}

void CalendarCore::reset() {
    isInited_ = false;
    isLoadingInit_ = false;
    fields_.clear();
    ++fieldsVersion_;
    raffles_.clear();
    broadcasts_.clear();
    raffleConfigs_.clear();
    currentDay_ = 0;
    starCount_ = 0;
    starCountProgress_ = json(0);
    donationAmount_ = 0;
    donators_ = json::object();
    jokerExchange_ = json();
    worldEventEnabled_ = false;
}

void CalendarCore::forgetPlayer() {
    reset();
    // Without the stored answer the calendar is inactive until the next
    // player's: the last player's calendar shows nowhere.
    data_ = json();
}

void CalendarCore::deactivate(const char* why) {
    engine::log::info(std::string("dbc: the userInit ") + why + "; the calendar is inactive until one succeeds");
    reset();
    // The last answer would keep doors and teasers that open nothing.
    data_ = json();
    callDataUpdateListener();
}

bool CalendarCore::isActive() const { return !data_->is_null(); }

void CalendarCore::setData(const json& reply) {
    if (jr::field(reply, "r") != json(true)) {
        engine::log::info("dbc: a refused calendar answer resets the calendar");
        return reset();
    }
    const auto& data = objectOrEmpty(reply, "data");
    const auto& calendar = objectOrEmpty(data, "calendar");
    if (edition_.readsWorldEvent) worldEvent_ = jr::field(data, "worldEvent");
    plus_ = jr::field(data, "plus");
    currentDay_ = jr::wholeNumber(jr::getNumber(calendar, "currentDay", 0, "dbc"), 0, jr::range::kIndex, "currentDay");

    fields_.clear();
    ++fieldsVersion_;
    const auto& rewards = listOrEmpty(calendar, "rewards");
    // A calendar has a door a day: a list longer than a year is no calendar,
    // and its doors beyond the year are left out rather than all drawn.
    if (rewards.size() > kMostDoors)
        engine::log::warn("dbc: the calendar lists " + std::to_string(rewards.size()) + " doors; the first " +
                          std::to_string(kMostDoors) + " are shown");
    for (const auto& entry : rewards) {
        if (fields_.size() >= kMostDoors) break;
        if (edition_.door31Active && entry.is_object() && isDay31(jr::field(entry, "day"))) {
            json opened = entry;
            opened["active"] = true;
            fields_.push_back(FieldConfig::from(opened));
        } else {
            fields_.push_back(FieldConfig::from(entry));
        }
    }

    const auto& collectables = objectOrEmpty(data, "collectables");
    starCount_ = starsOf(collectables, 0);
    starCountProgress_ = jr::has(collectables, "progress") ? jr::field(collectables, "progress") : json(0);
    hasBookedCompletionRewards_ = jr::getBool(calendar, "hasBookedCompletionRewards", false, "dbc");
    completionRewards_ = listOrEmpty(calendar, "completionRewards");
    jokerExchange_ = jr::field(data, "jokerExchange");

    broadcasts_.clear();
    const auto& winners = objectOrEmpty(data, "winners");
    for (const auto& entry : listOrEmpty(data, "broadcasts")) {
        // An entry that is no record is no draw: it would show as a badge of 1 January.
        if (!entry.is_object()) {
            engine::log::once(engine::log::Level::Warn, "dbc:broadcast entry", "dbc: a broadcast that is no record was left out");
            continue;
        }
        auto broadcast = BroadcastConfig::from(entry, winners);
        // Tickets, bookings and live pushes name a draw by its slug: one without
        // a readable slug could be shown and bought for, but never booked.
        if (broadcast.slug.empty()) {
            engine::log::warn("dbc: a broadcast without a slug was left out");
            continue;
        }
        broadcasts_.push_back(std::move(broadcast));
    }
    std::stable_sort(broadcasts_.begin(), broadcasts_.end(),
                     [](const BroadcastConfig& a, const BroadcastConfig& b) { return a.end < b.end; });

    if (edition_.readsSubTheme) {
        const std::string subTheme = jr::getString(data, "subTheme", "", "dbc");
        const auto& current = uiManager->getCurrentOverlayName();
        if (!subTheme_.empty() && subTheme != subTheme_ && current && *current == modulePath("overlay")) {
            engine::log::info("dbc: the sub-theme changed from " + subTheme_ + " to " + subTheme +
                              "; the open calendar closes");
            uiManager->hideOverlay();
        }
        subTheme_ = subTheme;
        if (!themeUsable()) engine::log::warn("dbc: the sub-theme \"" + subTheme_ + "\" names no usable folder");
    }
    if (edition_.readsSecondary) secondary_ = jr::field(data, "secondary");
    if (edition_.readsHideAndSeek) hideAndSeek_ = jr::field(data, "hideAndSeek");
    boosters_ = jr::field(data, "boosters");

    raffles_.clear();
    for (const auto& entry : listOrEmpty(data, "raffles")) raffles_.push_back(Raffle::from(entry));

    takeDonations(jr::field(data, "donations"));

    raffleConfigs_.clear();
    for (const auto& [slug, entry] : objectOrEmpty(data, "raffleConfig").items()) {
        raffleConfigs_.push_back(RaffleConfig::from(slug, entry));
    }

    data_ = reply;
    callDataUpdateListener();
}

void CalendarCore::takeDonations(const json& donations) {
    if (!donations.is_object()) return;  // false keeps the figures of the last answer
    // An amount below zero or of more than 15 digits is a broken answer: 0.
    donationAmount_ =
        jr::numberInRange(jr::getNumber(donations, "amount", 0, "dbc"), jr::range::kAmount, "dbc:donations.amount")
            .value_or(0);
    donationProgress_ = jr::field(donations, "progress");
    if (!edition_.readsRanking) return;
    const auto& ranking = objectOrEmpty(donations, "ranking");
    donators_ = json{{"today", jr::field(ranking, "today")},
                     {"yesterday", jr::field(ranking, "yesterday")},
                     {"lastHour", jr::field(ranking, "lastHour")}};
}

void CalendarCore::updateData(const json& payload) {
    const auto& collectables = jr::field(payload, "collectables");
    if (collectables.is_object()) {
        const double before = starCount_;
        // A refused amount leaves the wallet as it was.
        starCount_ = starsOf(collectables, before);
        starCountProgress_ = jr::field(collectables, "progress");
        if (starCount_ != before) showCollectIcon("currency_icon");
    } else if (edition_.pushNeedsCollectables) {
        engine::log::warn("dbc: a currency push without collectables");
    }
    callDataUpdateListener();
}

void CalendarCore::updateBroadcast(const json& payload) {
    const std::string slug = jr::getString(payload, "slug", "", "dbc");
    const auto broadcast = std::find_if(broadcasts_.begin(), broadcasts_.end(),
                                        [&](const BroadcastConfig& b) { return b.slug == slug; });
    if (broadcast == broadcasts_.end()) {
        return engine::log::info("dbc: a draw push for the unknown broadcast \"" + slug + "\" is dropped");
    }
    const auto& drawn = jr::field(payload, "drawn");
    (*broadcast->output)["drawn"] = drawn.is_array() ? drawn : json::array();
    for (auto& ticket : raffles_) {
        if (ticket.broadcast == slug) ticket.matches = matchesOf(*ticket.config, broadcast->drawn());
    }
    callLiveRaffleUpdateListener();
}

void CalendarCore::addDataUpdateListener(const std::string& tag, std::function<void()> fn) {
    dataListeners_.add(tag, std::move(fn));
}
void CalendarCore::removeDataUpdateListener(const std::string& tag) { dataListeners_.remove(tag); }
void CalendarCore::addLiveRaffleUpdateListener(const std::string& tag, std::function<void()> fn) {
    liveRaffleListeners_.add(tag, std::move(fn));
}
void CalendarCore::removeLiveRaffleUpdateListener(const std::string& tag) { liveRaffleListeners_.remove(tag); }
void CalendarCore::callDataUpdateListener() { dataListeners_.notifyProtected("dbc data"); }
void CalendarCore::callLiveRaffleUpdateListener() { liveRaffleListeners_.notifyProtected("dbc live draw"); }

}  // namespace dbc

namespace dbc {
CalendarCore* runningCalendar() {
    return dbcManager.exists() ? dynamic_cast<CalendarCore*>(dbcManager->running()) : nullptr;
}
}  // namespace dbc
