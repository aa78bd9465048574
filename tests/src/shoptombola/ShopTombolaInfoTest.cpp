// The tombola's terms view and its animated info overlay on the virtual
// clock, with the test server's tombola pack.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/Runtime.h"
#include "engine/display/Group.h"
#include "engine/display/Shapes.h"
#include "engine/widgets/ScrollView.h"
#include "engine/display/Stage.h"
#include "src/manager/eventManager.h"
#include "src/manager/localizationManager.h"
#include "src/manager/uiManager.h"
#include "src/view/events-v2/shop-tombola/components/conditions.h"
#include "src/view/events-v2/shop-tombola/components/termsLink.h"
#include "src/view/events-v2/shop-tombola/infoOverlay.h"
#include "src/view/events-v2/shop-tombola/shopTombolaManager.h"
#include "src/view/ui/components/buttonSwitchLine.h"
#include "tests/src/shell/ShellTest.h"
#include "utils/kit/Globals.h"

using nlohmann::json;
using shoptombola::Conditions;

namespace {

using Page = ShopTombolaInfoOverlay;

// The gaps in the numbering are deliberate. Section 3 has a row but no heading, section 1 skips
// row 2, row 1 of section 4 is empty, and number 31 is used for a heading and for a row. The tests
// expect sections 1, 2 and 4, so filling a gap changes what they prove.
const json kTexts = {
    {"condition_title", "Bedingungen für alle"},
    {"condition_title_1", "One"},
    {"condition_title_2", "Two {minpurchase}"},
    {"condition_title_4", "Four"},
    {"condition_title_31", "Never"},
    {"condition_text_1_row_1", "first"},
    {"condition_text_1_row_3", "third"},
    {"condition_text_1_row_31", "never"},
    {"condition_text_2_row_1", "from {fromdatetime}"},
    {"condition_text_3_row_1", "no heading"},
    {"condition_text_4_row_1", ""},
    {"condition_text_4_row_2", "win {winamount}"},
    {"info_header", "The shop tombola"},
    {"info_descText2", "The draw takes place on {date}."},
};

// Base for the terms tests and, by inheritance, for the overlay tests below, so that both read the
// texts above.
class ShopTombolaScreensTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        localizationManager->setMapping({{"shoptombola", kTexts}, {"div", {{"label_close", "Close"}}}});
    }
    // Copies the headings out so that one comparison covers their number, order and wording.
    static std::vector<std::string> headings(const Conditions& c) {
        std::vector<std::string> out;
        for (const auto& s : c.sections()) out.push_back(s.heading);
        return out;
    }
};

TEST_F(ShopTombolaScreensTest, TheTermsShowTheNumberedSectionsThatResolveInOrder) {
    // An empty answer is enough to bring the tombola into being. No event is listed here, so its
    // figures keep their defaults, such as the 9.99 in the second heading.
    shopTombolaManager->applyUserInit(json::object());
    auto terms = Conditions::init();
    ASSERT_TRUE(terms->getView());
    EXPECT_EQ(terms->title(), "BEDINGUNGEN FÜR ALLE");
    EXPECT_EQ(headings(*terms), (std::vector<std::string>{"ONE", "TWO 9.99", "FOUR"}));
    // Title and headings are upper-cased, rows keep their case. The missing row 2 does not end the
    // search, so "third" follows "first" directly.
    EXPECT_EQ(terms->sections()[0].rows, (std::vector<std::string>{"first", "third"}));
    EXPECT_EQ(terms->sections()[1].rows, std::vector<std::string>{"from " + shopTombolaManager->getEventStart()});
    EXPECT_EQ(terms->sections()[2].rows, std::vector<std::string>{"win " + shopTombolaManager->getWinAmountReadable()})
        << "an empty row is not drawn";
    // Without a width the terms take 90 percent of the screen; a width that is passed in is used
    // as it stands.
    EXPECT_DOUBLE_EQ(terms->contentWidth(), kit::_screenWidth() * 0.9);
    EXPECT_DOUBLE_EQ(Conditions::init({.width = 300})->contentWidth(), 300);
}

TEST_F(ShopTombolaScreensTest, TheTermsOpenWithoutHeadingsAndWithoutATombola) {
    // The question goes to the holder with a dot, not through the arrow to the manager. It is
    // asked again after init() to show that reading the placeholders did not create the manager.
    ASSERT_FALSE(shopTombolaManager.exists());
    auto terms = Conditions::init();
    EXPECT_FALSE(shopTombolaManager.exists()) << "the terms make no tombola";
    // The placeholder is replaced by nothing while the space before it stays, so "Two
    // {minpurchase}" ends as "TWO " with a trailing blank.
    EXPECT_EQ(terms->sections()[1].heading, "TWO ") << "the figures are empty";
    // The new mapping also drops the "div" texts, so the close button has to be there even without
    // its label.
    localizationManager->setMapping({{"shoptombola", {{"condition_title", "Terms"}}}});
    auto bare = Conditions::init();
    EXPECT_TRUE(bare->sections().empty());
    EXPECT_TRUE(find(bare->getView(), Conditions::kCloseName));
    EXPECT_TRUE(shows(bare->getView(), "TERMS"));
}

TEST_F(ShopTombolaScreensTest, TheTermsScrollTheirLastBoxOutFromUnderTheCloseButton) {
    json many = {{"condition_title", "Terms"}};
    // Nine numbered sections of one row each make a long list, whose last box would otherwise end
    // up beneath the button.
    for (int i = 1; i <= 9; ++i) {
        many["condition_title_" + std::to_string(i)] = "Section " + std::to_string(i);
        many["condition_text_" + std::to_string(i) + "_row_1"] = "A row of this section";
    }
    localizationManager->setMapping({{"shoptombola", many}, {"div", {{"label_close", "Close"}}}});
    auto terms = Conditions::init();
    auto holder = kit::_newGrp(engine::stage().topLayer().get());
    // The view is hung into a group at the middle of the screen, on the top layer, so the bounds
    // compared below are those of a placed view.
    holder->setPosition(kit::_screenWidth() / 2, kit::_screenHeight() / 2);
    holder->insert(terms->getView());
    const auto& parts = terms->getView()->children();
    // The scroll view is picked by its place, second among the view's children. The cast and the
    // assertion after it stop the test if that order changes.
    auto scroll = std::dynamic_pointer_cast<engine::widgets::ScrollView>(parts[1]);
    ASSERT_TRUE(scroll);
    // Height minus scroll height is the negative offset of the list's end: a 400 high window on
    // 1000 of content gives -600. Zero milliseconds makes it a jump, so the clock need not run.
    scroll->scrollToPosition({.y = scroll->height() - scroll->scrollHeight(), .timeMs = 0});
    const auto& list = std::static_pointer_cast<engine::Group>(scroll->content()->children().front())->children();
    double lastBox = 0;
    for (const auto& part : list) {
        // Rounded rectangles stand for the section boxes. The largest yMax is the lowest bottom
        // edge, as y grows downwards.
        if (std::dynamic_pointer_cast<engine::RoundedRect>(part)) lastBox = std::max(lastBox, part->contentBounds().yMax);
    }
    EXPECT_LE(lastBox, find(terms->getView(), Conditions::kCloseName)->contentBounds().yMin);
}

TEST_F(ShopTombolaScreensTest, TheTermsCloseOnceAndTheirButtonClosesThem) {
    auto terms = Conditions::init();
    // The button is tapped through the stage, so the view must hang in it first. The holder also
    // shows afterwards that the view was taken out of its parent.
    auto holder = kit::_newGrp(engine::stage().topLayer().get());
    holder->insert(terms->getView());
    tap(Conditions::kCloseName);
    EXPECT_FALSE(terms->getView());
    EXPECT_TRUE(holder->children().empty());
    // A second destroy() after the button has already closed the terms must leave the view null.
    terms->destroy();
    EXPECT_FALSE(terms->getView());
}

class ShopTombolaInfoTest : public ShopTombolaScreensTest {
protected:
    void SetUp() override {
        ShopTombolaScreensTest::SetUp();
        // The test server's tombola pack is the theme "20000".
        eventManager->refreshFromServer(
            json::array({{{"slug", "tombola"}, {"event_type", "BRIEFCASE"}, {"outputData", {{"assetTheme", "20000"}}}}}));
        // The answer has to come before initConfig(): the manager reads the listed event only once
        // it has data, and the event is what selects theme "20000" and so the pack installed next.
        shopTombolaManager->applyUserInit(json::object());
        shopTombolaManager->initConfig();
        ASSERT_TRUE(installPacks({"shoptombola20000"}));
        registerShopTombolaInfoOverlay(uiManager->overlays());
        ASSERT_EQ(uiManager->showOverlay(ShopTombolaManager::kInfoOverlay), OverlayResult::Opened);
        info = std::dynamic_pointer_cast<ShopTombolaInfoOverlay>(uiManager->getCurrentOverlay());
        ASSERT_TRUE(info);
    }
    static void advance(std::int64_t ms) { engine::runtime().advance(ms); }
    int marked() const { return info->switchLine()->selected(); }
    // Runs the clock millisecond by millisecond until the page plays (a
    // slide ends on a frame, so a page begins up to a frame late).
    bool untilPage(int page, std::int64_t limitMs = 20000) const {
        // Stepping by one millisecond stops right where the page begins, which lets a caller
        // measure from that moment. The limit of 20000 leaves room for the whole sequence, whose
        // fourth page starts at about 15200.
        for (std::int64_t t = 0; t < limitMs && info->playing() != page; ++t) advance(1);
        return info->playing() == page;
    }

    std::shared_ptr<ShopTombolaInfoOverlay> info;
};

// Page one ends at 4900 ms, two 4400 ms and three 5500 ms after they begin:
// each slides in (400 ms), plays and slides out (400 ms).
constexpr std::int64_t kPageTwoAt = 400 + 4500 + 400;
// 5300 for page two plus 4400 gives 9700 ms.
constexpr std::int64_t kPageThreeAt = kPageTwoAt + 400 + 3600 + 400;
// 9700 plus 5500 gives 15200 ms.
constexpr std::int64_t kPageFourAt = kPageThreeAt + 400 + 4700 + 400;

TEST_F(ShopTombolaInfoTest, ThePagesFollowEachOtherAndTheFourthStays) {
    struct Step {
        std::int64_t atMs;
        int page;
        int button;
    } steps[] = {{0, 1, 1},
                 {kPageTwoAt - 20, 1, 1},
                 {kPageTwoAt + 20, 2, 2},
                 {kPageThreeAt + 40, 3, 3},
                 {kPageFourAt + 60, 4, 3},
                 {kPageFourAt + 60000, 4, 3}};
    std::int64_t now = 0;
    for (const auto& s : steps) {
        SCOPED_TRACE(s.atMs);
        // The steps hold absolute times, so the clock moves by the difference to the step before.
        // The margins grow from 20 to 60 ms because the frame delay of one page carries over to
        // the next. Page four keeps button 3 marked.
        advance(s.atMs - now);
        now = s.atMs;
        EXPECT_EQ(info->playing(), s.page);
        EXPECT_EQ(marked(), s.button);
    }
    EXPECT_DOUBLE_EQ(info->pages()[0]->view()->x(), 300) << "a page that slid out is reset off place";
}

TEST_F(ShopTombolaInfoTest, TheBackgroundClosesOnlyFromThreeSecondsIntoThePageFour) {
    ASSERT_TRUE(untilPage(4));
    // Together with the 2 ms below this straddles the limit: at 2999 ms the tap is ignored, at
    // 3001 ms closing is allowed.
    advance(2999);
    tap(ShopTombolaInfoOverlay::kBackgroundName);
    EXPECT_FALSE(info->canClose());
    EXPECT_FALSE(info->isDestroyed());
    advance(2);
    EXPECT_TRUE(info->canClose());
    // A switch resets the pages: no closing until page four again.
    tap("buttonSwitchLine.3");
    EXPECT_FALSE(info->canClose());
    EXPECT_EQ(info->playing(), 3) << "button 3 plays page three";
    ASSERT_TRUE(untilPage(4));
    advance(3001);
    tap(ShopTombolaInfoOverlay::kBackgroundName);
    // Time for the closing to run before the overlay counts as destroyed.
    advance(100);
    EXPECT_TRUE(info->isDestroyed()) << "the background closed it";
}

TEST_F(ShopTombolaInfoTest, ASwitchStopsThePlayingPageAndTheSequenceGoesOnFromThere) {
    // 11700 ms, two seconds into page three and well before its slide-out.
    advance(kPageThreeAt + 2000);
    ASSERT_EQ(info->playing(), 3);
    tap("buttonSwitchLine.2");
    EXPECT_EQ(info->playing(), 2);
    EXPECT_DOUBLE_EQ(info->pages()[2]->view()->x(), 300) << "page three is reset";
    // Page three's timeline is gone (its slide-out would have come 2700 ms
    // later); page two plays its whole time again before page three.
    advance(400 + 3600 + 400 - 40);
    EXPECT_EQ(info->playing(), 2);
    // The two advances add up to 4360 and then 4440 ms after the switch, on either side of the
    // 4400 ms that page two lasts.
    advance(80);
    EXPECT_EQ(info->playing(), 3);
}

TEST_F(ShopTombolaInfoTest, TheTermsLinkOpensTheTermsAboveAndTheyGoWithTheOverlay) {
    advance(kPageFourAt + 1600);
    tap(shoptombola::kTermsLinkName);
    ASSERT_TRUE(info->conditions());
    auto view = info->conditions()->getView();
    ASSERT_TRUE(view);
    // The terms hang in the overlay's own content, which is why they disappear with it.
    EXPECT_EQ(view->parent(), info->content().get());
    EXPECT_EQ(info->content()->children().back(), view) << "above everything else";
    // The terms' backdrop covers the overlay's close: the back key closes it.
    engine::runtime().dispatchKey({.keyName = "back", .phase = engine::KeyPhase::Up});
    advance(1000);
    EXPECT_TRUE(view->isRemoved() || !view->parent());
    EXPECT_NE(uiManager->getCurrentOverlayName(), std::optional<std::string>(ShopTombolaManager::kInfoOverlay));
    // Longer than the 15200 ms that the pages need to reach the fourth, so a timer left behind
    // would fire within it.
    advance(20000);  // no step of the closed overlay runs later
}

TEST_F(ShopTombolaInfoTest, ADrawOnTheSecondShowsTheLastDayOfTheMonthBeforeAndTheFirstOnTheSheets) {
    // The default draw: 2 January 2019.
    ASSERT_EQ(shopTombolaManager->getFinalDay(), 2);
    // Past the 400 ms slide-in, so page two stands in place for the texts and the screenshot.
    advance(kPageTwoAt + 450);
    const auto& page = info->pages()[1]->view();
    for (const char* day : {"2", "1", "31"}) EXPECT_TRUE(shows(page, day)) << day;
    EXPECT_TRUE(screenshot("shoptombola-info-date"));
    // A picture that cannot be drawn is looked for in the log, since the texts could be right
    // without it.
    for (const auto& line : logLines) EXPECT_EQ(line.find("content fault: picture"), std::string::npos) << line;
}

}  // namespace
