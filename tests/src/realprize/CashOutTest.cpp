/*
 * Drives the cash-out wizard as a player would, with typed text and taps, against a test server
 * with prepared replies, and checks the step shown, the request sent and the wallet left behind. A
 * run goes through load, open, toBank and payOut: the account data is fetched, the wizard slides
 * in, the amount and bank entries fill one payout record, and the server's answer picks the next
 * step. Replies must be set before the call that triggers their request. Slides run on the
 * engine's clock, so a test advances it before it relies on a step's final position.
 */
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app_config.h"
#include "engine/core/Runtime.h"
#include "engine/core/Trace.h"
#include "engine/display/Group.h"
#include "engine/display/Stage.h"
#include "engine/input/TouchTestHelpers.h"
#include "engine/platform/native/TextField.h"
#include "engine/platform/native/TextInput.h"
#include "src/manager/connectionmanager/ServiceWire.h"
#include "src/manager/dataManager.h"
#include "src/manager/loginSession.h"
#include "src/manager/realVuzidiManager.h"
#include "src/manager/uiManager.h"
#include "src/manager/uimanager/OverlayRegistry.h"
#include "src/view/transaction-iban/components/amountTextBarView.h"
#include "src/view/transaction-iban/components/payoutNumbers.h"
#include "src/view/transaction-iban/components/sendConfirmTransActionView.h"
#include "src/view/transaction-iban/components/sendPersonalInfoView.h"
#include "src/view/transaction-iban/components/sendTransActionView.h"
#include "src/view/transaction-iban/components/setTransActionAmountView.h"
#include "src/view/transaction-iban/components/transActionButtonView.h"
#include "src/view/transaction-iban/transActionComponentView.h"
#include "src/view/transaction-iban/transActionView.h"
#include "tests/src/shell/ShellTest.h"
#include "utils/kit/Globals.h"
#include "utils/kit/NativeField.h"
#include "utils/kit/TextKit.h"

using nlohmann::json;
using Wizard = transActionComponentView::Component;
using Bank = sendTransActionView::Step;

namespace {

// At namespace scope because the trace observers are lambdas without captures. It outlives a test,
// so each test that records a trace clears it first.
std::vector<std::string> gTrace;

// These settings carry the sums in the tests: 100 coins make 1 €, and the fee is 1 percent but at
// least 1 €. So 250 coins are 2.50 € less 1 €, and 20000 coins are 200 € less 2 €.
json exchangeData(double real) {
    return {{"status", 200},
            {"user", {{"wallet", {{"chips", 500000}, {"real", real}}}}},
            {"config", {{"age", 18},
                        {"cashout", {{"minTransactionFee", 1}, {"percentageTransactionFee", 1}, {"divisor", 100},
                                     {"currencyFactor", 1}, {"coinFactor", 100}}}}}};
}

// The error code inside the list, not the status, decides which step the wizard shows next.
json refusal(int code) { return {{"status", 400}, {"errors", json::array({{{"code", code}}})}}; }

// Holds one wizard at a time and the helpers that walk it from step to step. The helpers assume
// the order load, open, toBank, payOut.
class CashOutTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        dataManager->setDefaultBundleId("net.blumvale.vuzidi");
        dataManager->setSession({{"id", "sess-1"}});
        // The default answer books the payout and leaves a wallet of 0. A test that needs a
        // refusal, a delay or another balance replaces it.
        server().setReply("real-money/exchange", {{"status", 200}, {"user", {{"wallet", {{"real", 0}}}}}});
    }
    void TearDown() override {
        // The observer and the trace are also released here because a failed ASSERT leaves a test
        // before its own clean-up. The wizard goes before the base class tears down; destroying it
        // a second time does nothing.
        engine::trace::setObserver(nullptr);
        engine::trace::close();
        if (wizard) wizard->destroy();
        ShellTest::TearDown();
    }
    // The shop data with this e-mail address, and the exchange data.
    void load(const char* email, double wallet = 20000) {
        server().setReply("shop/initRealData", {{"status", 200}, {"coins", json::array()},
                                                {"userData", {{"forename", "Ann"}, {"email", email},
                                                              {"birthday", "1-2-1990"}}}});
        server().setReply("real-money/getExchangeData", exchangeData(wallet));
        // Two independent requests, each adding one to the counter. The wizard is opened only
        // after both have answered, since its first step depends on the e-mail address and its
        // sums on the exchange data.
        int answers = 0;
        realVuzidiManager->getShopData([&answers] { ++answers; });
        realVuzidiManager->callExchangeConfigData([&answers](bool, int) { ++answers; });
        ASSERT_TRUE(runUntil([&answers] { return answers == 2; }));
    }
    // A wizard on the stage, its first step slid in.
    void open() {
        // The callback counts the times a wizard closes itself. The count runs on over several
        // wizards in one test, which is why a later check expects 2.
        wizard = Wizard::init(transActionComponentView::createDataVo([this] { ++closed; }));
        engine::stage().topLayer()->insert(wizard->getView());
        wizard->getView()->setPosition(kit::_screenCenterX(), kit::_screenCenterY());
        settle();
    }
    // Covers the wait before a step enters, its slide, and 50 ms to spare. Advancing by the slide
    // time alone ends a departing step while the next one may still be waiting at the side.
    static void settle() { engine::runtime().advance(Wizard::kSlideDelayMs + Wizard::kSlideMs + 50); }
    // Types into a bar and leaves it, which commits the text.
    static void enter(const std::shared_ptr<amountTextBarView::Bar>& bar, const std::string& text) {
        auto f = bar->field()->field();
        engine::platform::textInput().setFocus(f);
        // The old text is cleared while the field has the focus, so that only the new text is
        // there when leaving commits it. Typing an empty text therefore empties the bar.
        f->setText("");
        engine::platform::typeInto(f, text);
        engine::platform::leaveField(f);
    }
    // From the amount step to the bank step with these entries.
    void toBank(const std::string& coins, const std::string& holder, const std::string& iban, const std::string& bic) {
        // The amount must be large enough to make the continue button active, otherwise the tap
        // leads nowhere and the bank step check fails. The BIC may be empty. An ASSERT in here
        // ends this helper only, not the test that called it.
        ASSERT_TRUE(wizard->amountStep());
        enter(wizard->amountStep()->amountBar(), coins);
        engine::input::tap(*wizard->amountStep()->continueButton()->getView());
        settle();
        ASSERT_TRUE(wizard->bankStep());
        enter(wizard->bankStep()->bar(Bank::Holder), holder);
        enter(wizard->bankStep()->bar(Bank::Iban), iban);
        enter(wizard->bankStep()->bar(Bank::Bic), bic);
    }
    void payOut() { engine::input::tap(*wizard->bankStep()->payoutButton()->getView()); }
    // Counts requests that reached the server, not answers the wizard received. With a delayed
    // reply this turns true while the payout is still outstanding, and several tests use exactly
    // that moment.
    static bool exchangeAnswered(std::size_t count) {
        return runUntil([count] { return server().requests("/real-money/exchange").size() >= count; });
    }

    std::shared_ptr<Wizard> wizard;
    int closed = 0;
};

TEST_F(CashOutTest, PlainDecimalAmountsOnly) {
    // A sign and a leading point are allowed. An exponent, a hex prefix, a leading space, a second
    // point or a sign alone makes the whole text no number, so nothing is read from its valid
    // beginning: "1.2.3" does not become 1.2.
    const struct {
        const char* text;
        std::optional<double> number;
    } cases[] = {{"250", 250}, {"-5", -5}, {"+2.5", 2.5}, {".5", 0.5}, {"0", 0}, {"abc", std::nullopt},
                 {"1e3", std::nullopt}, {"0x10", std::nullopt}, {" 5", std::nullopt}, {"1.2.3", std::nullopt},
                 {"", std::nullopt}, {"-", std::nullopt}, {"inf", std::nullopt}};
    for (const auto& c : cases) EXPECT_EQ(payoutNumbers::readAmount(c.text), c.number) << c.text;
    // plainDecimal keeps the digits a value has: 12.355 keeps three and 198 gets none. moneyNumber
    // groups thousands and pads to cents, so 1.5 becomes 1.50, but a whole amount stays without
    // cents.
    for (const auto& [value, text] : {std::pair{1.5, "1.5"}, {198.0, "198"}, {0.01, "0.01"}, {12.355, "12.355"}}) {
        EXPECT_EQ(payoutNumbers::plainDecimal(value), text);
    }
    for (const auto& [value, text] : {std::pair{1223.14, "1,223.14"}, {1.5, "1.50"}, {198.0, "198"}, {0.01, "0.01"}}) {
        EXPECT_EQ(payoutNumbers::moneyNumber(value), text) << "grouped like formatNumber, cents in two digits";
    }
    // A json number made from a double would print as 250.0. The record has to carry 250, which
    // the amount test compares with the typed text.
    EXPECT_EQ(payoutNumbers::numberValue(250).dump(), "250");
}

TEST_F(CashOutTest, WithAnEmailTheWizardStartsAtTheAmountElseAtThePersonalData) {
    load("ann@example.org");
    open();
    EXPECT_TRUE(wizard->amountStep());
    EXPECT_FALSE(wizard->personalStep());
    wizard->destroy();
    wizard->destroy();
    EXPECT_FALSE(wizard->getView()) << "a second destroy does nothing";

    // The reply must be in place before the form is sent. Its user data carries an e-mail address,
    // and the wizard goes on to the amount step after it.
    server().setReply("real-money/setExchangeData",
                      {{"status", 200}, {"user", {{"forename", "Cleo"}, {"surname", "Dorn"}, {"email", "cleo@example.org"},
                                                  {"birthday", "1-2-1990"}}}});
    load("");
    open();
    ASSERT_TRUE(wizard->personalStep());
    EXPECT_FALSE(wizard->amountStep());
    EXPECT_NEAR(wizard->personalStep()->getView()->x(), 0, 0.01) << "slid in from the right";
    EXPECT_TRUE(screenshot("cash-out-personal-data"));
    auto form = wizard->personalStep();
    for (const auto& [field, value] : {std::pair{sendPersonalInfoView::Form::Surname, "Dorn"},
                                       {sendPersonalInfoView::Form::Email, "cleo@example.org"}}) {
        form->bar(field)->setInputText(json(value));
    }
    form->send();
    ASSERT_TRUE(runUntil([this] { return !wizard->personalStep(); }));
    // Long enough for the form to slide out but not for the next step's delay, so the amount step
    // exists and still stands at the right. The settle below brings it to 0.
    engine::runtime().advance(Wizard::kSlideMs + 20);
    ASSERT_TRUE(wizard->amountStep()) << "after the form slid out";
    EXPECT_GT(wizard->amountStep()->getView()->x(), 400) << "the amount step waits 250 ms at the right";
    settle();
    EXPECT_NEAR(wizard->amountStep()->getView()->x(), 0, 0.01);

    load("");
    open();
    wizard->back();
    engine::runtime().advance(Wizard::kSlideMs + 20);
    EXPECT_EQ(closed, 1) << "back at the personal data closes the wizard";
    EXPECT_TRUE(wizard->isDestroyed());
}

TEST_F(CashOutTest, TheAmountStepFollowsTheWorkedExample) {
    load("ann@example.org");
    open();
    auto step = wizard->amountStep();
    EXPECT_TRUE(shows(step->getView(), "Exchange rate:"));
    EXPECT_TRUE(shows(step->getView(), "100 = 1€"));
    EXPECT_TRUE(shows(step->getView(), "20,000")) << "the wallet";
    EXPECT_EQ(step->feeLine()->text(), "Minimum payout: 101 coins");
    EXPECT_FALSE(step->continueButton()->isActive());
    // 50 coins are 0.50 €, less than the fee, so nothing is paid out. 100 coins would just cover
    // the fee of 1 €, which makes 101 the smallest amount with a payout: 1.01 - 1 = 0.01 €. At
    // 20000 coins 1 percent is 2 €, above the minimum fee, and 200 - 2 = 198 €.
    const struct {
        const char* coins;
        const char* payout;
        const char* fee;
        bool continues;
    } cases[] = {{"50", "0 €", "Minimum payout: 101 coins", false},
                 {"101", "0.01 €", "Fee: 1 €", true},
                 {"250", "1.50 €", "Fee: 1 €", true},
                 {"20000", "198 €", "Fee: 2 €", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.coins);
        enter(step->amountBar(), c.coins);
        EXPECT_EQ(step->payoutText(), c.payout);
        EXPECT_EQ(step->feeLine()->text(), c.fee);
        EXPECT_EQ(step->continueButton()->isActive(), c.continues);
        // The record follows the typed coins even for 50, where the payout is 0 and the wizard
        // cannot continue.
        EXPECT_EQ((*step->getPayOutDataVo())["payOutChipValue"].dump(), c.coins);
    }
    EXPECT_TRUE(screenshot("cash-out-amount"));

    // Not a number: the record keeps the last one.
    enter(step->amountBar(), "250");
    for (const char* text : {"abc", "1e3"}) {
        step->amountBar()->setInputText(json(text));
        EXPECT_EQ((*step->getPayOutDataVo())["payOutChipValue"], 250) << text;
        EXPECT_EQ(step->payoutText(), "1.50 €") << text;
    }
    // Unlike "abc", these are numbers, so they do replace the 250 in the record. The payout falls
    // to 0 and the fee line returns to the minimum.
    for (const char* text : {"0", "-5"}) {
        enter(step->amountBar(), text);
        EXPECT_EQ((*step->getPayOutDataVo())["payOutMoneyValue"], 0) << text;
        EXPECT_EQ(step->feeLine()->text(), "Minimum payout: 101 coins") << text;
        EXPECT_FALSE(step->continueButton()->isActive()) << text;
    }
}

TEST_F(CashOutTest, AnAmountAboveTheWalletBecomesTheWallet) {
    load("ann@example.org", 150);
    open();
    auto step = wizard->amountStep();
    // Leaving the bar lowers 250 to the wallet's 150. Field, record and payout must agree
    // afterwards: 1.50 - 1 = 0.50 €.
    enter(step->amountBar(), "250");
    EXPECT_EQ(step->amountBar()->getInputText(), "150");
    EXPECT_EQ((*step->getPayOutDataVo())["payOutChipValue"], 150);
    EXPECT_EQ(step->payoutText(), "0.50 €");
}

TEST_F(CashOutTest, PayoutNeedsHolderAndIbanAndSendsTheRecord) {
    load("ann@example.org");
    open();
    toBank("250", "Ann Berg", "DE02120300000000202051", "");
    auto bank = wizard->bankStep();
    EXPECT_TRUE(shows(bank->getView(), "1.50 €"));
    EXPECT_TRUE(bank->payoutButton()->isActive()) << "an empty BIC does not block";
    const struct {
        Bank::Field cleared;
        bool active;
    } cases[] = {{Bank::Holder, false}, {Bank::Iban, false}, {Bank::Bic, true}};
    // Each pass empties one bar, checks the button, then fills holder and IBAN again so that the
    // next pass starts from a complete form. The BIC stays empty throughout, as it does not count.
    for (const auto& c : cases) {
        enter(bank->bar(c.cleared), "");
        EXPECT_EQ(bank->payoutButton()->isActive(), c.active) << c.cleared;
        enter(bank->bar(Bank::Holder), "Ann Berg");
        enter(bank->bar(Bank::Iban), "DE02120300000000202051");
    }
    enter(bank->bar(Bank::Bic), "BYLADEM1001");
    EXPECT_TRUE(screenshot("cash-out-bank"));
    const auto button = bank->payoutButton()->getView();
    // No time passes between the two taps, so the second falls into the payout the first one
    // started.
    engine::input::tap(*button);
    engine::input::tap(*button);
    ASSERT_TRUE(runUntil([this] { return wizard->resultStep() != nullptr; }));
    settle();
    EXPECT_EQ(server().requests("/real-money/exchange").size(), 1u) << "two taps, one payout";
    const json body = bodies("real-money/exchange").at(0);
    EXPECT_EQ(body["amount"], 250);
    EXPECT_EQ(body["accountHolder"], "Ann Berg");
    EXPECT_EQ(body["iban"], "DE02120300000000202051");
    EXPECT_EQ(body["bic"], "BYLADEM1001");
    EXPECT_TRUE(shows(wizard->resultStep()->getView(), "Your payout is on its way to your bank account."));
    EXPECT_EQ(dataManager->getRealWallet(), 0) << "the manager took the new wallet";
    EXPECT_TRUE(screenshot("cash-out-done"));
    // Calls the wizard directly, past the button, so its own guard is tested. The first call goes
    // out because the earlier payout was answered; the second finds that one outstanding and is
    // dropped, which makes 1 + 1 = 2 requests.
    wizard->sendDataToServer(wizard->resultStep()->getPayOutDataVo());
    wizard->sendDataToServer(wizard->resultStep()->getPayOutDataVo());
    ASSERT_TRUE(exchangeAnswered(2));
    EXPECT_EQ(server().requests("/real-money/exchange").size(), 2u) << "again only once the first was answered";
}

TEST_F(CashOutTest, EachPayoutAnswerLeadsToItsStep) {
    enum class Next { Bank, Amount, Error };
    // Code 1000 leads back to the bank data and 1002 to the amount. Other codes, and a refusal
    // without any code, end at the error result.
    const struct {
        const char* name;
        json reply;
        Next next;
    } cases[] = {{"1000", refusal(1000), Next::Bank},
                 {"1002", refusal(1002), Next::Amount},
                 {"1004", refusal(1004), Next::Error},
                 {"1005", refusal(1005), Next::Error},
                 {"unknown code", refusal(77), Next::Error},
                 {"no error details", {{"status", 400}}, Next::Error}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Set anew in each pass, because the server is reset at the end of the pass.
        server().setReply("real-money/exchange", c.reply);
        load("ann@example.org");
        open();
        toBank("250", "Ann Berg", "DE02120300000000202051", "BYLADEM1001");
        payOut();
        ASSERT_TRUE(runUntil([this] { return !wizard->isPayoutOutstanding(); }));
        EXPECT_FALSE(find("cashout.bankstep") && c.next != Next::Bank) << "the bank step went at once";
        if (c.next == Next::Bank) {
            ASSERT_TRUE(wizard->bankStep());
            auto bank = wizard->bankStep();
            EXPECT_NEAR(bank->getView()->x(), 0, 0.01) << "shown at once";
            EXPECT_NEAR(bank->getView()->alpha(), 1, 0.01);
            EXPECT_EQ(bank->bar(Bank::Holder)->getInputText(), "Ann Berg");
            EXPECT_EQ(bank->bar(Bank::Iban)->getInputText(), "DE02120300000000202051");
            // The refusal marks IBAN and BIC together, since its code does not tell them apart
            // here, and leaves the holder unmarked. The entries are still there, so the player
            // corrects them instead of typing them again.
            EXPECT_TRUE(bank->bar(Bank::Iban)->errorBackground()->isVisible());
            EXPECT_TRUE(bank->bar(Bank::Bic)->errorBackground()->isVisible());
            EXPECT_FALSE(bank->bar(Bank::Holder)->errorBackground()->isVisible());
            EXPECT_TRUE(bank->payoutButton()->isActive()) << "a tap again after the refusal";
            EXPECT_TRUE(screenshot("cash-out-bank-refused"));
        } else if (c.next == Next::Amount) {
            ASSERT_TRUE(wizard->amountStep());
            auto step = wizard->amountStep();
            // Checked before any settle, while the step is still on its way in. It enters from the
            // left, the direction of a step back, and not from the right as a next step does.
            EXPECT_LT(step->getView()->x(), 0) << "from the left";
            EXPECT_TRUE(step->amountBar()->errorBackground()->isVisible());
            EXPECT_EQ(step->amountBar()->getInputText(), "250");
            EXPECT_TRUE(step->continueButton()->isActive());
        } else {
            ASSERT_TRUE(wizard->resultStep());
            EXPECT_TRUE(shows(wizard->resultStep()->getView(),
                              "Your payout could not be booked. Please try again later."));
            settle();
            engine::input::tap(*find(wizard->resultStep()->getView(), "cashout.close"));
            engine::runtime().advance(Wizard::kSlideMs + 20);
            EXPECT_TRUE(wizard->isDestroyed()) << "Close ends the wizard";
        }
        // In the error case the wizard has already ended itself, and this second destroy does
        // nothing.
        wizard->destroy();
        server().reset();
    }
}

TEST_F(CashOutTest, BackUndoesOneStepAndWaitsForItsSlide) {
    load("ann@example.org", 200000);
    open();
    // 123550 coins are 1235.50 €, the fee of 1 percent is 12.355 €, and the payout of 1223.145 €
    // is expected as 1,223.14 €. The wallet is raised to 200000 so that the amount is not cut
    // down.
    toBank("123550", "Ann Berg", "DE02120300000000202051", "");
    wizard->back();
    ASSERT_TRUE(wizard->amountStep()) << "bank data goes back to the amount";
    EXPECT_FALSE(wizard->bankStep());
    EXPECT_TRUE(wizard->isBackLocked());
    EXPECT_EQ(wizard->amountStep()->payoutText(), "1,223.14 €") << "the first display is formatNumber's";
    engine::runtime().advance(Wizard::kSlideMs - 20);
    // Still inside the slide. Back at the amount step closes the wizard, so without the lock a
    // quick double tap would leave the cash-out instead of undoing one step.
    wizard->back();
    EXPECT_TRUE(wizard->amountStep()) << "a second back within 500 ms does nothing";
    engine::runtime().advance(60);  // the slide starts with the next frame
    EXPECT_FALSE(wizard->isBackLocked()) << "released when the bank step's removal ended";
    settle();
    auto step = wizard->amountStep();
    EXPECT_EQ(step->amountBar()->getInputText(), "123550");
    EXPECT_TRUE(step->continueButton()->isActive());
    // One coin more gives 1235.51 - 12.3551 = 1223.1549 €, shown as 1,223.15 €.
    enter(step->amountBar(), "123551");
    EXPECT_EQ(step->payoutText(), "1,223.15 €") << "a change shows the money as the first display does";
    wizard->back();
    engine::runtime().advance(Wizard::kSlideMs + 20);
    EXPECT_EQ(closed, 1) << "back at the amount closes";

    // A payout under way has no step to go back to; its answer brings one
    // whose back works.
    server().setReply("real-money/exchange", {{"@replies", {{{"delayMs", 1000}, {"body", refusal(1004)}}}}});
    open();
    toBank("250", "Ann Berg", "DE02120300000000202051", "");
    payOut();
    // The bank step has slid out while the reply is still held back for 1000 ms, so the wizard has
    // no step on show when back is called.
    engine::runtime().advance(Wizard::kSlideMs + 20);
    wizard->back();
    EXPECT_FALSE(wizard->isDestroyed());
    ASSERT_TRUE(runUntil([this] { return wizard->resultStep() != nullptr; }));
    settle();
    wizard->back();
    engine::runtime().advance(Wizard::kSlideMs + 20);
    EXPECT_EQ(closed, 2) << "back at the result closes";
}

TEST_F(CashOutTest, AnAnswerAfterTheWizardWentOnlyReachesTheWallet) {
    load("ann@example.org");
    // The wallet of 7 differs from the loaded 20000 and from the default reply's 0, so seeing it
    // proves that this answer arrived.
    server().setReply("real-money/exchange",
                      {{"@replies", {{{"delayMs", 200}, {"body", {{"status", 200}, {"user", {{"wallet", {{"real", 7}}}}}}}}}}});
    open();
    toBank("250", "Ann Berg", "DE02120300000000202051", "");
    payOut();
    wizard->destroy();
    ASSERT_TRUE(runUntil([] { return dataManager->getRealWallet() == 7; }));
    // Leaves time for a step to appear late. A destroyed wizard must neither build one nor report
    // itself as closed.
    engine::runtime().advance(1000);
    EXPECT_FALSE(wizard->resultStep());
    EXPECT_FALSE(find("cashout"));
    EXPECT_EQ(closed, 0);
}

TEST_F(CashOutTest, APayoutWithoutAnAnswerIsSentOnceAndShowsItsOutcomeAsUnknown) {
    const json booked = {{"status", 200}, {"user", {{"wallet", {{"real", 0}}}}}};
    // A gateway time-out, an answer only after the service layer's time-out,
    // and a cut connection: each may have booked the payout.
    const struct {
        const char* name;
        json step;
        std::int64_t waitMs;
    } cases[] = {{"504", {{"delayMs", 300}, {"http", 504}, {"empty", true}}, 0},
                 {"time-out", {{"delayMs", 3000}, {"body", booked}}, servicewire::kServiceTimeoutMs + 50},
                 {"transport", {{"delayMs", 300}, {"drop", true}}, 0}};
    load("ann@example.org");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The second reply would book a payout. If the request were sent again it would succeed,
        // and both the result text and the request count would show it.
        server().setReply("real-money/exchange", {{"@replies", {c.step, {{"body", booked}}}}});
        // The counts below are per case, so requests from the previous pass must go first.
        server().clearRequests();
        open();
        toBank("250", "Ann Berg", "DE02120300000000202051", "");
        // Taken before the tap, because the bank step leaves once the payout starts. The record is
        // used below to try a second send while the first is outstanding.
        const auto record = wizard->bankStep()->getPayOutDataVo();
        payOut();
        ASSERT_TRUE(exchangeAnswered(1));
        engine::runtime().advance(Wizard::kSlideMs + 20);
        EXPECT_TRUE(wizard->isPayoutOutstanding());
        auto waiting = wizard->getView()->findByName(Wizard::kWaiting);
        ASSERT_TRUE(waiting) << "the emptied cashier shows that the payout is under way";
        EXPECT_TRUE(waiting->isVisible());
        wizard->sendDataToServer(record);
        wizard->back();
        EXPECT_FALSE(wizard->isDestroyed()) << "no step to go back to while waiting";
        engine::runtime().advance(c.waitMs);
        ASSERT_TRUE(runUntil([this] { return wizard->resultStep() != nullptr; }));
        EXPECT_FALSE(wizard->getView()->findByName(Wizard::kWaiting)) << "the answer ends the wait";
        EXPECT_TRUE(shows(wizard->resultStep()->getView(),
                          "We do not know yet whether your payout was booked. Please look at your transaction "
                          "history before you pay out again."));
        {
            // The long message stays inside its panel and above its button, clear of both.
            const auto view = wizard->resultStep()->getView();
            const auto panel = find(view, "real-vuzidi/cash-out/bg_layer_small")->contentBounds();
            const auto message = find(view, "cashout.result")->contentBounds();
            const auto close = find(view, "cashout.close")->contentBounds();
            EXPECT_GT(message.yMin, panel.yMin + 10);
            EXPECT_LT(message.yMax, close.yMin - 10);
        }
        ASSERT_TRUE(runUntil([] { return !server().requests("/real-money/getWithdraws").empty(); }))
            << "the history is reloaded, where a booked payout shows";
        // Gives a delayed resend time to happen before the requests are counted.
        engine::runtime().advance(5000);
        EXPECT_EQ(server().requests("/real-money/exchange").size(), 1u) << "nothing sends the payout again";
        wizard->destroy();
        wizard.reset();
    }
}

TEST_F(CashOutTest, ALogoutWhileThePayoutIsUnderWayDropsItsAnswer) {
    const auto traceFile = std::filesystem::temp_directory_path() / "cash-out-logout-trace.jsonl";
    ASSERT_TRUE(engine::trace::open(traceFile.string()));
    gTrace.clear();
    engine::trace::setObserver([](const std::string& line) { gTrace.push_back(line); });
    load("ann@example.org");
    server().setReply("real-money/exchange",
                      {{"@replies", {{{"delayMs", 300}, {"body", {{"status", 200}, {"user", {{"wallet", {{"real", 7}}}}}}}}}}});
    open();
    toBank("250", "Ann Berg", "DE02120300000000202051", "");
    payOut();
    // The request must have reached the server before the logout, otherwise the test would check a
    // payout that never left.
    ASSERT_TRUE(exchangeAnswered(1));
    loginSession->end("test logout");
    // A dropped answer changes nothing on the screen or in the wallet, so the trace is the one
    // place that shows it has arrived. Without this wait the checks below could pass merely
    // because the answer was still on its way.
    ASSERT_TRUE(runUntil([] {
        for (const auto& line : gTrace) {
            if (line.find("real-money/exchange") != std::string::npos && line.find("success") != std::string::npos) {
                return true;
            }
        }
        return false;
    }));
    engine::runtime().advance(1000);
    EXPECT_FALSE(wizard->resultStep());
    EXPECT_FALSE(wizard->bankStep());
    EXPECT_NE(dataManager->getRealWallet(), 7) << "the next login's wallet keeps its own value";
    engine::trace::close();
    std::filesystem::remove(traceFile);
}

TEST_F(CashOutTest, NoEnteredBankValueReachesALogLineOrTheTrace) {
    const auto traceFile = std::filesystem::temp_directory_path() / "cash-out-trace.jsonl";
    ASSERT_TRUE(engine::trace::open(traceFile.string()));
    gTrace.clear();
    engine::trace::setObserver([](const std::string& line) { gTrace.push_back(line); });
    // A refusal followed by a booking sends the bank data twice and takes it through both the
    // error path and the success path.
    server().setReply("real-money/exchange", {{"@replies", {{{"body", refusal(1000)}},
                                                            {{"body", {{"status", 200}, {"user", {{"wallet", {{"real", 0}}}}}}}}}}});
    load("ann@example.org");
    open();
    toBank("250", "Quirinus Falbenhag", "DE89370400440532013000", "COBADEFFXXX");
    payOut();
    // Waits for the bank step brought back by the refusal. Asking for the step alone could match
    // the one being left, before the answer has come.
    ASSERT_TRUE(runUntil([this] { return wizard->bankStep() && !wizard->isPayoutOutstanding(); }));
    payOut();
    ASSERT_TRUE(runUntil([this] { return wizard->resultStep() != nullptr; }));
    settle();
    // With an empty trace the searches below would find nothing and prove nothing.
    ASSERT_FALSE(gTrace.empty());
    // The holder's name is searched as two separate words, so a line that holds only one of them
    // fails too.
    for (const char* secret : {"Quirinus", "Falbenhag", "DE89370400440532013000", "COBADEFFXXX"}) {
        for (const auto& line : logLines) EXPECT_EQ(line.find(secret), std::string::npos) << line;
        for (const auto& line : gTrace) EXPECT_EQ(line.find(secret), std::string::npos) << line;
    }
    engine::trace::close();
    std::filesystem::remove(traceFile);
}

TEST_F(CashOutTest, TheDevelopmentHostIsLeftOutOfReleaseBuilds) {
    // The flag alone: deriving a build kind would move the service base.
    appConfig->isReleaseBuild = true;
    // A separate registry keeps the release check apart from the one uiManager uses, which is
    // filled below once the flag is off again.
    OverlayRegistry release;
    registerTransActionView(release);
    EXPECT_FALSE(release.contains(TransActionView::kName));

    appConfig->isReleaseBuild = false;
    registerTransActionView(uiManager->overlays());
    ASSERT_TRUE(uiManager->overlays().contains(TransActionView::kName));
    load("ann@example.org");
    uiManager->showOverlay(TransActionView::kName, {}, {}, {.ignoreBlock = true});
    auto host = std::dynamic_pointer_cast<TransActionView>(uiManager->overlays().get(TransActionView::kName));
    ASSERT_TRUE(host);
    // The host creates its wizard some time after it is shown, so the test waits for it before it
    // settles the slide.
    ASSERT_TRUE(runUntil([&host] { return host->wizard() != nullptr; }));
    settle();
    EXPECT_TRUE(host->wizard()->amountStep());
    EXPECT_TRUE(screenshot("cash-out-host"));
    // The wizard stands at its first step, so the host's back closes it, and the host removes its
    // own view with it.
    tap("transactionview.back");
    engine::runtime().advance(Wizard::kSlideMs + 50);
    EXPECT_FALSE(host->view()) << "back at the amount ended the wizard and its host";
}

}  // namespace
