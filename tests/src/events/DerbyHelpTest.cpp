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
#include "src/manager/dataManager.h"
#include "src/manager/uiManager.h"
#include "src/view/events-v2/rivozadiravi2-derby/helpteaser-overlay.h"
#include "tests/src/events/RemotePicturesTest.h"

namespace {

using nlohmann::json;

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
    static std::shared_ptr<DerbyHelpOverlay> help() {
        return std::dynamic_pointer_cast<DerbyHelpOverlay>(uiManager->getCurrentOverlay());
    }
};

TEST_F(DerbyHelpTest, LoadsFivePicturesFromTheThemeOrSlugFolderWithTheLocaleOnThreeOfThem) {
    const struct {
        json teaser;
        std::string locale, folder;
    } cases[] = {
        {{{"slug", "rivozadiravi2-derby"}}, "en", "events/rivozadiravi2-derby/infolayer/"},
        {{{"slug", "rivozadiravi2-derby"}, {"theme", "derbywinter"}}, "de", "events/derbywinter/infolayer/"},
    };
    for (const auto& c : cases) {
        dataManager->setLocale(c.locale);
        requests.clear();
        open(c.teaser);
        ASSERT_TRUE(shown());
        EXPECT_TRUE(help()->spinner()) << "spinning while the pictures load";
        advance(200);
        const auto& l = c.locale;
        for (const std::string& name : std::vector<std::string>{"bg", "btn_close", "btn_" + l, "logo_" + l, "info_" + l}) {
            EXPECT_EQ(requestsOf(c.folder + name + ".png"), 1u) << name;
        }
        EXPECT_FALSE(help()->spinner());
        uiManager->hideOverlay();
        advance(600);
    }
}

TEST_F(DerbyHelpTest, AFailingPictureClosesTheHelp) {
    failing.insert("events/rivozadiravi2-derby/infolayer/info_en.png");
    dataManager->setLocale("en");
    open({{"slug", "rivozadiravi2-derby"}});
    advance(1000);
    EXPECT_FALSE(shown());

    open({{"slug", "../elsewhere"}});
    advance(1000);
    EXPECT_FALSE(shown()) << "a folder outside the events closes it at once";
}

TEST_F(DerbyHelpTest, TheButtonsAnswerOnlyAfterTheirEntranceAndTheBackgroundAlways) {
    dataManager->setLocale("en");
    open({{"slug", "rivozadiravi2-derby"}});
    advance(200);
    ASSERT_TRUE(shown());
    auto overlay = help();
    ASSERT_TRUE(overlay->continueButton() && overlay->closeButton());
    overlay->continueButton()->deliverTap({});
    overlay->closeButton()->deliverTap({});
    advance(100);
    EXPECT_TRUE(shown()) << "a touch during the entrance does nothing";
    advance(1400);
    EXPECT_TRUE(overlay->buttonsActive());
    overlay->closeButton()->deliverTap({});
    advance(600);
    EXPECT_FALSE(shown());
    EXPECT_FALSE(overlay->buttonsActive());

    open({{"slug", "rivozadiravi2-derby"}});
    advance(50);
    ASSERT_TRUE(shown());
    help()->getDarkener()->deliverTap({});
    advance(600);
    EXPECT_FALSE(shown()) << "the background closes it while still loading";
}

}  // namespace
