// The PAC-MAN help over remote pictures on the virtual clock: the six
// pictures by folder, a failing picture, closed before the pictures came,
// and the buttons that answer only after the continue button's entrance.
#include <memory>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/Runtime.h"
#include "engine/display/Group.h"
#include "engine/display/Shapes.h"
#include "engine/input/TouchEvent.h"
#include "src/manager/assetManager/BulkRemoteImages.h"
#include "src/manager/uiManager.h"
#include "src/view/events-v2/rivozadiravi2-pacman/helpteaser-overlay.h"
#include "tests/src/events/RemotePicturesTest.h"

namespace {

using nlohmann::json;

// Drives the overlay through the shared uiManager on virtual time, so no test waits for real. The
// cast in help() gives null when the current overlay is of another type, so the tests check
// shown() before they use it.
class PacManHelpTest : public RemotePicturesTest {
protected:
    void SetUp() override {
        RemotePicturesTest::SetUp();
        registerPacManHelpOverlay(uiManager->overlays());
    }
    static void advance(std::int64_t ms) { engine::runtime().advance(ms); }
    static void open(json teaser) {
        uiManager->showOverlay(PacManHelpOverlay::kModule, json{{"teaserData", std::move(teaser)}, {"isButtonAction", true}});
    }
    static bool shown() { return uiManager->getCurrentOverlayName() == std::string(PacManHelpOverlay::kModule); }
    static std::shared_ptr<PacManHelpOverlay> help() {
        return std::dynamic_pointer_cast<PacManHelpOverlay>(uiManager->getCurrentOverlay());
    }
};

// With a slug alone the slug names the folder; with both, the theme wins: pacwinter takes the
// place of rivozadiravi2-pacman in the path.
TEST_F(PacManHelpTest, LoadsSixPicturesFromTheThemeOrSlugFolder) {
    const struct {
        json teaser;
        std::string folder;
    } cases[] = {
        {{{"slug", "rivozadiravi2-pacman"}}, "events/rivozadiravi2-pacman/infolayer/"},
        {{{"slug", "rivozadiravi2-pacman"}, {"theme", "pacwinter"}}, "events/pacwinter/infolayer/"},
    };
    for (const auto& c : cases) {
        // Both cases run in one fixture, so counting exactly one request per picture needs an
        // empty list at the start of each.
        requests.clear();
        open(c.teaser);
        ASSERT_TRUE(shown());
        EXPECT_TRUE(help()->spinner());
        // Twice the 100 ms the pictures take, so the page stands and the spinner is gone.
        advance(200);
        for (const char* name : {"bg", "db_btn_close", "db_btn_cta", "db_infolayer_img1", "db_infolayer_img2",
                                 "db_infolayer_img3"}) {
            EXPECT_EQ(requestsOf(c.folder + name + ".png"), 1u) << name;
        }
        EXPECT_FALSE(help()->spinner());
        uiManager->hideOverlay();
        advance(600);
    }
}

// One failure among the six pictures is enough. The failing entry is still listed at the second
// open, but it names another folder, so that closing comes from the slug itself.
TEST_F(PacManHelpTest, AFailingPictureOrAnUnsafeFolderClosesIt) {
    failing.insert("events/rivozadiravi2-pacman/infolayer/db_infolayer_img2.png");
    open({{"slug", "rivozadiravi2-pacman"}});
    advance(1000);
    EXPECT_FALSE(shown());
    open({{"slug", "../elsewhere"}});
    advance(1000);
    EXPECT_FALSE(shown());
}

TEST_F(PacManHelpTest, ButtonsAnswerAfter900MsOnceAndTheBackgroundAlways) {
    open({{"slug", "rivozadiravi2-pacman"}});
    advance(150);  // the pictures came at 100 ms
    ASSERT_TRUE(shown());
    auto overlay = help();
    ASSERT_TRUE(overlay->continueButton() && overlay->closeButton());
    // 150 + 700 is 850 ms since opening and 750 since the pictures; the next 200 make it 950, past
    // the 900 ms of the entrance.
    advance(700);
    overlay->continueButton()->deliverTap({});
    overlay->closeButton()->deliverTap({});
    EXPECT_TRUE(shown()) << "750 ms after the page: the continue button is not in place yet";
    advance(200);
    EXPECT_TRUE(overlay->buttonsActive());
    overlay->continueButton()->deliverTap({});
    EXPECT_FALSE(overlay->buttonsActive());
    overlay->closeButton()->deliverTap({});  // the first touch counted; this one does nothing
    advance(600);
    EXPECT_FALSE(shown());

    // Closed from the background before the pictures came: their arrival builds nothing.
    open({{"slug", "rivozadiravi2-pacman"}});
    advance(50);
    ASSERT_TRUE(shown());
    // Holding the pointer keeps the closed overlay alive, so its buttons can still be checked once
    // the pictures' 100 ms are over.
    auto early = help();
    early->getDarkener()->deliverTap({});
    advance(600);
    EXPECT_FALSE(shown());
    EXPECT_FALSE(early->continueButton());
}

}  // namespace
