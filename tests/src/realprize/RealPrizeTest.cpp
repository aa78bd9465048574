/*
 * Drives the prize-won overlay, its delivery form and the chips layer through taps, typed text,
 * key presses and stepped time, and checks what they show, send and call back. The fixture
 * registers the screens and gives the test server accepting replies, which single tests replace
 * before they open the overlay. A typical run opens the overlay with a prize record, advances the
 * runtime until the cards stand, taps a card, and follows either the chips booking or the form to
 * the close callback. Timing checks use exact advances, while server answers and picture loading
 * are awaited with runUntil. The managers are shared globals, so the order of opening, waiting and
 * hiding matters within a test.
 */
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "engine/core/Trace.h"
#include "engine/display/Group.h"
#include "engine/display/Stage.h"
#include "engine/input/TouchTestHelpers.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/platform/alerts/Alerts.h"
#include "engine/platform/native/TextField.h"
#include "engine/platform/native/TextInput.h"
#include "engine/scene/DisplayMetrics.h"
#include "src/init/vuzidiStartup/startupSteps.h"
#include "src/manager/dataManager.h"
#include "src/manager/layoutManager.h"
#include "src/manager/localizationManager.h"
#include "src/manager/particleManager.h"
#include "src/manager/uiManager.h"
#include "src/view/realprizewon/altchipswin.h"
#include "src/view/realprizewon/overlay.h"
#include "src/view/realprizewon/prizePicture.h"
#include "src/view/realprizewon/registerRealPrizeScreens.h"
#include "src/view/realprizewon/winform.h"
#include "src/view/ui/animatedCoinStackLayer.h"
#include "tests/src/shell/ShellTest.h"
#include "utils/kit/NativeField.h"
#include "utils/kit/RemoteSourceImage.h"

using nlohmann::json;

namespace {

// Stands at namespace scope so that the capture-free observer can append to it. It outlives a
// single test, hence the clear before an observer is set.
std::vector<std::string> gTrace;

// Slug and prize agree here, so the picture path is the same whichever of the two is used. The
// altChips value returns in the checks: as "250,000" on the card, as the bonus of the chips layer,
// and in the wallet sum.
const json kPrize = {{"id", 77},        {"prizeSlug", "golden-crown"}, {"slug", "golden-crown"},
                     {"prize", "golden-crown"}, {"winningId", 77},     {"title", "Golden Crown"},
                     {"description", "A crown"}, {"altChips", 250000}};

// What a player types into the form, field by field.
const std::vector<std::pair<std::string, std::string>> kTyped = {
    {"firstName", "Xaverine"}, {"lastName", "Quellbrunn"},  {"street", "Lindgasse"},  {"streetNumber", "17"},
    {"city", "Ormsfeld"},      {"postalCode", "40213"},     {"state", "Nordmark"},    {"email", "xq@mailhof.example"},
    {"birthDay", "07"},        {"birthMonth", "08"},        {"birthYear", "1991"}};

// The members are public because the close roads reach open() through a RealPrizeTest reference.
// Each TEST_F body belongs to a derived class, and C++ refuses protected access through a base
// reference there.
class RealPrizeTest : public ShellTest {
public:
    // The base set-up goes first, as the lines after it already use the managers and the server.
    // Both replies accept, so a test that sets none of its own gets a successful booking and a
    // successful form.
    void SetUp() override {
        ShellTest::SetUp();
        registerRealPrizeScreens(uiManager->overlays());
        dataManager->setSession({{"id", "sess-1"}});
        server().setReply("prizetool/chips", {{"status", 200}, {"user", {{"wallet", {{"chips", 1000}}}}}});
        server().setReply("prizetool/update", {{"status", 200}});
    }
    // GoogleTest runs this even after a failed ASSERT has left the body early, so an observer or
    // trace file left open there does not reach the next test. On the normal path the trace test
    // has closed its file already, and this is a second close.
    void TearDown() override {
        engine::trace::setObserver(nullptr);
        engine::trace::close();
        ShellTest::TearDown();
    }

    // Opens over whatever is showing: a second call replaces the first overlay, whose close
    // callback then runs. The check is an EXPECT because ASSERT macros cannot be used in a
    // function that returns a value. The result is null if the registered overlay is of another
    // type.
    std::shared_ptr<RealPrizeWonOverlay> open(json record = kPrize, bool chips = false,
                                              std::function<void()> closeCallback = {}) {
        OverlayParams params(json{{"prizepot", std::move(record)}, {"containsChips", chips}});
        // An empty std::function is left out of the parameters altogether, so the overlay sees no
        // callback rather than one that would throw when called.
        if (closeCallback) params.with("closeCallback", closeCallback);
        EXPECT_EQ(uiManager->showOverlay(RealPrizeWonOverlay::kName, params), OverlayResult::Opened);
        return std::dynamic_pointer_cast<RealPrizeWonOverlay>(uiManager->overlays().get(RealPrizeWonOverlay::kName));
    }
    std::shared_ptr<RealPrizeWonOverlay> openWithCards(std::function<void()> closeCallback = {}) {
        auto overlay = open(kPrize, false, std::move(closeCallback));
        // Goes 600 ms past the moment the cards appear, so a test can tap them right away.
        engine::runtime().advance(RealPrizeWonOverlay::kCardsAtMs + 600);
        return overlay;
    }
    // Needs an overlay whose prize card already stands, since the card is dereferenced without a
    // check. A chips-only overlay has no such card and cannot be passed here.
    std::shared_ptr<PrizeDeliveryForm> openForm(const std::shared_ptr<RealPrizeWonOverlay>& overlay) {
        engine::input::tap(*overlay->prizeCard());
        EXPECT_TRUE(overlay->form());
        engine::runtime().advance(50);  // the native fields follow their places each frame
        return overlay->form();
    }
    // Every field as the player leaves it: typed, country as pre-filled.
    static void fill(PrizeDeliveryForm& form) {
        // Country is not part of kTyped, so it is set here. That matters for the second and later
        // fills, when a test has emptied the field before.
        form.fieldFor("country")->field()->setText("Germany");
        for (const auto& [key, text] : kTyped) {
            // Emptied first so that a repeated fill ends with exactly the text in kTyped, whatever
            // the field held before.
            form.fieldFor(key)->field()->setText("");
            engine::platform::typeInto(form.fieldFor(key)->field(), text);
        }
    }
    // The overlay object can be registered without showing anything, so its presence is not
    // enough: the layer inside it decides.
    bool chipsLayerOpen() const {
        auto layer = std::dynamic_pointer_cast<RealPrizeChipsOverlay>(uiManager->overlays().get(RealPrizeChipsOverlay::kName));
        return layer && layer->layer();
    }
};

TEST_F(RealPrizeTest, TheCardsComeAfterASecondAndNotWhenClosedBefore) {
    // Both showings count into the same variable, so the expected values run on: 1 when the second
    // replaces the first, 2 when the second is hidden.
    int closed = 0;
    auto overlay = open(kPrize, false, [&closed] { ++closed; });
    EXPECT_NE(std::find(calls.begin(), calls.end(), "screen:Prize Won Select"), calls.end());
    EXPECT_EQ(particleManager->registrants(), (std::vector<std::string>{RealPrizeWonOverlay::kParticles}));
    // Checks both sides of the limit: at 999 ms the subtitle is there without cards, and one
    // millisecond later the cards exist.
    engine::runtime().advance(999);
    EXPECT_FALSE(overlay->cards());
    ASSERT_TRUE(overlay->subtitle());
    engine::runtime().advance(1);
    ASSERT_TRUE(overlay->cards());
    EXPECT_TRUE(overlay->prizeCard());
    // Positions are measured from the middle: the chips card stands to the right of 0 and the
    // prize card to the left.
    EXPECT_GT(overlay->chipsCard()->x(), 0);
    EXPECT_LT(overlay->prizeCard()->x(), 0);
    EXPECT_TRUE(shows(overlay->chipsCard(), "250,000"));
    EXPECT_TRUE(shows(overlay->prizeCard(), "Golden Crown"));
    // The picture loads on its own schedule, so the test waits for the state and not for a fixed
    // time.
    ASSERT_TRUE(runUntil([&overlay] { return overlay->picture() && overlay->picture()->isLoaded(); }));
    engine::runtime().advance(600);
    EXPECT_TRUE(screenshot("prize-won"));

    // Opened again (after the screen manager's scene-change block) and
    // closed at 900 ms: no cards, no sparkles, one callback each.
    engine::runtime().advance(1000);
    auto again = open(kPrize, true, [&closed] { ++closed; });
    EXPECT_EQ(closed, 1) << "the first showing was replaced";
    engine::runtime().advance(900);
    uiManager->hideOverlay();
    EXPECT_EQ(closed, 2);
    // 900 + 500 = 1400 ms after opening, well past the second at which the cards would have come.
    // A timer that survived the close would show up here.
    engine::runtime().advance(500);
    EXPECT_FALSE(again->cards());
    EXPECT_TRUE(particleManager->registrants().empty());
    EXPECT_FALSE(particleManager->getParticleClass().emitter(RealPrizeWonOverlay::kEmitter));
}

// With containsChips set there is nothing to choose between, so subtitle, prize card and the
// "instead" wording are absent, and the one card sits at x = 0.
TEST_F(RealPrizeTest, AChipsOnlyPrizeOffersTheChipsCardAloneInTheMiddle) {
    auto overlay = open(kPrize, true);
    engine::runtime().advance(1100);
    EXPECT_FALSE(overlay->subtitle());
    EXPECT_FALSE(overlay->prizeCard());
    ASSERT_TRUE(overlay->chipsCard());
    EXPECT_EQ(overlay->chipsCard()->x(), 0);
    EXPECT_LT(overlay->chipsAmount()->y(), -20) << "the amount stands where the title would be";
    EXPECT_FALSE(shows(overlay->chipsCard(), "I want chips instead"));
}

TEST_F(RealPrizeTest, ThePictureFolderFollowsTheRecordAndTheEdition) {
    // A path of nullopt means that no picture is to be asked for, which is expected both for a
    // record without a slug and for one whose slug contains "../".
    struct Case {
        const char* name;
        json record;
        const char* bundleId;
        std::optional<std::string> path;
    };
    // The plain record also has a prize, "other", yet its folder comes from the slug. The jackpot
    // record has slug "jackpot-x" but takes its folder from the prize, "tablet". The loyalty slug
    // stays as it is unless the bundle id belongs to one of two editions, each of which appends
    // its own suffix.
    const Case cases[] = {
        {"plain slug", {{"slug", "golden-crown"}, {"prize", "other"}}, "", "treasure-card/golden-crown/prize_box.png"},
        {"jackpot win", {{"slug", "jackpot-x"}, {"prize", "tablet"}, {"game", "g1"}}, "",
         "treasure-card/tablet/prize_box.png"},
        {"loyalty elsewhere", {{"slug", "loyalty-100"}}, "", "treasure-card/loyalty-100/prize_box.png"},
        {"loyalty ambrelle", {{"slug", "loyalty-100"}}, "net.vantrel.ambrelle",
         "treasure-card/loyalty-100-zk/prize_box.png"},
        {"loyalty pelisso", {{"slug", "loyalty-100"}}, "de.pelisso.universal",
         "treasure-card/loyalty-100-tolvane/prize_box.png"},
        {"unsafe slug", {{"slug", "../../etc"}}, "", std::nullopt},
        {"no slug", json::object(), "", std::nullopt},
    };
    for (const auto& c : cases) {
        // Set for every case, also when empty, because the data manager keeps the value: otherwise
        // the edition of one loyalty case would carry over into the cases after it.
        dataManager->setDefaultBundleId(c.bundleId);
        EXPECT_EQ(realprize::picturePath(c.record), c.path) << c.name;
    }
}

TEST_F(RealPrizeTest, AChipsTapBooksOnceWaitsOutTheBackKeyAndTheChipsFlyInHalfASecondAfterTheClose) {
    // The answer is held back by 200 ms so that the second tap and the back key both fall into the
    // time when the booking is still out.
    server().setReply("prizetool/chips", {{"@replies", {{{"delayMs", 200}, {"body", {{"status", 200},
                                          {"user", {{"wallet", {{"chips", 1000}}}}}}}}}}});
    int closed = 0;
    auto overlay = openWithCards([&closed] { ++closed; });
    engine::input::tap(*overlay->chipsCard());
    engine::input::tap(*overlay->chipsCard());
    EXPECT_TRUE(overlay->isBooking());
    // The back key during the collect leaves the screen for its answer.
    uiManager->onDevicePressBackButton();
    EXPECT_TRUE(overlay->isShown());
    EXPECT_EQ(closed, 0);
    ASSERT_TRUE(runUntil([&overlay] { return !overlay->isShown(); }));
    EXPECT_EQ(closed, 1);
    // The reply reports a wallet of 1000 and the prize is worth 250000, so 251000 shows that the
    // prize is added to the balance the server sent.
    EXPECT_EQ(dataManager->getWallet(), 251000);
    const auto sent = bodies("prizetool/chips");
    ASSERT_EQ(sent.size(), 1u) << "the second tap found the booking out";
    EXPECT_EQ(sent[0]["id"], 77);
    EXPECT_EQ(sent[0]["deviceId"], "dev-1");
    EXPECT_TRUE(sent[0].contains("sessionId"));
    // The half second is counted from the close, not from the tap: nothing after 499 ms, the layer
    // after 500.
    engine::runtime().advance(499);
    EXPECT_FALSE(chipsLayerOpen());
    engine::runtime().advance(1);
    ASSERT_TRUE(chipsLayerOpen());
    auto layer = std::dynamic_pointer_cast<RealPrizeChipsOverlay>(uiManager->overlays().get(RealPrizeChipsOverlay::kName));
    EXPECT_EQ(layer->layer()->bonusChips(), 250000);
    engine::runtime().advance(2500);
    EXPECT_TRUE(screenshot("prize-won-chips"));
}

TEST_F(RealPrizeTest, ARefusedBookingClosesTheOverlayWithoutChips) {
    // The refusal stands in the body's status field, together with an error code, and not in a
    // failed transport.
    server().setReply("prizetool/chips", {{"@replies", {{{"body", {{"status", 500}, {"errors", {{{"code", 3}}}}}}}}}});
    int closed = 0;
    auto overlay = openWithCards([&closed] { ++closed; });
    engine::input::tap(*overlay->chipsCard());
    ASSERT_TRUE(runUntil([&overlay] { return !overlay->isShown(); }));
    // Twice the half second after which a successful booking opens the chips layer, so a layer
    // started by mistake would be visible by now.
    engine::runtime().advance(1000);
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(chipsLayerOpen());
    EXPECT_FALSE(overlay->isBooking());
}

TEST_F(RealPrizeTest, EveryWayOfClosingRunsTheCloseCallbackOnce) {
    struct Road {
        const char* name;
        // Gets the test and the overlay as arguments, so the entries need no captures and each
        // works on the overlay opened for its own round.
        std::function<void(RealPrizeTest&, RealPrizeWonOverlay&)> close;
    };
    const Road roads[] = {
        {"back key", [](RealPrizeTest&, RealPrizeWonOverlay&) { uiManager->onDevicePressBackButton(); }},
        {"replaced",
         [](RealPrizeTest& t, RealPrizeWonOverlay&) {
             // Waits out the scene-change block, as otherwise the second open could be turned
             // away. The new overlay gets no callback, so the count can only come from the
             // replaced one.
             engine::runtime().advance(1000);
             t.open(kPrize, true);
         }},
        {"chips booked",
         [](RealPrizeTest&, RealPrizeWonOverlay& o) {
             engine::input::tap(*o.chipsCard());
             runUntil([&o] { return !o.isShown(); });
         }},
        {"form confirmed",
         [](RealPrizeTest&, RealPrizeWonOverlay& o) {
             engine::input::tap(*o.prizeCard());
             fill(*o.form());
             o.form()->send();
             runUntil([] { return uiManager->newestMessage() != nullptr; });
             // A successful send closes only the form. The overlay goes when the confirmation
             // message is answered, and the callback runs then.
             uiManager->pressMessageButton();
         }},
    };
    for (const auto& road : roads) {
        int closed = 0;
        auto overlay = openWithCards([&closed] { ++closed; });
        road.close(*this, *overlay);
        engine::runtime().advance(100);
        EXPECT_EQ(closed, 1) << road.name;
        // Hides what a road may have left open, such as the replacing overlay. The following
        // second gives a late callback time to run and also lets the chips layer of the booked
        // road appear, which the last hide then removes before the next round.
        uiManager->hideOverlay();
        engine::runtime().advance(1000);
        EXPECT_EQ(closed, 1) << road.name << ": and never again";
        uiManager->hideOverlay();
    }
}

TEST_F(RealPrizeTest, TheCasinoStartGoesOnOnlyAfterThePrizeClosed) {
    server().setReply("prizetool/open", {{"status", 200}, {"open", {{"id", 77}, {"prizeSlug", "chips-500k"},
                                                                    {"altChips", 500000}}}});
    bool next = false;
    vuzidistartup::checkPrices([&next] { next = true; });
    // The overlay object is registered from SetUp on, so it can be fetched before the server has
    // answered. Whether it is showing is awaited separately.
    auto overlay = std::dynamic_pointer_cast<RealPrizeWonOverlay>(uiManager->overlays().get(RealPrizeWonOverlay::kName));
    ASSERT_TRUE(runUntil([&overlay] { return overlay && overlay->isShown(); }));
    EXPECT_TRUE(overlay->containsChips());
    // The reply carries only "id": 77, so the startup step must have filled in winningId from it.
    EXPECT_EQ(overlay->record()["winningId"], 77);
    // Time alone must not continue the start, however long the player looks at the prize. Only the
    // close below sets next.
    engine::runtime().advance(3000);
    EXPECT_FALSE(next);
    uiManager->onDevicePressBackButton();
    EXPECT_TRUE(next);
}

TEST_F(RealPrizeTest, TheFormChecksItsFieldsInItsOrderAndSendsThemAsTyped) {
    auto overlay = openWithCards();
    auto form = openForm(overlay);
    EXPECT_FALSE(overlay->cards()->isVisible()) << "the form covers the cards";
    EXPECT_EQ(form->fieldFor("country")->text(), "Germany");
    EXPECT_EQ(form->fieldFor("postalCode")->field()->inputKind(), engine::platform::TextInputKind::Number);
    EXPECT_EQ(form->fieldFor("email")->field()->inputKind(), engine::platform::TextInputKind::Email);
    EXPECT_EQ(form->fieldFor("birthYear")->field()->inputKind(), engine::platform::TextInputKind::Number);
    auto& alerts = engine::platform::alerts();
    // Each field emptied in turn, the rest filled: the first empty one in the
    // check order names itself and nothing is sent.
    for (const char* missing : PrizeDeliveryForm::kCheckOrder) {
        // Every round starts from a complete form and ends with all fields emptied, so exactly one
        // field is missing at the time of the send.
        fill(*form);
        form->fieldFor(missing)->field()->setText("");
        form->send();
        const auto open = alerts.openAlerts();
        ASSERT_EQ(open.size(), 1u) << missing;
        // Looks up the field's own message text by key. The result is dereferenced at once, so
        // each key in kCheckOrder must also occur in kFields.
        const auto* info = std::find_if(PrizeDeliveryForm::kFields.begin(), PrizeDeliveryForm::kFields.end(),
                                        [&](const auto& f) { return std::string(f.key) == missing; });
        EXPECT_EQ(open.back().message, kit::S_(info->alertMessage)) << missing;
        // Answered before the next round, because the check above expects exactly one open alert.
        alerts.answer(open.back().id, 0);
        for (const auto& f : PrizeDeliveryForm::kFields) form->fieldFor(f.key)->field()->setText("");
    }
    // State and country both empty: country is asked for first.
    fill(*form);
    form->fieldFor("state")->field()->setText("");
    form->fieldFor("country")->field()->setText("");
    form->send();
    ASSERT_EQ(alerts.openAlerts().size(), 1u);
    EXPECT_EQ(alerts.openAlerts().back().message, kit::S_("fortunewheel.form_err_country"));
    alerts.answer(alerts.openAlerts().back().id, 0);
    // Covers all the rounds so far: none of the incomplete forms reached the server.
    EXPECT_TRUE(bodies("prizetool/update").empty());

    // Blanks pass and go as typed.
    fill(*form);
    form->fieldFor("country")->field()->setText("Germany");
    form->fieldFor("state")->field()->setText("  ");
    EXPECT_TRUE(screenshot("prize-form"));
    form->send();
    // The second send comes while the first is still unanswered and must be ignored, hence the
    // single body expected below.
    form->send();
    ASSERT_TRUE(runUntil([] { return (uiManager->newestMessage() != nullptr); }));
    const auto sent = bodies("prizetool/update");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]["id"], 77);
    EXPECT_EQ(sent[0]["state"], "  ");
    EXPECT_EQ(sent[0]["country"], "Germany");
    for (const auto& [key, text] : kTyped) {
        // State was overwritten with two blanks after the fill and is compared separately above.
        if (key != "state") {
            EXPECT_EQ(sent[0][key], text) << key;
        }
    }
    EXPECT_TRUE(sent[0].contains("deviceId"));
    EXPECT_TRUE(sent[0].contains("sessionId"));
    EXPECT_FALSE(form->isOpen());
    EXPECT_TRUE(overlay->isShown()) << "the overlay waits for the confirmation";
    engine::runtime().advance(600);
    EXPECT_TRUE(screenshot("prize-form-sent"));
}

TEST_F(RealPrizeTest, ARefusalKeepsTheFormFilledAndTheCloseButtonSendsNothing) {
    // The first send is refused and a second would be accepted. Only one request may arrive, so
    // the accepting reply stays unused unless closing the form sends something.
    server().setReply("prizetool/update",
                      {{"@replies", {{{"body", {{"status", 500}, {"errors", {{{"code", 4}}}}}}}, {{"body", {{"status", 200}}}}}}});
    int closed = 0;
    auto overlay = openWithCards([&closed] { ++closed; });
    auto form = openForm(overlay);
    fill(*form);
    form->send();
    ASSERT_TRUE(runUntil([&form] { return !form->isSending(); }));
    EXPECT_TRUE(form->isOpen());
    EXPECT_EQ(form->fieldFor("lastName")->text(), "Quellbrunn");
    EXPECT_FALSE((uiManager->newestMessage() != nullptr));

    // The local pointer keeps the form object alive, so it can still be asked whether it is open
    // after the overlay has let go of it. The native fields must be gone as well, since they are
    // held by the platform's text input and not just by the form.
    engine::input::tap(*form->closeButton().view);
    EXPECT_FALSE(form->isOpen());
    EXPECT_TRUE(engine::platform::textInput().fields().empty());
    EXPECT_TRUE(overlay->isShown());
    EXPECT_FALSE(overlay->form());
    EXPECT_TRUE(overlay->cards()->isVisible()) << "the cards are there again";
    EXPECT_EQ(bodies("prizetool/update").size(), 1u);
    EXPECT_EQ(closed, 0);
}

TEST_F(RealPrizeTest, TheMessageButtonClosesTheOverlayAndNothingPersonalIsLoggedOrTraced) {
    const auto traceFile = std::filesystem::temp_directory_path() / "realprize-trace.jsonl";
    ASSERT_TRUE(engine::trace::open(traceFile.string()));
    gTrace.clear();
    // Set after the file is open and before the overlay is shown, so the trace of the whole path
    // from opening to confirmation is collected.
    engine::trace::setObserver([](const std::string& line) { gTrace.push_back(line); });
    int closed = 0;
    auto overlay = openWithCards([&closed] { ++closed; });
    auto form = openForm(overlay);
    fill(*form);
    form->send();
    ASSERT_TRUE(runUntil([] { return (uiManager->newestMessage() != nullptr); }));
    // The arrival of the message does not close the overlay. Only the press on its button does,
    // and the callback runs within that press.
    EXPECT_EQ(closed, 0);
    ASSERT_TRUE(uiManager->pressMessageButton());
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(overlay->isShown());
    ASSERT_FALSE(gTrace.empty());
    for (const auto& [key, text] : kTyped) {
        // Leaves out "17", "07" and "08", while "1991" with its four characters is still searched
        // for.
        if (text.size() < 4) continue;  // short numbers also stand in times and sizes
        for (const auto& line : logLines) EXPECT_EQ(line.find(text), std::string::npos) << key << ": " << line;
        for (const auto& line : gTrace) EXPECT_EQ(line.find(text), std::string::npos) << key << ": " << line;
    }
    // Closed before the removal, as some platforms refuse to delete a file that is still open.
    engine::trace::close();
    std::filesystem::remove(traceFile);
}

TEST_F(RealPrizeTest, TheKeyboardMovesTheFocusedFieldToItsEdgeAndTheStageBackAfterwards) {
    auto overlay = openWithCards();
    auto form = openForm(overlay);
    // Waiting here also brings the picture into the cache, on which the later form relies when it
    // is checked without a wait.
    ASSERT_TRUE(runUntil([&form] { return form->picture()->isLoaded(); }));
    auto& stage = engine::stage();
    const double scaleY = engine::displayMetrics().contentScaleY;
    // The lower edge of the visible area in stage units, from which the height of the keyboard is
    // taken off.
    const double visibleBottom = layoutManager->getTop() + layoutManager->getActualSize().second;
    // Focus has to be set before the height event, as the offset depends on the focused field.
    // Example with bottom 700, scale 2 and a 40 high field centred at 600: a 500 px keyboard
    // covers 250 units, so the offset is 700 - 600 - 20 - 250 = -170, and the field's lower edge
    // lands at 450, right on the keyboard.
    auto expectOffset = [&](const char* key, int keyboardPx) {
        auto field = form->fieldFor(key)->field();
        engine::platform::textInput().setFocus(field);
        EXPECT_EQ(form->focused(), form->fieldFor(key));
        form->fieldFor(key)->follow();  // where the field stands on the stage as moved for the last one
        // The field's y already contains the present stage offset. Taking it off gives the
        // position on the unmoved stage, so the expected value does not depend on the field
        // checked before.
        const double centre = field->y() + field->height() / 2 - stage.verticalOffset();
        engine::runtime().events().dispatchEvent("onKeyboardHeightChanged", {{"height", keyboardPx}});
        EXPECT_NEAR(stage.verticalOffset(), visibleBottom - centre - field->height() / 2 - keyboardPx / scaleY, 0.01)
            << key;
    };
    expectOffset("birthYear", 500);
    EXPECT_LT(stage.verticalOffset(), 0) << "a low field moves up";
    // A small keyboard and a field near the top make the same formula positive: the stage moves
    // down until the field touches the keyboard's edge.
    expectOffset("firstName", 100);
    EXPECT_GT(stage.verticalOffset(), 0) << "a high field comes down to the edge";
    engine::runtime().events().dispatchEvent("onKeyboardHeightChanged", {{"height", 0}});
    EXPECT_EQ(stage.verticalOffset(), 0);

    expectOffset("birthYear", 500);
    fill(*form);
    form->send();
    // The stage is back as soon as send returns, before the server has answered and without a
    // height event from the keyboard.
    EXPECT_EQ(stage.verticalOffset(), 0) << "after send";
    ASSERT_TRUE(runUntil([] { return (uiManager->newestMessage() != nullptr); }));

    uiManager->pressMessageButton();
    // The picture is in the cache now, so the next form has it at once.
    form = openForm(openWithCards());
    ASSERT_TRUE(form->picture() && form->picture()->isLoaded());
    expectOffset("birthYear", 500);
    engine::input::tap(*form->closeButton().view);
    EXPECT_EQ(stage.verticalOffset(), 0) << "after close";
    // The same event that moved the stage while the form was open must now leave it alone, which
    // shows that closing removed the listener.
    engine::runtime().events().dispatchEvent("onKeyboardHeightChanged", {{"height", 500}});
    EXPECT_EQ(stage.verticalOffset(), 0) << "the closed form no longer listens";
}

TEST_F(RealPrizeTest, AMissingPictureLeavesCardAndFormWorking) {
    json record = kPrize;
    // Only the slug changes. Prize keeps its old value but does not matter, since the path of an
    // ordinary record comes from the slug.
    record["slug"] = "no-such-prize";
    auto overlay = open(record);
    // Opened by hand because openWithCards takes no record of its own. The wait is long enough for
    // the cards to stand before the prize card is tapped.
    engine::runtime().advance(1600);
    ASSERT_TRUE(overlay->picture());
    ASSERT_TRUE(runUntil([&overlay] { return overlay->picture()->hasFailed(); }));
    auto form = openForm(overlay);
    ASSERT_TRUE(form->picture());
    // Card and form each have their own picture object, so the failure is awaited for both before
    // the form is filled and sent.
    ASSERT_TRUE(runUntil([&form] { return form->picture()->hasFailed(); }));
    fill(*form);
    form->send();
    ASSERT_TRUE(runUntil([] { return (uiManager->newestMessage() != nullptr); }));
    EXPECT_EQ(bodies("prizetool/update").size(), 1u);
}

}  // namespace
