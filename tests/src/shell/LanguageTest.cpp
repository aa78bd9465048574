/*
 * Changes the language through the selection screen, the settings and the data manager, and
 * follows each change to its end. A choice is stored and posted to the server at once; the
 * catalogue then loads, and only after that do the listeners run and the screens close or reopen.
 * The fixture's listener counts these changes and notes a text as it reads at that moment, so most
 * tests wait on that counter. The last test looks at the two pickers' object counts with a very
 * long list.
 */
#include <set>

#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "engine/widgets/ScrollView.h"
#include "src/manager/connectionManager.h"
#include "src/manager/dataManager.h"
#include "src/manager/eventManager.h"
#include "src/manager/localizationManager.h"
#include "src/manager/roadToVegasManager.h"
#include "src/manager/uiManager.h"
#include "src/view/language-selection/overlay.h"
#include "src/view/settings/settings.h"
#include "src/view/ui/TouchToggleButton.h"
#include "tests/src/shell/ShellTest.h"
#include "tests/support/ObjectCount.h"

namespace {

// The German catalogue's path on the content server, used both to count its requests and to make
// it fail.
const char* kCatalogue = "/mobile/app/localization/de_DE/default.mo";

class LanguageTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        // The text is looked up inside the listener, because a lookup after the wait could not
        // show whether the new catalogue was in place when the listeners ran.
        listener = localizationManager->addLanguageChangeListener([this] {
            ++languageEvents;
            textsAtEvent = kit::S_("sidemenu.settings");
        });
    }
    // Gives null when the overlay is not registered or has another type.
    std::shared_ptr<LanguageSelectionOverlay> selection() {
        return std::dynamic_pointer_cast<LanguageSelectionOverlay>(uiManager->overlays().get(LanguageSelectionOverlay::kName));
    }
    std::shared_ptr<Settings> settings() {
        return std::dynamic_pointer_cast<Settings>(uiManager->overlays().get(Settings::kName));
    }
    int reinits() const { return eventManager->rebuildCount(); }
    // Whether the made row of the code shows its radio mark.
    static bool markShown(const std::string& code) {
        auto mark = find(find("language-selection.row." + code), "common-v2/bc_active");
        // A row that has no mark and a row whose mark is hidden both give false.
        return mark && mark->isVisible();
    }

    engine::Handle listener;
    int languageEvents = 0;
    std::string textsAtEvent;
};

TEST_F(LanguageTest, ChoosingALanguageSendsItReloadsTheTextsClosesAndTellsTheListeners) {
    ASSERT_EQ(kit::S_("sidemenu.settings"), "Settings");
    ASSERT_EQ(uiManager->showOverlay(LanguageSelectionOverlay::kName), OverlayResult::Opened);
    auto screen = selection();
    EXPECT_EQ(screen->codes(), (std::vector<std::string>{"de", "en"}));
    EXPECT_EQ(screen->markedCode(), "en");

    tap("language-selection.row.de");
    EXPECT_TRUE(markShown("de"));
    EXPECT_FALSE(markShown("en"));
    EXPECT_EQ(dataManager->getLocalConfigValue("locale"), nullptr) << "marking stores nothing";

    // Heartbeats may have gone out before, so the test looks for one more than now and not for a
    // first one.
    const auto heartbeatsBefore = bodies("heartbeat").size();
    tap("language-selection.confirm");
    EXPECT_EQ(dataManager->getLocalConfigValue("locale"), "de");
    // Confirming puts up one wait blocker, and the finished reload has to take down exactly one; a
    // lost pair would leave the screen blocked.
    EXPECT_EQ(uiManager->waitBlockersShown, 1);
    ASSERT_TRUE(runUntil([this] { return languageEvents > 0; }));
    EXPECT_EQ(textsAtEvent, "Einstellungen") << "listeners see the new catalogue";
    EXPECT_EQ(uiManager->waitBlockersHidden, 1);
    EXPECT_FALSE(uiManager->isOverlayOnTop());
    ASSERT_TRUE(runUntil([&] { return bodies("heartbeat").size() > heartbeatsBefore; }));
    ASSERT_TRUE(runUntil([] { return !bodies("user/setLocale").empty(); }));
    // The stored code is the short "de", while the server gets the long form.
    EXPECT_EQ(bodies("user/setLocale").front()["locale"], "de_DE");
    EXPECT_GE(server().requests(kCatalogue).size(), 1u);
}

TEST_F(LanguageTest, TheServerIsToldTheLongLocale) {
    // Capitals make no difference, and a code that is not known is sent as en_GB.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"pt-br", "pt_BR"}, {"DE", "de_DE"}, {"en", "en_GB"}, {"xx", "en_GB"}};
    for (const auto& [code, sent] : cases) dataManager->setLocale(code);
    ASSERT_TRUE(runUntil([&] { return bodies("user/setLocale").size() == cases.size(); }));
    // The posts run side by side; the server may see them in any order.
    std::multiset<std::string> sent, expected;
    // A multiset is needed because en_GB is expected twice, for "en" and for "xx"; a set would
    // fold the two and hide a missing post.
    for (const auto& body : bodies("user/setLocale")) sent.insert(body.value("locale", ""));
    for (const auto& c : cases) expected.insert(c.second);
    EXPECT_EQ(sent, expected);
}

TEST_F(LanguageTest, AFailedReloadLeavesTheSelectionOpenWithTheOldTexts) {
    server().setContentRule(kCatalogue, {{"http", 404}});
    uiManager->showOverlay(LanguageSelectionOverlay::kName);
    // This one call both stores the code and starts the reload, as the row and confirm taps do
    // together above.
    selection()->choose("de");
    // A failed load does not reach the listeners, so the log line is what the test can wait for.
    ASSERT_TRUE(runUntil([this] { return logged("could not be loaded"); }));
    EXPECT_TRUE(uiManager->isOverlayOnTop());
    EXPECT_EQ(uiManager->getCurrentOverlayName(), LanguageSelectionOverlay::kName);
    EXPECT_EQ(languageEvents, 0);
    EXPECT_EQ(kit::S_("sidemenu.settings"), "Settings");
    EXPECT_EQ(dataManager->getLocalConfigValue("locale"), "de") << "stored and sent all the same";
}

TEST_F(LanguageTest, SettingsChangeTheLanguageReopenAndRebuildEventsOnlyWhenItChanged) {
    roadToVegasManager->journeyState = nlohmann::json{{"journey", true}};
    ASSERT_EQ(uiManager->showOverlay(Settings::kName), OverlayResult::Opened);
    auto screen = settings();
    EXPECT_TRUE(screen->languageToggle("en")->getState());
    EXPECT_FALSE(screen->languageToggle("de")->getState());

    tap("settings.language.de");
    // The toggles switch with the tap, before the new texts have arrived.
    EXPECT_TRUE(screen->languageToggle("de")->getState());
    EXPECT_FALSE(screen->languageToggle("en")->getState());
    ASSERT_TRUE(runUntil([this] { return languageEvents > 0; }));
    EXPECT_EQ(textsAtEvent, "Einstellungen");
    EXPECT_EQ(uiManager->getCurrentOverlayName(), Settings::kName) << "reopened";
    // The reopened settings are the same object, so the pointer taken before the change still
    // serves.
    EXPECT_TRUE(screen->isOpen());
    EXPECT_TRUE(shows(screen->view(), "Einstellungen"));
    EXPECT_EQ(screen->currentCode(), "de");
    EXPECT_TRUE(screen->languageToggle("de")->getState());
    // The reopening in between counts as one rebuild, not as one for closing and one for opening.
    EXPECT_EQ(reinits(), 1);
    EXPECT_EQ(roadToVegasManager->calls, (std::vector<std::string>{"loadJourney"}));
    ASSERT_TRUE(runUntil([] { return !bodies("user/setLocale").empty(); }));
    EXPECT_EQ(bodies("user/setLocale").back()["locale"], "de_DE");

    // The language already current: the whole change again, yet nothing to rebuild.
    tap("settings.language.de");
    // The counter already stands at 1 from the first change, so the second is awaited as more than
    // 1.
    ASSERT_TRUE(runUntil([this] { return languageEvents > 1; }));
    EXPECT_EQ(uiManager->getCurrentOverlayName(), Settings::kName);
    EXPECT_EQ(reinits(), 1);
    // Closing rebuilds only for a change not yet dealt with, and here none is left.
    uiManager->hideOverlay();
    EXPECT_EQ(reinits(), 1);
    EXPECT_FALSE(screen->isOpen());
}

TEST_F(LanguageTest, SettingsClosedBeforeTheTextsArriveRebuildAtOnceAndOpenAgainLater) {
    uiManager->showOverlay(Settings::kName);
    settings()->changeLanguage("de");
    // Hiding comes before the catalogue is in, so the pending change is dealt with here. When the
    // texts arrive the settings open by themselves, and the count must not go to 2.
    uiManager->hideOverlay();
    EXPECT_EQ(reinits(), 1);
    EXPECT_FALSE(uiManager->isOverlayOnTop());
    ASSERT_TRUE(runUntil([this] { return languageEvents > 0; }));
    EXPECT_EQ(uiManager->getCurrentOverlayName(), Settings::kName);
    EXPECT_EQ(reinits(), 1);
}

// Ten thousand listed languages: both pickers make only what is in view,
// and the last code scrolls into view and takes a tap.
TEST_F(LanguageTest, TenThousandListedLanguagesMakeOnlyWhatIsInView) {
    nlohmann::json codes = {"de", "en"};
    // k runs from 2 to 10000, which with "de" and "en" makes 10001 codes, each number being its
    // index in the list; the last is "x10000".
    for (int k = 2; k < 10001; ++k) codes.push_back("x" + std::to_string(k));
    const std::string last = codes.back();
    ASSERT_TRUE(dataManager->setConfigValue("languages", codes));
    // Along the list's axis only: long captions and the rows' glow reach
    // sideways past the frame by design.
    const auto inView = [](const engine::widgets::ScrollView& list, const engine::DisplayObject& shown, bool across) {
        const auto frame = list.contentBounds(), box = shown.contentBounds();
        if (across) {
            // The flag's half (22) from each edge, at the strip's scale.
            const double centre = shown.localToContent({0, 0}).x;
            // The frame's width over the list's own width is the scale on screen: at full size the
            // half stays 22, at half size it is 11. The 0.5 on either side allows for rounding.
            const double half = 22 * (frame.xMax - frame.xMin) / list.width();
            return centre - half >= frame.xMin - 0.5 && centre + half <= frame.xMax + 0.5;
        }
        return box.yMin >= frame.yMin - 0.5 && box.yMax <= frame.yMax + 0.5;
    };

    ASSERT_EQ(uiManager->showOverlay(Settings::kName), OverlayResult::Opened);
    auto screen = settings();
    ASSERT_EQ(screen->languages().size(), codes.size());
    ASSERT_TRUE(screen->languageToggle("de"));
    // The list of languages is complete, but a toggle out of view is null, so each is checked
    // before it is used.
    EXPECT_FALSE(screen->languageToggle(last));
    const auto strip = screen->languageStrip();
    const std::size_t perToggle = objectcount::under(*screen->languageToggle("de")->view());
    // The limit is counted in toggles, so it holds however many objects one toggle is made of.
    // With 5 objects each it would be 300, against 50005 for all 10001.
    EXPECT_LT(objectcount::under(*strip), 60 * perToggle);
    // The position is negative: a strip 600 wide with 10000 of content goes to -9400, which brings
    // the content's end to the frame's right edge.
    strip->scrollToPosition({.x = strip->width() - strip->scrollWidth(), .timeMs = 0});
    engine::runtime().advance(20);
    ASSERT_TRUE(screen->languageToggle(last));
    // What leaves the view is taken down again, so a toggle fetched before a scroll must be asked
    // for anew.
    EXPECT_FALSE(screen->languageToggle("de"));
    EXPECT_LT(objectcount::under(*strip), 60 * perToggle);
    EXPECT_TRUE(inView(*strip, *screen->languageToggle(last)->view(), true));
    uiManager->hideOverlay();

    ASSERT_EQ(uiManager->showOverlay(LanguageSelectionOverlay::kName), OverlayResult::Opened);
    auto picker = selection();
    // There is a slot for every code, null where no row is made, which is why front and back are
    // tested before use.
    ASSERT_EQ(picker->rows().size(), codes.size());
    ASSERT_TRUE(picker->rows().front());
    const std::size_t perRow = objectcount::under(*picker->rows().front());
    const auto list = picker->list();
    EXPECT_LT(objectcount::under(*list), 60 * perRow);
    list->scrollToPosition({.y = list->height() - list->scrollHeight(), .timeMs = 0});
    engine::runtime().advance(20);
    ASSERT_TRUE(picker->rows().back());
    EXPECT_FALSE(picker->rows().front());
    EXPECT_LT(objectcount::under(*list), 60 * perRow);
    EXPECT_TRUE(inView(*list, *picker->rows().back(), false));
    tap("language-selection.row." + last);
    EXPECT_EQ(picker->markedCode(), last);
    EXPECT_TRUE(markShown(last));
    // The row for "en" was made while it held the mark and was dropped by the scroll; the mark has
    // since moved to the last row.
    list->scrollToPosition({.y = 0, .timeMs = 0});
    engine::runtime().advance(20);
    EXPECT_FALSE(markShown("en")) << "a row made again shows the mark as it stands";
}

}  // namespace
