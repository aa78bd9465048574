// The match-three card's overlays on the virtual clock against the test
// server: the tutorial's tap, picks that flip on the server's answer (and
// come back after a refusal), the replayed picks, the end sequence with and
// without a match in both variants, and the collect that waits for the
// server.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/display/Group.h"
#include "engine/display/Stage.h"
#include "engine/input/TouchTestHelpers.h"
#include "src/manager/dataManager.h"
#include "src/manager/match3Manager.h"
#include "src/manager/uiManager.h"
#include "src/view/match3/overlay.h"
#include "tests/src/matchthree/Match3Test.h"
#include "utils/kit/NumberKit.h"
#include "utils/kit/TextKit.h"

using nlohmann::json;

namespace {

// Items by field index: the three cars sit at 0, 4 and 8, the fields pickThree uncovers, so a card
// with this list ends in a match. An empty string gives the field no item at all.
const std::vector<std::string> kMatch = {"car", "", "", "", "car", "", "", "", "car"};

// Fixture that drives the overlay by taps. Positions passed to pick count from 1, while fields()
// and the server's revealed list count from 0, so position 6 is fields()[5] and comes back as 5.
class Match3OverlayTest : public Match3Test {
protected:
    void SetUp() override {
        Match3Test::SetUp();
        registerMatch3Overlays(uiManager->overlays());
        engine::runtime().random().seed(7);
        // Both tutorials count as seen, because a tap on an open tutorial closes it instead of
        // picking.
        dataManager->setLocalConfigValue("match3_tuto_seen", true);
        dataManager->setLocalConfigValue("match3_chips_tuto_seen", true);
    }
    // Null when nothing is open or the current overlay is of another type, so tests assert the
    // pointer before using it.
    static std::shared_ptr<Match3Overlay> overlay() {
        return std::dynamic_pointer_cast<Match3Overlay>(uiManager->getCurrentOverlay());
    }
    // The card loaded and its overlay open, with the fields grown in.
    std::shared_ptr<Match3Overlay> open(const json& c) {
        // EXPECT rather than ASSERT, since an ASSERT can't return from a function with a result;
        // callers therefore check the pointer they get.
        EXPECT_TRUE(load({{"matchThreeCard", c}}));
        engine::runtime().advance(1000);
        return overlay();
    }
    // A tap on the field at the grid position, answered by `answer`.
    bool pick(Match3Overlay& o, int position, const json& answer) {
        // The reply and the answer count have to be in place before the tap: a count read
        // afterwards could already include this answer, and the wait would then run for one more
        // that isn't coming. False means the tap hit nothing or no answer came.
        revealAnswers(answer);
        const auto before = answers();
        if (!engine::input::tap(*o.fields()[static_cast<std::size_t>(position - 1)].view)) return false;
        if (!waitForAnswers(before + 1)) return false;
        engine::runtime().advance(900);  // the flip and the 50 ms after it
        return true;
    }
    // Three picks of 0, 4 and 8 with the items of the field list.
    void pickThree(Match3Overlay& o, const json& fieldList, const json& extra = json::object()) {
        // Each answer lists the picks so far: [0], then [0, 4], then [0, 4, 8]. The extra keys are
        // merged last and can replace the basic ones. A failed ASSERT leaves only this helper, not
        // the calling test, so callers check the overlay's state afterwards.
        json revealed = json::array();
        for (int index : {0, 4, 8}) {
            revealed.push_back(index);
            json answer = {{"status", "NEW"}, {"fields", fieldList}, {"revealed", revealed}};
            answer.update(extra);
            ASSERT_TRUE(pick(o, index + 1, answer));
        }
    }
};

TEST_F(Match3OverlayTest, ACollectedCardClosesAtOnce) {
    // The callback is expected to run here too, so the missing overlay comes from the card's
    // status and not from a failed request.
    EXPECT_TRUE(load({{"matchThreeCard", card("COLLECTED", {0, 1, 2})}}));
    EXPECT_FALSE(uiManager->getCurrentOverlay());
}

TEST_F(Match3OverlayTest, TheTutorialsTapPicksNothing) {
    // Takes back one of the two flags from SetUp; the card has no type, so the plain variant's
    // tutorial is the one to appear.
    dataManager->setLocalConfigValue("match3_tuto_seen", nullptr);
    auto o = open(card("NEW", json::array()));
    ASSERT_TRUE(o);
    ASSERT_TRUE(o->isTutorialShown());
    ASSERT_TRUE(engine::input::tap(*o->fields()[4].view));
    EXPECT_FALSE(o->isTutorialShown());
    EXPECT_EQ(dataManager->getLocalConfigValue("match3_tuto_seen"), json(true));
    EXPECT_EQ(sent("match-three/reveal"), 0u);
    EXPECT_TRUE(o->fields()[4].hidden);
    EXPECT_EQ(dataManager->getLocalConfigValue("match3_chips_tuto_seen"), json(true)) << "one setting per variant";
}

TEST_F(Match3OverlayTest, APickFlipsOnTheAnswerAndARefusalCoversTheFieldAgain) {
    auto o = open(card("NEW", json::array()));
    ASSERT_TRUE(o);
    // Two quick taps: one request, the second tap ignored.
    revealAnswers(card("NEW", {2}));
    const auto before = answers();
    ASSERT_TRUE(engine::input::tap(*o->fields()[2].view));
    ASSERT_TRUE(engine::input::tap(*o->fields()[5].view));
    // Tapping is closed while the request is out, which is what drops the second tap.
    EXPECT_FALSE(o->canTapLayer());
    ASSERT_TRUE(waitForAnswers(before + 1));
    EXPECT_EQ(sent("match-three/reveal"), 1u);
    EXPECT_EQ(o->picksShown(), 1u) << "flipped on the change notice";
    engine::runtime().advance(900);
    EXPECT_TRUE(o->canTapLayer());
    EXPECT_TRUE(o->fields()[5].hidden);

    // A tap on the uncovered field is ignored; a refused pick lets the player pick again.
    ASSERT_TRUE(engine::input::tap(*o->fields()[2].view));
    EXPECT_EQ(sent("match-three/reveal"), 1u);
    // From here a reveal gets an HTTP 500. The clock need not move after it: the layer takes taps
    // again once the refusal is handled, and the earlier pick keeps its place in the count.
    server().setReply("match-three/reveal", json{{"@replies", {{{"http", 500}}}}});
    const auto n = answers();
    ASSERT_TRUE(engine::input::tap(*o->fields()[5].view));
    ASSERT_TRUE(waitForAnswers(n + 1));
    EXPECT_TRUE(o->canTapLayer());
    EXPECT_TRUE(o->fields()[5].hidden);
    EXPECT_EQ(o->picksShown(), 1u);
    ASSERT_TRUE(pick(*o, 6, card("NEW", {2, 5})));
    EXPECT_EQ(o->picksShown(), 2u);
}

// A prize names a folder of the content service: one that climbs out of it
// leaves the picture slot empty, the game goes on.
TEST_F(Match3OverlayTest, AnUnsafePrizeNameLeavesItsSlotEmpty) {
    json list = fields({"../../private", "golden-crown"});
    json start = card("NEW", json::array());
    start["fields"] = list;
    auto o = open(start);
    ASSERT_TRUE(o);
    ASSERT_TRUE(pick(*o, 1, {{"status", "NEW"}, {"fields", list}, {"revealed", {0}}}));
    ASSERT_TRUE(pick(*o, 2, {{"status", "NEW"}, {"fields", list}, {"revealed", {0, 1}}}));
    // The slot without children still counts as a pick, so picksShown reaches 2 though only one
    // picture exists.
    EXPECT_EQ(o->fields()[0].picture->numChildren(), 0u);
    EXPECT_EQ(o->fields()[1].picture->numChildren(), 1u);
    EXPECT_EQ(o->picksShown(), 2u);
}

TEST_F(Match3OverlayTest, ASecondRevealCardReplaysItsPicks) {
    // open would move the clock 1000 ms on and run past the replay. The load alone does not, so
    // the steps show the first pick at 300 ms and the second at 600.
    auto o = [&] {
        EXPECT_TRUE(load({{"matchThreeCard", card("REVEAL2", {3, 7})}}));
        return overlay();
    }();
    ASSERT_TRUE(o);
    auto& rt = engine::runtime();
    rt.advance(299);
    EXPECT_EQ(o->picksShown(), 0u);
    rt.advance(1);
    EXPECT_EQ(o->picksShown(), 1u);
    rt.advance(300);
    EXPECT_EQ(o->picksShown(), 2u);
    EXPECT_FALSE(o->fields()[3].hidden);
    EXPECT_FALSE(o->fields()[7].hidden);
    rt.advance(1000);
    ASSERT_TRUE(pick(*o, 1, card("REVEAL2", {3, 7, 0})));
    EXPECT_EQ(o->picksShown(), 3u);
    EXPECT_TRUE(o->isRevealed()) << "the third tap was the last pick";
}

TEST_F(Match3OverlayTest, TheEndSequenceWithAndWithoutAMatch) {
    struct Case {
        const char* type;
        std::vector<std::string> items;
        bool match;
    };
    // A match needs the same item under 0, 4 and 8. Car, bike, car fails on the middle one, the
    // empty list has no items to compare, and in the last case the second symbol differs and field
    // 8 carries none.
    const Case cases[] = {{"", kMatch, true},
                          {"", {"car", "", "", "", "bike", "", "", "", "car"}, false},
                          {"", {}, false},
                          {"chips", {"symbol-horseshoe", "", "", "", "symbol-horseshoe", "", "", "", "symbol-horseshoe"}, true},
                          {"chips", {"symbol-horseshoe", "", "", "", "symbol-cloverleaf"}, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.type) + (c.match ? " match" : " no match"));
        json extra = {{"type", c.type}};
        json list = fields(c.items);
        json start = card("NEW", json::array(), extra);
        start["fields"] = list;
        auto o = open(start);
        ASSERT_TRUE(o);
        pickThree(*o, list, {{"firstPriceChips", 50}});
        ASSERT_TRUE(o->isRevealed());
        auto& rt = engine::runtime();
        rt.advance(1500);
        int checksShown = 0;
        for (const auto& field : o->fields()) checksShown += field.check && field.check->isVisible();
        EXPECT_EQ(checksShown, c.match ? 3 : 0);
        for (const auto& field : o->fields()) EXPECT_FALSE(field.hidden) << "every field is uncovered by then";
        rt.advance(2000);  // 3000 ms after the rest began
        // A match puts the won layer first, and the chips layer follows after a tap on it; without
        // a match the chips layer comes by itself.
        if (c.match) {
            ASSERT_TRUE(o->wonLayer());
            EXPECT_FALSE(o->chipsLayer());
            ASSERT_TRUE(engine::input::tap(*o->wonLayerTapArea()));
        }
        ASSERT_TRUE(o->chipsLayer());
        if (auto hint = engine::stage().root()->findByName("match3.pickHint")) {
            EXPECT_FALSE(hint->isVisible()) << "no call to pick once the picks are over";
        }
        EXPECT_FALSE(o->canTapLayer()) << "taps wait for the count";
        // The tap area is hit during the count but no collect goes out; after 2000 ms more the
        // total stands and taps are open.
        ASSERT_TRUE(engine::input::tap(*o->chipsLayerTapArea()));
        EXPECT_EQ(sent("match-three/collect"), 0u);
        rt.advance(2000);
        EXPECT_EQ(o->amountText()->text(), kit::Utils::formatNumber(1550)) << "100 + 500 + 900 + 50";
        EXPECT_TRUE(o->canTapLayer());

        server().setReply("match-three/collect", json{{"status", 200}, {"balance", 99000}});
        const auto before = answers();
        ASSERT_TRUE(engine::input::tap(*o->chipsLayerTapArea()));
        ASSERT_TRUE(engine::input::tap(*o->chipsLayerTapArea()));
        ASSERT_TRUE(waitForAnswers(before + 1));
        EXPECT_EQ(sent("match-three/collect"), 1u);
        rt.advance(2000);
        EXPECT_TRUE(o->coinsFlown());
        EXPECT_FALSE(uiManager->getCurrentOverlay()) << "closed after the coins";
        EXPECT_EQ(dataManager->getWallet(), 99000);
        // The cases share one server, so the request log is emptied; otherwise the next case would
        // find this collect where it expects none.
        server().clearRequests();
    }
}

TEST_F(Match3OverlayTest, AFailedCollectKeepsTheOverlayAndTheWallet) {
    auto o = open(card("COLLECTABLE", {0, 4, 8}));
    ASSERT_TRUE(o);
    auto& rt = engine::runtime();
    // A card with three picks plays on to the chips layer by the clock alone. Its fields have no
    // items, so no won layer waits for a tap on the way.
    rt.advance(900 + 900 + 500 + 3000 + 2000);
    ASSERT_TRUE(o->chipsLayer());
    ASSERT_TRUE(o->canTapLayer());
    dataManager->setWallet(1000);
    server().setReply("match-three/collect", json{{"@replies", {{{"http", 500}}}}});
    const auto before = answers();
    ASSERT_TRUE(engine::input::tap(*o->chipsLayerTapArea()));
    ASSERT_TRUE(waitForAnswers(before + 1));
    // The same 2000 ms after which a successful collect has closed the overlay.
    rt.advance(2000);
    EXPECT_EQ(uiManager->getCurrentOverlay(), o);
    EXPECT_FALSE(o->coinsFlown());
    EXPECT_TRUE(o->canTapLayer()) << "the tap works again";
    auto note = engine::stage().root()->findByName("match3.collect.note");
    ASSERT_TRUE(note) << "the player is told the collect did not go through";
    EXPECT_TRUE(note->isVisible());
    EXPECT_EQ(dataManager->getWallet(), 1000);
    EXPECT_EQ(match3Manager->getState(), "COLLECTABLE");
}

}  // namespace
