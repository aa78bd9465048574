// The Halloween scrapbook card on the test host: the text rules over the
// served collection, its countdowns, and its header with the header sound.
#include <memory>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/Runtime.h"
#include "engine/display/Group.h"
#include "src/manager/dataManager.h"
#include "src/manager/localizationManager.h"
#include "src/manager/soundManager.h"
#include "src/view/eventsystem/halloween2017-sb-noprizes/superteaser.h"
#include "tests/src/events/RemotePicturesTest.h"
#include "tests/support/LegacyTeaserHost.h"

namespace {

using nlohmann::json;

constexpr const char* kHalloween = "src.view.eventsystem.halloween2017-sb-noprizes.superteaser";

void advance(std::int64_t ms) { engine::runtime().advance(ms); }

// One stage of 10 parts per field (status 1: open, 3: done) and the active field 1.
json collection(int stageStatus, json field) {
    return {{"config",
             {{"collection", {{"slug", "halloween"}, {"collectionId", 1}}},
              {"stages", {{"1", {{"slug", "bronze"}, {"partsGroup", 10}, {"stageId", 1}}}}},
              {"groups", {{"1", {{"slug", "g1"}}}}}}},
            {"stages", {{"1", {{"configId", 1}, {"status", stageStatus}}}}},
            {"groups", {{"1", field}}}};
}

class ScrapbookSuperteasersTest : public RemotePicturesTest {
protected:
    void SetUp() override {
        RemotePicturesTest::SetUp();
        registerHalloweenSuperTeaser(*legacyTeasers);
        dataManager->setLocale("en");
    }
    bool events(json card) {
        return heartbeatWith(json::array({std::move(card), {{"slug", "book"}, {"outputData", {{"event_implement_version", 2}}}}}));
    }
    static json event(json extra = json::object()) {
        json e = {{"slug", "halloween"}, {"end", dataManager->getServerTime() + 7200}};
        e.update(extra);
        return e;
    }
    static json record(json config) { return {{"slug", "halloween"}, {"config", std::move(config)}}; }
    std::shared_ptr<HalloweenSuperTeaser> card() const { return std::dynamic_pointer_cast<HalloweenSuperTeaser>(host.teaser); }

    LegacyTeaserHost host;
};

TEST_F(ScrapbookSuperteasersTest, TheHalloweenTextFollowsTheRuleTable) {
    ASSERT_TRUE(events(event()));
    const std::string complete = kit::S_("zurizuvediv_sb.complete");
    EXPECT_EQ(HalloweenSuperTeaser::currentLabel().text, complete) << "no collection";
    const struct {
        const char* name;
        json collection;
        std::string text, colour;
    } cases[] = {
        {"hidden parts", collection(1, {{"configId", 1}, {"status", 1}, {"parts", 7}, {"parts_hidden", 2}}),
         "5/10 (+2)", "a515db"},
        {"none hidden", collection(1, {{"configId", 1}, {"status", 1}, {"parts", 7}, {"parts_hidden", 0}}), "7/10",
         "#FFFFFF"},
        {"no hidden count", collection(1, {{"configId", 1}, {"status", 1}, {"parts", 7}}), "7/10", "#FFFFFF"},
        {"parts no number", collection(1, {{"configId", 1}, {"status", 1}, {"parts", "7"}}), " - ", "#FFFFFF"},
        {"every stage done", collection(3, {{"configId", 1}, {"status", 2}, {"parts", 10}}), complete, "a515db"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(loadScrapbook(c.collection));
        const auto label = HalloweenSuperTeaser::currentLabel();
        EXPECT_EQ(label.text, c.text);
        EXPECT_EQ(label.colour, c.colour);
    }
    // Built once per view: a later change shows only on the next card.
    ASSERT_TRUE(loadScrapbook(cases[0].collection));
    host.host(kHalloween, record(json::object()), "halloween");
    advance(300);
    EXPECT_EQ(card()->additionalText(), "5/10 (+2)");
    ASSERT_TRUE(loadScrapbook(cases[1].collection));
    advance(100);
    EXPECT_EQ(card()->additionalText(), "5/10 (+2)");
}

TEST_F(ScrapbookSuperteasersTest, TheRoundCountdownNeedsTheFirstAndTheEventsRound) {
    const json both = {{"countdown", {{"x", 0}, {"y", 100}}}, {"round_countdown", {{"x", 0}, {"y", 120}}}};
    const struct {
        const char* name;
        json event, config;
        bool first, round;
    } cases[] = {
        {"a running round", event({{"countdown", dataManager->getServerTime() + 90}}), both, true, true},
        {"no round", event(), both, true, false},
        {"a false round", event({{"countdown", false}}), both, true, false},
        {"round alone", event({{"countdown", dataManager->getServerTime() + 90}}),
         {{"round_countdown", {{"x", 0}, {"y", 120}}}}, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(events(c.event));
        host.host(kHalloween, record(c.config), "halloween");
        advance(300);
        auto teaser = card();
        ASSERT_TRUE(teaser->view()->isVisible());
        EXPECT_EQ(!teaser->countdownText().empty(), c.first);
        EXPECT_EQ(!teaser->roundCountdownText().empty(), c.round);
        teaser->destroy();
    }
}

TEST_F(ScrapbookSuperteasersTest, TheHeaderDropsInAndItsSoundEndsWithTheCard) {
    ASSERT_TRUE(events(event()));
    host.host(kHalloween, record(json::object()), "halloween");
    advance(100);  // the background: the header is asked for now
    EXPECT_EQ(requestsOf("events2/halloween/header.png"), 1u);
    advance(100);  // the header arrives
    auto teaser = card();
    const auto header = teaser->header();
    ASSERT_TRUE(header);
    EXPECT_DOUBLE_EQ(header->alpha(), 0);
    EXPECT_DOUBLE_EQ(header->rotation(), 360);
    advance(HalloweenSuperTeaser::kHeaderDelayMs + HalloweenSuperTeaser::kHeaderMs + 50);
    EXPECT_DOUBLE_EQ(header->alpha(), 1);
    EXPECT_DOUBLE_EQ(header->rotation(), 0);
    EXPECT_DOUBLE_EQ(header->xScale(), 1);
    teaser->destroy();

    // Destroyed 500 ms after the header came: its sound is cancelled, another view's is not.
    host.host(kHalloween, record(json::object()), "halloween");
    advance(200);
    ASSERT_TRUE(card()->header());
    soundManager->playDelayedSound("pop1", 5000);
    const auto pending = soundManager->pendingDelayedCount();
    advance(500);
    card()->destroy();
    EXPECT_EQ(soundManager->pendingDelayedCount(), pending);
    advance(200);
    EXPECT_FALSE(card()->header());
}

}  // namespace
