// The bank vault's games-list teaser and flag, made by the folder
// "bank-vault": the picture with its "_noprize" part, today's raffle time in
// the prize version only, and the record's action on a tap.
#include <memory>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/Runtime.h"
#include "src/manager/dataManager.h"
#include "src/manager/eventManager.h"
#include "src/view/events-v2/bank-vault/GameListTeaserClass.h"
#include "src/view/events-v2/bank-vault/bankVaultManager.h"
#include "src/view/events-v2/components/GameViewMiniBaseClass.h"
#include "src/view/events-v2/components/TeaserClasses.h"
#include "tests/src/shell/ShellTest.h"

using nlohmann::json;

namespace {

// Builds the teaser record of the games list. Keys in extra overwrite those of the same name, so a
// test states just what differs.
json record(json extra = json::object()) {
    json r = {{"slug", "bank-vault"}, {"source", "bank-vault"}, {"theme", "bank-vault"}, {"multilanguage", true},
              {"action", "vaultOverlayRaffle"}, {"param", ""}};
    r.update(extra);
    return r;
}

class BankVaultTeasersTest : public ShellTest {
protected:
    // Registers the vault's teasers after the shell is set up, as make below looks them up in
    // teaserClasses.
    void SetUp() override {
        ShellTest::SetUp();
        registerBankVaultTeasers(*teaserClasses);
    }
    // The event is given to eventManager before its teaser is made from the same record. The cast
    // yields null if another class was built, so callers check the result.
    static std::shared_ptr<BankVaultGameListTeaser> make(const json& r) {
        eventManager->refreshFromServer(json::array({{{"slug", "bank-vault"}, {"mobileTeasers", {{"gamelistteaser", r}}}}}));
        return std::dynamic_pointer_cast<BankVaultGameListTeaser>(teaserClasses->make(r, TeaserKind::GameList));
    }
};

// Uses the same raffle for both versions, so the difference in text can come just from
// prizeVersion.
TEST_F(BankVaultTeasersTest, TheRaffleTimeShowsInThePrizeVersionOnly) {
    // The raffle's times are counted from the server time, an hour ahead, so that it has not
    // started yet.
    const std::int64_t now = dataManager->getServerTime();
    server().setReply("scrapbook2/data",
                      {{"status", 200},
                       {"data", {{"raffles", json::array({{{"id", 1}, {"start", now + 3600}, {"end", now + 7200}}})}}}});
    for (bool prizes : {true, false}) {
        SCOPED_TRACE(prizes ? "prizes" : "chips");
        bankVaultManager->init({{"prizeVersion", prizes}});
        bool loaded = false;
        // The callback marks the moment the record is in. Waiting for it keeps the teaser from
        // being made before the raffle is known.
        bankVaultManager->getInitialData([&loaded] { loaded = true; });
        ASSERT_TRUE(runUntil([&loaded] { return loaded; }));
        auto teaser = make(record());
        ASSERT_TRUE(teaser);
        ASSERT_TRUE(runUntil([&] { return teaser->pictureLoaded(); })) << "events/bank-vault/lobbyteaser_en.png";
        EXPECT_EQ(teaser->raffleTimeText(), prizes ? bankVaultManager->getTodayRaffleTimeString() : "");
        if (prizes) {
            // Without this check, an empty time string on both sides would satisfy the comparison
            // above.
            EXPECT_FALSE(teaser->raffleTimeText().empty());
        }
        // Ends this teaser before the next round makes one for the other version.
        teaser->destroy();
    }
}

// The "_noprize" part goes before the language suffix, giving lobbyteaser_noprize_en.
TEST_F(BankVaultTeasersTest, MultiprizeAsksForTheNoPrizePictureAndTheFlagIsThePlainFlag) {
    EXPECT_EQ(ImageTeaser::backgroundPath(record({{"multiprize", true}}), true), "events/bank-vault/lobbyteaser_noprize_en.png");
    EXPECT_EQ(ImageTeaser::backgroundPath(record(), true), "events/bank-vault/lobbyteaser_en.png");
    const json flag = {{"slug", "bank-vault"}, {"source", "bank-vault"}};
    eventManager->refreshFromServer(json::array({{{"slug", "bank-vault"}, {"mobileTeasers", {{"gameviewteaser", flag}}}}}));
    // The cast to the common base is enough here: it shows that the folder's flag was built as a
    // game view flag.
    EXPECT_TRUE(std::dynamic_pointer_cast<GameViewMiniBaseClass>(teaserClasses->make(flag, TeaserKind::GameViewMini)));
}

}  // namespace
