// The spin cup's overlays on the virtual clock: the win overlay's place by
// locale and its collect over the competition socket, the help's remote
// pictures (by locale, failing, closed early) and the shop information.
#include <memory>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/Runtime.h"
#include "engine/display/Group.h"
#include "engine/input/TouchEvent.h"
#include "src/manager/assetManager/BulkRemoteImages.h"
#include "src/manager/dataManager.h"
#include "src/manager/uiManager.h"
#include "src/view/events-v2/rivozadiravi2/rivozadiravi2-service.h"
#include "src/view/events-v2/rivozadiravi2/scenario/SPIN-CUP/components/SpinCupView.h"
#include "src/view/events-v2/rivozadiravi2/scenario/SPIN-CUP/event-display.h"
#include "src/view/events-v2/rivozadiravi2/scenario/SPIN-CUP/overlays/spinCupOverlays.h"
#include "src/view/ui/effects/ParticleEffects.h"
#include "tests/src/competition/SpinCupTest.h"
#include "tests/src/remote/FakePictures.h"
#include "utils/kit/NumberKit.h"
#include "utils/kit/TextKit.h"

using nlohmann::json;

namespace {

// Overlays are opened through the global uiManager and looked up there again. The pictures they
// load come from the fake installed for each test, so loading runs on the virtual clock.
class SpinCupOverlaysTest : public SpinCupTest {
protected:
    // The base fixture is set up first. A failed install is fatal here, which keeps the test body
    // from running without the fake pictures.
    void SetUp() override {
        SpinCupTest::SetUp();
        ASSERT_TRUE(pictures.install(fixturesDir()));
    }
    // Null both when no overlay is shown and when the one shown has another type, so one check on
    // the result covers both. The shared pointer keeps the overlay readable after it has closed.
    template <class T>
    static std::shared_ptr<T> shown() {
        return std::dynamic_pointer_cast<T>(uiManager->getCurrentOverlay());
    }
    // Wrapping the module in a string compares the characters and not the addresses.
    static bool isShown(const char* module) { return uiManager->getCurrentOverlayName() == std::string(module); }
    // Hiding takes time, so the clock moves on 600 ms before the next overlay may be shown.
    static void close() {
        uiManager->hideOverlay();
        advance(600);
    }

    FakePictures pictures;
};

TEST_F(SpinCupOverlaysTest, TheWinOverlayShowsThePlaceByLocaleAndTheRewardWithItsRing) {
    // English splits the place into a number and a separate suffix text, while German puts a dot
    // after the number and has no suffix: place 2 gives "2" plus a suffix, or "2.".
    const struct {
        const char* locale;
        int place;
        std::string number;
        bool suffix;
    } cases[] = {{"en", 2, "2", true}, {"de", 2, "2.", false}, {"en", 1, "1", true}, {"de", 9, "9.", false}};
    for (const auto& c : cases) {
        // Set before the overlay is shown, since the place texts are made for the locale at that
        // time.
        dataManager->setLocale(c.locale);
        uiManager->showOverlay(SpinCupWinOverlay::kModule, json{{"place", c.place}, {"score", 900}, {"reward", 1250}});
        auto win = shown<SpinCupWinOverlay>();
        ASSERT_TRUE(win) << c.locale;
        EXPECT_EQ(win->placeNumber()->text(), c.number) << c.locale;
        // Fatal on a mismatch, because the next check reads the suffix through this pointer.
        ASSERT_EQ(win->placeSuffix() != nullptr, c.suffix) << c.locale;
        if (c.suffix) {
            EXPECT_EQ(win->placeSuffix()->text(), kit::Utils::toUpper(kit::Utils::numberToDay(c.place).second));
        }
        EXPECT_EQ(win->amount()->text(), kit::Utils::formatNumber(1250));
        // The ring is the first child of the spark effect's view and holds one child per spark,
        // kSparks in all.
        auto ring = std::dynamic_pointer_cast<engine::Group>(win->sparks()->view()->child(0));
        ASSERT_TRUE(ring);
        EXPECT_EQ(ring->numChildren(), static_cast<std::size_t>(SpinCupWinOverlay::kSparks));
        close();
        // Closing may either drop the effect or leave it destroyed. Both mean that no sparks run
        // on after the overlay.
        EXPECT_TRUE(win->sparks() == nullptr || win->sparks()->isDestroyed());
    }
    // Places 1 and 2 have top colours of their own. Place 7 stands for the places further down.
    EXPECT_EQ(SpinCupWinOverlay::styleFor(1).top, "ffc925");
    EXPECT_EQ(SpinCupWinOverlay::styleFor(2).top, "959595");
    EXPECT_EQ(SpinCupWinOverlay::styleFor(7).shadow, "00ccff");
}

TEST_F(SpinCupOverlaysTest, CollectStaysArmedWithoutTheSocketAndSendsOneCollectWithIt) {
    // Starts without the display, so there is no competition socket for the first collect.
    start(false);
    uiManager->showOverlay(SpinCupWinOverlay::kModule, json{{"place", 3}, {"score", 10}, {"reward", 0}});
    auto win = shown<SpinCupWinOverlay>();
    ASSERT_TRUE(win);
    EXPECT_EQ(win->amount()->text(), "0");
    win->collectButton()->deliverTap({});
    advance(600);
    EXPECT_TRUE(isShown(SpinCupWinOverlay::kModule)) << "a collect that did not go out keeps the overlay";

    makeDisplay();
    // The same button is tapped again, which works only if the failed first tap did not disarm it.
    win->collectButton()->deliverTap({});
    ASSERT_TRUE(waitForSent(R"(42["command",{"type":"collect"}])"));
    advance(600);
    EXPECT_FALSE(isShown(SpinCupWinOverlay::kModule));
    // Exactly one: the tap made without a socket was not queued and sent later.
    EXPECT_EQ(countSent(R"(42["command",{"type":"collect"}])"), 1u);
}

TEST_F(SpinCupOverlaysTest, TheHelpLoadsItsFivePicturesFromTheFixedFolderAndAnyFailureCloses) {
    // The language list has to contain pt-br before that locale is chosen.
    dataManager->setConfig({{"config", {{"languages", {"en", "de", "pt-br"}}}}});
    dataManager->setLocale("pt-br");
    uiManager->showOverlay(SpinCupHelpOverlay::kModule);
    auto help = shown<SpinCupHelpOverlay>();
    ASSERT_TRUE(help);
    EXPECT_TRUE(help->spinner());
    ASSERT_TRUE(help->images());
    const std::string folder = SpinCupHelpOverlay::kFolder;
    // Only the text picture carries the locale in its file name. With the four keys checked next,
    // that makes the five pictures.
    EXPECT_EQ(help->images()->find("help_text_event")->url, folder + "event_text_pt-br.png");
    for (const char* key : {"bg", "button", "event_display", "logo"}) EXPECT_TRUE(help->images()->find(key)) << key;
    // Enough time for the pictures to arrive. The spinner then goes and the close button exists.
    advance(300);
    EXPECT_FALSE(help->spinner());
    ASSERT_TRUE(help->closeButton());
    help->closeButton()->deliverTap({});
    advance(600);
    EXPECT_FALSE(isShown(SpinCupHelpOverlay::kModule));

    // Failures are keyed by the full address, folder included, and must be entered before the
    // overlay starts loading. One failing picture out of five is enough to close it.
    pictures.failing.insert(folder + "logo.png");
    uiManager->showOverlay(SpinCupHelpOverlay::kModule);
    advance(1000);
    EXPECT_FALSE(isShown(SpinCupHelpOverlay::kModule)) << "a failing picture closes it";
}

TEST_F(SpinCupOverlaysTest, AHelpClosedBeforeItsPicturesLeavesNothingWhenTheyArrive) {
    uiManager->showOverlay(SpinCupHelpOverlay::kModule);
    auto help = shown<SpinCupHelpOverlay>();
    ASSERT_TRUE(help);
    // Closed before the pictures are built into the overlay, while the local pointer keeps the
    // object alive for the checks below.
    close();
    // Well past the 300 ms in which the pictures arrive in the test above, so a late arrival would
    // have shown itself.
    advance(1000);
    EXPECT_FALSE(isShown(SpinCupHelpOverlay::kModule));
    EXPECT_FALSE(help->images());
    EXPECT_FALSE(help->closeButton());
}

TEST_F(SpinCupOverlaysTest, ThePanelsHelpButtonAndTheShopInformationsClose) {
    start();
    panel().helpButton()->deliverTap({});
    // The button asks the service for the overlay by name, and the service records the call as
    // text.
    EXPECT_EQ(Rivozadiravi2->calls.back(), R"(showScenarioOverlay "overlays.help-overlay")");

    uiManager->showOverlay(SpinCupShopInfoOverlay::kModule);
    auto info = shown<SpinCupShopInfoOverlay>();
    ASSERT_TRUE(info);
    ASSERT_TRUE(info->closeButton());
    info->closeButton()->deliverTap({});
    advance(600);
    EXPECT_FALSE(isShown(SpinCupShopInfoOverlay::kModule));
}

}  // namespace
