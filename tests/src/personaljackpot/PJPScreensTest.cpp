// The personal jackpot's screens: the collection's matches and endings and
// its payout buttons, the help pages and the FAQ list, and the notices.
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/Runtime.h"
#include "engine/core/TimeFormat.h"
#include "engine/display/Group.h"
#include "engine/display/Text.h"
#include "engine/input/TouchTestHelpers.h"
#include "engine/platform/alerts/Alerts.h"
#include "src/manager/dataManager.h"
#include "src/manager/layoutManager.h"
#include "src/manager/localization/TextTables.h"
#include "src/manager/localizationManager.h"
#include "src/manager/uiManager.h"
#include "src/view/personal-jackpots/PJPManager.h"
#include "src/view/personal-jackpots/overlays/collection/components/Number.h"
#include "src/view/personal-jackpots/overlays/collection/overlay.h"
#include "src/view/personal-jackpots/overlays/info/FAQScrollComponent.h"
#include "src/view/personal-jackpots/overlays/info/overlay.h"
#include "src/view/personal-jackpots/overlays/notices.h"
#include "tests/src/manager/connection/ServiceTest.h"
#include "tests/src/personaljackpot/PJPTestSupport.h"
#include "tests/support/ShownText.h"

using nlohmann::json;
using pjptest::jackpot;
using pjptest::ok;

namespace {

using pjptest::kChips;

// Kept without a leading slash, as reply() takes it; sent() puts the slash in front before it asks
// the server for its requests.
constexpr const char* kSolatium = "my-jackpot/payout/collectSolatium";

// Walks the tree depth first and gathers the texts in child order, so front() of the result is the
// first text in the tree. An invisible object ends its branch: a text inside a hidden group is not
// reported even if the text itself is visible. A null object adds nothing.
void collectTexts(const engine::DisplayObject* object, std::vector<std::string>& out) {
    if (!object || !object->isVisible()) return;
    if (auto* text = dynamic_cast<const engine::Text*>(object)) out.push_back(text->text());
    if (auto* group = dynamic_cast<const engine::Group*>(object)) {
        for (const auto& child : group->children()) collectTexts(child.get(), out);
    }
}

// A screen the collection hands on to, noting its parameters.
class NoteScreen : public Overlay {
public:
    // The notes are held by reference, so the list handed in must outlive the screen.
    NoteScreen(std::string name, std::vector<std::string>& notes) : name_(std::move(name)), notes_(notes) {}
    // One entry per opening: the name, a space and the parameters as compact JSON. The JSON
    // library writes object keys in alphabetical order, so the entries can be compared as whole
    // strings; a floating-point 800 is written as 800.0.
    void init(const OverlayParams& params) override { notes_.push_back(name_ + " " + params.data().dump()); }
    void destroy() override {}

private:
    std::string name_;
    std::vector<std::string>& notes_;
};

// Drives the real jackpot screens with a record and a draw put straight into PJPManager, so only
// payouts, reloads and the like touch the test server. The screens that follow a payout or a terms
// link are replaced by NoteScreens, and the tests read from notes what was opened and with which
// parameters.
class PJPScreensTest : public ServiceTest {
protected:
    void SetUp() override {
        ServiceTest::SetUp();
        dataManager->setConfig({{"config", {{"revision", 3}, {"featureEnabled", {{"personal-jackpots", true}}}}}});
        pjptest::packReady();
        registerPersonalJackpotOverlays(uiManager->overlays());
        // Must come after registerPersonalJackpotOverlays, which registers win screens under the
        // same two paths. The later entry is the one that opens; in the other order the real win
        // screens would come up and notes would stay empty.
        uiManager->overlays().add(PJPManagerClass::kWinChipsOverlay,
                                  [this] { return std::make_shared<NoteScreen>("win-chips", notes); });
        uiManager->overlays().add(PJPManagerClass::kWinMoneyOverlay,
                                  [this] { return std::make_shared<NoteScreen>("win-money", notes); });
        uiManager->overlays().add("src.view.faq.overlay", [this] { return std::make_shared<NoteScreen>("faq", notes); });
    }

    // Gives null both for a path whose screen was not made and for a NoteScreen, which is an
    // Overlay but no BaseOverlay and has no view to search.
    static std::shared_ptr<engine::Group> root(const char* path) {
        auto overlay = std::dynamic_pointer_cast<BaseOverlay>(uiManager->overlays().made(path));
        return overlay ? overlay->view() : nullptr;
    }
    // Null means either no screen or no object of that name in it. A check that something is
    // absent therefore says little by itself; the tests pair it with one for an object that must
    // be there.
    static std::shared_ptr<engine::DisplayObject> find(const char* path, const std::string& name) {
        auto view = root(path);
        return view ? view->findByName(name) : nullptr;
    }
    static std::vector<std::string> texts(const char* path) {
        std::vector<std::string> out;
        collectTexts(root(path).get(), out);
        return out;
    }
    // Times in the data are counted from the server's clock at this moment, so a test that needs a
    // certain clock calls setServerTime first. The old record is destroyed here, and pointers into
    // it end with it.
    void record(const json& data) { PJPManager->data = std::make_unique<PJPRecord>(pjpdata::newInitData(data, dataManager->getServerTime())); }
    // Parsed against time 0, which is enough as the draws given in these tests carry no times.
    void drawOf(const json& data) { PJPManager->currentDraw = std::make_unique<PJPDraw>(pjpdata::newDrawData(data, 0)); }
    // The record and the draw have to be set before this call, since the screen is built from
    // them.
    void openCollection() {
        uiManager->showOverlay(PJPManagerClass::kCollectionOverlay);
        engine::runtime().advance(1500);  // the panels have slid in
    }
    // Looks the object up on every call, so a button that was rebuilt in between is still found.
    // False means the object is missing or the tap did not land. The default of 400 ms outlasts
    // the 300 ms a kit button waits between the press and its run.
    bool tapAndWait(const char* path, const std::string& name, std::int64_t ms = 400) {
        auto object = find(path, name);
        if (!object || !engine::input::tap(*object)) return false;
        engine::runtime().advance(ms);
        return true;
    }
    std::size_t sent(const char* path) { return server().requests("/" + std::string(path)).size(); }

    // Filled by the NoteScreens in the order they open.
    std::vector<std::string> notes;
};

TEST_F(PJPScreensTest, MatchesPulseInPairsFromLeftToRight) {
    // The order is counted along the drawn row and carried over to the held one. In the drawn row
    // 17, 31 and 40 stand from left to right and get 0, 1 and 2. The held row has 40 before 31,
    // yet 40 keeps 2 and 31 keeps 1, so both balls of a pair pulse together.
    const auto orders = pjpcollection::matchOrders({3, 17, 25, 31, 40, 48}, {17, 5, 40, 22, 31, 9});
    using O = std::vector<std::optional<int>>;
    EXPECT_EQ(orders.drawn, (O{std::nullopt, 0, std::nullopt, 1, 2, std::nullopt}));
    EXPECT_EQ(orders.held, (O{0, std::nullopt, 2, std::nullopt, 1, std::nullopt}));
}

// The draw is given as the raw reply fields, so the parsing of missing and zero values is tested
// along with the choice of the ending.
struct EndingCase {
    const char* name;
    json draw;
    bool realMoney;
    PJPCollectionOverlay::Ending ending;
};

// The table pins which ending wins. A chips prize beats the consolation, and it counts by being
// present: 0 chips still end as Chips. Money counts only above zero and only for a real-money
// jackpot, so 20 with the flag off leaves Chips. With neither prize nor consolation the draw is
// lost.
TEST_F(PJPScreensTest, TheEndingsInTheirOrder) {
    using E = PJPCollectionOverlay::Ending;
    const json solatium = {{"amountChips", 300}, {"amountText", "300"}};
    const std::vector<EndingCase> cases = {
        {"consolation", {{"solatium", solatium}}, true, E::Solatium},
        {"loss", json::object(), true, E::Lost},
        {"chipsZeroStillChips", {{"drawCurrentPrizeChips", 0}}, true, E::Chips},
        {"moneyZeroChipsAlone", {{"drawCurrentPrizeChips", 500}, {"drawCurrentPrizeMoney", 0}}, true, E::Chips},
        {"chipsJackpotNoMoney", {{"drawCurrentPrizeChips", 500}, {"drawCurrentPrizeMoney", 20}}, false, E::Chips},
        {"both", {{"drawCurrentPrizeChips", 500}, {"drawCurrentPrizeMoney", 20}}, true, E::ChipsAndMoney},
        {"consolationAndChips", {{"solatium", solatium}, {"drawCurrentPrizeChips", 5}}, true, E::Chips},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(PJPCollectionOverlay::endingOf(pjpdata::newDrawData(c.draw, 0), c.realMoney), c.ending);
    }
    // On screen: both panels, three drawn balls and three empty slots, and
    // the empty slots of a short held row.
    record(jackpot(json::array({17, 40, 2, 9})));
    // Of the drawn 3, 17 and 40 the player holds 17 and 40, so two pairs match and 3 stays a plain
    // ball. Both prizes are above zero and the jackpot is in EUR, which brings up both panels.
    drawOf({{"status", "collectable"}, {"drawNumbers", json::array({3, 17, 40})}, {"drawCurrentPrizeChips", 500},
            {"drawCurrentPrizeChipsText", "500"}, {"drawCurrentPrizeMoney", 20}, {"drawCurrentPrizeMoneyText", "20"}});
    openCollection();
    const char* path = PJPManagerClass::kCollectionOverlay;
    EXPECT_TRUE(find(path, "pjp.collection.chips"));
    EXPECT_TRUE(find(path, "pjp.collection.money"));
    EXPECT_TRUE(find(path, "pjp.collection.hint"));
    for (const char* button : {"pjp.collection.chips.button", "pjp.collection.money.button"}) {
        auto shown = find(path, button);
        ASSERT_TRUE(shown);
        // The y axis runs downwards, so yMax is the button's lower edge.
        EXPECT_LE(shown->contentBounds().yMax, layoutManager->getBottom()) << button << " wholly on the screen";
    }
    auto drawn = std::dynamic_pointer_cast<engine::Group>(find(path, "pjp.collection.drawn"));
    auto held = std::dynamic_pointer_cast<engine::Group>(find(path, "pjp.collection.held"));
    ASSERT_TRUE(drawn && held);
    // The names are sorted, so the checks below hold whatever order the row keeps its children in.
    // Digits sort before letters, which puts the plain balls first, then the empty ones, then the
    // matches.
    auto names = [](const engine::Group& row) {
        std::vector<std::string> out;
        for (const auto& ball : row.children()) out.push_back(ball->name());
        std::sort(out.begin(), out.end());
        return out;
    };
    EXPECT_EQ(names(*drawn), (std::vector<std::string>{"pjp.ball.3", "pjp.ball.empty", "pjp.ball.empty",
                                                        "pjp.ball.empty", "pjp.ball.match.17", "pjp.ball.match.40"}));
    // Four held numbers in six slots: 2 and 9 are unmatched, 17 and 40 matched, and two slots stay
    // empty.
    EXPECT_EQ(names(*held), (std::vector<std::string>{"pjp.ball.2", "pjp.ball.9", "pjp.ball.empty", "pjp.ball.empty",
                                                       "pjp.ball.match.17", "pjp.ball.match.40"}));
}

TEST_F(PJPScreensTest, CollectingChips) {
    // The draw's 800 chips are the amount the win screen has to show at the end, as the second
    // answer books no item of its own.
    record(jackpot(json::array({1, 2})));
    drawOf({{"status", "collectable"}, {"drawCurrentPrizeChips", 800}, {"drawCurrentPrizeChipsText", "800"}});
    openCollection();
    const char* path = PJPManagerClass::kCollectionOverlay;
    // An error: no win screen, and the button works again.
    reply(kChips, steps({{{"body", {{"status", 403}}}},
                         {{"body", ok({{"bookedItems", json::array()}, {"newJackpot", jackpot(json::array())}})}}}));
    // Read before the tap, so that the wait below is for the answer to this payout and not one
    // that came earlier.
    auto before = answers();
    ASSERT_TRUE(tapAndWait(path, "pjp.collection.chips.button"));
    ASSERT_TRUE(tapAndWait(path, "pjp.collection.chips.button"));  // inert while the collect runs
    ASSERT_TRUE(waitForAnswers(before + 1));
    // Both taps had to land for the test to get here, so the single request shows that the second
    // press was ignored and not merely missed.
    EXPECT_EQ(sent(kChips), 1u);
    EXPECT_TRUE(notes.empty());
    auto note = find(path, "pjp.collection.chips.note");
    ASSERT_TRUE(note);
    // Compared with the text table's entry instead of a literal, so the wording and the language
    // may change.
    EXPECT_EQ(firstText(*note), kit::S_("pjp.collect_refused")) << "the refusal is told under the button";
    // Without a booked chips item the remembered prize is shown.
    before = answers();
    ASSERT_TRUE(tapAndWait(path, "pjp.collection.chips.button"));
    ASSERT_TRUE(waitForAnswers(before + 1));
    engine::runtime().advance(100);
    // The second request takes the second scripted reply; the refusal has left the button able to
    // send again.
    EXPECT_EQ(sent(kChips), 2u);
    EXPECT_EQ(notes, std::vector<std::string>{R"(win-chips {"winAmount":800.0})"});
}

TEST_F(PJPScreensTest, TheConsolationClosesOnItsAnswerAndShowsItsAmount) {
    record(jackpot(json::array({1})));
    drawOf({{"status", "collectable"}, {"solatium", {{"amountChips", 300}, {"amountText", "300"}}}});
    openCollection();
    // The delay keeps the answer away during both taps, which run the clock for only 400 ms each.
    // So the check after them sees the screen while its payout is still open.
    reply(kSolatium, {{"@replies", json::array({{{"delayMs", 1500}, {"body", ok({{"newJackpot", jackpot(json::array())}})}}})}});
    const auto before = answers();
    ASSERT_TRUE(tapAndWait(PJPManagerClass::kCollectionOverlay, "pjp.collection.solatium.button"));
    ASSERT_TRUE(tapAndWait(PJPManagerClass::kCollectionOverlay, "pjp.collection.solatium.button"));
    EXPECT_EQ(uiManager->getCurrentOverlayName().value_or(""), PJPManagerClass::kCollectionOverlay)
        << "the screen waits for the answer of its payout";
    ASSERT_TRUE(waitForAnswers(before + 1));
    engine::runtime().advance(100);
    EXPECT_NE(uiManager->getCurrentOverlayName().value_or(""), PJPManagerClass::kCollectionOverlay);
    // The answer books nothing, so 300 can only come from the draw's consolation. It is shown by
    // the same win screen as a chips prize.
    EXPECT_EQ(notes, std::vector<std::string>{R"(win-chips {"winAmount":300.0})"});
    EXPECT_EQ(sent(kSolatium), 1u);
}

TEST_F(PJPScreensTest, APayoutWithoutAnAnswerIsSentOnceAndTheJackpotReloads) {
    // Each payout of the collection, its first answer lost: a 504, a cut
    // connection. The screen holds its controls while it waits, then goes;
    // the jackpot comes again as the server holds it.
    const struct {
        const char* path;
        json draw;
        const char* button;
    } payouts[] = {{kChips, {{"status", "collectable"}, {"drawCurrentPrizeChips", 800}}, "pjp.collection.chips.button"},
                   {kSolatium, {{"status", "collectable"}, {"solatium", {{"amountChips", 300}, {"amountText", "300"}}}},
                    "pjp.collection.solatium.button"},
                   {"my-jackpot/payout/terminateLoss", {{"status", "collectable"}}, "pjp.collection.lost.button"}};
    // Both ways leave it unknown whether the server has booked the payout. The delay gives the
    // test time to try back and close while the request is still under way.
    const json lost[] = {{{"delayMs", 1500}, {"http", 504}, {"empty", true}}, {{"delayMs", 1500}, {"drop", true}}};
    // Set once for all six rounds, three payouts with two kinds of loss each; every round waits
    // for one more answer to it.
    reply(pjptest::kGet, ok(jackpot(json::array())));
    for (const auto& payout : payouts) {
        for (const auto& step : lost) {
            SCOPED_TRACE(std::string(payout.path) + " " + step.dump());
            record(jackpot(json::array({1})));
            drawOf(payout.draw);
            openCollection();
            // The second reply is a success on purpose: a payout sent again would be answered and
            // could show a win, which the checks on the count and on notes would catch.
            reply(payout.path, {{"@replies", json::array({step, {{"body", ok({{"newJackpot", jackpot(json::array())}})}}})}});
            // The server's counts run on through the rounds, so each round compares with its own
            // starting values.
            const auto sentBefore = sent(payout.path);
            const auto loadsBefore = answersOf(pjptest::kGet);
            const auto alertsBefore = engine::platform::alerts().shown().size();
            ASSERT_TRUE(tapAndWait(PJPManagerClass::kCollectionOverlay, payout.button));
            // The request has to be at the server before back and close are tried, otherwise they
            // would be tested on a screen that is not waiting yet.
            ASSERT_TRUE(pumpIoUntil([&] { return sent(payout.path) == sentBefore + 1; }));
            uiManager->onDevicePressBackButton();
            uiManager->closeByPlayer();
            EXPECT_EQ(uiManager->getCurrentOverlayName().value_or(""), PJPManagerClass::kCollectionOverlay)
                << "back and close hold while the payout is unanswered";
            ASSERT_TRUE(waitForAnswersOf(pjptest::kGet, loadsBefore + 1)) << "the jackpot reloads";
            // Long enough for a delayed second sending to show up in the count below.
            engine::runtime().advance(3000);
            EXPECT_EQ(sent(payout.path), sentBefore + 1) << "nothing sends it again";
            EXPECT_NE(uiManager->getCurrentOverlayName().value_or(""), PJPManagerClass::kCollectionOverlay);
            EXPECT_TRUE(notes.empty()) << "no win is shown for an outcome not known";
            EXPECT_EQ(engine::platform::alerts().shown().size(), alertsBefore + 1)
                << "the player is told the outcome is not known yet";
            // Open alerts are cancelled so that the next round does not start with this one's
            // message still up.
            for (const auto& alert : engine::platform::alerts().openAlerts()) engine::platform::alerts().cancel(alert.id);
            uiManager->hideOverlay();
        }
    }
}

TEST_F(PJPScreensTest, InfoPagesSwipesAndLinks) {
    // The lists hold the panel numbers of each page. A chips jackpot has three pages; the flag for
    // real money adds a fourth.
    EXPECT_EQ(PJPInfoOverlay::pagesFor(false), (std::vector<std::vector<int>>{{13, 14, 12}, {8, 9, 5}, {10, 11}}));
    EXPECT_EQ(PJPInfoOverlay::pagesFor(true).size(), 4u);
    record(jackpot(json::array(), "chips"));
    uiManager->showOverlay(PJPManagerClass::kInfoOverlay);
    auto info = std::dynamic_pointer_cast<PJPInfoOverlay>(uiManager->overlays().made(PJPManagerClass::kInfoOverlay));
    ASSERT_TRUE(info);
    engine::runtime().advance(600);  // the swipe area comes 500 ms after the page
    const char* path = PJPManagerClass::kInfoOverlay;
    EXPECT_FALSE(find(path, "pjp.info.exchange"));
    auto area = find(path, "pjp.info.swipe");
    ASSERT_TRUE(area);
    // Each page lays its own area.
    auto swipe = [path](double dx) {
        auto current = find(path, "pjp.info.swipe");
        ASSERT_TRUE(current);
        pjptest::swipe(*current, dx);
    };
    swipe(10);  // to the right on page 1
    EXPECT_EQ(info->shownPage(), 1);
    // The threshold is 10: a drag of 9 to the left stays on the page and one of 10 turns it. The
    // length beyond that does not matter, as 30 still moves on by one page only.
    swipe(-9);
    EXPECT_EQ(info->shownPage(), 1);
    swipe(-10);
    EXPECT_EQ(info->shownPage(), 2);
    swipe(-30);
    EXPECT_EQ(info->shownPage(), 3);
    EXPECT_TRUE(find(path, "pjp.info.panel.10") && find(path, "pjp.info.panel.11"));
    swipe(-30);  // the last page stays
    EXPECT_EQ(info->shownPage(), 3);
    ASSERT_TRUE(tapAndWait(path, "pjp.info.previous", 600));
    EXPECT_EQ(info->shownPage(), 2);

    // The terms link opens only an https address.
    for (const char* url : {"", "http://127.0.0.1/terms", "https://127.0.0.1/terms"}) {
        dataManager->setConfig({{"config",
                                 {{"revision", 4},
                                  {"featureEnabled", {{"personal-jackpots", true}}},
                                  {"pjp_faq_url", url}}}});
        // The link may be missing for an address that cannot be opened, so it is tapped only if
        // found; the single note below is what counts.
        if (auto terms = find(path, "pjp.info.terms")) engine::input::tap(*terms);
    }
    EXPECT_EQ(notes, std::vector<std::string>{R"(faq {"theme":"pjp","url":"https://127.0.0.1/terms"})"});
}

TEST_F(PJPScreensTest, AMoneyJackpotHasFourPagesAndTheExchangeWhenSwitchedOn) {
    dataManager->setConfig({{"config",
                             {{"revision", 5},
                              {"featureEnabled", {{"personal-jackpots", true}}},
                              {"featuresConfig", {{"pjp", {{"exchange-option-visible", true}}}}}}}});
    record(jackpot(json::array()));
    uiManager->showOverlay(PJPManagerClass::kInfoOverlay);
    auto info = std::dynamic_pointer_cast<PJPInfoOverlay>(uiManager->overlays().made(PJPManagerClass::kInfoOverlay));
    ASSERT_TRUE(info);
    // Goes straight to the last page, where there is nothing to go on to and so no next button.
    info->showPage(4);
    EXPECT_TRUE(find(PJPManagerClass::kInfoOverlay, "pjp.info.panel.11"));
    EXPECT_FALSE(find(PJPManagerClass::kInfoOverlay, "pjp.info.next"));
    ASSERT_TRUE(tapAndWait(PJPManagerClass::kInfoOverlay, "pjp.info.exchange"));
    EXPECT_EQ(uiManager->getCurrentOverlayName().value_or(""), PJPManagerClass::kExchangeOverlay);
    // Both answers only close; the record stays.
    ASSERT_TRUE(tapAndWait(PJPManagerClass::kExchangeOverlay, "pjp.exchange.no"));
    EXPECT_EQ(uiManager->getCurrentOverlayName().value_or(""), "");
    // 1200 is the amount the helper's record starts with; a lost or replaced record would show
    // here.
    EXPECT_EQ(PJPManager->data->amount, 1200);
}

TEST_F(PJPScreensTest, FaqEntriesWhoseQuestionResolves) {
    const auto* before = localizationManager->mapping();
    // A copy, because the pointer leads to the manager's own table, which setMapping replaces. The
    // copy is put back at the end, so later tests find their texts again.
    const auto kept = before ? std::optional<TextMapping>(*before) : std::nullopt;
    localizationManager->setMapping({{"pjp",
                                      {{"faqchips_q1", "Q1"}, {"faqchips_a1", "A {numbersTotalMinusOne} {minPayoutAmountWithCurrency}"},
                                       {"faqchips_q2", "Q2"}, {"faqchips_q3", "Q3"}, {"faqchips_q5", "Q5"},
                                       {"faqrm_q4", "money only"}}}});
    // False picks the chips texts. With six numbers the first placeholder becomes 5, and the
    // second takes the amount text "0" as it is. Question 4 exists only among the money texts, so
    // it is left out, but the search does not stop at the gap and still finds question 5.
    const auto entries = pjpfaq::entries(false, 6, "0");
    std::vector<std::string> questions;
    for (const auto& e : entries) questions.push_back(e.question);
    EXPECT_EQ(questions, (std::vector<std::string>{"Q1", "Q2", "Q3", "Q5"}));
    EXPECT_EQ(entries[0].answer, "A 5 0");
    record(jackpot(json::array(), "chips"));
    PJPManager->data->payoutMinAmountText = "0";
    uiManager->showOverlay(PJPManagerClass::kFaqOverlay);
    const auto shown = texts(PJPManagerClass::kFaqOverlay);
    EXPECT_NE(std::find(shown.begin(), shown.end(), "Q5"), shown.end());
    EXPECT_EQ(std::find(shown.begin(), shown.end(), "money only"), shown.end());
    if (kept) localizationManager->setMapping(*kept);
}

TEST_F(PJPScreensTest, TheNewNumberShowsTheEventUntilItsEnd) {
    // The zone applies to the whole process, so the last line of the test sets it back to UTC.
    engine::setTimeZone("Europe/Berlin");
    dataManager->setServerTime(1709800000);  // 07.03.2024, 09:26 in Berlin
    // The clock has to be set before, since endsIn is counted from it. The hour to the end does
    // not cross midnight in Berlin, so the date stays the seventh.
    record({{"eventData", {{"endsIn", 3600}, {"multiplier", 3}}}});
    EXPECT_EQ(PJPNewNumberOverlay::eventDate(PJPManager->data->eventTime), "07.03.");
    uiManager->showOverlay(PJPManagerClass::kNewNumberOverlay, json{{"number", 23}});
    EXPECT_TRUE(find(PJPManagerClass::kNewNumberOverlay, "pjp.new-number.event"));
    auto number = std::dynamic_pointer_cast<engine::Group>(find(PJPManagerClass::kNewNumberOverlay, "pjp.new-number.number"));
    ASSERT_TRUE(number);
    std::vector<std::string> shown;
    collectTexts(number.get(), shown);
    EXPECT_EQ(shown.front(), "23");
    // 3601 seconds, one more than the event has left. The overlay is then shown again, and the
    // view built at that moment has to be the daily one.
    engine::runtime().advance(3601000);
    uiManager->showOverlay(PJPManagerClass::kNewNumberOverlay, json{{"number", 23}});
    EXPECT_TRUE(find(PJPManagerClass::kNewNumberOverlay, "pjp.new-number.daily"));
    EXPECT_FALSE(find(PJPManagerClass::kNewNumberOverlay, "pjp.new-number.event"));
    // Without any record the screen must still open and falls back to the daily view.
    PJPManager->data.reset();
    uiManager->showOverlay(PJPManagerClass::kNewNumberOverlay, json{{"number", 23}});
    EXPECT_TRUE(find(PJPManagerClass::kNewNumberOverlay, "pjp.new-number.daily"));
    engine::setTimeZone("UTC");
}

TEST_F(PJPScreensTest, TheNoNumbersCountdownTicks) {
    dataManager->setServerTime(1000);
    record({{"nextDailyNumber", 100}});
    uiManager->showOverlay(PJPManagerClass::kNoNumbersOverlay);
    auto clock = std::dynamic_pointer_cast<engine::Group>(find(PJPManagerClass::kNoNumbersOverlay, "pjp.no-numbers.clock"));
    ASSERT_TRUE(clock);
    // An empty string stands for a clock without a visible text. Such a clock gives the same value
    // twice and so fails the comparison at the end too.
    auto shownNow = [&] {
        std::vector<std::string> out;
        collectTexts(clock.get(), out);
        return out.empty() ? std::string() : out.front();
    };
    const std::string first = shownNow();
    engine::runtime().advance(1000);
    EXPECT_NE(shownNow(), first);
}

}  // namespace
