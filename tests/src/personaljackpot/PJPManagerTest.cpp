/*
 * Drives the personal jackpot manager with canned service answers, socket pushes and the start-up
 * step, then checks its record, its held draw and one shared list of strings. That list, events,
 * takes the overlay openings, the numbers shown and the manager's own events, so a test counts
 * entries instead of looking into screens. The usual order is to set a reply, run the call inside
 * answered so that its answer has arrived, and then read the manager. Time is moved by hand
 * through engine::runtime().advance, so booster expiry and banner blocking need no real waiting.
 */
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "src/init/vuzidiStartup/startupSteps.h"
#include "src/manager/bannerQueueLink.h"
#include "src/manager/dataManager.h"
#include "src/manager/uiManager.h"
#include "src/view/personal-jackpots/PJPManager.h"
#include "tests/src/manager/connection/ServiceTest.h"
#include "tests/src/personaljackpot/PJPTestSupport.h"

using nlohmann::json;
using pjptest::jackpot;
using pjptest::ok;

namespace {

using pjptest::kGet;
using pjptest::kSpin;
using pjptest::kChips;

constexpr const char* kDrawInit = "my-jackpot/jackpot/draw/init";
constexpr const char* kPrepare = "my-jackpot/payout/prepare";
constexpr const char* kHistory = "my-jackpot/profile/all";

// The trace tap is a lambda without captures, so it reaches its target through this pointer. It
// points at a vector local to the payout test and is set back to null before that vector goes
// away.
std::vector<std::string>* gTraceLines = nullptr;

// The new-number screen, noting the number it shows.
class NumberNote : public Overlay {
public:
    explicit NumberNote(std::vector<std::string>& notes) : notes_(notes) {}
    // The number is dumped as JSON: 11 gives "number:11", and a missing number would give
    // "number:null". The parameter data has to be a JSON object, since value() throws on other
    // types.
    void init(const OverlayParams& params) override { notes_.push_back("number:" + params.data().value("number", json()).dump()); }
    void destroy() override {}

private:
    // Held by reference, so the vector has to outlive the overlay; the fixture passes its own
    // events list.
    std::vector<std::string>& notes_;
};

// The manager against the test server, with its screens registered as plain
// overlays and its events noted as "event:<name>".
class PJPManagerTest : public ServiceTest {
protected:
    void SetUp() override {
        ServiceTest::SetUp();
        dataManager->setConfig({{"config", {{"revision", 3}, {"featureEnabled", {{"personal-jackpots", true}}}}}});
        // The factory builds a new NumberNote for each opening, all writing to the same list, so
        // "number:" entries keep their order relative to the other events.
        uiManager->overlays().add(PJPManagerClass::kNewNumberOverlay, [this] { return std::make_shared<NumberNote>(events); });
        for (const char* path :
             {PJPManagerClass::kAllNumbersOverlay, PJPManagerClass::kNoNumbersOverlay,
              PJPManagerClass::kWheelOverlay, PJPManagerClass::kCollectionOverlay, PJPManagerClass::kInfoOverlay}) {
            addPlainOverlay(path);
        }
        pjptest::packReady();
        for (const char* name : {PJPManagerClass::EVENT::UPDATE, PJPManagerClass::EVENT::NEW_NUMBER}) {
            // The tests count these entries by their full text, "event:jackpot-changed" and
            // "event:newnumber", so a renamed event constant has to be followed in their strings.
            PJPManager->dispatcher.addEventListener(name, [this](const engine::NamedEvent& e) {
                events.push_back("event:" + e.name);
            });
        }
    }

    // Runs op and waits for `count` further service answers.
    void answered(const std::function<void()>& op, std::size_t count = 1) {
        // Read before op runs, so an answer that lands while op is still running is counted too.
        // The wait is for a total: with 3 answers so far and a count of 2 it waits for 5.
        const auto before = answers();
        op();
        // A fatal assertion leaves just this helper; the calling test carries on, so a timeout
        // here may be followed by further failures there.
        ASSERT_TRUE(waitForAnswers(before + count));
    }
    void load(const json& data) {
        // The reply stays in place after this load, so a later reload gets the same record unless
        // a test sets another reply first.
        reply(kGet, ok(data));
        answered([] { PJPManager->loadStatus(); });
    }
    // Compares whole entries, not parts of them, which is why opened() below builds the complete
    // text including the path.
    std::size_t count(const std::string& entry) const { return std::count(events.begin(), events.end(), entry); }
    static std::string opened(const char* path) { return std::string("ui.showOverlay ") + path; }
};

// The record builders' defaults and conversions, one case a row.
struct RecordCase {
    // Goes into SCOPED_TRACE, so a failed expectation inside check names the row it belongs to.
    const char* name;
    json payload;
    std::function<void(const PJPRecord&)> check;
};

TEST_F(PJPManagerTest, RecordDefaults) {
    // The fixed base for times sent as seconds from now: 60 becomes 1060 and 30 becomes 1030,
    // while a missing event end gives 1000 itself.
    dataManager->setServerTime(1000);
    // A booster's end comes in milliseconds and is kept in whole seconds, rounded to the nearest:
    // 2400 gives 2 and 2600 gives 3, so cutting off the fraction would fail the second row.
    // Without an end there is no booster at all, even if its status says active.
    const std::vector<RecordCase> cases = {
        {"noCurrency", json::object(),
         [](const PJPRecord& r) {
             EXPECT_EQ(r.currency, "EUR");
             EXPECT_EQ(r.symbol, "€");
             EXPECT_EQ(r.priceFormat, "{{price}} {{currency}}");
             EXPECT_EQ(r.numbersTotal, 6);
             EXPECT_EQ(r.payoutMinAmountText, "0");
             EXPECT_EQ(r.eventTime, 1000);
             EXPECT_FALSE(r.booster);
         }},
        {"chips", {{"currency", "chips"}, {"nextDailyNumber", 60}, {"eventData", {{"endsIn", 30}, {"multiplier", 3}}}},
         [](const PJPRecord& r) {
             EXPECT_EQ(r.currency, "chips");
             EXPECT_EQ(r.nextDailyNumberTime, 1060);
             EXPECT_EQ(r.eventTime, 1030);
             EXPECT_EQ(r.eventMultiplier, 3);
         }},
        {"booster2400", {{"booster", {{"status", "active"}, {"expireAtTs", 2400}}}},
         [](const PJPRecord& r) { EXPECT_EQ(r.booster->expireAtTs, 2); }},
        {"booster2600", {{"booster", {{"status", "active"}, {"expireAtTs", 2600}}}},
         [](const PJPRecord& r) { EXPECT_EQ(r.booster->expireAtTs, 3); }},
        // The multiplier is kept as written, a number as its shortest text.
        {"boosterTextMultiplier", {{"booster", {{"multiplier", "x2"}, {"expireAtTs", 2600}}}},
         [](const PJPRecord& r) { EXPECT_EQ(r.booster->multiplier, "x2"); }},
        {"boosterNumberMultiplier", {{"booster", {{"multiplier", 1.5}, {"expireAtTs", 2600}}}},
         [](const PJPRecord& r) { EXPECT_EQ(r.booster->multiplier, "1.5"); }},
        {"boosterWithoutEnd", {{"booster", {{"status", "active"}}}}, [](const PJPRecord& r) { EXPECT_FALSE(r.booster); }},
        {"mistyped", {{"currency", json::array()}, {"numbersCollected", json::array({"7", "x", 42})}, {"amount", "12"}},
         [](const PJPRecord& r) {
             // Wrong types fall back or convert one by one and do not spoil the whole record: the
             // array is no currency, so the default stays; "7" is read as 7, "x" is dropped and 42
             // is kept; the text "12" becomes the number 12.
             EXPECT_EQ(r.currency, "EUR");
             EXPECT_EQ(r.numbersCollected, (std::vector<int>{7, 42}));
             EXPECT_EQ(r.amount, 12);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.check(pjpdata::newInitData(c.payload, dataManager->getServerTime()));
    }
    // An empty payload falls back to EUR and so counts as real money; the load with chips below
    // turns that off.
    load(json::object());
    EXPECT_TRUE(PJPManager->isRealMoney());
    EXPECT_EQ(PJPManager->formatPrice("1.250", "€"), "1.250 €");  // a template, never a text lookup
    load({{"currency", "chips"}});
    EXPECT_FALSE(PJPManager->isRealMoney());

    // The prizes are given as 500, 100, 2000 and expected in rising order, so index 0 holds 100
    // and index 2 holds 2000. The payload has no status, which makes the draw "open".
    const PJPDraw draw = pjpdata::newDrawData(
        {{"drawNumbers", json::array({"7", "42"})},
         {"drawPrizes", json::array({{{"amountChips", 500}}, {{"amountChips", 100}}, {{"amountChips", 2000}}})},
         {"solatium", false}},
        0);
    EXPECT_EQ(draw.drawNumbers, (std::vector<int>{7, 42}));
    ASSERT_EQ(draw.drawPrizes.size(), 3u);
    EXPECT_EQ(draw.drawPrizes[0].amountChips, 100);
    EXPECT_EQ(draw.drawPrizes[2].amountChips, 2000);
    EXPECT_FALSE(draw.solatium);
    EXPECT_EQ(draw.status, "open");
}

TEST_F(PJPManagerTest, BoosterIsActiveOnlyWhileRunning) {
    dataManager->setServerTime(100);
    // The end of 160000 milliseconds is second 160. At server time 100 the booster runs; 61000
    // milliseconds later the time is 161 and it has ended, although the record itself was not
    // reloaded.
    load({{"booster", {{"status", "active"}, {"expireAtTs", 160000}}}});
    EXPECT_TRUE(PJPManager->isBoosterActive());
    engine::runtime().advance(61000);
    EXPECT_FALSE(PJPManager->isBoosterActive());
    // The end lies far ahead, so it is the status alone that makes this booster inactive.
    load({{"booster", {{"status", "ended"}, {"expireAtTs", 9e12}}}});
    EXPECT_FALSE(PJPManager->isBoosterActive());
}

TEST_F(PJPManagerTest, DrawSpinSendsThePreviousNumberOnlyWhenGiven) {
    load(jackpot(json::array({1, 2})));
    reply(kSpin, ok({{"status", "collectable"}, {"drawCurrentNumber", 12}}));
    std::vector<bool> results;
    answered([&] {
        // Zero is a real previous number here and has to be sent. A plain truth test on the value
        // would drop it and make this call look like the one with nullopt.
        PJPManager->drawSpin(0, [&](bool done) { results.push_back(done); });
        EXPECT_FALSE(PJPManager->currentDraw);  // absent while the request runs
    });
    answered([&] { PJPManager->drawSpin(std::nullopt, [&](bool done) { results.push_back(done); }); });
    // The index is the order of the requests: 0 is the spin with a previous number, 1 the spin
    // without.
    EXPECT_EQ(bodyOf("/" + std::string(kSpin), 0)["previousNumber"], 0);
    EXPECT_FALSE(bodyOf("/" + std::string(kSpin), 1).contains("previousNumber"));
    ASSERT_TRUE(PJPManager->currentDraw);
    EXPECT_EQ(PJPManager->currentDraw->drawCurrentNumber, 12);
    EXPECT_EQ(PJPManager->data->status, "collectable");

    // A refused spin reports false and leaves no draw behind, not even the one from the spin
    // before. It also raises no change event, so the total below stays at three.
    reply(kSpin, {{"status", 500}});
    answered([&] { PJPManager->drawSpin(12, [&](bool done) { results.push_back(done); }); });
    EXPECT_EQ(results, (std::vector<bool>{true, true, false}));
    EXPECT_FALSE(PJPManager->currentDraw);
    EXPECT_EQ(count("event:jackpot-changed"), 3u);  // the load and two spins
}

TEST_F(PJPManagerTest, ServiceCallbacks) {
    load(jackpot(json::array({1})));
    // A failed load calls back and keeps the record.
    reply(kGet, {{"status", 500}});
    bool called = false;
    answered([&] { PJPManager->loadStatus([&] { called = true; }); });
    EXPECT_TRUE(called);
    EXPECT_EQ(PJPManager->data->numbersCollected, std::vector<int>{1});

    std::vector<std::string> got;
    auto note = [&](const PJPManagerClass::Collected& c) {
        // The order of the tests matters: a failure gives "false" whatever the amount, and a
        // success without an amount gives "nil", so the two stay apart.
        got.push_back(!c.ok ? "false" : c.amount ? std::to_string(static_cast<int>(*c.amount)) : "nil");
    };
    // One body is served per request, in this order. The first books chips of 10 and 25 around an
    // xp entry, and the expected "25" is one entry's amount, not the sum 35. The second books
    // nothing and the third is refused.
    reply(kChips, steps({{{"body", ok({{"bookedItems", json::array({{{"type", "chips"}, {"amount", 10}},
                                                                     {{"type", "xp"}, {"amount", 3}},
                                                                     {{"type", "chips"}, {"amount", 25}}})},
                                        {"userWallet", {{"chips", 777}}},
                                        {"newJackpot", jackpot(json::array())}})}},
                          {{"body", ok({{"bookedItems", json::array()}, {"newJackpot", jackpot(json::array({5}))}})}},
                          {{"body", {{"status", 403}}}}}));
    // Each call waits for its answer before the next starts, which ties the entries of got to the
    // bodies above.
    for (int i = 0; i < 3; ++i) answered([&] { PJPManager->collectChips(note); });
    EXPECT_EQ(got, (std::vector<std::string>{"25", "nil", "false"}));
    // The wallet came with the first body and the record with the second; neither the later bodies
    // nor the refusal undo them.
    EXPECT_EQ(dataManager->getWallet(), 777);
    EXPECT_EQ(PJPManager->data->numbersCollected, std::vector<int>{5});

    // A failed draw load calls back without a value; a failed history not at all.
    reply(kDrawInit, {{"status", 500}});
    reply(kHistory, {{"status", 500}});
    std::vector<bool> draws;
    answered([&] { PJPManager->loadDrawData([&](bool done) { draws.push_back(done); }); });
    bool history = false;
    answered([&] { PJPManager->loadHistory([&](const json&) { history = true; }); });
    EXPECT_EQ(draws, std::vector<bool>{false});
    EXPECT_FALSE(history);
    reply(kHistory, ok({{"jackpots", json::array()}}));
    answered([&] { PJPManager->loadHistory([&](const json& r) { history = r.contains("jackpots"); }); });
    EXPECT_TRUE(history);
}

TEST_F(PJPManagerTest, ThePayoutAddressReachesOnlyTheService) {
    std::vector<std::string> lines;
    gTraceLines = &lines;
    setTraceTap([](const std::string& line) { gTraceLines->push_back(line); });
    // setSink hands back the sink it replaces. It is put back below before lines goes out of
    // scope, because the new sink writes to that vector by reference.
    auto sink = engine::log::setSink([&lines](engine::log::Level, std::string_view line) { lines.emplace_back(line); });
    load(jackpot(json::array({1, 2, 3})));
    reply(kPrepare, ok({{"moneyTransfer", {{"supportCode", "SC-9"}}}, {"newJackpot", jackpot(json::array())}}));
    std::string code;
    answered([&] {
        PJPManager->prepare("player@mail.example", "+4912345", [&](bool done, const json& transfer) {
            code = done ? transfer.value("supportCode", "") : "failed";
        });
    });
    engine::log::setSink(std::move(sink));
    gTraceLines = nullptr;
    EXPECT_EQ(code, "SC-9");
    // The service must receive both contact values unchanged, while the loop below looks for them
    // in every traced or logged line.
    const json body = bodyOf("/" + std::string(kPrepare));
    EXPECT_EQ(body["email"], "player@mail.example");
    EXPECT_EQ(body["telephone"], "+4912345");
    // Without this check the loop would pass on an empty list and prove nothing.
    EXPECT_FALSE(lines.empty());
    for (const auto& line : lines) {
        EXPECT_EQ(line.find("player@mail.example"), std::string::npos) << line;
        EXPECT_EQ(line.find("+4912345"), std::string::npos) << line;
    }
    // The answer's newJackpot replaces the record, so the three numbers held before the payout are
    // gone.
    EXPECT_TRUE(PJPManager->data->numbersCollected.empty());
}

TEST_F(PJPManagerTest, DailyNumbersBeforeAndAfterTheStartupStep) {
    load(jackpot(json::array({1, 2})));
    // Before the start-up step the first number is held, a second dropped.
    PJPManager->newLuckyNumberAdded({{"newNumber", 11}});
    EXPECT_FALSE(PJPManager->isStartup);
    // Set by hand so that a change made by the second call would show. Number 12 must neither
    // clear the flag nor replace 11, which the start-up step shows further down.
    PJPManager->isStartup = true;
    PJPManager->newLuckyNumberAdded({{"newNumber", 12}});
    EXPECT_TRUE(PJPManager->isStartup);  // a dropped number changes nothing
    EXPECT_EQ(count(opened(PJPManagerClass::kNewNumberOverlay)), 0u);
    bool next = false;
    vuzidistartup::checkDailyLuckyNumber([&] { next = true; });
    EXPECT_FALSE(PJPManager->isStartup);
    EXPECT_EQ(count(opened(PJPManagerClass::kNewNumberOverlay)), 1u);
    EXPECT_EQ(count("number:11"), 1u);
    EXPECT_FALSE(next);  // the sequence waits for the screen to close
    uiManager->hideOverlay();
    engine::runtime().advance(100);
    EXPECT_TRUE(next);
    // Showing the held number used it up, so a further check finds none.
    EXPECT_TRUE(PJPManager->checkNewLuckyNumber().is_null());

    // Later numbers show at once, with a reload of the record.
    const auto gets = server().requests("/" + std::string(kGet)).size();
    answered([] { PJPManager->newLuckyNumberAdded({{"newNumber", 13}}); });
    EXPECT_EQ(server().requests("/" + std::string(kGet)).size(), gets + 1);
    EXPECT_EQ(count(opened(PJPManagerClass::kNewNumberOverlay)), 2u);
    EXPECT_EQ(count("event:newnumber"), 1u);
    // A null payload is ignored: the count of opened screens stays at 2.
    PJPManager->newLuckyNumberAdded(nullptr);
    EXPECT_EQ(count(opened(PJPManagerClass::kNewNumberOverlay)), 2u);
}

TEST_F(PJPManagerTest, StartupWarnsOnlyWithExactlySixNumbers) {
    dataManager->setConfig({{"config",
                             {{"revision", 4},
                              {"featureEnabled", {{"personal-jackpots", true}}},
                              {"featuresConfig", {{"pjp", {{"show-all-numbers-warning", true}}}}}}}});
    for (int held : {5, 6, 7}) {
        SCOPED_TRACE(held);
        json numbers = json::array();
        for (int i = 1; i <= held; ++i) numbers.push_back(i);
        json record = jackpot(numbers);
        // With a total of 7, the round holding seven numbers has the full set and still gives no
        // warning. The check therefore follows the number six, not a complete collection.
        record["numbersTotal"] = 7;
        load(record);
        bool next = false;
        vuzidistartup::checkDailyLuckyNumber([&] { next = true; });
        // With 5 or 7 numbers the step goes on at once. With 6 the warning is open, and the
        // sequence continues after hideOverlay and a move of the clock.
        EXPECT_EQ(next, held != 6);
        if (!next) uiManager->hideOverlay();
        engine::runtime().advance(100);
        EXPECT_TRUE(next);
    }
    EXPECT_EQ(count(opened(PJPManagerClass::kAllNumbersOverlay)), 1u);
}

// A loader that fails at once, as a pack download that cannot finish.
class FailingLoader : public Overlay {
public:
    void init(const OverlayParams& params) override {
        // Reports the failure from within init, so the caller must cope with its callback running
        // before the opening call has returned. Without a callback nothing happens.
        if (auto* done = params.get<UiManager::FeatureCallback>("onCompleteCallback")) (*done)(false, nullptr, 7);
    }
    void destroy() override {}
};

TEST_F(PJPManagerTest, AScreenThatCannotOpenStillLetsTheStartupGoOn) {
    // With the pack's entry set to null the number screen has to come through a loader. Both
    // loader paths get the failing overlay, so the outcome does not depend on which one is used.
    dataManager->setAssetConfigValue("assetfeaturepersonaljackpots", nullptr);
    for (const char* loader : {"src.view.featureLoader.overlay", "src.view.featureLoader-v2.overlay"}) {
        uiManager->overlays().add(loader, [] { return std::make_shared<FailingLoader>(); });
    }
    PJPManager->newDailyNumber = std::make_unique<json>(21);
    bool next = false;
    vuzidistartup::checkDailyLuckyNumber([&] { next = true; });
    engine::runtime().advance(100);
    // The screen never opened, so no closing can resume the sequence; the failure itself has to
    // call next, or the start-up would hang.
    EXPECT_TRUE(next);
    EXPECT_EQ(count(opened(PJPManagerClass::kNewNumberOverlay)), 0u);
}

TEST_F(PJPManagerTest, Pushes) {
    PJPManager->onSocketEvent({{"event", "progress"}, {"progress", 40}});
    EXPECT_EQ(count("event:jackpot-changed"), 0u);  // no record yet

    load(jackpot(json::array({1})));
    // Drops the change event of the load, so the counts at the end cover just the pushes that
    // follow.
    events.clear();
    PJPManager->onSocketEvent({{"event", "jackpot-increased"}, {"amount", "1500"}, {"amountText", "1.500"}, {"progress", 5}});
    EXPECT_EQ(PJPManager->data->amount, 1500);
    EXPECT_EQ(PJPManager->data->amountText, "1.500");
    // The push carries no increment text, and the field reads "0".
    EXPECT_EQ(PJPManager->data->incrementText, "0");
    PJPManager->onSocketEvent({{"event", "progress"}, {"progress", "40"}, {"numberProgress", 70}});
    EXPECT_EQ(PJPManager->data->progress, 40);
    EXPECT_EQ(PJPManager->data->numberProgress, 70);
    PJPManager->onSocketEvent({{"booster", {{"status", "active"}, {"expireAtTs", 5600}}}});
    EXPECT_EQ(PJPManager->data->booster->expireAtTs, 6);
    PJPManager->onSocketEvent(
        {{"event", "number-collected"}, {"numbersCollected", json::array({1, 9})}, {"numberSource", "spinning"}, {"newNumber", 9}});
    EXPECT_EQ(PJPManager->data->numbersCollected, (std::vector<int>{1, 9}));
    // A number from "spinning" updates the record but opens no screen; the same event with the
    // source "push" below does open one.
    EXPECT_EQ(count(opened(PJPManagerClass::kNewNumberOverlay)), 0u);
    PJPManager->onSocketEvent(
        {{"event", "number-collected"}, {"numbersCollected", json::array({1, 9, 30})}, {"numberSource", "push"}, {"newNumber", 30}});
    EXPECT_EQ(count(opened(PJPManagerClass::kNewNumberOverlay)), 1u);
    PJPManager->onSocketEvent({{"event", "something-else"}});
    // Equals the six pushes sent since the clear, among them the booster push without an event
    // name and the one with an unknown name.
    EXPECT_EQ(count("event:jackpot-changed"), 6u);
    EXPECT_EQ(count("event:newnumber"), 2u);
}

TEST_F(PJPManagerTest, WinnerBannersAtMostOncePerBlockTime) {
    std::vector<std::string> banners;
    bannerQueueLink->forced = [&banners](const notificationDataVO& record, bool locked) {
        banners.push_back(record.p_notificationPath + (locked ? " locked" : ""));
    };
    const json payload = {{"type", "personal-jackpot"}, {"numbersHit", 4}};
    PJPManager->showWinnerNotification(payload);
    engine::runtime().advance(10000);
    PJPManager->showWinnerNotification(payload);
    engine::runtime().advance(21000);
    PJPManager->showWinnerNotification(payload);
    // The calls fall at 0, 10000 and 31000 milliseconds. The second is swallowed and the third
    // gets through, which makes two equal entries.
    EXPECT_EQ(banners, (std::vector<std::string>(2, "src.view.personal-jackpots.ui.win-notification locked")));
}

TEST_F(PJPManagerTest, RoadsToTheWheelAndTheCollection) {
    load(jackpot(json::array()));
    // The wheel with no numbers: a reload, then the no-numbers notice or the wheel.
    reply(kDrawInit, ok({{"status", "open"}}));
    // The first showWheel reloads an empty record and gives the notice. The record is then still
    // empty, so the second call reloads again, gets the number 4 and opens the wheel. Each call
    // waits for two answers, the draw and the record.
    reply(kGet, steps({{{"body", ok(jackpot(json::array()))}}, {{"body", ok(jackpot(json::array({4})))}}}));
    answered([] { PJPManager->showWheel(true); }, 2);
    EXPECT_EQ(count(opened(PJPManagerClass::kNoNumbersOverlay)), 1u);
    answered([] { PJPManager->showWheel(true); }, 2);
    EXPECT_EQ(count(opened(PJPManagerClass::kWheelOverlay)), 1u);

    // An open or closed draw opens no collection; a collectable one does.
    for (const char* status : {"open", "closed"}) {
        // A held draw lets showCollection decide from its status, so no answer is awaited here.
        PJPManager->currentDraw = std::make_unique<PJPDraw>();
        PJPManager->currentDraw->status = status;
        PJPManager->showCollection();
    }
    EXPECT_EQ(count(opened(PJPManagerClass::kCollectionOverlay)), 0u);
    reply(kDrawInit, ok({{"status", "collectable"}}));
    // The record now holds a number and the draw is collectable, so one answer is awaited and the
    // collection opens in place of the wheel.
    answered([] { PJPManager->showWheel(true); });
    EXPECT_EQ(count(opened(PJPManagerClass::kCollectionOverlay)), 1u);

    // Without a held draw the collection loads it first; a refused load opens nothing.
    reply(kDrawInit, {{"status", 500}});
    PJPManager->currentDraw.reset();
    answered([] { PJPManager->showCollection(); });
    EXPECT_EQ(count(opened(PJPManagerClass::kCollectionOverlay)), 1u);
    reply(kDrawInit, ok({{"status", "collectable"}}));
    answered([] { PJPManager->showCollection(); });
    EXPECT_EQ(count(opened(PJPManagerClass::kCollectionOverlay)), 2u);
}

TEST_F(PJPManagerTest, ALogoutForgetsThePlayersJackpot) {
    load(jackpot(json::array({3})));
    PJPManager->currentDraw = std::make_unique<PJPDraw>();
    PJPManager->newDailyNumber = std::make_unique<json>(8);
    // Set to false so the last check can show that clearing the player's data does not turn the
    // flag back on.
    PJPManager->isStartup = false;
    // The manager is not called directly: clearing the data manager has to be enough to drop its
    // record, draw and held number, or they would remain for the next player.
    dataManager->clear();
    EXPECT_FALSE(PJPManager->data);
    EXPECT_FALSE(PJPManager->currentDraw);
    EXPECT_TRUE(PJPManager->checkNewLuckyNumber().is_null());
    EXPECT_FALSE(PJPManager->isStartup);
}

}  // namespace
