/*
 * Drives the text bars, the action button and the personal data form of the cashier against
 * scripted server replies, and checks both the stored values and what is on display. Tests of
 * single bars get them from bar(), which keeps them for TearDown, while a form is destroyed by the
 * test that made it. Typing goes through enter(), because a bar takes over its text only when the
 * field is left. A reply has to be set before the form asks for it, and runUntil() then drives the
 * runtime until the answer shows.
 */
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "engine/core/Trace.h"
#include "engine/display/FillEffect.h"
#include "engine/display/Group.h"
#include "engine/display/Text.h"
#include "engine/input/TouchTestHelpers.h"
#include "engine/platform/native/TextField.h"
#include "engine/platform/native/TextInput.h"
#include "src/manager/dataManager.h"
#include "src/manager/realVuzidiManager.h"
#include "src/view/transaction-iban/components/amountTextBarView.h"
#include "src/view/transaction-iban/components/sendPersonalInfoView.h"
#include "src/view/transaction-iban/components/transActionButtonView.h"
#include "tests/src/shell/ShellTest.h"
#include "utils/kit/NativeField.h"
#include "utils/kit/TextKit.h"

using nlohmann::json;
namespace bars = amountTextBarView;
using Form = sendPersonalInfoView::Form;

namespace {

// The trace observer is a lambda without captures, so the lines it hears are collected here; the
// test that uses them clears the list first.
std::vector<std::string> gFormTrace;

class CashierFormsTest : public ShellTest {
protected:
    // The default shop reply has empty strings and no birthday, so a form opened without a reply
    // of its own stays empty.
    void SetUp() override {
        ShellTest::SetUp();
        dataManager->setDefaultBundleId("net.blumvale.vuzidi");
        dataManager->setSession({{"id", "sess-1"}});
        server().setReply("shop/initRealData", {{"status", 200}, {"coins", json::array()},
                                                {"userData", {{"forename", ""}, {"email", ""}}}});
    }
    // The trace is ended here too, since a failed ASSERT leaves a test before its own close(). The
    // bars go before the base class tears down the shell they live in.
    void TearDown() override {
        engine::trace::setObserver(nullptr);
        engine::trace::close();
        for (auto& bar : kept) bar->destroy();
        ShellTest::TearDown();
    }
    // Makes a bar with an input field and puts it on the stage. The bar is kept for TearDown, so a
    // test that destroyed it itself would cause a second destroy().
    std::shared_ptr<bars::Bar> bar(json value, std::string inputType = "default", std::size_t maxLen = 256,
                                   std::function<void(const std::string&)> onChange = {}) {
        auto made = bars::Bar::init(bars::createDataVo("Label", "Hint", bars::VIEW_TYPE::GREY_BIG, true,
                                                       std::move(value), std::move(onChange), inputType, maxLen));
        engine::stage().topLayer()->insert(made->getView());
        made->field()->follow();  // native fields show once their place is on the stage
        kept.push_back(made);
        return made;
    }
    // The first field() is the bar's wrapper, the second the platform's text field behind it. It
    // needs a bar that was made with a field.
    static std::shared_ptr<engine::platform::TextField> fieldOf(const std::shared_ptr<bars::Bar>& b) {
        return b->field()->field();
    }
    // Replaces the whole text as a user would: focus, empty, type, leave. Without the last step
    // getInputText() would still give the old value.
    static void enter(const std::shared_ptr<bars::Bar>& b, const std::string& text) {
        auto f = fieldOf(b);
        engine::platform::textInput().setFocus(f);
        f->setText("");
        engine::platform::typeInto(f, text);
        engine::platform::leaveField(f);
    }
    // The index becomes the Form::Field, so the values have to come in the enum's order: forename,
    // surname, e-mail, day, month, year. A list longer than the enum would ask for a bar that does
    // not exist.
    static void enterAll(Form& form, const std::vector<std::string>& values) {
        for (std::size_t i = 0; i < values.size(); ++i) enter(form.bar(static_cast<Form::Field>(i)), values[i]);
    }
    static std::shared_ptr<Form> openForm(sendPersonalInfoView::Record record) {
        auto form = Form::init(std::move(record));
        engine::stage().topLayer()->insert(form->getView());
        engine::runtime().advance(20);  // the fields follow their places
        return form;
    }
    std::vector<std::shared_ptr<bars::Bar>> kept;
};

// Zero, "0", "", "nil" and null all count as no value. The rule compares the whole text, so "00"
// is kept as it is, and the number 42 is stored as "42".
TEST_F(CashierFormsTest, TheEmptyRuleDecidesTheStartingValue) {
    const struct {
        json value;
        std::optional<std::string> stored;
    } cases[] = {{0, std::nullopt}, {"0", std::nullopt}, {"", std::nullopt}, {"nil", std::nullopt},
                 {nullptr, std::nullopt}, {"00", "00"}, {42, "42"}};
    for (const auto& c : cases) {
        auto b = bar(c.value);
        SCOPED_TRACE(c.value.dump());
        EXPECT_EQ(b->getInputText(), c.stored);
        EXPECT_EQ(b->hasValidInput(), c.stored.has_value());
        EXPECT_EQ(fieldOf(b)->text(), c.stored.value_or(""));
        EXPECT_EQ(b->labelsShown(), !c.stored) << "the hint shows only without a value";
    }
}

// The limit counts characters, not bytes: "ä" and "ö" take two bytes each in UTF-8, so a limit of
// two bytes would already end after "ä". What goes beyond the limit is dropped while typing.
TEST_F(CashierFormsTest, AFieldTakesAtMostItsLengthInCharacters) {
    auto plain = bar("", "default", 2);
    engine::platform::typeInto(fieldOf(plain), "abc");
    EXPECT_EQ(fieldOf(plain)->text(), "ab");
    auto wide = bar("", "default", 2);
    engine::platform::typeInto(fieldOf(wide), "äöü");
    EXPECT_EQ(fieldOf(wide)->text(), "äö");
    engine::platform::leaveField(fieldOf(wide));
    EXPECT_EQ(wide->getInputText(), "äö");
}

TEST_F(CashierFormsTest, ValidityAndNotificationChangeOnlyOnACommit) {
    std::vector<std::string> changes;
    auto b = bar("", "default", 256, [&changes](const std::string& text) { changes.push_back(text); });
    EXPECT_EQ(changes, (std::vector<std::string>{""})) << "the initial \"\" became none";
    // Forgets the call made during creation, so that the next comparison sees the setter calls
    // only.
    changes.clear();
    b->setInputText(json("Ann"));
    b->setInputText(json("Ann"));
    b->changeInputText("Bea");
    EXPECT_EQ(changes, (std::vector<std::string>{"Ann"})) << "setInputText only on change, changeInputText never";
    EXPECT_EQ(b->getInputText(), "Bea");
    // No value means "leave it alone" to both setters, not "clear it"; a bar is emptied by way of
    // its field, as below.
    b->setInputText(std::nullopt);
    b->changeRightText(std::nullopt);
    EXPECT_EQ(b->getInputText(), "Bea");

    auto f = fieldOf(b);
    engine::platform::textInput().setFocus(f);
    // Removes all three letters of "Bea" from the native field, yet the bar keeps its value until
    // the field is left.
    f->deleteBackward(3);
    EXPECT_TRUE(b->hasValidInput()) << "still the committed value while editing";
    EXPECT_EQ(b->getInputText(), "Bea");
    engine::platform::leaveField(f);
    EXPECT_FALSE(b->hasValidInput());
    EXPECT_EQ(b->getInputText(), std::nullopt);

    // Without the further arguments createDataVo describes a bar that only shows text. It is not
    // made by bar(), so the test destroys it itself.
    auto plain = bars::Bar::init(bars::createDataVo("Label", "Value"));
    plain->changeInputText("x");
    plain->setInputText(json("x"));
    EXPECT_EQ(plain->getInputText(), std::nullopt) << "a bar without a field keeps no value";
    EXPECT_FALSE(plain->getRightText());
    plain->destroy();
}

// One cycle takes a second: the alpha falls to 0.2 in the first 500 ms and is back near 0.8 at 999
// ms. The counter drops when a cycle begins, so it reads 2 during the first and 1 from the second
// on.
TEST_F(CashierFormsTest, TheEmailTestBlinksThreeCyclesAndLeavesAnEmptyBarAlone) {
    auto empty = bar("", "email");
    EXPECT_FALSE(empty->hasValidInput(true));
    EXPECT_FALSE(empty->errorBackground()->isVisible());

    auto mail = bar("not-an-address", "email");
    // Without the argument only the presence of a value counts, so a malformed address passes;
    // with true the address is tested as well and a failure starts the blinking.
    EXPECT_TRUE(mail->hasValidInput());
    EXPECT_FALSE(mail->hasValidInput(true));
    const auto& error = mail->errorBackground();
    EXPECT_TRUE(error->isVisible());
    engine::runtime().advance(500);
    EXPECT_NEAR(error->alpha(), 0.2, 0.01);
    EXPECT_EQ(mail->blinkCyclesLeft(), 2) << "the first of three cycles";
    engine::runtime().advance(499);
    EXPECT_NEAR(error->alpha(), 0.8, 0.02);
    engine::runtime().advance(1);
    EXPECT_EQ(mail->blinkCyclesLeft(), 1) << "the second begins at 1 s";
    // Brings the total to 500 + 499 + 1 + 2100 = 3100 ms, just past the end of the third cycle.
    engine::runtime().advance(2100);
    EXPECT_EQ(mail->blinkCyclesLeft(), 0);
    EXPECT_TRUE(error->isVisible());
    EXPECT_NEAR(error->alpha(), 0.8, 0.01) << "after 3 s it stays";

    mail->setInputText(json("ann@example.org"));
    EXPECT_TRUE(mail->hasValidInput(true));
    EXPECT_FALSE(error->isVisible());
    auto name = bar("x@", "no-emoji");
    EXPECT_TRUE(name->hasValidInput(true)) << "only an e-mail bar is tested";
}

// The taps go through the view as touches, so this covers the way from the touch to the callback.
// The count stays at 1 while the button is inactive and goes on to 2 afterwards, so a blocked tap
// is not made up for later.
TEST_F(CashierFormsTest, ADisabledButtonIgnoresTaps) {
    int presses = 0;
    auto button = transActionButtonView::Button::init(transActionButtonView::createDataVo("Go", [&] { ++presses; }));
    engine::stage().topLayer()->insert(button->getView());
    engine::input::tap(*button->getView());
    EXPECT_EQ(presses, 1);
    button->setActive(false);
    engine::input::tap(*button->getView());
    EXPECT_EQ(presses, 1);
    button->setActive(true);
    engine::input::tap(*button->getView());
    EXPECT_EQ(presses, 2);
    button->destroy();
}

TEST_F(CashierFormsTest, ThePersonalDataFormFillsItselfAndSendsWhatWasTyped) {
    // The delay of 100 ms leaves time to see the form empty before the record arrives. The
    // birthday "5-3-1990" is split at its hyphens into day 5, month 3 and year 1990.
    server().setReply("shop/initRealData",
                      {{"@replies", {{{"delayMs", 100}, {"body", {{"status", 200}, {"coins", json::array()},
                                     {"userData", {{"forename", "Ann"}, {"surname", "Berg"}, {"email", "ann@example.org"},
                                                   {"birthday", "5-3-1990"}}}}}}}}});
    server().setReply("real-money/setExchangeData",
                      {{"@replies", {{{"body", {{"status", 200}, {"user", {{"forename", "Cleo"}, {"surname", "Dorn"},
                                                  {"email", "cleo@example.org"}, {"birthday", "07-08-1991"}}}}}}}}});
    int sent = 0;
    auto form = openForm(sendPersonalInfoView::createDataVo([&sent] { ++sent; }, false));
    EXPECT_FALSE(form->sendButton()->isActive()) << "an empty start";
    ASSERT_TRUE(runUntil([&form] { return form->bar(Form::Year)->getInputText().has_value(); }));
    EXPECT_EQ(form->bar(Form::Day)->getInputText(), "5");
    EXPECT_EQ(form->bar(Form::Month)->getInputText(), "3");
    EXPECT_EQ(form->bar(Form::Year)->getInputText(), "1990");
    EXPECT_EQ(form->bar(Form::Forename)->getInputText(), "Ann");
    EXPECT_TRUE(form->sendButton()->isActive());

    // The button follows the same empty rule as the bars: "0" is no value, but "00" is one. It
    // asks whether every bar is filled, not whether the date exists.
    enter(form->bar(Form::Day), "0");
    EXPECT_FALSE(form->sendButton()->isActive()) << "a day of 0 is missing";
    enter(form->bar(Form::Day), "00");
    EXPECT_TRUE(form->sendButton()->isActive());

    // "cleo@" is a value, so only the address test inside send() can stop it. The 100 ms give a
    // wrongly sent request time to show up.
    enter(form->bar(Form::Email), "cleo@");
    form->send();
    engine::runtime().advance(100);
    EXPECT_TRUE(bodies("real-money/setExchangeData").empty()) << "a bad address sends nothing";
    EXPECT_TRUE(form->bar(Form::Email)->errorBackground()->isVisible());

    enterAll(*form, {"Cleo", "Dorn", "cleo@example.org", "07", "08", "1991"});
    form->send();
    ASSERT_TRUE(runUntil([&sent] { return sent == 1; }));
    // The first request ever sent is the corrected one. The birthday is joined from the three bars
    // with hyphens and keeps its leading zeros.
    const auto body = bodies("real-money/setExchangeData").at(0);
    EXPECT_EQ(body["forename"], "Cleo");
    EXPECT_EQ(body["surname"], "Dorn");
    EXPECT_EQ(body["email"], "cleo@example.org");
    EXPECT_EQ(body["birthday"], "07-08-1991") << "as typed";
    form->destroy();
}

// Forename and e-mail are present in the reply and still stay out of the bars, because the
// birthday is missing.
TEST_F(CashierFormsTest, ARecordWithoutABirthdayFillsNothing) {
    server().setReply("shop/initRealData", {{"status", 200}, {"coins", json::array()},
                                            {"userData", {{"forename", "Ann"}, {"email", "ann@example.org"}}}});
    auto form = Form::init(sendPersonalInfoView::createDataVo({}, false));
    // Waits for the manager's data first; otherwise the bars would be empty simply because nothing
    // had arrived.
    ASSERT_TRUE(runUntil([] { return !realVuzidiManager->getPersonalData().is_null(); }));
    engine::runtime().advance(10);
    EXPECT_EQ(form->bar(Form::Forename)->getInputText(), std::nullopt);
    EXPECT_EQ(form->bar(Form::Email)->getInputText(), std::nullopt);
    form->destroy();
}

// The refusal comes from the scripted error 1005, not from a check in the form. The case with the
// default age has to run first, because a loaded age stays in the manager.
TEST_F(CashierFormsTest, AnAgeRefusalBlinksTheDateAndNamesTheMinimumAge) {
    server().setReply("real-money/setExchangeData",
                      {{"@replies", {{{"body", {{"status", 400}, {"errors", {{{"code", 1005}}}}}}},
                                     {{"body", {{"status", 200}, {"user", {{"email", "x@example.org"},
                                                                          {"birthday", "1-1-1990"}}}}}}}}});
    struct Case {
        const char* name;
        // Without a value no configuration is loaded and the text falls back to 18.
        std::optional<int> age;
        const char* shown;
    };
    for (const Case& c : {Case{"default age", std::nullopt, "You must be at least 18 years old."},
                          Case{"loaded age", 21, "You must be at least 21 years old."}}) {
        if (c.age) {
            server().setReply("real-money/getExchangeData", {{"status", 200}, {"config", {{"age", *c.age}}}});
            bool loaded = false;
            realVuzidiManager->callExchangeConfigData([&loaded](bool, int) { loaded = true; });
            ASSERT_TRUE(runUntil([&loaded] { return loaded; }));
        }
        int sent = 0;
        auto form = openForm(sendPersonalInfoView::createDataVo([&sent] { ++sent; }, false));
        enterAll(*form, {"Eva", "Fink", "eva@example.org", "1", "1", "2015"});
        form->send();
        ASSERT_TRUE(runUntil([&form] { return form->bar(Form::Year)->errorBackground()->isVisible(); })) << c.name;
        EXPECT_TRUE(form->bar(Form::Day)->errorBackground()->isVisible());
        EXPECT_FALSE(form->bar(Form::Forename)->errorBackground()->isVisible());
        EXPECT_EQ(form->infoLine()->text(), c.shown) << c.name;
        EXPECT_EQ(sent, 0);
        // Corrected and sent again: the date highlights go, the red line stays.
        enter(form->bar(Form::Year), "1990");
        form->send();
        // Checked before the runtime moves on, so the highlight has to be gone without waiting for
        // the answer.
        EXPECT_FALSE(form->bar(Form::Year)->errorBackground()->isVisible());
        ASSERT_TRUE(runUntil([&sent] { return sent == 1; })) << c.name;
        EXPECT_EQ(form->infoLine()->text(), c.shown);
        form->destroy();
        // Starts the list of replies over, one refusal and then one success, for the next case.
        server().setReply("real-money/setExchangeData",
                          {{"@replies", {{{"body", {{"status", 400}, {"errors", {{{"code", 1005}}}}}}},
                                         {{"body", {{"status", 200}, {"user", {{"email", "x@example.org"}}}}}}}}});
    }
}

TEST_F(CashierFormsTest, NothingTypedReachesALogLineOrTheTrace) {
    const auto traceFile = std::filesystem::temp_directory_path() / "cashier-forms-trace.jsonl";
    ASSERT_TRUE(engine::trace::open(traceFile.string()));
    gFormTrace.clear();
    engine::trace::setObserver([](const std::string& line) { gFormTrace.push_back(line); });
    // The reply repeats the typed data, so a log line that printed the answer would be caught as
    // well as one that printed the request.
    server().setReply("real-money/setExchangeData",
                      {{"status", 200}, {"user", {{"forename", "Xaverine"}, {"surname", "Quellbrunn"},
                                                  {"email", "xq@mailhof.example"}, {"birthday", "07-08-1991"}}}});
    int sent = 0;
    auto form = openForm(sendPersonalInfoView::createDataVo([&sent] { ++sent; }));
    enterAll(*form, {"Xaverine", "Quellbrunn", "xq@mailhof.example", "07", "08", "1991"});
    form->send();
    ASSERT_TRUE(runUntil([&sent] { return sent == 1; }));
    // With true the form slides out, and its view is released only when the slide has ended.
    form->destroy(true);
    engine::runtime().advance(600);
    EXPECT_FALSE(form->getView()) << "gone after its slide";
    // With no trace lines at all the search below would pass without having looked at anything.
    ASSERT_FALSE(gFormTrace.empty());
    for (const char* secret : {"Xaverine", "Quellbrunn", "xq@mailhof", "07-08-1991"}) {
        for (const auto& line : logLines) EXPECT_EQ(line.find(secret), std::string::npos) << line;
        for (const auto& line : gFormTrace) EXPECT_EQ(line.find(secret), std::string::npos) << line;
    }
    engine::trace::close();
    std::filesystem::remove(traceFile);
}

}  // namespace
