// The jackpot journey's map selection and help overlay with the pack loaded
// from the test server, on the virtual clock: the cards by the journey's
// state, the locked card's wait, confirmation and buy, the explore card's
// single start, the help's pages; with pictures of the entry, the selection
// and the help.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "engine/display/Group.h"
#include "engine/display/Stage.h"
#include "engine/display/Text.h"
#include "engine/input/TouchEvent.h"
#include "engine/render/PictureIo.h"
#include "engine/render/Renderer.h"
#include "engine/scene/DisplayMetrics.h"
#include "src/manager/assetFeatureLoadManager.h"
#include "src/manager/dataManager.h"
#include "src/manager/uiManager.h"
#include "src/view/jackpot-journey/components/bottombar-component.h"
#include "src/view/jackpot-journey/jackpotJourneyManager2.h"
#include "src/view/jackpot-journey/layers/MapCardActive.h"
#include "src/view/jackpot-journey/layers/MapCardLocked.h"
#include "src/view/jackpot-journey/layers/help/overlayStart.h"
#include "src/view/jackpot-journey/layers/map-selection.h"
#include "tests/src/events/JackpotJourneyTestBase.h"
#include "utils/kit/TimeKit.h"

using nlohmann::json;

namespace {

using namespace jjtest;

// Kept as std::string so that part names such as ".time" can be appended with +.
const std::string kLocked = MapCardLocked::kName;
const std::string kActive = MapCardActive::kName;

TEST_F(JackpotJourneyViewsTest, AnExploredMapAndAWaitAtAPriceShowTheTimeThenTheConfirmationAndTheBuyReopens) {
    // An hour's wait at a price of 5, with the last map finished: the locked card offers the joker
    // and the active card carries the check.
    ASSERT_TRUE(openSelection(journey("locked", 3600, 5, "finished")));
    EXPECT_TRUE(find(std::string(JourneyMapSelection::kName) + ".info"));
    EXPECT_TRUE(find(kActive + ".check")) << "the map explored last";
    // The first tick at once (a second may have passed since the reply).
    const std::string first = textOf(kLocked + ".time");
    EXPECT_TRUE(first == kit::Utils::timeToClockAndDay(3599) || first == kit::Utils::timeToClockAndDay(3598)) << first;
    engine::runtime().advance(1000);
    EXPECT_NE(textOf(kLocked + ".time"), first);
    EXPECT_TRUE(find(kLocked + ".joker"));
    EXPECT_TRUE(picture("journey-selection-locked.png"));

    ASSERT_TRUE(tap(kLocked + ".joker"));
    EXPECT_FALSE(find(kLocked + ".time")) << "the wait gives way to the confirmation";
    // The 5 looked for is the unlock price given to journey() above.
    EXPECT_NE(textOf(kLocked + ".confirmation.text").find('5'), std::string::npos);
    // Three seconds would bring several ticks, and a tick still running could put the time back
    // over the confirmation.
    engine::runtime().advance(3000);
    EXPECT_FALSE(find(kLocked + ".time")) << "the tick stopped";

    // Both replies are in place before the tap, because the buy leads to an unlock and then to a
    // fresh get. Each says that the wait ended ten seconds ago, so the selection can reopen
    // without the locked card.
    reply(kUnlock, {{"status", 200}, {"data", journey("locked", -10, 5, "finished")}});
    reply(kGet, {{"status", 200}, {"data", journey("locked", -10, 5, "finished")}});
    const auto gets = answersOf(kGet);
    const auto shown = shownTimes(JackpotJourneyManager::kMapSelection);
    ASSERT_TRUE(tap(kLocked + ".buy"));
    // The second tap comes before the runtime has run again, so the first unlock is still
    // unanswered and the button is still there to be found.
    ASSERT_TRUE(tap(kLocked + ".buy"));
    ASSERT_TRUE(waitForAnswersOf(kGet, gets + 1));
    ASSERT_TRUE(engine::runtime().runUntil(
        [&] { return shownTimes(JackpotJourneyManager::kMapSelection) == shown + 1; }, 20000));
    // Half a second more gives a second unlock the time to show up in the count below.
    engine::runtime().advance(500);
    EXPECT_EQ(answersOf(kUnlock), 1u) << "one unlock until its answer";
    EXPECT_FALSE(find(kLocked)) << "reopened without the wait";
    EXPECT_TRUE(find(kActive + ".start"));
}

TEST_F(JackpotJourneyViewsTest, WithoutAPriceTheLockedCardTakesNoTapAndAnEndedWaitFetchesBeforeItReopens) {
    // Three seconds of wait, no price and no last status: the locked card stands alone, without
    // its joker button and background.
    ASSERT_TRUE(openSelection(journey("locked", 3, 0)));
    EXPECT_FALSE(find(kActive)) << "no map explored before";
    EXPECT_FALSE(find(kLocked + ".joker"));
    EXPECT_FALSE(find(kLocked + ".background"));
    // The tap succeeds because the card itself exists; what matters is that no confirmation
    // follows.
    ASSERT_TRUE(tap(kLocked));
    EXPECT_FALSE(find(kLocked + ".confirmation"));

    // Set before the clock moves, since the end of the wait triggers the get that reads it. With
    // the old reply the card would still be given a wait.
    reply(kGet, {{"status", 200}, {"data", journey("locked", -1, 0)}});
    const auto gets = answersOf(kGet);
    const auto shown = shownTimes(JackpotJourneyManager::kMapSelection);
    // Covers the whole wait of 3 s in one go.
    engine::runtime().advance(3000);
    ASSERT_TRUE(waitForAnswersOf(kGet, gets + 1)) << "the journey is fetched when the wait ends";
    ASSERT_TRUE(engine::runtime().runUntil(
        [&] { return shownTimes(JackpotJourneyManager::kMapSelection) == shown + 1; }, 20000));
    engine::runtime().advance(500);
    EXPECT_FALSE(find(kLocked));
    EXPECT_TRUE(find(kActive + ".start"));
}

TEST_F(JackpotJourneyViewsTest, TheExploreCardStartsOnceThenHidesTheStartAutoStartsAndCloses) {
    // The wait ended a minute ago, so the explore card can start at once, whatever the price.
    ASSERT_TRUE(openSelection(journey("locked", -60, 5)));
    EXPECT_TRUE(picture("journey-selection.png"));
    reply(kStart, {{"status", 200}, {"data", journey("running", 86400, 5)}});
    reply(kGet, {{"status", 200}, {"data", journey("running", 86400, 5)}});
    // Drops what the opening sent, so that the first three entries below come from the start.
    heard.clear();
    ASSERT_TRUE(tap(kActive + ".start"));
    // The background is tapped right after the start button, with no time in between, and must not
    // send a second request.
    ASSERT_TRUE(tap(kActive + ".background"));
    ASSERT_TRUE(waitForAnswersOf(kStart, 1));
    engine::runtime().advance(500);
    EXPECT_EQ(answersOf(kStart), 1u) << "one start until its answer";
    EXPECT_NE(overlayName(), JackpotJourneyManager::kMapSelection);
    const std::vector<std::string> expected{"updateMap", "hideStart", "scrollToNode"};
    // Guards the range below, which reads three entries from the front. Later events may follow
    // and are not compared.
    ASSERT_GE(heard.size(), 3u);
    EXPECT_EQ(std::vector<std::string>(heard.begin(), heard.begin() + 3), expected);
    EXPECT_NE(std::find(jackpotJourneyManager->calls.begin(), jackpotJourneyManager->calls.end(), "autoStartGame"),
              jackpotJourneyManager->calls.end());
}

TEST_F(JackpotJourneyViewsTest, EitherArrowTurnsTheHelpPageAndEveryOpeningStartsAtPageOne) {
    ASSERT_TRUE(fetch(journey("locked", -60, 5)));
    jackpotJourneyManager->showInfoLayer();
    ASSERT_TRUE(waitForOverlay(JackpotJourneyManager::kHelp));
    const std::string help = JourneyHelpOverlay::kName;
    // This pointer is used again after the help has been closed and reopened, so the page check at
    // the end looks at the same object.
    auto overlay = std::dynamic_pointer_cast<JourneyHelpOverlay>(uiManager->overlays().get(JackpotJourneyManager::kHelp));
    ASSERT_TRUE(overlay);
    EXPECT_EQ(overlay->shownPage(), 1);
    engine::runtime().advance(1000);
    EXPECT_TRUE(picture("journey-help.png"));
    // The height on page one is the base for the check that page two sets its picture lower by
    // kPage2Drop.
    const double page1Y = find(help + ".picture.left")->y();
    // With two pages both arrows wrap round: right goes 1, 2, 1 and so does left.
    for (const char* arrow : {"right", "left"}) {
        SCOPED_TRACE(arrow);
        ASSERT_TRUE(tap(help + "." + arrow));
        EXPECT_EQ(overlay->shownPage(), 2);
        EXPECT_NEAR(find(help + ".picture.left")->y() - page1Y, JourneyHelpOverlay::kPage2Drop, 0.01);
        ASSERT_TRUE(tap(help + "." + arrow));
        EXPECT_EQ(overlay->shownPage(), 1);
    }
    // The help is closed while on page two; closed on page one, the check after reopening would
    // prove nothing.
    ASSERT_TRUE(tap(help + ".right"));
    ASSERT_TRUE(tap(help + ".okay"));
    engine::runtime().advance(100);
    EXPECT_NE(overlayName(), JackpotJourneyManager::kHelp);
    jackpotJourneyManager->showInfoLayer();
    ASSERT_TRUE(waitForOverlay(JackpotJourneyManager::kHelp));
    EXPECT_EQ(overlay->shownPage(), 1);
    // The second way out: okay closed the help before, now the close button must do it too.
    ASSERT_TRUE(tap(help + ".close"));
    engine::runtime().advance(100);
    EXPECT_NE(overlayName(), JackpotJourneyManager::kHelp);
}

TEST_F(JackpotJourneyViewsTest, TheBottomBarEntryShowsTheStartLabel) {
    ASSERT_TRUE(fetch(journey("locked", -60, 5)));
    auto entry = JackpotJourneyBottomBarComponent::create();
    // Placed on the stage directly and not as an overlay, which is why the test removes it itself
    // at the end.
    engine::stage().root()->insert(entry);
    entry->setPosition(engine::displayMetrics().contentWidth / 2, engine::displayMetrics().contentHeight / 2);
    EXPECT_TRUE(entry->findByName(std::string(JackpotJourneyBottomBarComponent::kModule) + ".label"));
    EXPECT_TRUE(picture("journey-entry.png"));
    entry->removeSelf();
}

}  // namespace
