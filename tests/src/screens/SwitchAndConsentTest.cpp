/*
 * Tests the screen for switching users and the data-protection notice. The first opens as an
 * overlay through uiManager; the notice is a page of its own, reached through dataProtecionManager
 * or showGDPRView, and the back key does not close it. Consent has two parts, an approval kept in
 * the local config and a pending flag that lasts until the server accepts it, so many cases depend
 * on the order of showing, approving and waiting. Both screens add an entry to offerManager's
 * hardBlocks while they are open, and closing or approving has to take it out again.
 */
#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "engine/display/Group.h"
#include "engine/display/Shapes.h"
#include "engine/display/Stage.h"
#include "engine/display/Text.h"
#include "engine/platform/native/TextInput.h"
#include "src/manager/dataManager.h"
#include "src/manager/dataProtectionManager.h"
#include "src/manager/deviceConfigManager.h"
#include "src/manager/localizationManager.h"
#include "src/manager/offerManager.h"
#include "src/manager/uiManager.h"
#include "src/view/accountScreens.h"
#include "src/view/dataprotection/overlay.h"
#include "src/view/scenes/splash/components/loginEmail.h"
#include "src/view/switchuser/overlay.h"
#include "src/view/updatereminder/updateReminder.h"
#include "src/view/weblayer/webLayer.h"
#include "tests/src/screens/ScreensTest.h"
#include "tests/support/FailingOpening.h"
#include "utils/kit/NativeField.h"
#include "utils/kit/TextKit.h"

namespace {

using nlohmann::json;
using C = LoginEmailComponent;

// --- Switch user ------------------------------------------------------------

class SwitchUserTest : public ScreensTest {
protected:
    void SetUp() override {
        ScreensTest::SetUp();
        registerAccountScreens(uiManager->overlays());
    }
    std::shared_ptr<SwitchUserOverlay> open() {
        EXPECT_EQ(uiManager->showOverlay(SwitchUserOverlay::kName), OverlayResult::Opened);
        frames();
        return std::dynamic_pointer_cast<SwitchUserOverlay>(uiManager->getCurrentOverlay());
    }
    // "<hidden>" keeps a title that is not visible apart from one that is visible with an empty
    // text.
    static std::string error(const SwitchUserOverlay& o) {
        return o.errorTitle()->group()->isVisible() ? o.errorTitle()->text() : "<hidden>";
    }
};

TEST_F(SwitchUserTest, TheSignInButtonsFollowTheFlagsAndTheVkCountry) {
    struct Row {
        bool google, vk;
        json countries;
        bool showsGoogle, showsVk;
    };
    // The device's own locale is put on the country list, so the matching rows match on whatever
    // machine the test runs.
    const std::string locale = deviceConfig->getDeviceLocale();
    // The vk button needs both the flag and the country: the first row has the country without the
    // flag, the third the flag without the country, and neither shows it. Google depends on its
    // flag alone.
    const std::vector<Row> rows = {
        {false, false, json::array({locale}), false, false},
        {true, false, json::array({locale}), true, false},
        {false, true, json::array({"xx_XX"}), false, false},
        {true, true, json::array({locale}), true, true},
    };
    for (const auto& row : rows) {
        // Set before the opening, since each row reads the buttons of a newly opened overlay.
        dataManager->setConfig({{"config", {{"featureEnabled", {{"google_sign_in", row.google}, {"vkLogin", row.vk}}},
                                            {"vkLoginCountry", row.countries}}}});
        auto overlay = open();
        EXPECT_TRUE(overlay->facebookButton().view);
        // A button that is switched off has no view at all; it is not merely hidden. The Facebook
        // button is there in each row.
        EXPECT_EQ(overlay->googleButton().view != nullptr, row.showsGoogle);
        EXPECT_EQ(overlay->vkButton().view != nullptr, row.showsVk);
        uiManager->hideOverlay();
    }
}

TEST_F(SwitchUserTest, EmptyInputsAreReportedAndSendNothing) {
    auto overlay = open();
    auto& form = *overlay->email();
    EXPECT_EQ(form.getEmailInput(), "");
    EXPECT_TRUE(overlay->signInTitle()->group()->isVisible());
    // Both inputs are empty here and the e-mail is reported, so it is checked first; the password
    // message only comes once an address has been typed.
    tap(form.signInButton());
    EXPECT_EQ(error(*overlay), kit::S_("login.alert_reg_email_mis"));
    // The error takes the place of the sign-in title, so the two are not visible together.
    EXPECT_FALSE(overlay->signInTitle()->group()->isVisible());
    type(form.emailField(), "player@example.com");
    tap(form.signInButton());
    EXPECT_EQ(error(*overlay), kit::S_("login.alert_reg_password_mis"));
    // Switching views hides the error; an empty send in the forgot view shows none.
    tap(form.forgetButton());
    // A little past the fade, so that the switch to the forgot view has finished.
    advance(C::kFadeMs + 20);
    EXPECT_EQ(error(*overlay), "<hidden>");
    EXPECT_TRUE(overlay->forgotTitle()->group()->isVisible());
    // Emptied explicitly, so the case does not depend on what the field holds after the switch.
    form.forgetField()->field()->setText("");
    tap(form.sendButton());
    EXPECT_EQ(error(*overlay), "<hidden>");
    // Gives a request sent by mistake time to arrive; without the wait the two zero counts would
    // prove little.
    runUntil([] { return false; }, 100);
    EXPECT_EQ(requests("login"), 0u);
    EXPECT_EQ(requests("forgotPassword"), 0u);
}

TEST_F(SwitchUserTest, ARefusedSignInShowsItsErrorAndTheCurrentPlayerStays) {
    // A known id to compare with at the end: a refused sign-in must not touch the player who is
    // logged in.
    dataManager->setUserField("id", "current-player");
    reply("login", {{"@replies", {errorStep(400, 100)}}});
    auto overlay = open();
    type(overlay->email()->emailField(), "other@example.com");
    type(overlay->email()->passwordField(), "wrong");
    tap(overlay->email()->signInButton());
    // Both inputs are filled, so nothing is reported at the tap; the error can only come with the
    // server's reply.
    EXPECT_EQ(error(*overlay), "<hidden>");
    ASSERT_TRUE(runUntil([&] { return error(*overlay) != "<hidden>"; }));
    EXPECT_EQ(error(*overlay), kit::S_("login.alert_login_failed"));
    // The refused password is emptied, so the player has to type it again.
    EXPECT_EQ(overlay->email()->getPasswordInput(), "");
    EXPECT_EQ(dataManager->userFields().value("id", ""), "current-player");
}

TEST_F(SwitchUserTest, TheCloseButtonUnblocksTheWebLayerTheBackKeyDoesNot) {
    auto overlay = open();
    // Opening sets two separate blocks, one on the web layer and one in hardBlocks, and the two
    // ways to close treat them differently.
    EXPECT_TRUE(webLayer->blocked);
    EXPECT_EQ(offerManager->hardBlocks.count("userswitch"), 1u);
    tap(overlay->closeButton());
    EXPECT_EQ(uiManager->getCurrentOverlay(), nullptr);
    EXPECT_FALSE(webLayer->blocked);
    EXPECT_EQ(offerManager->hardBlocks.count("userswitch"), 0u);

    overlay = open();
    uiManager->onDevicePressBackButton();
    EXPECT_EQ(uiManager->getCurrentOverlay(), nullptr);
    // The back key lifts the "userswitch" entry but leaves the web layer blocked; only the close
    // button's path clears both.
    EXPECT_TRUE(webLayer->blocked);
    EXPECT_EQ(offerManager->hardBlocks.count("userswitch"), 0u);
}

TEST_F(SwitchUserTest, Screenshot) {
    auto overlay = open();
    screenshot(*overlay->window(), "switch_user",
               {kit::Utils::toUpper(kit::S_("login.welcome_title")), kit::Utils::toUpper(kit::S_("login.label_signin")),
                kit::Utils::toUpper(kit::S_("login.label_login_facebook"))});
}

TEST_F(SwitchUserTest, AnOpeningThatFailsLeavesNothingOnTheStageAndTheNextOpens) {
    const auto& top = engine::stage().topLayer();
    // Counted before the attempt, so the check afterwards does not depend on what else lies on the
    // top layer.
    const std::size_t before = top->numChildren();
    // Wraps the real overlay under a name of its own, so the normal registration stays intact for
    // the second opening.
    uiManager->overlays().add("test.failing.switchuser", [] { return std::make_shared<FailingOpening<SwitchUserOverlay>>(); });
    EXPECT_EQ(uiManager->showOverlay("test.failing.switchuser"), OverlayResult::Failed);
    EXPECT_EQ(top->numChildren(), before) << "no empty holder stays over the lobby";
    EXPECT_FALSE(uiManager->getCurrentOverlay());
    engine::runtime().advance(2100);  // past the opening's block on scene changes
    EXPECT_TRUE(open()) << "the next opening shows the screen";
}

// --- Data-protection notice ---------------------------------------------------

class DataProtectionTest : public ScreensTest {
protected:
    void SetUp() override {
        ScreensTest::SetUp();
        // Three entries give three boxes. Titles and texts are looked up by position, as title1 to
        // title3, not by the keys a, b and c.
        dataManager->setConfig({{"config", {{"data_protection", {{"a", 1}, {"b", 2}, {"c", 3}}}}}});
    }
    static DataProtectionPage& page() { return *dataProtectionPage; }
    // The tops from upper to lower: the boxes, then the end text, then the link text. With three
    // boxes that makes five values.
    static std::vector<double> tops() {
        std::vector<double> out;
        for (const auto& box : page().boxes()) out.push_back(box.roundedRect->y());
        out.push_back(page().endText()->y());
        out.push_back(page().linkText()->y());
        return out;
    }
};

TEST_F(DataProtectionTest, BoxesExpandAndCollapseAndRestack) {
    int called = 0;
    dataProtecionManager->showGDPRNotice([&] { ++called; });
    ASSERT_TRUE(page().isShown());
    ASSERT_EQ(page().boxes().size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        const auto& box = page().boxes()[i];
        EXPECT_EQ(box.titleField->text(), kit::S_("dataprotection.title" + std::to_string(i + 1)));
        // Collapsed boxes share one label text; the box's own text appears only when it is
        // expanded.
        EXPECT_EQ(box.textField->text(), kit::S_("dataprotection.label_text"));
        EXPECT_FALSE(box.expanded);
    }
    // Long enough to grow the first box.
    std::string longText;
    // 80 times 14 characters, 1120 in all, so the text wraps over many lines and the box has to
    // grow.
    for (int i = 0; i < 80; ++i) longText += "words to wrap ";
    // The page is already up at this point, so the tap has to look the text up when it expands the
    // box, not use one stored at the opening.
    localizationManager->setMapping({{"dataprotection", {{"text1", longText}}}});
    const auto before = tops();
    const double height = page().boxes()[0].roundedRect->height();
    tap(*page().boxes()[0].roundedRect);
    const auto& first = page().boxes()[0];
    EXPECT_TRUE(first.expanded);
    EXPECT_EQ(first.textField->text(), kit::S_("dataprotection.text1"));
    const double growth = first.roundedRect->height() - height;
    ASSERT_GT(growth, 0);
    const auto after = tops();
    EXPECT_DOUBLE_EQ(after[0], before[0]);
    // Whatever lies below the first box moves down by exactly its growth: if it grows by 200, the
    // other two boxes and both texts move by 200. The tolerance only covers floating-point
    // rounding.
    for (std::size_t i = 1; i < after.size(); ++i) EXPECT_NEAR(after[i], before[i] + growth, 1e-9) << i;
    page().toggle(0);
    // Compared without a tolerance: collapsing has to bring back the very same positions, so
    // repeated toggling cannot make the layout drift.
    EXPECT_EQ(tops(), before);
    // Expanding and collapsing is not an approval.
    EXPECT_EQ(called, 0);
}

TEST_F(DataProtectionTest, ApprovalIsStoredSentOnceAndCallsBackOnce) {
    int called = 0;
    dataProtecionManager->showGDPRNotice([&] { ++called; });
    EXPECT_EQ(offerManager->hardBlocks.count("dataprotection"), 1u);
    tap(page().approveButton());
    page().approve();  // a second approval calls nothing again
    EXPECT_EQ(called, 1);
    EXPECT_FALSE(page().isShown());
    EXPECT_EQ(dataManager->getLocalConfigValue("dataprotection_gdpr_approved"), true);
    EXPECT_EQ(offerManager->hardBlocks.count("dataprotection"), 0u);
    // The page closes and calls back at once, while the pending flag falls only after the server's
    // answer.
    ASSERT_TRUE(runUntil([] { return !dataProtecionManager->isPending(); }));
    const json body = bodyOf("user/setUserData");
    EXPECT_EQ(body.value("privacyAccepted", 0), 1);

    // Approved on this device: the next start calls back at once, sends nothing.
    dataProtecionManager->showGDPRNotice([&] { ++called; });
    // One call from the approval and one from this start, on the same counter.
    EXPECT_EQ(called, 2);
    EXPECT_FALSE(page().isShown());
    // Time for a second request to arrive, so that the count of one means something.
    runUntil([] { return false; }, 100);
    EXPECT_EQ(requests("user/setUserData"), 1u);
}

TEST_F(DataProtectionTest, ASecondAskWhileShownWaitsForTheSameApproval) {
    int first = 0, second = 0;
    showGDPRView([&] { ++first; });
    // The second callback joins the first instead of replacing it, and no second page has to be
    // approved.
    showGDPRView([&] { ++second; });
    EXPECT_TRUE(page().isShown());
    EXPECT_EQ(first + second, 0);
    tap(page().approveButton());
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
    EXPECT_FALSE(page().isShown());
}

TEST_F(DataProtectionTest, AnUnacknowledgedConsentIsSentAgainAtTheNextStart) {
    // The first request fails with 500 and later ones get the server's usual answer, so the repeat
    // can succeed.
    reply("user/setUserData", {{"@replies", {errorStep(500, 1)}}, {"@after", "fallback"}});
    // Passes an empty callback, so the approval must cope with having nothing to call.
    dataProtecionManager->showGDPRNotice({});
    tap(page().approveButton());
    ASSERT_TRUE(runUntil([] { return requests("user/setUserData") == 1; }));
    runUntil([] { return false; }, 200);
    // The approval counts on the device, yet the failed request leaves the consent pending.
    EXPECT_TRUE(dataProtecionManager->isPending());

    int called = 0;
    dataProtecionManager->showGDPRNotice([&] { ++called; });
    // The callback does not wait for the repeated request: the start goes on while the consent is
    // still being sent.
    EXPECT_EQ(called, 1);
    EXPECT_FALSE(page().isShown());
    ASSERT_TRUE(runUntil([] { return !dataProtecionManager->isPending(); }));
    EXPECT_EQ(requests("user/setUserData"), 2u);
}

TEST_F(DataProtectionTest, APopupOpenedMeanwhileEndsBeneathIt) {
    // Only this case needs the popup, so it is registered here and not in SetUp.
    registerUpdateReminderOverlay(uiManager->overlays());
    dataProtecionManager->showGDPRNotice({});
    ASSERT_EQ(uiManager->showOverlay(UpdateReminder::kName, json{{"force", true}}), OverlayResult::Opened);
    auto& top = *engine::stage().topLayer();
    advance(DataProtectionPage::kFrontMs);
    // The last child is drawn on top. The popup was added after the page, so the page must have
    // moved itself back to the front within kFrontMs.
    EXPECT_EQ(top.child(top.numChildren() - 1), page().group());
    // The back key closes the popup, never the page.
    uiManager->onDevicePressBackButton();
    EXPECT_TRUE(page().isShown());
}

TEST_F(DataProtectionTest, ANativeFieldShownMeanwhileWaitsHiddenUntilTheApproval) {
    dataProtecionManager->showGDPRNotice({});
    auto field = engine::platform::TextField::createField(100, 100, 205, 22);
    // Created while the page is up, the field starts hidden, so it does not appear over the
    // notice. The approval shows it without a further call on the field.
    EXPECT_FALSE(field->isShown());
    tap(page().approveButton());
    EXPECT_TRUE(field->isShown());
}

TEST_F(DataProtectionTest, WithoutEntriesThePageHasNoBoxes) {
    const std::vector<std::pair<json, json>> rows = {
        {json::object(), json::object()},                                   // missing: an empty table is stored
        {{{"data_protection", json::object()}}, json::object()},
        {{{"data_protection", "unexpected"}}, "unexpected"},                 // present: left as it is
    };
    // `stored` is what the config gives back after the notice was shown: a missing table is filled
    // in as an empty one, while a value of another type stays and just yields no boxes.
    for (const auto& [config, stored] : rows) {
        SCOPED_TRACE(config.dump());
        dataManager->setConfig({{"config", config}});
        dataProtecionManager->showGDPRNotice({});
        EXPECT_TRUE(page().boxes().empty());
        // The link text stays below the end text even with no box above them.
        EXPECT_GT(page().linkText()->y(), page().endText()->y());
        EXPECT_EQ(dataManager->getConfigValue("data_protection"), stored);
        page().approve();
        // Undoes the approval. Otherwise the next row's notice would only call back and never show
        // the page.
        dataManager->setLocalConfigValue("dataprotection_gdpr_approved", false);
    }
}

TEST_F(DataProtectionTest, Screenshot) {
    dataProtecionManager->showGDPRNotice({});
    // The first and the last title are both expected, so the picture has to cover the whole stack
    // of boxes.
    screenshot(*page().group(), "data_protection",
               {kit::S_("dataprotection.main_title"), kit::S_("dataprotection.title1"), kit::S_("dataprotection.title3"),
                kit::S_("dataprotection.link_text"), kit::S_("dataprotection.btn_approve")});
}

}  // namespace
