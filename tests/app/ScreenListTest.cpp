// The app's list of screens against what its registries hold, and what a
// picture of the screen counts as shown.
#include <gtest/gtest.h>

#include <algorithm>

#include "app/checks/ScreenList.h"
#include "app/checks/ViewModules.h"
#include "engine/display/Group.h"
#include "engine/display/ScreenKinds.h"
#include "engine/display/Shapes.h"
#include "engine/display/Stage.h"
#include "engine/scene/SceneManager.h"
#include "src/manager/uiManager.h"
#include "src/manager/uimanager/BannerViewRegistry.h"
#include "src/view/events-v2/components/LegacyTeasers.h"
#include "src/view/events-v2/components/TeaserClasses.h"
#include "src/view/events-v2/daily-bonus-calendar-core/CalendarModules.h"
#include "src/view/events-v2/rivozadiravi2/scenario-displays.h"
#include "src/view/scenes/lobby/LobbyItemRegistry.h"
#include "tests/support/AppTest.h"

namespace {

// The registries filled here outlive a single test, so they are emptied on both sides of it:
// before, so that entries from elsewhere do not enter the exact lists below, and after, so that
// these factories do not reach later tests.
class ScreenListTest : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        engine::scenes().registry().clear();
        competition::scenarioDisplays().forgetAllDisplays();
    }
    void TearDown() override {
        // Calendar modules are removed one by one by name, unlike the registries cleared whole. A
        // test that adds another module has to remove it here too.
        dbc::calendarModules().remove("src.view.cal", "calendar.theme.Background");
        competition::scenarioDisplays().forgetAllDisplays();
        engine::scenes().registry().clear();
        AppTest::TearDown();
    }
};

}  // namespace

// Fills each registry with an entry or two and compares the whole list. The factories return null,
// so the names have to come from the registered keys and not from built objects.
TEST_F(ScreenListTest, EachRegistryIsListedWithTheKindItsObjectsAreTaggedWith) {
    uiManager->overlays().add("src.view.shop.overlay", [] { return nullptr; });
    uiManager->overlays().add("src.view.eventsystem.generic.infoteaser", [] { return nullptr; });
    engine::scenes().registry().add("src.view.scenes.mainLobby", [] { return nullptr; });
    // The short key is listed as a full class name: "newdoor" of the Lobby kind becomes
    // src.view.events-v2.newdoor.LobbyTeaserClass.
    teaserClasses->add("newdoor", TeaserKind::Lobby, [](const std::string&) { return nullptr; });
    legacyTeasers->addView("risky-bar", "superteaser", [] { return nullptr; });
    // Names the same screen as the overlay added above, src.view.eventsystem.generic.infoteaser.
    // The expected list holds it once, under "overlay" and not as a legacy teaser.
    legacyTeasers->addOverlay("generic", "infoteaser");
    bannerViews->add("src.view.ingamenotification.ingameNotification", [] { return nullptr; });
    lobbyItemRegistry->addItem("src.view.scenes.lobby.gameIcon", [](const nlohmann::json&) { return nullptr; });
    lobbyItemRegistry->addLock("src.view.scenes.lobby.lock", [](const LobbyLockParams&) { return nullptr; });
    lobbyItemRegistry->addFreeSpinDisplay("src.view.scenes.lobby.freespinBadge",
                                          [](const FreeSpinDisplayParams&) { return nullptr; });
    // Event and flag displays may share a name: "derby" is listed once for each kind.
    competition::scenarioDisplays().addEventDisplay("derby", [](double, std::function<void()>) { return nullptr; });
    competition::scenarioDisplays().addFlagDisplay(
        "derby", [](GameViewMiniBaseClass&, const std::shared_ptr<TweenGroup>&) { return nullptr; });
    // The folder and the module name are joined with a dot in the list, giving
    // src.view.cal.calendar.theme.Background.
    dbc::calendarModules().add<int()>("src.view.cal", "calendar.theme.Background", std::function<int()>([] { return 1; }));

    // The comparison is ordered and the entries are sorted by their whole text, kind first, so a
    // new entry belongs at its alphabetical place and not at the end.
    const std::vector<std::string> expected = {
        "banner src.view.ingamenotification.ingameNotification",
        "calendar-module src.view.cal.calendar.theme.Background",
        "event-display derby",
        "flag-display derby",
        "legacy-teaser src.view.eventsystem.risky-bar.superteaser",
        "lobby-item src.view.scenes.lobby.gameIcon",
        "lobby-lock src.view.scenes.lobby.lock",
        "lobby-part src.view.scenes.lobby.freespinBadge",
        "overlay src.view.eventsystem.generic.infoteaser",
        "overlay src.view.shop.overlay",
        "scene src.view.scenes.mainLobby",
        "teaser src.view.events-v2.newdoor.LobbyTeaserClass",
    };
    // The view modules their parents build are listed whatever the registries hold.
    auto listed = listedScreens();
    for (const auto& module : viewModules()) {
        EXPECT_TRUE(isViewModuleKind(module.kind)) << module.kind;
        const auto it = std::find(listed.begin(), listed.end(), std::string(module.kind) + " " + std::string(module.name));
        // Stops the test when a module is missing, because erasing the end iterator below would be
        // undefined.
        ASSERT_NE(it, listed.end()) << module.name;
        // Takes out one entry per module, so a module listed twice would remain and fail the
        // comparison with the expected list.
        listed.erase(it);
    }
    EXPECT_EQ(listed, expected);
}

// Sets a shown object beside ones that must not count: hidden, off the screen, without area, or
// fully transparent. The same picture is then read twice, to tell what stays on the screen from
// what was only asked for.
TEST_F(ScreenListTest, APictureCountsTheTaggedObjectsItShowsAndTheModulesAskedFor) {
    auto& root = *engine::stage().root();
    auto shown = engine::Rect::create(&root, 10, 10, 40, 40);
    auto hidden = engine::Rect::create(&root, 60, 10, 40, 40);
    hidden->setVisible(false);
    auto offScreen = engine::Rect::create(&root, -500, -500, 40, 40);
    auto empty = engine::Group::create(&root);  // draws nothing: a box of no area
    empty->setPosition(30, 30);
    // All four objects are tagged alike, so only their state on the stage decides which is
    // counted; the first is the one that qualifies.
    engine::screenkinds::tag(shown, "teaser", "src.view.events-v2.newdoor.LobbyTeaserClass");
    engine::screenkinds::tag(hidden, "banner", "src.view.ingamenotification.ingameNotification");
    engine::screenkinds::tag(offScreen, "lobby-item", "src.view.scenes.lobby.gameIcon");
    engine::screenkinds::tag(empty, "flag-display", "derby");
    // A view module's view carries its name, with a suffix or without.
    auto bar = engine::Rect::create(&root, 10, 60, 40, 40);
    bar->setName("src.view.ui.sidebar.sideBar");
    auto price = engine::Rect::create(&root, 60, 60, 40, 40);
    // The part from the colon on is dropped: this view is counted as
    // src.view.shop.component.price. Its kind, "label", comes from the name, as the view has no
    // tag.
    price->setName("src.view.shop.component.price:7");
    auto hiddenCard = engine::Rect::create(&root, 110, 60, 40, 40);
    hiddenCard->setName("src.view.shop.component.freeCard");
    // Hides by alpha where the banner above is hidden by its visible flag, so both ways are tried.
    hiddenCard->setAlpha(0);
    dbc::calendarModules().add<int()>("src.view.cal", "calendar.theme.Background", std::function<int()>([] { return 1; }));
    // This lookup is the request that makes the calendar module count, though no object on the
    // stage stands for it.
    ASSERT_TRUE(dbc::calendarModules().find<int()>("src.view.cal", "calendar.theme.Background"));

    // Reading the list also uses up the calendar request, so another call placed before this one
    // would take the module out of the result.
    EXPECT_EQ(shownScreens(), (std::vector<std::string>{"bar src.view.ui.sidebar.sideBar",
                                                        "calendar-module src.view.cal.calendar.theme.Background",
                                                        "label src.view.shop.component.price",
                                                        "teaser src.view.events-v2.newdoor.LobbyTeaserClass"}));
    // A module counts for the picture after it was asked for, not for every later one.
    EXPECT_EQ(shownScreens(), (std::vector<std::string>{"bar src.view.ui.sidebar.sideBar",
                                                        "label src.view.shop.component.price",
                                                        "teaser src.view.events-v2.newdoor.LobbyTeaserClass"}));
}
