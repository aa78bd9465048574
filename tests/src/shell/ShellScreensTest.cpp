/*
 * Drives the shell's screens through the overlay manager on the ShellTest fixture: a test opens a
 * screen by name, taps its controls and then checks stored choices, plug-in calls, opened
 * addresses and pixels. The typed screen comes from screenOf, while taps and text searches go
 * through the display tree, so both views of a screen are checked. Colour checks read the last
 * screenshot, so a screenshot has to come before them. The closing test opens screens that fail on
 * purpose and checks that the manager can still open another one.
 */
#include <algorithm>
#include <fstream>

#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "engine/display/Group.h"
#include "engine/display/Stage.h"
#include "engine/input/TouchTestHelpers.h"
#include "engine/platform/native/TextInput.h"
#include "engine/platform/native/WebView.h"
#include "src/debugConsoleConfig.h"
#include "src/manager/dataManager.h"
#include "engine/platform/url/UrlOpener.h"
#include "src/manager/layoutManager.h"
#include "src/manager/localizationManager.h"
#include "src/manager/offerManager.h"
#include "src/manager/soundManager.h"
#include "src/manager/uiManager.h"
#include "src/view/appfaq/overlay.h"
#include "src/view/factory/base-overlay.h"
#include "src/view/faq/overlay.h"
#include "src/view/feedback/overlay.h"
#include "src/view/language-selection/overlay.h"
#include "src/view/ratebox/overlay.h"
#include "src/view/settings/settings.h"
#include "src/view/ui/TouchToggleButton.h"
#include "src/view/ui/animatedCoinStackLayer.h"
#include "tests/src/remote/ContentServer.h"
#include "tests/src/shell/ShellTest.h"
#include "tests/support/FailingOpening.h"

namespace {

// The deletion screen as the FAQ opens it: the parameters it was given.
class RecordingDeletion : public BaseOverlay {
public:
    void init(const OverlayParams& params) override {
        BaseOverlay::init(params);
        opened.push_back(params.data().value("displayType", ""));
    }
    // Static because the overlay registry makes the instances and the test holds none. The list
    // outlives a single test, so a test clears it before use.
    static inline std::vector<std::string> opened;
};

template <class T>
std::shared_ptr<T> screenOf(const char* name) {
    // The cast gives null when the overlay under that name is not a T, so the type has to match
    // the name passed in.
    return std::dynamic_pointer_cast<T>(uiManager->overlays().get(name));
}

// --- Settings ------------------------------------------------------------------

TEST_F(ShellTest, SoundSwitchStopsEverythingAndStoresTheChoice) {
    // Queues a sound so that the switch has something to cancel; the count of 1 shows that the
    // later 0 is a real change.
    soundManager->playDelayedSound("pop1", 500);
    ASSERT_EQ(soundManager->pendingDelayedCount(), 1u);
    uiManager->showOverlay(Settings::kName);
    auto screen = screenOf<Settings>(Settings::kName);
    ASSERT_TRUE(screen->soundToggle()->getState());
    // The fixture is new for each test, so the first recorded call is the screen view made by this
    // opening.
    EXPECT_EQ(calls.front(), "screen:Settings");

    tap("settings.sound");
    EXPECT_FALSE(screen->soundToggle()->getState());
    EXPECT_EQ(soundManager->pendingDelayedCount(), 0u) << "delayed sounds cancelled at once";
    EXPECT_FALSE(soundManager->isSoundEnabled());
    EXPECT_EQ(dataManager->getLocalConfigValue("soundEnabled"), false);

    tap("settings.sound");
    EXPECT_TRUE(soundManager->isSoundEnabled());
    EXPECT_EQ(dataManager->getLocalConfigValue("soundEnabled"), true);
    EXPECT_EQ(soundManager->pendingDelayedCount(), 0u) << "nothing restarts";
}

TEST_F(ShellTest, TrackingChoiceIsStoredAtOnceAndAppliedAtClose) {
    struct Case {
        int taps;
        bool stored;
    };
    // A missing choice starts as on, so one tap stores false and a second tap brings it back to
    // true. The second case shows that an unchanged result is still stored and still reported at
    // the close.
    for (const Case c : {Case{1, false}, Case{2, true}}) {
        // Both rounds share one fixture, so the calls of the first round are dropped before the
        // second is judged.
        calls.clear();
        // Null takes away the choice stored by the previous round, so the switch again starts from
        // its default.
        dataManager->setLocalConfigValue("trackingAnalytics", nullptr);
        uiManager->showOverlay(Settings::kName);
        auto screen = screenOf<Settings>(Settings::kName);
        EXPECT_TRUE(screen->trackingToggle()->getState()) << "missing reads as on";
        for (int i = 0; i < c.taps; ++i) tap("settings.tracking");
        EXPECT_EQ(dataManager->getLocalConfigValue("trackingAnalytics"), c.stored);
        // dump() turns the boolean into "true" or "false", the same text the fixture's plug-in
        // handler appends after "firebase:".
        EXPECT_EQ(std::count(calls.begin(), calls.end(), "firebase:" + nlohmann::json(c.stored).dump()), 0)
            << "not before the close";
        uiManager->hideOverlay();
        EXPECT_NE(std::find(calls.begin(), calls.end(), "firebase:" + nlohmann::json(c.stored).dump()), calls.end())
            << c.taps << " taps";
    }
}

TEST_F(ShellTest, SettingsShowTheVersionAndOpenSupport) {
    uiManager->showOverlay(Settings::kName);
    auto screen = screenOf<Settings>(Settings::kName);
    // shows() compares whole strings, so the label must hold exactly this text and nothing more.
    EXPECT_TRUE(shows(screen->view(), "Version: " + dataManager->getVersion()));
    // The address is set after the screen has opened, so the tap must read the configuration at
    // that moment and not a value kept from the opening.
    dataManager->setConfigValue("supportEmail", "help@glimmora.test");
    tap("settings.support");
    ASSERT_FALSE(engine::platform::urls().opened().empty());
    EXPECT_EQ(engine::platform::urls().opened().back().url, "mailto:help@glimmora.test");
    // Renders the frame that the colour checks below sample; without it shownAt has no picture to
    // read.
    EXPECT_TRUE(screenshot("settings"));
    // English is marked: its selected flag toggle; the flags and switches are drawn.
    EXPECT_TRUE(redLed(shownAt("settings/en_selected")));  // the cross of the flag
    // A marked language uses a picture name ending in "_selected", so finding the plain name shows
    // that the row is there and unmarked.
    EXPECT_TRUE(find("settings/de")) << "German offered, not marked";
    EXPECT_TRUE(greenLed(shownAt("settings/sound_on", 0.5, 0.12)));
    EXPECT_TRUE(greenLed(shownAt("settings/analytics_on", 0.5, 0.12)));
    tap("popup.close");
    EXPECT_FALSE(uiManager->isOverlayOnTop());
    // The local pointer keeps the screen alive after the manager has closed it, so its state can
    // still be asked.
    EXPECT_FALSE(screen->isOpen());
}

TEST_F(ShellTest, ALanguageRowWiderThanTheScreenIsScaledToFit) {
    nlohmann::json many = nlohmann::json::array();
    for (const char* code : {"de", "en", "fr", "it", "es", "nl", "pl", "pt", "ru", "tr", "sv", "da"}) many.push_back(code);
    dataManager->setConfig({{"config", {{"languages", many}}}});
    uiManager->showOverlay(Settings::kName);
    auto row = find("settings.languages");
    ASSERT_TRUE(row);
    // The row may use the layout width less 20. Each language takes 60, so twelve need 720; on a
    // layout 640 wide the scale would be 620 / 720, about 0.861.
    const double room = layoutManager->getWidth() - 20;
    EXPECT_NEAR(row->xScale(), room / (12 * 60.0), 1e-9);
    // One factor for both axes keeps the flags in proportion.
    EXPECT_EQ(row->xScale(), row->yScale());
}

TEST_F(ShellTest, ALocaleWithoutARowLeavesEveryRowUnmarked) {
    // A stored locale the list lacks reads as "en", which this list lacks too.
    dataManager->setLocalConfigValue("locale", "it");
    // Replaces the list of German and English that the fixture set up, and must happen before the
    // overlay opens and builds its rows.
    dataManager->setConfig({{"config", {{"languages", {"de", "fr"}}}}});
    uiManager->showOverlay(LanguageSelectionOverlay::kName);
    auto screen = screenOf<LanguageSelectionOverlay>(LanguageSelectionOverlay::kName);
    // Searches inside one row only, because the mark has the same name in different rows. A row
    // with no mark object counts as unmarked, just like one whose mark is hidden.
    auto markShown = [](const std::string& code) {
        auto mark = find(find("language-selection.row." + code), "common-v2/bc_active");
        return mark && mark->isVisible();
    };
    EXPECT_FALSE(screen->markedCode());
    EXPECT_FALSE(markShown("de"));
    EXPECT_FALSE(markShown("fr"));
    // From the unmarked state, a tap must set both the screen's own code and the visible mark, and
    // leave the other row alone.
    tap("language-selection.row.de");
    EXPECT_EQ(screen->markedCode(), "de");
    EXPECT_TRUE(markShown("de"));
    EXPECT_FALSE(markShown("fr"));
}

TEST_F(ShellTest, LanguageSelectionScreenshot) {
    uiManager->showOverlay(LanguageSelectionOverlay::kName);
    engine::runtime().advance(600);
    // Searches the overlay's own subtree when an object bears its name, otherwise the whole stage.
    EXPECT_TRUE(shows(find(LanguageSelectionOverlay::kName) ? find(LanguageSelectionOverlay::kName)
                                                             : engine::stage().root(),
                      "Choose your language"));
    EXPECT_TRUE(screenshot("language-selection"));
    const auto mark = shownAt("common-v2/bc_active"), flag = shownAt("sidemenu/en");
    EXPECT_TRUE(greenLed(mark)) << "the marked row's radio mark: " << rgbText(mark);
    EXPECT_TRUE(redLed(flag)) << rgbText(flag);
    EXPECT_TRUE(find("sidemenu/de"));
}

// --- App FAQ and FAQ web view ----------------------------------------------------

TEST_F(ShellTest, FaqShowsTheQuestionsTheTextsHoldWithoutGaps) {
    // The test server's texts hold questions 1, 2 and 5 (answers of 2, 1 and 1 rows).
    const auto questions = AppFaqOverlay::readQuestions();
    ASSERT_EQ(questions.size(), 3u);
    // The numbers are those of the texts, not positions in the list: the third entry keeps number
    // 5 although 3 and 4 are absent.
    EXPECT_EQ(questions[0].number, 1);
    EXPECT_EQ(questions[1].number, 2);
    EXPECT_EQ(questions[2].number, 5);
    EXPECT_EQ(questions[0].rows.size(), 2u);

    uiManager->showOverlay(AppFaqOverlay::kName);
    auto faq = screenOf<AppFaqOverlay>(AppFaqOverlay::kName);
    ASSERT_EQ(faq->boxes().size(), 3u);
    std::vector<std::string> names;
    for (const auto& box : faq->boxes()) names.push_back(box->name());
    // The box names carry the same numbers, so a box can be found by its question even when there
    // are gaps.
    EXPECT_EQ(names, (std::vector<std::string>{"appfaq.question.1", "appfaq.question.2", "appfaq.question.5"}));
    // Starts at 1 because each box is measured against the one above it.
    for (std::size_t i = 1; i < faq->boxes().size(); ++i) {
        const auto& above = faq->boxes()[i - 1];
        // Boxes stack with a gap of 5: a box at y 100 with a height of 40 puts the next one at
        // 145. The tolerance is 1 unit.
        EXPECT_NEAR(faq->boxes()[i]->y(), above->y() + above->contentBounds().height() + 5, 1) << i;
    }
    EXPECT_TRUE(shows(faq->column(), "HOW DO I GET MORE CHIPS?")) << "questions in capitals";
    EXPECT_TRUE(shows(faq->column(), "Chip packages are in the shop."));
    EXPECT_TRUE(shows(faq->column(), "Delete account"));
    engine::runtime().advance(600);
    EXPECT_TRUE(screenshot("appfaq"));
    EXPECT_TRUE(blueLed(shownAt("splashscreen/help_btn2", 0.5, 0.15))) << "the help button";
    EXPECT_TRUE(redLed(shownAt("profile/profile_btn", 0.1, 0.5))) << "the delete-account button";
    EXPECT_TRUE(blueLed(shownAt("loyalty_internal/ico_help", 0.5, 0.2))) << "a question's help icon";

    dataManager->setConfigValue("supportEmail", "help@glimmora.test");
    // Calls the screen's method directly instead of tapping; it must both open the mail address
    // and close the FAQ.
    faq->openHelp();
    ASSERT_FALSE(engine::platform::urls().opened().empty());
    EXPECT_EQ(engine::platform::urls().opened().back().url, "mailto:help@glimmora.test");
    EXPECT_FALSE(uiManager->isOverlayOnTop());
}

TEST_F(ShellTest, FaqQuestionWithoutAnswerAndQuestionsBeyondTwentyAreHandled) {
    // Works on a copy, so the other sections keep their texts while the whole "appfaq" section is
    // replaced below.
    TextMapping mapping = *localizationManager->mapping();
    // Question 3 has no answer rows, question 21 lies past the limit of 20, and answer row 21
    // belongs to a question that is shown, so both limits are covered.
    mapping["appfaq"] = {{"helpview_title", "Help"}, {"helpview_question_3", "Empty?"},
                         {"helpview_question_21", "Never"}, {"helpview_answer_3_row_21", "Never"}};
    localizationManager->setMapping(mapping);
    uiManager->showOverlay(AppFaqOverlay::kName);
    auto faq = screenOf<AppFaqOverlay>(AppFaqOverlay::kName);
    // The question without an answer still gets its box, and it is the only one.
    ASSERT_EQ(faq->boxes().size(), 1u);
    // Questions are drawn in capitals and answers as written, so both spellings are needed to rule
    // out the question and the answer row.
    EXPECT_FALSE(shows(faq->column(), "NEVER"));
    EXPECT_FALSE(shows(faq->column(), "Never"));
}

TEST_F(ShellTest, FaqDeleteButtonOpensTheDeletionScreenInItsForm) {
    RecordingDeletion::opened.clear();
    // Puts the recording class under the name the FAQ opens for deletion, so the parameters can be
    // read without the real screen.
    uiManager->overlays().add(AppFaqOverlay::kDeleteUserOverlay, [] { return std::make_shared<RecordingDeletion>(); });
    for (const bool pending : {false, true}) {
        // A null purgeDate means no deletion is waiting; a number means one is. The FAQ reads it
        // when it opens, so it is set first.
        dataManager->setUserField("purgeDate", pending ? nlohmann::json(1900000000) : nlohmann::json());
        uiManager->showOverlay(AppFaqOverlay::kName);
        auto faq = screenOf<AppFaqOverlay>(AppFaqOverlay::kName);
        EXPECT_TRUE(shows(faq->column(), pending ? "Deletion status" : "Delete account"));
        faq->openAccountDeletion();
        EXPECT_EQ(uiManager->getCurrentOverlayName(), AppFaqOverlay::kDeleteUserOverlay);
        uiManager->hideOverlay();
    }
    // One entry for each round in loop order: the question while nothing is pending, the state
    // once a date is set.
    EXPECT_EQ(RecordingDeletion::opened, (std::vector<std::string>{"DELETE_QUESTION", "DELETE_STATE_INFO"}));
}

TEST_F(ShellTest, FaqWebViewLoadsItsPageUnderTheHeaderAndClosesOnAnyTapOutside) {
    // The theme also ends the names of the header pictures, which is why the lookups below use
    // "_pjp".
    uiManager->showOverlay(FaqWebViewOverlay::kName, nlohmann::json{{"url", "https://help.test/pjp"}, {"theme", "pjp"}});
    auto page = screenOf<FaqWebViewOverlay>(FaqWebViewOverlay::kName);
    ASSERT_TRUE(page->webView());
    EXPECT_EQ(page->webView()->url(), "https://help.test/pjp");
    // The page starts at the lower edge of the taller header picture.
    const double header = std::max(find("faq/logo_pjp")->height(), find("faq/close_button_pjp")->height());
    EXPECT_GT(header, 10) << "drawn pictures, not placeholders";
    // With header pictures 50 and 70 tall, the page would start 70 below the top and be 70 shorter
    // than the layout, so it ends at the lower edge.
    EXPECT_NEAR(page->webView()->y(), layoutManager->getTop() + header, 1e-9);
    EXPECT_NEAR(page->webView()->height(), layoutManager->getHeight() - header, 1e-9);
    engine::runtime().advance(600);
    // The page itself is native: the headless picture shows the screen behind it.
    EXPECT_TRUE(screenshot("faq-webview", false));
    engine::input::tap(*page->getDarkener());
    EXPECT_FALSE(uiManager->isOverlayOnTop());
    // The overlay object is still held here, so the null shows that closing dropped the web view
    // itself, not just the pointer to the screen.
    EXPECT_EQ(page->webView(), nullptr);

    // The close picture in the header closes the page by itself, as a player taps it.
    uiManager->showOverlay(FaqWebViewOverlay::kName, nlohmann::json{{"url", "https://help.test/pjp"}, {"theme", "pjp"}});
    auto again = screenOf<FaqWebViewOverlay>(FaqWebViewOverlay::kName);
    ASSERT_TRUE(again->webView());
    auto close = find("faq/close_button_pjp");
    ASSERT_TRUE(close);
    ASSERT_TRUE(engine::input::tap(*close));
    engine::runtime().advance(300);
    EXPECT_FALSE(uiManager->isOverlayOnTop());
    EXPECT_EQ(again->webView(), nullptr);
}

}  // namespace

// --- A failed opening ------------------------------------------------------------

TEST_F(ShellTest, AScreenWhoseOpeningFailsLeavesNothingOnTheStageAndTheNextOpens) {
    struct Case {
        const char* path;
        // A function type lets screens of different classes share one table.
        std::function<std::shared_ptr<Overlay>()> make;
    };
    const Case cases[] = {
        {"test.failing.settings", [] { return std::make_shared<FailingOpening<Settings>>(); }},
        {"test.failing.ratebox", [] { return std::make_shared<FailingOpening<RateBox>>(); }},
        {"test.failing.feedback", [] { return std::make_shared<FailingOpening<FeedbackOverlay>>(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        const auto& top = engine::stage().topLayer();
        // Counted before the opening, so any window the failed screen leaves on the top layer
        // shows up as a difference.
        const std::size_t before = top->numChildren();
        uiManager->overlays().add(c.path, c.make);
        bool hidden = false;
        // The result and the hide callback are separate signals: the caller gets Failed, and the
        // opener's callback must run as well.
        EXPECT_EQ(uiManager->showOverlay(c.path, OverlayParams(nlohmann::json{{"layerName", "fb"}, {"reward", 10}}),
                                         [&hidden] { hidden = true; }),
                  OverlayResult::Failed);
        EXPECT_TRUE(hidden) << "the opener learns that the screen is gone";
        EXPECT_EQ(top->numChildren(), before) << "no half-built window stays over the lobby";
        // Shows that the manager does not still count the failed screen as open. Hiding Settings
        // then clears the way for the next case.
        EXPECT_EQ(uiManager->showOverlay(Settings::kName), OverlayResult::Opened) << "the next screen opens";
        uiManager->hideOverlay();
    }
}
