// The league's locked layers opened through the league manager (the heading
// by the configured minimum level, the fixed amount of the second line, both
// buttons closing and running the caller's callback, the update layer's
// prompt) and the help view built from the catalogue's questions.
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/Runtime.h"
#include "engine/display/Group.h"
#include "engine/files/FileSystem.h"
#include "engine/input/TouchEvent.h"
#include "src/init/linkLeague.h"
#include "src/manager/dataManager.h"
#include "src/manager/leagueManager.h"
#include "src/manager/localizationManager.h"
#include "src/manager/uiManager.h"
#include "src/view/league/locked.h"
#include "src/view/league/registerLeagueScreens.h"
#include "src/view/league/views/help.h"
#include "src/view/updatereminder/updateReminder.h"
#include "tests/src/manager/connection/ServiceTest.h"
#include "utils/kit/TextKit.h"

namespace {

using nlohmann::json;

std::shared_ptr<engine::DisplayObject> named(const std::shared_ptr<engine::DisplayObject>& root,
                                             const std::string& name) {
    if (!root) return nullptr;
    if (root->name() == name) return root;
    if (auto group = std::dynamic_pointer_cast<engine::Group>(root))
        for (const auto& child : group->children())
            if (auto hit = named(child, name)) return hit;
    return nullptr;
}

class LeagueScreensTest : public ServiceTest {
protected:
    void SetUp() override {
        ServiceTest::SetUp();
        linkLeague();
        // The pack "leaguev2" is unpacked and complete.
        dataManager->setAssetConfigValue("assetfeatureleaguev2",
                                         {{"featureName", "leaguev2"}, {"assetScale", ""}, {"fileName", "leaguev2.zip"}});
        dataManager->setAssetConfigValue("assetfeatureassetlistleaguev2", {"leaguev2/bg.png"});
        ASSERT_TRUE(engine::files().write("leaguev2/bg.png", "png", engine::BaseDir::Temporary));
        registerLeagueScreens(uiManager->overlays());
        registerUpdateReminderOverlay(uiManager->overlays());
    }
    static void configure(const json& fields) {
        json config = fields;
        config["revision"] = 7;
        config["featureEnabled"] = {{"leagueloyalty", true}};
        dataManager->setConfig({{"config", config}});
    }
    static std::shared_ptr<LeagueLockedLayer> layer() {
        return std::dynamic_pointer_cast<LeagueLockedLayer>(uiManager->getCurrentOverlay());
    }
    static bool opened(const char* path) {
        return engine::runtime().runUntil(
            [path] { return uiManager->getCurrentOverlayName() == std::optional<std::string>(path); }, 5000);
    }
};

TEST_F(LeagueScreensTest, TheLockedHeadingNamesTheMinimumLevelAndEitherButtonClosesWithTheCallback) {
    struct Case {
        json fields;
        const char* button;
        const char* level;
    };
    for (const Case& c : {Case{{{"league", {{"minLevel", 25}}}}, "league.locked.ok", "25"},
                          Case{json::object(), "league.locked.close", "30"}}) {
        SCOPED_TRACE(c.level);
        configure(c.fields);
        int called = 0;
        leagueManager->showLeague([&called] { ++called; });
        ASSERT_TRUE(opened(LeagueLockedLayer::kModule));
        EXPECT_EQ(layer()->heading(), kit::Utils::toUpper(kit::S_("league.locked_title", {{"level", c.level}})));
        const auto line2 = named(layer()->view(), "league.locked.line2");
        ASSERT_TRUE(line2);
        EXPECT_TRUE(named(layer()->view(), "league.locked.line4"));
        auto button = named(layer()->view(), c.button);
        ASSERT_TRUE(button);
        EXPECT_EQ(called, 0);
        button->deliverTap(engine::TapEvent{});
        EXPECT_FALSE(layer());
        EXPECT_EQ(called, 1);
        engine::runtime().advance(3100);
    }
}

TEST_F(LeagueScreensTest, TheUpdateLayerOpensThePromptThatMayBePassed) {
    configure(json::object());
    leagueManager->showLockedNoData({});
    ASSERT_TRUE(opened(LeagueLockedLayer::kNoDataModule));
    EXPECT_TRUE(layer()->heading().empty());
    named(layer()->view(), "league.locked.ok")->deliverTap(engine::TapEvent{});
    ASSERT_EQ(uiManager->getCurrentOverlayName().value_or(""), UpdateReminder::kName);
    auto prompt = std::dynamic_pointer_cast<UpdateReminder>(uiManager->getCurrentOverlay());
    ASSERT_TRUE(prompt);
    EXPECT_FALSE(prompt->isForced());
}

TEST_F(LeagueScreensTest, TheHelpViewShowsTheQuestionsThatExistWithTheirParagraphs) {
    localizationManager->setMapping({{"league",
                                      {{"helpview_title", "How leagues work"},
                                       {"helpview_question_1", "What is a league?"},
                                       {"helpview_answer_1_row_1", "A weekly contest."},
                                       {"helpview_answer_1_row_2", "Play to climb."},
                                       {"helpview_question_2", "How do I move up?"},
                                       {"helpview_answer_2_row_3", "Finish among the best."},
                                       {"helpview_question_4", "When does it end?"},
                                       {"helpview_answer_4_row_1", "On Sunday."}}}});
    LeagueHelpView help;
    help.init({.width = 400});
    EXPECT_EQ(help.width(), 400);
    EXPECT_EQ(help.questions(), (std::vector<int>{1, 2, 4}));
    // Question 2 has only its third paragraph: an empty first one stands before it.
    EXPECT_EQ(help.paragraphs(), (std::vector<int>{2, 2, 1}));
    ASSERT_EQ(help.boxes().size(), 3u);
    EXPECT_LT(help.boxes()[0]->y(), help.boxes()[1]->y());
    EXPECT_LT(help.boxes()[1]->y(), help.boxes()[2]->y());
    help.destroy();
    EXPECT_FALSE(help.getView());

    localizationManager->setMapping({{"league", {{"helpview_title", "How leagues work"}}}});
    help.init();
    EXPECT_EQ(help.width(), 400) << "the given width stays";
    EXPECT_TRUE(help.questions().empty());
    EXPECT_TRUE(named(help.getView(), "league.help.title"));
}

}  // namespace
