/*
 * Opens the two bingo help overlays with teaser records and checks which pictures they fetch and
 * how taps close them. open() resets the hide counter, shows the overlay and runs until the close
 * button appears or the overlay has closed by itself. Each test then taps the background or the
 * picture and reads the counter, which the overlay's hide callback raises. settle() lets time pass
 * before the next record is opened.
 */
#include <memory>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/Runtime.h"
#include "engine/display/Group.h"
#include "engine/display/Shapes.h"
#include "engine/input/TouchEvent.h"
#include "src/manager/dataManager.h"
#include "src/manager/uiManager.h"
#include "src/view/events-v2/bingo-xmas18/helpteaser-overlay.h"
#include "tests/src/shell/ShellTest.h"

namespace {

using nlohmann::json;

// The bingo help overlays against the test server's content pictures.
class BingoHelpTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        registerBingoHelpOverlays(uiManager->overlays());
    }
    // Opens the help of the record; true once its pictures arrived or it closed.
    bool open(const char* path, const json& teaserData) {
        // Starts from zero for each opening, so a later 1 means that this overlay closed exactly
        // once.
        hidden = 0;
        const auto result = uiManager->showOverlay(path, OverlayParams(json{{"teaserData", teaserData}}), [this] { ++hidden; });
        // A refused opening ends here, since neither of the two conditions below would come true
        // for it.
        if (result != OverlayResult::Opened) return false;
        // A missing picture closes the overlay before a close button exists, so the wait has to
        // accept either outcome. Callers tell them apart by the value of hidden.
        return runUntil([this] { return hidden > 0 || find("helpteaser.close") != nullptr; });
    }
    static std::size_t fetched(const std::string& path) { return server().requests("/app_production/" + path).size(); }
    // Hands the tap straight to the darkener, so no position has to be found that the picture
    // leaves free.
    static void tapBackground() {
        auto overlay = std::dynamic_pointer_cast<BaseOverlay>(uiManager->getCurrentOverlay());
        ASSERT_TRUE(overlay && overlay->getDarkener());
        overlay->getDarkener()->deliverTap(engine::TapEvent{});
    }
    static void settle() { engine::runtime().advance(2100); }

    int hidden = 0;
};

TEST_F(BingoHelpTest, TheBingoHelpClosesWithOneTapAndOffersItsButtonOnlyWhenAsked) {
    // With multilanguage the picture name ends in the locale, here _en; without it the plain name
    // is fetched. A record that does not mention custom_button gets no button.
    struct Case {
        json record;
        const char* picture;
        bool button;
    } cases[] = {
        {{{"slug", "bingo"}, {"multilanguage", true}}, "events/bingo/infolayer/bg_en.png", false},
        {{{"slug", "bingo"}, {"multilanguage", false}, {"custom_button", true}}, "events/bingo/infolayer/bg.png", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.picture);
        ASSERT_TRUE(open(BingoXmasHelpOverlay::kBingoModule, c.record));
        EXPECT_EQ(hidden, 0);
        EXPECT_GE(fetched(c.picture), 1u);
        EXPECT_EQ(find("helpteaser.button") != nullptr, c.button);
        tapBackground();
        EXPECT_EQ(hidden, 1);
        EXPECT_FALSE(uiManager->getCurrentOverlay());
        settle();
    }
}

TEST_F(BingoHelpTest, AMissingPictureClosesTheHelpAndTheOpenerHearsOfIt) {
    // No picture is served for this slug, so open() returns true because of the hide and not
    // because of a close button.
    ASSERT_TRUE(open(BingoXmasHelpOverlay::kBingoModule, {{"slug", "bingo-none"}}));
    EXPECT_EQ(hidden, 1);
    EXPECT_FALSE(uiManager->getCurrentOverlay());
}

TEST_F(BingoHelpTest, TheWinterCardGoesWithATapOnItsPictureAndTheNextTapCloses) {
    struct Case {
        bool prizes;
        const char* picture;
    } cases[] = {{true, "events/xmas18-winteredition-info/winter_info_de.png"},
                 {false, "events/xmas18-winteredition-info/winter_info_noprize_de.png"}};
    dataManager->setLocale("de");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.picture);
        // Set before the opening, because this switch and the locale decide which picture the
        // overlay fetches.
        dataManager->setAdditionalConfig({{"prizesAllowed", c.prizes}});
        ASSERT_TRUE(open(BingoXmasHelpOverlay::kModule, {{"slug", "bingo"}, {"multilanguage", true}}));
        EXPECT_GE(fetched(c.picture), 1u);
        auto help = std::dynamic_pointer_cast<BingoXmasHelpOverlay>(uiManager->getCurrentOverlay());
        ASSERT_TRUE(help && help->winterCard());
        tap("bingo.help.winterPicture");
        // The help overlay must survive this tap: the card on top is gone, the counter is still 0,
        // and the next tap on the background closes the rest.
        EXPECT_TRUE(help->winterCard()->isRemoved());
        EXPECT_EQ(hidden, 0) << "the tap on the winter picture goes no further";
        tapBackground();
        EXPECT_EQ(hidden, 1);
        settle();
    }
}

}  // namespace
