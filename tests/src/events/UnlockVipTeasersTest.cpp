// The unlock-slot and VIP-slot teasers of the older generation on the test
// host, with remote pictures on the virtual clock: the missing levels and
// the unlocked card, the countdown pair, the VIP faces by the lobby's
// filter with their taps, the shared filter tag, and the VIP card by the
// player's loyalty rank.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/Runtime.h"
#include "engine/display/FillEffect.h"
#include "engine/display/Group.h"
#include "engine/scene/SceneManager.h"
#include "src/manager/dataManager.h"
#include "src/manager/gameManager.h"
#include "src/manager/localization/TextTables.h"
#include "src/manager/localizationManager.h"
#include "src/manager/loyaltyManager.h"
#include "src/manager/uimanager/LobbyFilterHooks.h"
#include "src/manager/uiManager.h"
#include "src/view/eventsystem/registerLegacyTopTeasers.h"
#include "src/view/eventsystem/unlock-slot-event/superteaser.h"
#include "src/view/eventsystem/vip-slots/smallteaser.h"
#include "src/view/eventsystem/vip-slots/superteaser.h"
#include "tests/src/events/RemotePicturesTest.h"
#include "tests/support/LegacyTeaserHost.h"
#include "tests/support/ShownText.h"
#include "utils/kit/TextKit.h"

namespace {

using nlohmann::json;
using kit::S_;

constexpr const char* kUnlockCard = "src.view.eventsystem.unlock-slot-event.superteaser";
constexpr const char* kVipDual = "src.view.eventsystem.vip-slots.dualsmallteaser";
constexpr const char* kVipSingle = "src.view.eventsystem.vip-slots.singlesmallteaser";
constexpr const char* kVipCard = "src.view.eventsystem.vip-slots.superteaser";

// The main lobby's list as the teasers see it.
class FakeLobby : public engine::Scene, public LobbyFilterHooks {
public:
    // Records first and notifies second: a listener that asks for `getLastActiveFilter` during the
    // call must already find the new filter.
    void filterGamesList(const std::string& filter) override {
        filters.push_back(filter);
        gameManager->notifyGameListFilterUpdateListener();
    }
    // Before any filter was set the lobby counts as unfiltered. The reference points into
    // `filters`, so it holds only until the next push.
    const std::string& getLastActiveFilter() const override { return filters.empty() ? regular : filters.back(); }
    // Takes the same path as a direct filter call, so either way leaves one entry. The callback
    // runs before this returns; no clock step is needed.
    void drawLobby(const std::string& filter, bool, std::function<void()> callback) override {
        filterGamesList(filter);
        if (callback) callback();
    }
    // Static because the scene registry builds the lobby itself and the tests hold no pointer to
    // it. It also outlives a scene change, which the tap outside the lobby relies on.
    static inline std::vector<std::string> filters;
    std::string regular = kRegularFilter;
};

class UnlockVipTeasersTest : public RemotePicturesTest {
protected:
    void SetUp() override {
        RemotePicturesTest::SetUp();
        registerLegacyTopTeasers(*legacyTeasers);
        // The locale decides the `_en` ending of the translated pictures asked for below.
        dataManager->setLocale("en");
        FakeLobby::filters.clear();
    }
    void enterLobby() {
        engine::scenes().registry().add(kMainLobbyScene, [] { return std::make_unique<FakeLobby>(); });
        engine::scenes().gotoScene(kMainLobbyScene);
        advance(100);
    }
    // Announces the unlock event and the VIP event in one heartbeat. `extra` replaces whole
    // top-level keys: `{"countdown", false}` puts false in place of the round end 600 s ahead,
    // while `end` stays an hour ahead.
    void unlockEvent(json extra = json::object()) {
        json event = {{"slug", "unlock"},
                      {"end", dataManager->getServerTime() + 3600},
                      {"countdown", dataManager->getServerTime() + 600},
                      {"outputData", {{"unlock-slot-slug", "lucky"}}}};
        event.update(extra);
        ASSERT_TRUE(heartbeatWith(json::array({event, {{"slug", "vip"}, {"end", dataManager->getServerTime() + 3600}}})));
    }
    static json unlockRecord(json config) { return {{"slug", "unlock"}, {"config", std::move(config)}}; }
    static json fullConfig() {
        return {{"countdown", {{"x", 0}, {"y", 140}}}, {"round_countdown", {{"x", 0}, {"y", 125}}},
                {"infobutton", {{"x", 60}, {"y", -120}}}};
    }
    // Ranks 1..8 with the VIP slots from `firstVip` on, and the player at `rank`.
    void loyalty(int rank, int firstVip) {
        // The "None" row fills index 0, so rank r stands at index r of the list. With `firstVip`
        // 4, ranks 1 to 3 (quartz, amber, opal) have no special slots and 4 to 8 (jade to diamond)
        // do.
        json rows = json::array({{{"name", "None"}, {"points", 0}, {"special_slots", false}}});
        const char* names[] = {"quartz", "amber", "opal", "jade", "sapphire", "ruby", "emerald", "diamond"};
        for (int r = 1; r <= 8; ++r) {
            rows.push_back({{"name", names[r - 1]}, {"points", 1000 * r}, {"special_slots", r >= firstVip}});
        }
        reply("loyalty/allDetails", {{"status", 200}, {"loyaltyData", rows}});
        bool done = false;
        loyaltyManager->requestAllDetails([&done] { done = true; });
        // The reply comes asynchronously, so the rank table is awaited before the player's own
        // level is set against it.
        ASSERT_TRUE(engine::runtime().runUntil([&done] { return done; }, 10000));
        loyaltyManager->setLevelDetailsData({{"level", rank}, {"currentPoints", 400}});
    }
    // Gives null when the host holds no teaser or one of another type, so a test that asserts the
    // result also proves that the path led to the right class.
    template <class T>
    std::shared_ptr<T> hosted(LegacyTeaserHost& on) const {
        return std::dynamic_pointer_cast<T>(on.teaser);
    }
    LegacyTeaserHost host;
};

// The game opens at level 15 and the player has 12, so the card must name 15 - 12 = 3 missing
// levels. Raising the player to 15 checks that reaching the level exactly is enough.
TEST_F(UnlockVipTeasersTest, TheUnlockCardShowsTheMissingLevelsUntilTheLevelIsReached) {
    dataManager->setGames(json::array({{{"slug", "lucky"}, {"mobile", {{"unlockLevel", 15}}}}}));
    dataManager->setUserField("level", 12);
    unlockEvent();
    host.host(kUnlockCard, unlockRecord(fullConfig()), "unlock");
    auto card = hosted<UnlockSlotSuperTeaser>(host);
    ASSERT_TRUE(card);
    // The clock has not moved since hosting, so these counts show the requests made by the init
    // itself, and the card is still hidden.
    EXPECT_EQ(requestsOf("games-live/lucky/super_preview.png"), 1u);
    EXPECT_EQ(requestsOf("events2/unlock/super_chain.png"), 1u);
    EXPECT_EQ(requestsOf("events2/unlock/super_bg_en.png"), 1u) << "always translated";
    EXPECT_FALSE(card->view()->isVisible());
    advance(300);
    EXPECT_EQ(card->completions(), 1) << "four pictures, one gate";
    EXPECT_EQ(host.calls, std::vector<std::string>{"show"});
    EXPECT_TRUE(card->locked());
    EXPECT_EQ(shownText(card->view(), "unlockslot.desc1"), S_("slotnado.level_short", {{"amount", 3}}));
    EXPECT_TRUE(card->chainShown());
    EXPECT_TRUE(card->explanationShown());
    ASSERT_TRUE(card->hasPlayButton());
    EXPECT_FALSE(card->playShown());
    EXPECT_FALSE(shownText(card->view(), "legacyteaser.countdown").empty());
    EXPECT_FALSE(card->roundCountdownText().empty());
    // The texts stand one under the other, however many lines each takes.
    double above = -1e9;
    for (const char* name : {"unlockslot.title", "unlockslot.subtitle1", "unlockslot.subtitle2", "unlockslot.desc1",
                             "unlockslot.desc2"}) {
        auto text = card->view()->findByName(name);
        ASSERT_TRUE(text) << name;
        const auto box = text->contentBounds();
        EXPECT_GE(box.yMin, above) << name;
        above = box.yMax;
    }
    // A level-up shows within one refresh.
    dataManager->setUserField("level", 15);
    // Nothing is hosted again and no heartbeat is sent: one refresh period must be enough for the
    // card to notice the new level.
    advance(UnlockSlotSuperTeaser::kRefreshMs);
    EXPECT_FALSE(card->locked());
    EXPECT_EQ(shownText(card->view(), "unlockslot.desc1"), S_("slotnado.unlocked"));
    EXPECT_FALSE(card->chainShown());
    EXPECT_FALSE(card->explanationShown());
    EXPECT_TRUE(card->playShown());
    // The line above already carries the unlocked text, yet it is hidden. Text and visibility are
    // separate states here and are checked separately.
    EXPECT_FALSE(card->view()->findByName("unlockslot.desc1")->isVisible()) << "the play button stands in its place";
    card->destroy();
    advance(UnlockSlotSuperTeaser::kRefreshMs * 2);  // the refresh ends with the view
}

// The two clocks have separate sources: the card's config says which are placed, the event says
// when the round ends. The round clock needs both config entries and a round end.
TEST_F(UnlockVipTeasersTest, TheRoundCountdownNeedsTheCountdownAndTheEventsRoundEnd) {
    dataManager->setGames(json::array({{{"slug", "lucky"}, {"mobile", {{"unlockLevel", 2}}}}}));
    dataManager->setUserField("level", 12);
    struct Case {
        const char* why;
        json config, eventExtra;
        bool clock, round;
    };
    // In the second row the event does have a round end, but the config lacks `countdown`, so both
    // clocks stay empty. In the third the config is full and the event's `countdown` is false, so
    // just the round clock goes.
    const std::vector<Case> cases = {
        {"both", fullConfig(), json::object(), true, true},
        {"round without the countdown", {{"round_countdown", {{"x", 0}, {"y", 0}}}}, json::object(), false, false},
        {"no round end", fullConfig(), {{"countdown", false}}, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        unlockEvent(c.eventExtra);
        // A fresh host and a fresh heartbeat for each row, so no card or event of the row before
        // is read by mistake.
        LegacyTeaserHost frame;
        frame.host(kUnlockCard, unlockRecord(c.config), "unlock");
        auto card = hosted<UnlockSlotSuperTeaser>(frame);
        advance(300);
        ASSERT_EQ(card->completions() > 0, true);
        EXPECT_EQ(!shownText(card->view(), "legacyteaser.countdown").empty(), c.clock);
        EXPECT_EQ(!card->roundCountdownText().empty(), c.round);
        EXPECT_FALSE(card->locked()) << "level 12 is past 2";
        card->destroy();
    }
}

TEST_F(UnlockVipTeasersTest, WithoutAPlayTextTheUnlockedCardShowsOnlyItsUnlockedLine) {
    // A game the list lacks counts as unlocked.
    dataManager->setGames(json::array());
    unlockEvent();
    // Works on a copy, or on an empty mapping if none is loaded, and blanks one key. The other
    // texts stay, so `S_` still gives the same unlocked line to the card and to the expectation.
    TextMapping mapping = localizationManager->mapping() ? *localizationManager->mapping() : TextMapping{};
    mapping["slotnado"]["play_now"] = "";
    localizationManager->setMapping(mapping);
    // The mapping must be in place before this call: `hasPlayButton` is checked right after it,
    // with no clock step between.
    host.host(kUnlockCard, unlockRecord(fullConfig()), "unlock");
    auto card = hosted<UnlockSlotSuperTeaser>(host);
    ASSERT_TRUE(card);
    EXPECT_FALSE(card->hasPlayButton());
    EXPECT_FALSE(card->locked());
    EXPECT_EQ(shownText(card->view(), "unlockslot.desc1"), S_("slotnado.unlocked"));
    EXPECT_FALSE(card->explanationShown());
    EXPECT_TRUE(card->view()->findByName("unlockslot.desc1")->isVisible()) << "no button covers the line";
    card->destroy();
}

// The face shows where a tap would lead: the VIP face while another list is active, the back face
// while the VIP games are. The start is the regular list, so the VIP face comes first.
TEST_F(UnlockVipTeasersTest, TheVipFaceFollowsTheLobbysFilterAndTheTapSwitchesIt) {
    unlockEvent();
    enterLobby();
    const json record = {{"slug", "vip"}, {"action", "lobbyfilter"}, {"param", "vip"}};
    host.host(kVipDual, record, "vip");
    auto small = hosted<VipSlotSmallTeaser>(host);
    ASSERT_TRUE(small);
    EXPECT_DOUBLE_EQ(small->content()->x(), VipSlotSmallTeaser::kStartX);
    advance(300);
    EXPECT_EQ(requestsOf("events2/vip/small_dual_back_bg.png"), 1u);
    EXPECT_GT(small->content()->x(), 0) << "moved in once both faces are there";
    EXPECT_TRUE(small->vipFaceShown());
    EXPECT_FALSE(small->backFaceShown());
    small->tap();  // its own action: the VIP games
    EXPECT_EQ(FakeLobby::filters, std::vector<std::string>{"vip"});
    EXPECT_TRUE(small->backFaceShown());
    // The way back sets "popular", not the regular filter the lobby began with; both show the VIP
    // face.
    small->tap();  // back to the popular ones
    EXPECT_EQ(FakeLobby::filters, (std::vector<std::string>{"vip", "popular"}));
    EXPECT_TRUE(small->vipFaceShown());

    // A newer teaser takes the tag over; destroying the older keeps it.
    LegacyTeaserHost second;
    second.host(kVipSingle, record, "vip");
    auto newer = hosted<VipSlotSmallTeaser>(second);
    advance(300);
    // The older teaser goes while the newer lives. If its clean-up removed the shared tag
    // regardless of the owner, the newer face would no longer turn on the tap below.
    small->destroy();
    EXPECT_FALSE(small->view());
    newer->tap();
    EXPECT_TRUE(newer->backFaceShown()) << "the newer one still follows the filter";
    newer->destroy();

    // Outside the lobby a tap does nothing.
    engine::scenes().registry().add("elsewhere", [] { return std::make_unique<engine::Scene>(); });
    engine::scenes().gotoScene("elsewhere");
    advance(100);
    LegacyTeaserHost away;
    away.host(kVipDual, record, "vip");
    advance(300);
    hosted<VipSlotSmallTeaser>(away)->tap();
    // The three entries are "vip", "popular" and the newer teaser's "vip". A tap that still
    // reached the lobby would make a fourth.
    EXPECT_EQ(FakeLobby::filters.size(), 3u);
    hosted<VipSlotSmallTeaser>(away)->destroy();
}

// VIP slots begin at rank 4 in all rows. Rank 2 is locked and the line names jade, the first rank
// that opens them, while the status names the player's own amber. Rank 5 is open and has no line.
TEST_F(UnlockVipTeasersTest, TheVipCardFollowsTheRankAndTakesTheLobbyToTheVipGames) {
    unlockEvent();
    enterLobby();
    const json record = {{"slug", "vip"}, {"config", {{"infobutton", {{"x", 0}, {"y", -40}, {"animated", "pulse"}}}}}};
    struct Case {
        const char* why;
        int rank;
        bool locked;
        std::string line, status;
        bool glow;
    };
    const std::vector<Case> cases = {
        {"rank 2, VIP from jade", 2, true,
         S_("vipslots.min_unlock_desc", {{"status", S_("loyalty.statename_jade")}}),
         kit::Utils::toUpper(S_("loyalty.statename_amber")), true},
        {"no rank", 0, true, S_("vipslots.min_unlock_desc", {{"status", S_("loyalty.statename_jade")}}),
         kit::Utils::toUpper(S_("loyalty.statename_nostate")), false},
        {"a VIP rank", 5, false, "", kit::Utils::toUpper(S_("loyalty.statename_sapphire")), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        loyalty(c.rank, 4);
        FakeLobby::filters.clear();
        const std::string background = c.locked ? "events2/vip/super_lock_bg_en.png" : "events2/vip/super_bg_en.png";
        // The counter runs on over the rows, and the first two ask for the same locked background,
        // so each row compares with its own starting count.
        const auto asked = requestsOf(background);
        LegacyTeaserHost frame;
        frame.host(kVipCard, record, "vip");
        auto card = hosted<VipSlotSuperTeaser>(frame);
        ASSERT_TRUE(card);
        const int shown = card->completions();
        EXPECT_EQ(requestsOf(background), asked + 1);
        advance(300);  // the pictures came at 100 ms
        EXPECT_EQ(card->completions(), shown + 1);
        EXPECT_EQ(card->unlockLine(), c.line);
        EXPECT_EQ(card->statusName(), c.status);
        EXPECT_EQ(FakeLobby::filters, std::vector<std::string>{"vip"}) << "once, when the card shows";
        EXPECT_EQ(card->glow() != nullptr, c.glow);
        if (c.glow) {
            // The pictures came at 100 ms of the 300 already run, so 200 ms of the glow are past.
            // 500 + 2000 - 200 leads to 2500 ms after its start; another 2000 ms brings it back to
            // dark.
            advance(500 + 2000 - 200);  // the first shimmer at its height
            EXPECT_NEAR(card->glow()->alpha(), 0.8, 0.05);
            // A missing effect or parameter reads as -1 and fails, instead of passing as a zero.
            EXPECT_NEAR(engine::effectParam(*card->glow(), "intensity").value_or(-1), 0.4, 0.05);
            advance(2000);
            EXPECT_NEAR(card->glow()->alpha(), 0, 0.05);
        }
        // A second init of the living card changes nothing.
        frame.host(kVipCard, record, "vip");
        advance(300);
        EXPECT_EQ(FakeLobby::filters.size(), 1u);
        card->destroy();
        advance(20);
        EXPECT_FALSE(card->glow());
    }
}

// `loyalty` is not called, so no rank table is there, and the card takes the open background with
// no unlock line. The record has no `config`, so no info button picture is requested and the
// single completion depends on the background alone.
TEST_F(UnlockVipTeasersTest, BeforeTheRankDetailsTheVipCardCountsAsOpenAndWithoutInfoButtonOnlyItsBackgroundCounts) {
    unlockEvent();
    EXPECT_TRUE(VipSlotSuperTeaser::isVipSlotsUnlocked());
    host.host(kVipCard, {{"slug", "vip"}}, "vip");
    auto card = hosted<VipSlotSuperTeaser>(host);
    EXPECT_EQ(requestsOf("events2/vip/super_bg_en.png"), 1u);
    EXPECT_EQ(requestsOf("events2/vip/super_infobutton_en.png"), 0u);
    advance(300);
    EXPECT_EQ(card->completions(), 1);
    EXPECT_EQ(card->unlockLine(), "");
    card->destroy();
}

}  // namespace
