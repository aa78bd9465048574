// The derby help over remote pictures on the virtual clock: the five
// pictures by folder and locale, a failing picture, the buttons' entrance.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/Runtime.h"
#include "engine/display/Group.h"
#include "engine/display/Shapes.h"
#include "engine/input/TouchEvent.h"
#include "engine/input/TouchTestHelpers.h"
#include "src/manager/dataManager.h"
#include "src/manager/uiManager.h"
#include "src/view/events-v2/derby-xmas18/helpteaser-overlay.h"
#include "src/view/events-v2/derby/helpteaser-overlay.h"
#include "src/view/events-v2/rivozadiravi2-derby/helpteaser-overlay.h"
#include "tests/src/events/RemotePicturesTest.h"

namespace {

using nlohmann::json;

// Opens the help by its module name through the overlay manager, as the game does, and reads it
// back from there. Pictures come from the base fixture, which notes each request and can let
// chosen paths fail.
class DerbyHelpTest : public RemotePicturesTest {
protected:
    void SetUp() override {
        RemotePicturesTest::SetUp();
        registerDerbyHelpOverlay(uiManager->overlays());
    }
    static void advance(std::int64_t ms) { engine::runtime().advance(ms); }
    static void open(json teaser) {
        uiManager->showOverlay(DerbyHelpOverlay::kModule, json{{"teaserData", std::move(teaser)}, {"isButtonAction", true}});
    }
    static bool shown() { return uiManager->getCurrentOverlayName() == std::string(DerbyHelpOverlay::kModule); }
    // Null when no overlay is open or another kind is, so the tests assert shown() before they use
    // it.
    static std::shared_ptr<DerbyHelpOverlay> help() {
        return std::dynamic_pointer_cast<DerbyHelpOverlay>(uiManager->getCurrentOverlay());
    }
};

TEST_F(DerbyHelpTest, LoadsFivePicturesFromTheThemeOrSlugFolderWithTheLocaleOnThreeOfThem) {
    // Without a theme the slug names the folder; with one the theme takes its place, as the second
    // case shows with its slug unchanged.
    const struct {
        json teaser;
        std::string locale, folder;
    } cases[] = {
        {{{"slug", "rivozadiravi2-derby"}}, "en", "events/rivozadiravi2-derby/infolayer/"},
        {{{"slug", "rivozadiravi2-derby"}, {"theme", "derbywinter"}}, "de", "events/derbywinter/infolayer/"},
    };
    for (const auto& c : cases) {
        dataManager->setLocale(c.locale);
        // Counts start anew for each case, since the check is for exactly one request per picture.
        requests.clear();
        open(c.teaser);
        ASSERT_TRUE(shown());
        EXPECT_TRUE(help()->spinner()) << "spinning while the pictures load";
        advance(200);
        const auto& l = c.locale;
        // The background and the close button are shared by all languages; the other three names
        // end in the locale.
        for (const std::string& name : std::vector<std::string>{"bg", "btn_close", "btn_" + l, "logo_" + l, "info_" + l}) {
            EXPECT_EQ(requestsOf(c.folder + name + ".png"), 1u) << name;
        }
        EXPECT_FALSE(help()->spinner());
        uiManager->hideOverlay();
        // Lets the closing finish before the next case opens the same module.
        advance(600);
    }
}

TEST_F(DerbyHelpTest, AFailingPictureClosesTheHelp) {
    // One failing picture out of five is enough. The path must match the requested one exactly, so
    // the locale below has to be "en".
    failing.insert("events/rivozadiravi2-derby/infolayer/info_en.png");
    dataManager->setLocale("en");
    open({{"slug", "rivozadiravi2-derby"}});
    advance(1000);
    EXPECT_FALSE(shown());

    // The slug goes into the picture path, so one that climbs out of the events folder is refused
    // before it is used.
    open({{"slug", "../elsewhere"}});
    advance(1000);
    EXPECT_FALSE(shown()) << "a folder outside the events closes it at once";
}

TEST_F(DerbyHelpTest, TheButtonsAnswerOnlyAfterTheirEntranceAndTheBackgroundAlways) {
    dataManager->setLocale("en");
    open({{"slug", "rivozadiravi2-derby"}});
    advance(200);
    ASSERT_TRUE(shown());
    // This shared pointer keeps the overlay alive after it has closed, which allows the question
    // about its buttons at the end.
    auto overlay = help();
    ASSERT_TRUE(overlay->continueButton() && overlay->closeButton());
    // At 200 ms the buttons exist but are still coming in. The taps are delivered directly to
    // them, so it is the overlay's own state that must turn them down.
    overlay->continueButton()->deliverTap({});
    overlay->closeButton()->deliverTap({});
    advance(100);
    EXPECT_TRUE(shown()) << "a touch during the entrance does nothing";
    // Together with the 100 ms above this makes 1500 ms, after which the buttons are active.
    advance(1400);
    EXPECT_TRUE(overlay->buttonsActive());
    overlay->closeButton()->deliverTap({});
    advance(600);
    EXPECT_FALSE(shown());
    EXPECT_FALSE(overlay->buttonsActive());

    open({{"slug", "rivozadiravi2-derby"}});
    // Too short for the pictures to have arrived, so no buttons exist yet and the background is
    // the one way out.
    advance(50);
    ASSERT_TRUE(shown());
    help()->getDarkener()->deliverTap({});
    advance(600);
    EXPECT_FALSE(shown()) << "the background closes it while still loading";
}

// The derby event's own help pages (no race service), plain and winter.
class DerbyEventHelpTest : public DerbyHelpTest {
protected:
    // Adds the event pages to the overlay registered by the base class; both can then be opened by
    // name.
    void SetUp() override {
        DerbyHelpTest::SetUp();
        registerDerbyEventHelpOverlays(uiManager->overlays());
    }
    static void openAt(const char* module, json teaser) {
        uiManager->showOverlay(module, json{{"teaserData", std::move(teaser)}, {"isButtonAction", true}});
    }
    // Casts to the base class of the help pages, so it finds the plain and the winter page alike.
    // Null means that neither is open.
    static std::shared_ptr<CompetitionHelpOverlay> page() {
        return std::dynamic_pointer_cast<CompetitionHelpOverlay>(uiManager->getCurrentOverlay());
    }
};

TEST_F(DerbyEventHelpTest, SixPicturesFromTheThemeFolderAndButtonsAnsweringFrom1500Ms) {
    dataManager->setLocale("de");
    openAt(DerbyEventHelpOverlay::kModule, {{"slug", "derby"}, {"theme", "derby-spring"}});
    advance(200);
    auto overlay = page();
    ASSERT_TRUE(overlay);
    for (const std::string name : {"bg", "btn_close", "btn_de", "logo_de", "info_de", "bonus_de"}) {
        EXPECT_EQ(requestsOf("events/derby-spring/infolayer/" + name + ".png"), 1u) << name;
    }
    ASSERT_TRUE(overlay->closeButton() && overlay->continueButton());
    // 1500 ms after the opening, but the layout came about 100 ms into it, and the buttons count
    // from the layout.
    advance(1300);  // 1400 ms after the layout
    overlay->closeButton()->deliverTap({});
    advance(50);
    EXPECT_TRUE(page()) << "not yet";
    // Now 1750 ms after the opening, or some 1650 ms after the layout.
    advance(200);  // past 1500 ms
    EXPECT_TRUE(overlay->buttonsActive());
    overlay->continueButton()->deliverTap({});
    advance(600);
    EXPECT_FALSE(page());

    // No theme is given this time, so the pictures come from the folder of the slug, and the
    // locale is still "de" from above.
    failing.insert("events/derby/infolayer/bonus_de.png");
    bool hidden = false;
    uiManager->showOverlay(DerbyEventHelpOverlay::kModule, json{{"teaserData", {{"slug", "derby"}}}},
                           [&hidden](auto&&...) { hidden = true; });
    advance(1000);
    EXPECT_FALSE(page());
    EXPECT_TRUE(hidden) << "a missing picture closes it with the hide callback";
}

TEST_F(DerbyEventHelpTest, TheWinterNoticeCoversThePageUntilTappedAway) {
    dataManager->setLocale("en");
    // Whether prizes are allowed decides which of two notice pictures is asked for; everything
    // after that is the same for both.
    for (const bool prizes : {true, false}) {
        SCOPED_TRACE(prizes);
        dataManager->setAdditionalConfig({{"prizesAllowed", prizes}});
        requests.clear();
        openAt(DerbyWinterHelpOverlay::kModule, {{"slug", "derby-xmas18"}});
        // Longer than the buttons' 1500 ms, so the page under the notice is ready to answer. A
        // touch that got through the notice would really close it.
        advance(2000);
        auto overlay = std::dynamic_pointer_cast<DerbyWinterHelpOverlay>(uiManager->getCurrentOverlay());
        ASSERT_TRUE(overlay);
        EXPECT_EQ(requestsOf(std::string("events/xmas18-winteredition-info/") +
                             (prizes ? "winter_info_en.png" : "winter_info_noprize_en.png")),
                  1u);
        ASSERT_TRUE(overlay->notice());
        // A finger near the corner lands on the notice's cover, not its picture.
        engine::input::touchAt(5, 5, engine::TouchPhase::Began);
        engine::input::touchAt(5, 5, engine::TouchPhase::Ended);
        // The time a closing takes, so that a page on its way out would be gone by the next check.
        advance(600);
        EXPECT_TRUE(page()) << "the notice holds every touch";
        ASSERT_TRUE(overlay->notice());
        ASSERT_GE(overlay->notice()->numChildren(), 2u);
        // Child 0 is the cover, child 1 the picture. Tapping the picture removes the notice at
        // once and leaves the page open.
        overlay->notice()->children()[1]->deliverTap({});  // the picture over the cover
        EXPECT_FALSE(overlay->notice());
        // The buttons' waiting time ran on beneath the notice, so the close button answers without
        // any further wait.
        overlay->closeButton()->deliverTap({});
        advance(600);
        EXPECT_FALSE(page());
    }
}

}  // namespace
