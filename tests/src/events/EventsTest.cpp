/*
 * Feeds the live-event list the way the running app does: a reply is scripted on the loopback
 * server, the manager sends its own request, and the test waits until the answer is in. The number
 * of answers is read before each request goes out, since the wait is for that number plus one.
 * Between SetUp and TearDown a log sink collects every line for counting.
 */
#include "tests/src/events/EventsTest.h"

#include <filesystem>
#include <memory>
#include <optional>

#include "engine/core/Runtime.h"
#include "src/init/vuzidiStartup/checkAndLoadEventAssets.h"
#include "src/manager/connectionManager.h"
#include "src/manager/dataManager.h"
#include "src/manager/eventManager.h"
#include "src/manager/scrapbookEventManager.h"
#include "tests/engine/net/LoopbackServer.h"
#include "testserver/server.h"

using nlohmann::json;

void advance(std::int64_t ms) { engine::runtime().advance(ms); }

void EventsTest::SetUp() {
    ServiceTest::SetUp();
    connectionManager->resumeHeartbeat();
    linkEventAssetCheck();
    // The lambda can run before `previous_` has been assigned from setSink's result, so it tests
    // the sink before passing a line on.
    previous_ = engine::log::setSink([this](engine::log::Level level, std::string_view line) {
        lines.emplace_back(line);
        if (previous_) previous_(level, line);
    });
}

void EventsTest::TearDown() {
    // The sink captures `this`, so it is taken out first; lines logged by the base teardown go to
    // the former sink alone.
    engine::log::setSink(std::move(previous_));
    ServiceTest::TearDown();
}

bool EventsTest::heartbeatWith(const json& events) {
    reply("heartbeat", {{"status", 200}, {"events", events}});
    const auto before = answers();
    // Shared with the callback, which may run after a timed-out wait has returned from here.
    auto answered = std::make_shared<bool>(false);
    connectionManager->makeHeartbeat([answered](std::optional<int>, const json&) { *answered = true; });
    // Its own answer: a call the rebuild starts (a controller's status) may be answered first.
    return waitForAnswers(before + 1) && pumpIoUntil([answered] { return *answered; });
}

namespace {
std::vector<std::string> slugs(const std::vector<EventRecordPtr>& events) {
    std::vector<std::string> out;
    // An event without a slug gives "", so positions still match the list.
    for (const auto& event : events) out.push_back(event->value("slug", ""));
    return out;
}
}  // namespace

std::vector<std::string> EventsTest::listed() { return slugs(eventManager->getEvents()); }

std::vector<std::string> EventsTest::admitted() { return slugs(eventManager->getEventsRaw()); }

json EventsTest::clientEvent(const std::string& slug, double order) {
    return {{"slug", slug}, {"order", order}, {"mobileTeasers", {{"gamelistteaser", {{"slug", slug}}}}}};
}

std::size_t EventsTest::linesWith(const std::string& part) const {
    std::size_t n = 0;
    // The comparison adds 0 or 1, so a line counts once however often it holds `part`.
    for (const auto& line : lines) n += line.find(part) != std::string::npos;
    return n;
}

void EventsTest::setConfig(const json& config) { dataManager->setConfig({{"config", config}}); }

void EventsTest::servePack(const std::string& pack) {
    const auto packs = LoopbackServer::contentDir() / "app_production" / "featurepacks";
    std::filesystem::create_directories(packs);
    // Overwriting lets a test serve the same pack twice; a missing source throws.
    std::filesystem::copy_file(testserver::Server::defaultContentDir() / "app_production/featurepacks" / (pack + ".zip"),
                               packs / (pack + ".zip"), std::filesystem::copy_options::overwrite_existing);
}

bool EventsTest::loadScrapbook(const nlohmann::json& collection) {
    reply("scrapbook/collection", {{"status", 200}, {"collection", collection}});
    const auto before = answersOf("scrapbook/collection");
    scrapbookEventManager->loadConfig();
    return waitForAnswersOf("scrapbook/collection", before + 1);
}
