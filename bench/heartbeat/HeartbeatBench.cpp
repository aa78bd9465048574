// Heartbeat replies decoded and applied through the steps, beside a bare
// nlohmann parse of the same text: the default scenario's reply as the
// bundled server answers it, and one of a live account's size (about 80 KB:
// every part the steps read, with event lists, jackpots and inventory as a
// live account has them). The app's calls go to the bundled server, and
// what they start is answered between two rounds, as in a running app whose
// features have their state.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "bench/Median.h"
#include "engine/core/Global.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/files/FileSystem.h"
#include "app_config.h"
#include "engine/net/Http.h"
#include "src/manager/connectionManager.h"
#include "src/manager/loginSession.h"
#include "src/manager/connectionmanager/ServiceWire.h"
#include "src/manager/dataManager.h"
#include "src/view/events-v2/spinrewards/spinRewardEventManager.h"
#include "testserver/server.h"

using nlohmann::json;

namespace {

// The fixed present of the bench: the device clock is set to it and the times in the built reply
// are offsets from it, so the reply's text is the same on each run and its events do not age.
constexpr std::int64_t kNow = 1700003600;
constexpr int kRounds = 300;

// Makes n rewards whose type rotates through chips, spins and item. The seed shifts the amounts
// and goes into the slug, so lists made with different seeds differ: rewards(2, 7) gives 7000
// chips as reward_7_0 and 8000 spins as reward_7_1.
json rewards(int n, int seed) {
    json list = json::array();
    for (int i = 0; i < n; ++i) {
        // nlohmann turns a braced list into an object only when each element is a pair beginning
        // with a string; any other braced list becomes an array.
        list.push_back({{"type", i % 3 == 0 ? "chips" : (i % 3 == 1 ? "spins" : "item")},
                        {"amount", 1000 * (seed + i)},
                        {"slug", "reward_" + std::to_string(seed) + "_" + std::to_string(i)}});
    }
    return list;
}

// The 36 events, six of each type, carry eight steps with two rewards each, 576 rewards in all,
// which makes this one of the bulkier parts of the reply.
json events() {
    static const char* kTypes[] = {"calendar", "questline", "winAndGain", "collect", "tournament", "season"};
    json list = json::array();
    for (int i = 0; i < 36; ++i) {
        json steps = json::array();
        for (int k = 0; k < 8; ++k) {
            steps.push_back({{"id", k}, {"goal", 50 * (k + 1)}, {"progress", k * 7}, {"rewards", rewards(2, k)}});
        }
        // Event i began i hours before kNow and ends a day and i times ten minutes after it, so
        // all have started and none is over. Those with i % 4 == 3, nine of them, are marked
        // inactive.
        list.push_back({{"slug", std::string(kTypes[i % 6]) + "_" + std::to_string(i)},
                        {"type", kTypes[i % 6]},
                        {"start", kNow - 3600 * i},
                        {"end", kNow + 86400 + 600 * i},
                        {"priority", i},
                        {"active", i % 4 != 3},
                        {"title", "event.title." + std::to_string(i)},
                        {"description", "event.description.long_text_key_for_the_teaser_" + std::to_string(i)},
                        {"assets", {{"teaser", "events/teaser_" + std::to_string(i) + ".png"},
                                    {"background", "events/bg_" + std::to_string(i) + ".jpg"}}},
                        {"steps", steps}});
    }
    return list;
}

json jackpots() {
    json tiers = json::array();
    for (int t = 0; t < 6; ++t) {
        json winners = json::array();
        for (int w = 0; w < 12; ++w) {
            // The step of 37 is wider than the six tiers, so no user id occurs twice: winner 2 of
            // tier 1 is 100075, with the amount 500002.
            winners.push_back({{"userId", 100000 + 37 * w + t}, {"name", "Player " + std::to_string(w)},
                               {"amount", 250000 * (t + 1) + w}, {"time", kNow - 900 * w}, {"game", "slot_" + std::to_string(w % 5)}});
        }
        tiers.push_back({{"id", t}, {"name", "tier_" + std::to_string(t)}, {"value", 1000000 * (t + 1) + 1234},
                         {"increment", 17 * (t + 1)}, {"minBet", 100 * (t + 1)}, {"lastWinners", winners}});
    }
    return {{"tiers", tiers}, {"updated", kNow}, {"wheel", {{"segments", rewards(16, 3)}, {"spinsLeft", 2}}}};
}

// The 80 items share 20 slugs, so each slug comes four times under different ids, and with the
// same type each time because 20 is even. Counts run from 1 to 7, and expiry from kNow itself to
// 47 hours later.
json inventory() {
    json items = json::array();
    for (int i = 0; i < 80; ++i) {
        items.push_back({{"id", 5000 + i}, {"slug", "item_" + std::to_string(i % 20)}, {"type", i % 2 ? "booster" : "card"},
                         {"count", i % 7 + 1}, {"expires", kNow + 3600 * (i % 48)}, {"source", "event"}});
    }
    return items;
}

json splitTests() {
    json tests = {{"shopFrontend", "b"}};
    // The letter is wrapped in a string because a bare char would be stored as a number. The
    // groups rotate through "a", "b" and "c".
    for (int i = 0; i < 24; ++i) tests["test_" + std::to_string(i)] = std::string(1, static_cast<char>('a' + i % 3));
    return tests;
}

// Used both for the configuration the app starts with and for the one in the large reply, so
// applying that reply leaves the flags at the same values. Of the numbered flags each third one,
// from feature_0 on, is off.
json features() {
    json flags = {{"jackpot_wheel", true}, {"matchthree", true}, {"personal-jackpots", true}};
    for (int i = 0; i < 40; ++i) flags["feature_" + std::to_string(i)] = i % 3 != 0;
    return flags;
}

json leagueTable() {
    json players = json::array();
    for (int i = 0; i < 30; ++i) {
        // Points fall by 2500 per place, from 90000 to 17500 for the last of the 30, so they agree
        // with the rank and stay positive.
        players.push_back({{"rank", i + 1}, {"userId", 200000 + i}, {"name", "League player " + std::to_string(i)},
                           {"points", 90000 - 2500 * i}, {"avatar", "avatars/" + std::to_string(i % 12) + ".png"}});
    }
    return {{"division", 3}, {"season", 41}, {"end", kNow + 5 * 86400}, {"players", players}, {"rewards", rewards(10, 9)}};
}

json deals() {
    json offers = json::array();
    for (int i = 0; i < 12; ++i) {
        // The offers end 2 to 24 hours after kNow, two hours apart, so none has run out.
        offers.push_back({{"slug", "offer_" + std::to_string(i)}, {"price", 4.99 + i}, {"chips", 500000 * (i + 1)},
                          {"end", kNow + 7200 * (i + 1)}, {"bonus", rewards(3, i)}});
    }
    return {{"offer", {{"slug", "spring"}}}, {"offers", offers}};
}

// Every key the steps look at, sized like a live account's reply.
json bigReply() {
    json seasons = json::array();
    for (int i = 0; i < 6; ++i) seasons.push_back({{"slug", "season_" + std::to_string(i)}, {"start", kNow}, {"end", kNow + 86400 * 30}});
    // This list goes into the reply twice, under "winAndGain" and under "loyalty". Its points grow
    // with the square of the level: 0 at level 0, 121000 at level 11.
    json levels = json::array();
    for (int i = 0; i < 12; ++i) levels.push_back({{"level", i}, {"points", 1000 * i * i}, {"rewards", rewards(3, i)}});
    // "loyaltyLayers" spells out json::array so that its single layer stays an element of a list,
    // whatever the braces alone would be taken for.
    return {
        {"status", 200},
        {"spinpoints", 40},
        {"paymentMulti", {{"value", 2}, {"expire", kNow + 3600}}},
        {"timeOffer", {{"slug", "spring"}, {"end", kNow + 5400}}},
        {"eventSpins", 3},
        {"maxEventSpins", 10},
        {"jackpotv2", jackpots()},
        {"winAndGain", {{"level", 2}, {"levels", levels}}},
        {"matchThree", {{"active", true}, {"inventory", {{"hammer", 2}, {"bomb", 1}}}}},
        {"personalJackpotDailyNumber", {{"number", 17}}},
        {"league2", leagueTable()},
        {"loyalty", {{"rank", 2}, {"levels", levels}}},
        {"riskyBar", {{"level", 1}, {"steps", rewards(10, 4)}}},
        {"loyaltyLevelUp", 250},
        {"loyaltyLayers", json::array({{{"data", {{"rank", 3}}}, {"type", "rankUp"}}})},
        {"loyaltySurprise", {{"chips", 100}}},
        {"loyaltyOffer", {{"slug", "loyal"}, {"rewards", rewards(4, 2)}}},
        {"userStats", {{"win_max", "125000"}, {"spins", 184223}, {"level", 77}}},
        {"dailyShopBonus", {{"percent", 10}}},
        {"advertisements", {{"magicBonusTimerReduction", {{"available", true}}}}},
        {"socketConfigs", {{"casinosocket", {{"host", "127.0.0.1"}, {"port", 443}}}}},
        {"additionalConfig", {{"prizesAllowed", false}, {"limits", rewards(6, 5)}}},
        {"config", {{"revision", 8}, {"season_events", seasons}, {"featureEnabled", features()}}},
        {"time", kNow},
        {"deals", deals()},
        {"magicwheelBonus", {{"nextBook", 600}, {"segments", rewards(12, 6)}}},
        {"video", {{"available", true}, {"reward", 2500}}},
        {"user",
         {{"id", 4711},
          {"name", "Ada"},
          {"paymentsSum", 12},
          {"level", 77},
          {"splitTests", splitTests()},
          {"wallet", {{"chips", 2500000}, {"gems", 120}}},
          {"inventory", inventory()}}},
        {"feedback", {{"open", true}}},
        {"events", events()},
        {"spin-1500", {{"count", 5}, {"timeleft", 300}, {"max", 1500}}},
        {"spinrewards", {{"round", 1}, {"rewards", rewards(8, 7)}}},
        {"additionalOutput", {{"itemCooldown", {{"insurance", 60}, {"booster", 120}}}}},
        {"update", {{"currentVersion", "4_7_0"}, {"force", false}}},
    };
}

// Called before each measurement, so the second reply does not meet the app state that the first
// one built up. The server must be running already, as its address is taken here.
void prepareApp(const std::filesystem::path& dataDir, const testserver::Server& server) {
    engine::resetApp();
    // Comes right after the reset and before anything can send a call: service calls start with
    // this base, which otherwise is the address of the configured build.
    appConfig->setServiceUrl(server.plainUrl("/"));
    engine::files().setResourceDir(std::filesystem::path(GLIMMORA_SOURCE_DIR) / "assets");
    engine::files().useDataDir(dataDir);
    engine::runtime().setDeviceTime(kNow);
    dataManager->setUser({{"id", 4711}, {"name", "Ada"}});
    // Starts at revision 1 while the large reply carries 8, so that reply brings a configuration
    // with a different revision.
    dataManager->setConfig({{"config", {{"revision", 1}, {"featureEnabled", features()}}}});
    (void)spinRewardEventManager.get();
    connectionManager->pauseHeartbeat();  // a heartbeat an owner asks for is not posted
}

double msSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// The default scenario's heartbeat reply, as the bundled server answers it
// (its placeholders filled); empty when it does not answer.
std::string defaultReply(const testserver::Server& server) {
    engine::net::HttpRequest request;
    request.method = engine::net::HttpMethod::Post;
    request.url = server.plainUrl("/heartbeat");
    request.body = "{}";
    // Blocks until the answer is there, so the server has to be started first. Any status but 200
    // is turned into the empty string main checks for.
    auto result = engine::net::fetchBlocking(request);
    return result.status == 200 ? result.body : std::string();
}

// One reply applied kRounds times (after a warm-up) beside as many bare
// parses; the medians, so a round the busy machine took the core from does
// not count.
void measure(const char* what, const std::string& text) {
    // Counts the warm-up as well, hence the kRounds + 1 it is printed against. A smaller number
    // means that some replies never reached the callback, and the time measured is then not that
    // of the full steps.
    int answered = 0;
    Heartbeat::HeartbeatCallback callback = [&answered](std::optional<int>, const json&) { ++answered; };
    std::vector<double> bareMs, appliedMs;
    // Gives the bare parse a visible use, so the compiler has no ground to drop it; the closing
    // line reports it if it stays at zero.
    std::size_t sink = 0;
    // Runs from 0 to kRounds inclusive: round 0 warms up and the 300 after it are recorded. The
    // two sides alternate within a round, so a slow spell of the machine tends to touch both.
    for (int round = 0; round <= kRounds; ++round) {
        auto start = std::chrono::steady_clock::now();
        std::optional<json> bare = json::parse(text);
        double bare1 = msSince(start);
        sink += bare->size();
        // Freed before the app's side starts, as the app's last reply was:
        // both parses then take their memory from the same free lists.
        bare.reset();

        start = std::chrono::steady_clock::now();
        // As the request core reads an answer and hands it over.
        auto reply = servicewire::decodeReply(text);
        // A text that does not decode skips the steps and shows up as a missing answer in the
        // printed count.
        if (reply) connectionManager->onHeartbeatReply(std::move(*reply), callback, false, loginSession->token());
        double applied1 = msSince(start);
        // The calls and the delayed work the steps leave behind run outside the figure.
        auto& rt = engine::runtime();
        (void)rt.runUntil([&rt] { return !rt.ioPending(); }, 5000);
        rt.advance(50);
        if (round == 0) continue;  // warm-up
        bareMs.push_back(bare1);
        appliedMs.push_back(applied1);
    }
    // With 300 values kept, median takes the sorted element at index 150.
    const double applied = median(appliedMs), bare = median(bareMs);
    std::printf("%s, %zu bytes: decoded and applied through the steps %.3f ms, bare nlohmann parse %.3f ms "
                "(medians), ratio %.2f (%d of %d answered%s)\n",
                what, text.size(), applied, bare, applied / bare, answered, kRounds + 1,
                sink > 0 ? "" : ", nothing parsed");
}

}  // namespace

int main() {
    // Log lines go nowhere, here and in the server below, so writing them does not enter the
    // timings or break up the printed results.
    engine::log::setSink([](engine::log::Level, std::string_view) {});
    testserver::Options options;
    options.log = [](std::string_view) {};
    testserver::Server server(options);
    server.start();
    // Fetched once, so each round applies the identical text and the server's work on this reply
    // stays out of the figures.
    const std::string served = defaultReply(server);
    if (served.empty()) {
        std::fprintf(stderr, "the bundled server gave no heartbeat reply\n");
        return 1;
    }
    std::string pattern = (std::filesystem::temp_directory_path() / "glimmora-bench-XXXXXX").string();
    // mkdtemp replaces the six X in place, so the string must be writable and holds the real path
    // only after this call.
    if (!::mkdtemp(pattern.data())) return 1;
    const std::filesystem::path dataDir = pattern;

    prepareApp(dataDir, server);
    measure("the default scenario's reply", served);
    prepareApp(dataDir, server);
    measure("a live account's reply", bigReply().dump());

    // The app is reset while the server still runs and the data directory still exists, as it may
    // be using both until then.
    engine::resetApp();
    server.stop();
    std::error_code ec;
    // With an error code given, a failed removal does not throw, and the bench still ends with 0
    // after its results are printed.
    std::filesystem::remove_all(dataDir, ec);
    return 0;
}

