/*
 * Builds the server replies of the calendar tests and a fixture in which the spring calendar is
 * the running manager. door() makes the single records, smallState() a state around them, and
 * answer() wraps a state in the server's envelope; a test queues that reply for a request or hands
 * its inner part to the calendar itself. SetUp keeps an order: the base fixture first, then the
 * fake plugin and the registration, and only then the selection, which yields the calendar that
 * the listeners are added to.
 */
#pragma once

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/platform/native/FakeNativePlugin.h"
#include "src/manager/dbcManager.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/dbcManager.h"
#include "tests/src/manager/connection/ServiceTest.h"

// The spring calendar against the test server, its data and draw listeners
// counted, the calendar overlay a plain screen.
namespace dbctest {

using nlohmann::json;

inline constexpr const char* kInit = "daily-bonus-calendar/userInit";
inline constexpr const char* kOpen = "daily-bonus-calendar/openCalendarDoor";
inline constexpr const char* kBook = "daily-bonus-calendar/bookNewRaffle";
inline constexpr const char* kGift = "daily-bonus-calendar/bookCompletionRewards";
inline constexpr const char* kOverlay = "src.view.events-v2.daily-bonus-calendar-spring20.overlay";

// The outer status stays 200 even for a refusal; only r turns false, with the server's word in
// message. Callers of setData pass what lies under the inner key, not the envelope.
inline json answer(json data, bool r = true, const std::string& message = "") {
    return {{"status", 200}, {"daily-bonus-calendar", {{"r", r}, {"message", message}, {"data", std::move(data)}}}};
}

// A null flag leaves its key out, while false writes it. Door 2 gets a reward of 2 * 100 = 200
// chips.
inline json door(int day, json active, json bought) {
    json entry = {{"day", day}, {"reward", {{"type", "chips"}, {"amount", day * 100}}}};
    if (!active.is_null()) entry["active"] = active;
    if (!bought.is_null()) entry["bought"] = bought;
    return entry;
}

// A small state: doors 1 (bought) and 2 (today, open), one broadcast with
// one ticket of the player.
inline json smallState(const std::string& subTheme = "spring", double stars = 10) {
    return {{"calendar", {{"currentDay", 2}, {"rewards", {door(1, true, true), door(2, true, false)}}}},
            {"collectables", {{"amount", stars}, {"progress", 3}}},
            {"broadcasts", json::array({{{"slug", "b1"}, {"start", 100}, {"end", 200}}})},
            {"raffles", json::array({{{"broadcast", "b1"}, {"config", {1, 2, 3, 4}}, {"status", "active"}}})},
            {"donations", {{"amount", 50}, {"progress", 5}, {"ranking", {{"today", {{"name", "Mia"}}}}}}},
            {"subTheme", subTheme}};
}

class CalendarTest : public ServiceTest {
protected:
    void SetUp() override {
        ServiceTest::SetUp();
        plugin = engine::platform::FakeNativePlugin::install();
        dbc::registerSpring20();
        calendar = dynamic_cast<dbc::CalendarCore*>(dbcManager->select(dbc::kSpring20Key));
        ASSERT_TRUE(calendar);
        calendar->addDataUpdateListener("test", [this] { ++dataCalls; });
        calendar->addLiveRaffleUpdateListener("test", [this] { ++drawCalls; });
        addPlainOverlay(kOverlay);
    }

    // Sends userInit with this answer and waits for it.
    bool userInit(const json& reply, bool* completed = nullptr) {
        server().setReply(kInit, reply);
        // Counted before sending, so that a second call waits for its own answer and is not
        // satisfied by an earlier one.
        const auto before = answersOf(kInit);
        calendar->loadInit([completed](bool ok) {
            if (completed) *completed = ok;
        });
        return waitForAnswersOf(kInit, before + 1);
    }
    std::size_t initRequests() const { return server().requests(kInit).size(); }

    std::shared_ptr<engine::platform::FakeNativePlugin> plugin;
    dbc::CalendarCore* calendar = nullptr;
    int dataCalls = 0;
    int drawCalls = 0;
};

}  // namespace dbctest
