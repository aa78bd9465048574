/*
 * Sets up the card's feature and asset packs and supplies its server answers. SetUp builds on
 * ServiceTest, then marks both packs as unpacked and resets the manager, so that a test starts
 * without an old card. Tests shape a card with fields and card, hand it to load or revealAnswers
 * as the next reply, and read the request log through sent.
 */
#include "tests/src/matchthree/Match3Test.h"

#include "engine/files/FileSystem.h"
#include "src/manager/connectionManager.h"
#include "src/manager/dataManager.h"
#include "src/manager/match3Manager.h"

using nlohmann::json;

void Match3Test::SetUp() {
    ServiceTest::SetUp();
    enableFeatures({{"matchthree", true}});
    for (const char* pack : {"match3", "match3chips"}) {
        const std::string name = pack;
        dataManager->setAssetConfigValue("assetfeature" + name,
                                         {{"featureName", name}, {"assetScale", ""}, {"fileName", name + ".zip"}});
        dataManager->setAssetConfigValue("assetfeatureassetlist" + name, {name + "/layer.png"});
        ASSERT_TRUE(engine::files().write(name + "/layer.png", "png", engine::BaseDir::Temporary));
    }
    match3Manager->reset();
}

void Match3Test::TearDown() {
    // The manager outlives the test, so it is cleared while the service set-up still stands.
    match3Manager->reset();
    ServiceTest::TearDown();
}

void Match3Test::enableFeatures(const json& features) {
    dataManager->setConfig({{"config", {{"revision", 7}, {"featureEnabled", features}}}});
}

json Match3Test::fields(const std::vector<std::string>& items) {
    json list = json::array();
    for (int i = 0; i < 9; ++i) {
        json field = {{"chips", (i + 1) * 100}};
        if (i < static_cast<int>(items.size()) && !items[static_cast<std::size_t>(i)].empty()) {
            field["item"] = items[static_cast<std::size_t>(i)];
        }
        list.push_back(field);
    }
    return list;
}

// extra is merged last, so it can add keys such as type or replace the status, fields or picks
// given here.
json Match3Test::card(const std::string& status, const json& revealed, const json& extra) {
    json c = {{"status", status}, {"fields", fields()}, {"revealed", revealed}};
    c.update(extra);
    return c;
}

bool Match3Test::load(const json& body) {
    json reply = body;
    reply["status"] = 200;
    server().setReply("match-three/get", reply);
    bool called = false;
    // The count is read before the request goes out, so a quick answer is not missed.
    const auto before = answers();
    match3Manager->loadStatus([&called] { called = true; });
    EXPECT_TRUE(waitForAnswers(before + 1));
    return called;
}

void Match3Test::revealAnswers(const json& c) {
    server().setReply("match-three/reveal", json{{"status", 200}, {"matchThreeCard", c}});
}

std::size_t Match3Test::sent(const std::string& path) { return server().requests("/" + path).size(); }
