/*
 * Prepares a golden-hour test from the server's answer to the manager's listener. SetUp sets the
 * clock, configuration, feature pack, texts and plain overlays before it initialises the manager
 * and starts recording its events in `heard`. Tests then feed the manager in two ways: load() goes
 * through the test server, and push() hands a notice straight to the socket's handler. TearDown
 * undoes the manager before the base fixture.
 */
#include "tests/src/goldenhour/GoldenHourTest.h"

#include "engine/files/FileSystem.h"
#include "src/manager/connection/casinoSocket.h"
#include "src/manager/dataManager.h"
#include "src/manager/localizationManager.h"
#include "src/view/events-v2/golden-hour/goldenHourManager.h"

namespace goldenhourtest {

json entry(const std::string& state, const std::string& time, json extra) {
    json e = {{"state", state}, {"time", time}};
    // Fields in `extra` win over the first two, so it can also replace the state or the time.
    e.update(extra);
    return e;
}

json day(std::int64_t lots, std::int64_t raffleIn, double progress) {
    return {{"status", 200},
            {"data",
             {entry("done", "2026-01-01 08:05:00",
                    {{"username", "Lucky"}, {"avatarUrl", "https://pics.example/a.png"}, {"prize", "DBCTicket"}, {"lots", 2}}),
              entry("next", "2026-01-01 09:05:00", {{"prize", "prize"}, {"lots", 1}, {"prizeSlug", "watch"}}),
              entry("open", "2026-01-01 10:05:00", {{"prize", "Chips"}, {"lots", 5000}})}},
            {"userData", {{"lots", lots}, {"raffleIn", raffleIn}, {"group", "prizes"}, {"raffleAll", 3600}, {"progress", progress}}}};
}

void GoldenHourTest::SetUp() {
    RemotePicturesTest::SetUp();
    dataManager->setServerTime(kNow);
    configure(true);
    const std::string pack = "goldenhour";
    dataManager->setAssetConfigValue("assetfeature" + pack, {{"featureName", pack}, {"assetScale", ""}, {"fileName", pack + ".zip"}});
    dataManager->setAssetConfigValue("assetfeatureassetlist" + pack, {pack + "/bg.png"});
    // The file must match the path in the asset list above for the pack to count as present.
    ASSERT_TRUE(engine::files().write(pack + "/bg.png", "png", engine::BaseDir::Temporary));
    localizationManager->setMapping({{"golden_hour", {{"main_raffle_at", "Raffle at {hh:mm}"}, {"main_winner", "Winner"}}}});
    addPlainOverlay(kOverlay);
    addPlainOverlay(kHelp);
    goldenHourManager->init(false, "");
    goldenHourManager->addListenerCallback(this, [this](const std::string& event) { heard.push_back(event); });
}

void GoldenHourTest::TearDown() {
    // Listeners go first, so reset() cannot call back into the ending test.
    goldenHourManager->removeAllListenerCallback();
    goldenHourManager->reset();
    RemotePicturesTest::TearDown();
}

void GoldenHourTest::configure(bool featureOn, const json& delays) {
    json config = {{"revision", 1}, {"featureEnabled", {{"goldenhour", featureOn}}}};
    // Without delays the section is left out, and no reload after a draw is configured.
    if (!delays.is_null()) config["goldenhour"] = delays;
    dataManager->setConfig({{"config", config}});
}

bool GoldenHourTest::load(const json& body) {
    reply(kRaffles, body);
    bool called = false;
    // Read before the request, so that even an immediate answer counts as the new one.
    const auto before = answersOf(kRaffles);
    goldenHourManager->getRafflesData([&called] { called = true; });
    EXPECT_TRUE(waitForAnswersOf(kRaffles, before + 1));
    return called;
}

std::vector<std::string> GoldenHourTest::takeHeard() {
    auto out = std::move(heard);
    // A moved-from vector has no promised content, so it is cleared explicitly.
    heard.clear();
    return out;
}

int GoldenHourTest::shown(const std::string& path) const {
    int n = 0;
    // Each exact match adds 1; the path must be the whole rest of the event.
    for (const auto& e : events) n += e == "ui.showOverlay " + path;
    return n;
}

void GoldenHourTest::push(const json& payload, const std::string& target) {
    casinoSocket->handleResonseData({{"target", target}, {"type", "golden-hour"}, {"payload", payload}});
}

}  // namespace goldenhourtest
