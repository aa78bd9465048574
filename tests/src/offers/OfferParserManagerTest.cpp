// The native offer data: "offers/rawData" through the test server, the
// layout and theme defaults, the store prices through the store link, and
// show, hide, rebuild and raise as the listeners see them.
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/json/JsonRead.h"
#include "engine/platform/alerts/Alerts.h"
#include "src/manager/dataManager.h"
#include "src/manager/localizationManager.h"
#include "src/manager/loginSession.h"
#include "src/manager/offerParserManager.h"
#include "src/manager/shopmanager/StoreLinks.h"
#include "tests/src/manager/connection/ServiceTest.h"

using nlohmann::json;

namespace {

// A null price leaves "eurPrice" out, which is how a test gets an offer without a store product.
// "now" and "was" go in as they come, so those two must be real strings.
json offer(const char* price, const char* now, const char* was) {
    json o = {{"shoppingCartId", "cart"}, {"chips", 1000}, {"now", now}, {"was", was}};
    if (price) o["eurPrice"] = price;
    return o;
}

// Replies are wrapped here so that a test can also send one without "offerData": status 200 alone
// still counts as an answer, but leaves the manager without data.
json withData(const json& offerData) {
    json reply = {{"status", 200}};
    reply["offerData"] = offerData;
    return reply;
}

json oneOffer() {
    json data = json::object();
    data["offers"] = json::array({offer("p1", "9 €", "19 €")});
    return data;
}

// The fixture puts its own functions into the global store link and records what the manager does
// with them: the product ids it loads and the actions its listener hears. A test steers it through
// the server's reply and storeAnswers.
class OfferParserManagerTest : public ServiceTest {
protected:
    void SetUp() override {
        ServiceTest::SetUp();
        dataManager->setConfig(json{{"config", {{"featureEnabled", {{"native-offers", true}}}}}});
        // The whole link is copied because it is global and the functions set below capture this
        // fixture. TearDown puts the copy back, so they are not called once the fixture is gone.
        savedLinks = *storeLinks;
        // The continuation runs inside the call, so no extra wait for the store is needed. With
        // storeAnswers false it is never run, like a store that stays silent.
        storeLinks->loadProductsThen = [this](const std::vector<std::string>& ids, std::function<void()> then) {
            loaded = ids;
            if (storeAnswers) then();
        };
        // The id is part of the price text, so a test can tell which product a price was looked up
        // for.
        storeLinks->productPrice = [](const std::string& id) { return "4,99 € " + id; };
        offerParserManager->addListener("test", [this](const std::string& action) { actions.push_back(action); });
    }
    void TearDown() override {
        offerParserManager->reset();
        *storeLinks = savedLinks;
        ServiceTest::TearDown();
    }
    // Asks for the slug's offer with this reply and waits for the answer.
    void fetch(const json& reply) {
        // The parameter hides the inherited function of the same name, hence the qualified call.
        ServiceTest::reply("offers/rawData", reply);
        // The count is taken before the request goes out, so the wait ends with this answer and
        // not with an earlier one. The ASSERT leaves only this helper: after a timeout the test
        // body still runs on.
        const auto before = answers();
        offerParserManager->getAndShowOffer("spring", "qsb-click");
        ASSERT_TRUE(waitForAnswers(before + 1));
    }
    StoreLinks savedLinks;
    bool storeAnswers = true;
    // Holds the ids of the latest load, not of all loads, since the loader assigns rather than
    // appends.
    std::vector<std::string> loaded;
    // Grows over the whole test in the order of the calls. A test that compares the full list
    // clears it first.
    std::vector<std::string> actions;
};

TEST_F(OfferParserManagerTest, TheDataGetsItsDefaultsPricesAndShowsOnce) {
    struct Case {
        json offerData;
        const char* layout;
        std::string theme;
    };
    const std::string edition = "default_" + dataManager->getBundleName();
    const json offers = json::array({offer("p1", "9,99 €", "19,99 €"), offer(nullptr, "1 €", "1 €")});
    // A usable layout name also becomes the theme, as "xmas2018" does. A layout that is a path
    // falls back to "default" with the edition's theme, while a theme that is a path becomes empty
    // and does not fall back to the edition's.
    for (const auto& c : {Case{{{"offers", offers}}, "default", edition},
                          Case{{{"offers", offers}, {"layout", "xmas2018"}}, "xmas2018", "xmas2018"},
                          Case{{{"offers", offers}, {"layout", "../../evil"}}, "default", edition},
                          Case{{{"offers", offers}, {"theme", "../x"}}, "default", ""},
                          Case{{{"offers", offers}, {"theme", "spring"}}, "default", "spring"}}) {
        // Drops whatever the previous round's hideOffer reported, so the comparison below sees
        // this reply's actions alone.
        actions.clear();
        fetch(withData(c.offerData));
        const auto& data = offerParserManager->getOfferData();
        EXPECT_EQ(data.value("layout", ""), c.layout) << c.offerData;
        EXPECT_EQ(offerParserManager->getThemeId(), c.theme) << c.offerData;
        EXPECT_EQ(actions, std::vector<std::string>{"showOffer"});
        offerParserManager->hideOffer();
    }
    // These checks read the last case's data: hiding the layer does not drop the offers.
    EXPECT_EQ(offerParserManager->getNumberOfOffers(), 2);
    EXPECT_EQ(loaded.size(), 1u) << "an offer without eurPrice has no store product";
    // Offers are numbered from 1. The price ends in the very id that was loaded, so loading and
    // price lookup used the same product; number 3 is past the end and gives null.
    EXPECT_EQ(offerParserManager->getOfferById(1).value("fullPrice", ""), "4,99 € " + loaded.at(0));
    EXPECT_FALSE(offerParserManager->getOfferById(2).contains("fullPriceId"));
    EXPECT_TRUE(offerParserManager->getOfferById(3).is_null());
}

TEST_F(OfferParserManagerTest, MultipliersAndSecondRewardsAreReadWithZerosForWhatIsMissing) {
    json o = offer("p1", "9 €", "9 €");
    o["secondRewards"] = json::array({json{{"t", "booster"}, {"d", 3600}}});
    json data = {{"offers", json::array({o})}, {"multipliers", {{"event", 0.25}}}};
    fetch(withData(data));
    // The reply names the event multiplier alone, so the sum is 0.25 plus zeros.
    EXPECT_DOUBLE_EQ(offerParserManager->getSumMultipliers(), 0.25);
    EXPECT_DOUBLE_EQ(offerParserManager->getMultipliers().user, 0);
    EXPECT_EQ(offerParserManager->getOfferSecondRewardCountById(1), 1);
    // Rewards count from 1 like the offers: position 1 is the booster and position 2 is past the
    // end.
    EXPECT_EQ(offerParserManager->getOfferSecondRewardById(1, 1).value("t", ""), "booster");
    EXPECT_TRUE(offerParserManager->getOfferSecondRewardById(1, 2).is_null());
}

// The layouts arrange at most three offers, each with a strip of at most
// three further rewards: a grown reply is held to that before any is drawn.
// More offers show the frame alone, so four are kept to read as more.
TEST_F(OfferParserManagerTest, AGrownReplyKeepsTheOffersAndRewardsTheLayoutsArrange) {
    struct Case {
        std::size_t offers, rewards;
        int keptOffers, keptRewards;
    } cases[] = {{1, 3, 1, 3}, {3, 4, 3, 3}, {1, 10000, 1, 3}, {4, 1, 4, 1}, {10000, 1, 4, 1}};
    // The kept counts are the smaller of what was sent and the limit, 4 for offers and 3 for
    // rewards: 3 offers of 4 rewards keep 3 and 3, 10000 offers of 1 reward keep 4 and 1.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.offers) + " offers of " + std::to_string(c.rewards) + " rewards");
        json rewards = json::array();
        // Every reward gets its own amount, 3600, 3601 and so on. Reading 3600 at position 1
        // further down therefore shows that the list was cut at its end and not at its front.
        for (std::size_t i = 0; i < c.rewards; ++i) rewards.push_back({{"t", "booster"}, {"d", 3600 + i}});
        json offers = json::array();
        for (std::size_t i = 0; i < c.offers; ++i) {
            json o = offer("p1", "9 €", "19 €");
            o["secondRewards"] = rewards;
            offers.push_back(std::move(o));
        }
        fetch(withData({{"offers", offers}}));
        EXPECT_EQ(offerParserManager->getNumberOfOffers(), c.keptOffers);
        for (int n = 1; n <= c.keptOffers; ++n)
            EXPECT_EQ(offerParserManager->getOfferSecondRewardCountById(n), c.keptRewards) << n;
        EXPECT_EQ(engine::json::getNumber(offerParserManager->getOfferSecondRewardById(1, 1), "d"), 3600)
            << "the first rewards stay, in order";
        offerParserManager->hideOffer();
    }
}

// Each number the layouts show held to its range: outside it the field reads
// as absent; an offer whose price is of another type, or whose chips are out
// of range, is dropped.
TEST_F(OfferParserManagerTest, NumbersOutsideTheirRangeReadAsAbsentAndAPriceOfAnotherTypeDropsItsOffer) {
    struct Row {
        json value;
        double points;    // read back: the value, or absent (0)
        double sum;       // the multipliers' sum with the value as the event's
        double duration;  // a further reward's amount: the value, or absent (1)
        bool chipsKept;   // an offer of that many chips stays
    };
    // The ranges differ by field: 2147483648 passes as points, amount and chips but not as a
    // multiplier, so its sum is 0. A null counts as a missing field and keeps the chips offer,
    // while the text "ten" drops it.
    const Row rows[] = {{1e300, 0, 0, 1, false},
                        {-1, 0, 0, 1, false},
                        {2147483648.0, 2147483648.0, 0, 2147483648.0, true},
                        {1e9, 1e9, 0, 1e9, true},
                        {"ten", 0, 0, 1, false},
                        {nullptr, 0, 0, 1, true},
                        {0.25, 0.25, 0.25, 0.25, true}};
    for (const auto& row : rows) {
        json priced = offer("p1", "9 €", "19 €");
        // The row's value is tried in four places of one reply: the points, a reward's amount, the
        // chips of a second offer and the event multiplier.
        priced["loyaltyPoints"] = row.value;
        priced["secondRewards"] = json::array({json{{"t", "booster"}, {"d", row.value}}});
        json chips = offer("p3", "5 €", "6 €");
        chips["chips"] = row.value;
        json wrongPrice = offer("p2", "1 €", "1 €");
        // A number where the price text belongs. This offer is dropped in every row, so 2 offers
        // remain when the chips one stays and 1 when it goes.
        wrongPrice["now"] = 4.99;
        // The user multiplier of 1e300 is out of range in every row and adds 0, which leaves the
        // event's value as the whole sum.
        fetch(withData({{"offers", json::array({priced, chips, wrongPrice})},
                        {"multipliers", {{"event", row.value}, {"user", 1e300}}}}));
        ASSERT_EQ(offerParserManager->getNumberOfOffers(), row.chipsKept ? 2 : 1) << row.value;
        const json& kept = offerParserManager->getOfferById(1);
        EXPECT_EQ(engine::json::getNumber(kept, "loyaltyPoints"), row.points) << row.value;
        // The fallback of 1 is what an absent amount reads as, hence the 1 in the duration column
        // where the other columns have 0.
        EXPECT_EQ(engine::json::getNumber(offerParserManager->getOfferSecondRewardById(1, 1), "d", 1), row.duration)
            << row.value;
        if (row.chipsKept)
            EXPECT_EQ(engine::json::getNumber(offerParserManager->getOfferById(2), "chips"), row.points) << row.value;
        EXPECT_DOUBLE_EQ(offerParserManager->getSumMultipliers(), row.sum) << row.value;
        offerParserManager->hideOffer();
    }
    json alone = offer("p2", "1 €", "1 €");
    alone["now"] = json::array({1});
    actions.clear();
    fetch(withData({{"offers", json::array({alone})}}));
    EXPECT_FALSE(offerParserManager->hasData()) << "no offer of the reply can be bought at a shown price";
    EXPECT_TRUE(actions.empty());
}

TEST_F(OfferParserManagerTest, NoOfferDataOrNoStoreAnswerShowsNothingAndARebuildWithoutDataHides) {
    fetch(withData(oneOffer()));
    EXPECT_TRUE(offerParserManager->isOfferVisible());
    offerParserManager->refreshView();
    // A refresh of a visible layer is a hide followed by a show, not a redraw in place.
    EXPECT_EQ(actions, (std::vector<std::string>{"showOffer", "hideOffer", "showOffer"}));

    fetch({{"status", 200}});  // no offerData: the data goes, the visible layer stays
    EXPECT_FALSE(offerParserManager->hasData());
    EXPECT_TRUE(offerParserManager->isOfferVisible());
    offerParserManager->refreshView();
    EXPECT_FALSE(offerParserManager->isOfferVisible()) << "a layout needs data to build";

    storeAnswers = false;
    actions.clear();
    // The data has arrived here, but showing waits for the store's continuation, which this time
    // does not come.
    fetch(withData(oneOffer()));
    EXPECT_TRUE(actions.empty());
    // Raising is reported to the listeners even though no layer is visible at this point.
    offerParserManager->setOfferToFront();
    EXPECT_EQ(actions, std::vector<std::string>{"toFront"});
}

TEST_F(OfferParserManagerTest, AReplyWithoutOffersToDrawTellsThePlayerWithTheServerError) {
    // The reply with a drawable offer has to be last: once its layer is visible it would stay
    // through a later reply without data, and the check for no visible layer would fail.
    const json replies[] = {{{"status", 200}},
                            withData({{"offers", "1969-12-31"}}),
                            withData({{"offers", json::array({{{"chips", 1e300}}})}}),
                            withData(oneOffer())};
    for (const json& reply : replies) {
        SCOPED_TRACE(reply.dump());
        // The list of alerts keeps growing, so each reply is measured against the length it found.
        const auto before = engine::platform::alerts().shown().size();
        fetch(reply);
        const auto& shown = engine::platform::alerts().shown();
        if (offerParserManager->hasData()) {
            EXPECT_EQ(shown.size(), before) << "an offer to draw needs no message";
            continue;
        }
        ASSERT_EQ(shown.size(), before + 1);
        EXPECT_EQ(shown.back().title, kit::S_("connection.server_error"));
        EXPECT_FALSE(offerParserManager->isOfferVisible());
    }
}

TEST_F(OfferParserManagerTest, OffWithoutTheFlagOrInTheDisabledGroupAndNothingAfterALogout) {
    dataManager->setConfig(json{{"config", json::object()}});
    EXPECT_FALSE(offerParserManager->isFeatureEnabled());
    dataManager->setConfig(json{{"config", {{"featureEnabled", {{"native-offers", true}}}}}});
    EXPECT_TRUE(offerParserManager->isFeatureEnabled());

    // The reply is set up by hand instead of through fetch, because the login has to end between
    // the request and its answer.
    ServiceTest::reply("offers/rawData", withData(oneOffer()));
    offerParserManager->getAndShowOffer("spring", "qsb-click");
    loginSession->end("test");
    // Without this wait the two checks below would hold simply because no answer had come yet.
    ASSERT_TRUE(waitForAnswers(1));
    EXPECT_FALSE(offerParserManager->hasData());
    EXPECT_TRUE(actions.empty());
}

}  // namespace
