// The README's run command, headless, against the bundled test server: the
// whole start-up under the splash, checked in its trace and its picture.
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include <sys/wait.h>

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/render/Picture.h"
#include "engine/render/PictureIo.h"
#include "tests/support/AppTest.h"
#include "tests/support/TreePaths.h"

namespace fs = std::filesystem;

namespace {

class RunAppTest : public AppTest {
protected:
    // The README's run command, headless, with what is built, against the
    // given test-server scenario, in dataDir(); its output goes to output().
    // The exit status.
    int runApp(const std::string& scenario, const std::string& appArgs) {
        const std::string command =
            fmt::format("cd '{}' && GLIMMORA_SKIP_BUILD=1 GLIMMORA_SCENARIO='{}' BUILD_DIR='{}' '{}/scripts/run.sh' "
                        "--headless {} > '{}' 2>&1",
                        dataDir().string(), scenario, testpaths::buildDir().string(), testpaths::sourceDir().string(), appArgs,
                        output().string());
        return std::system(command.c_str());
    }
    // A script of tests/runs (its ctest entry runs it too).
    static std::string script(const std::string& name) {
        return fmt::format("--script '{}/tests/runs/{}.json'", testpaths::sourceDir().string(), name);
    }
    fs::path output() const { return dataDir() / "out.txt"; }
};

// Every text in a dumped display tree, in tree order.
void collectTexts(const nlohmann::json& node, std::vector<std::string>& out) {
    if (node.is_object()) {
        if (auto it = node.find("text"); it != node.end() && it->is_string()) out.push_back(it->get<std::string>());
        for (const auto& [key, value] : node.items()) collectTexts(value, out);
    } else if (node.is_array()) {
        for (const auto& value : node) collectTexts(value, out);
    }
}

std::vector<nlohmann::json> readTrace(const fs::path& file) {
    std::vector<nlohmann::json> lines;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) {
        auto parsed = nlohmann::json::parse(line, nullptr, false);
        if (parsed.is_object()) lines.push_back(std::move(parsed));
    }
    return lines;
}

TEST_F(RunAppTest, HeadlessStartUpThroughTheSplashToTheLogin) {
    const fs::path trace = dataDir() / "trace.jsonl";
    const fs::path shots = dataDir() / "shots";
    fs::create_directories(shots);
    ASSERT_EQ(runApp("default", fmt::format("--run-for 6000 --trace '{}' --screenshot-dir '{}' --screenshot-every 250",
                                           trace.string(), shots.string())),
              0)
        << std::ifstream(output()).rdbuf();

    std::vector<std::string> steps;
    std::vector<std::string> services;
    double splashShownAt = -1;
    double splashHiddenAt = 1e18;  // the casino start closes it when the lobby opens
    for (const auto& line : readTrace(trace)) {
        const std::string kind = line.value("kind", "");
        if (kind == "startup") steps.push_back(line.value("label", "") + line.value("name", ""));
        if (kind == "service") services.push_back(line.value("path", "") + ":" + line.value("outcome", ""));
        if (kind == "overlay" && line.value("name", "") == "src.view.scenes.splash") {
            if (line.value("action", "") == "show" && splashShownAt < 0) splashShownAt = line.value("t", 0.0);
            if (line.value("action", "") == "hide") splashHiddenAt = std::min(splashHiddenAt, line.value("t", 0.0));
        }
        EXPECT_NE(kind, "alert") << line.dump();
    }
    EXPECT_GE(splashShownAt, 0);
    EXPECT_EQ(steps, (std::vector<std::string>{"101initStage", "102initLocalizationManager", "103loadAppConfigFunction",
                                               "104initDeviceConfig", "105initHDAssets", "106initFeatureAssets",
                                               "107analyticSwitcher", "108onAppStartupComplete", "appLogin"}));
    ASSERT_GE(services.size(), 2u);
    EXPECT_EQ(services[0], "config:success");
    EXPECT_EQ(services[1], "init:success");

    // The last picture taken while the splash was up (named by its app time).
    fs::path shot;
    double shotAt = -1;
    for (const auto& entry : fs::directory_iterator(shots)) {
        const std::string name = entry.path().stem().string();  // shot-00001234
        const double at = std::stod(name.substr(name.find('-') + 1));
        if (at > splashShownAt && at < splashHiddenAt && at > shotAt) {
            shot = entry.path();
            shotAt = at;
        }
    }
    ASSERT_FALSE(shot.empty()) << "no picture of the splash";
    // 1280 x 720 shows 568.9 x 320 units at 2.25 pixels each: the gem of the
    // start picture at the centre, the bar (250 units wide, 130 below the
    // centre) filled at its left end, the night sky around.
    auto picture = engine::loadPicture(shot);
    ASSERT_TRUE(picture);
    ASSERT_EQ(picture->width(), 1280);
    const auto gem = picture->pixel(590, 330);
    EXPECT_GT(gem.b, 0.6) << "the start picture's gem in " << shot;
    EXPECT_LT(gem.r, 0.5);
    if (shotAt > splashShownAt + 600) {  // the first frames show the bar still empty
        const auto filled = picture->pixel(400, 652);
        EXPECT_GT(filled.r, 0.75) << "the bar's fill in " << shot;
        EXPECT_GT(filled.g, 0.4);
        EXPECT_LT(filled.b, 0.4);
    }
    const auto sky = picture->pixel(100, 100);
    EXPECT_LT(sky.g, 0.2) << "the night background";
    EXPECT_GT(sky.b, sky.g);
}

// The first milestone: a fresh start logs a new guest in by quick play and
// runs the casino start into the main lobby, with the test server's games in
// the lobby's list and no alert on the way. The main-road script
// taps the splash's help button on the way and presses back in the lobby;
// its screenshot step leaves lobby.png.
TEST_F(RunAppTest, HeadlessRunLogsInANewGuestAndOpensTheMainLobby) {
    const fs::path trace = dataDir() / "trace.jsonl";
    const fs::path shot = dataDir() / "lobby.png";
    ASSERT_EQ(runApp("default", fmt::format("{} --trace '{}'", script("default/main-road"), trace.string())), 0)
        << std::ifstream(output()).rdbuf();

    double signedUpAt = -1, lobbyAt = -1;
    int lastCasinoStep = 0;
    for (const auto& line : readTrace(trace)) {
        const std::string kind = line.value("kind", "");
        if (kind == "service" && line.value("path", "") == "quickSignup" && line.value("outcome", "") == "success") {
            signedUpAt = line.value("t", 0.0);
        }
        if (kind == "scene" && line.value("action", "") == "show" &&
            line.value("name", "") == "src.view.scenes.mainLobby" && lobbyAt < 0) {
            lobbyAt = line.value("t", 0.0);
        }
        if (kind == "casinoStart") lastCasinoStep = std::max(lastCasinoStep, line.value("step", 0));
        EXPECT_NE(kind, "alert") << line.dump();
    }
    ASSERT_GE(signedUpAt, 0) << "no quick-play sign-up";
    ASSERT_GT(lobbyAt, signedUpAt) << "the main lobby did not open after the login";
    EXPECT_EQ(lastCasinoStep, 22);

    // The lobby between its bars: the first game's thumbnail (a blue card,
    // under the VIP entry, right of the teaser carousel and the new-door
    // cell, whose pictures change with the live events and their turns), the
    // app background's violet dark in the gap between the carousel and the
    // list, above the video-gift button at the gap's foot.
    auto picture = engine::loadPicture(shot);
    ASSERT_TRUE(picture);
    ASSERT_EQ(picture->width(), 1280);
    const auto card = picture->pixel(750, 500);
    EXPECT_GT(card.b, 0.6) << "the first game's thumbnail";
    EXPECT_GT(card.b, card.r);
    for (auto [x, y] : {std::pair{318, 150}, std::pair{318, 480}}) {
        const auto corner = picture->pixel(x, y);
        EXPECT_GT(corner.b, corner.g) << "violet at " << x << "," << y;
        EXPECT_GT(corner.r, corner.g) << "violet at " << x << "," << y;
        EXPECT_LT(corner.g, 0.2) << "dark at " << x << "," << y;
    }
}

// The named objects of a dumped display tree, and the first node named `name`.
void collectNames(const nlohmann::json& node, std::vector<std::string>& out) {
    if (!node.is_object()) return;
    if (auto it = node.find("name"); it != node.end() && it->is_string() && !it->get<std::string>().empty())
        out.push_back(it->get<std::string>());
    if (auto it = node.find("children"); it != node.end() && it->is_array())
        for (const auto& child : *it) collectNames(child, out);
}
const nlohmann::json* findNode(const nlohmann::json& node, const std::string& name) {
    if (!node.is_object()) return nullptr;
    if (node.value("name", "") == name) return &node;
    if (auto it = node.find("children"); it != node.end() && it->is_array())
        for (const auto& child : *it)
            if (const auto* hit = findNode(child, name)) return hit;
    return nullptr;
}
// Whether the subtree holds a picture of that size (a teaser's loaded picture).
bool holdsPicture(const nlohmann::json& node, double width, double height) {
    if (!node.is_object()) return false;
    if (node.value("type", "") == "image" && node.value("width", 0.0) == width && node.value("height", 0.0) == height)
        return true;
    if (auto it = node.find("children"); it != node.end() && it->is_array())
        for (const auto& child : *it)
            if (holdsPicture(child, width, height)) return true;
    return false;
}

// The lobby of the milestone: every game of the served list by its slug
// (but VIP games above the player's rank),
// the top bar's wallet, the bottom bar, the teaser carousel slid in with its
// first teaser's picture, no picture missing and no text left as its slug.
// The lobby-checks script leaves the tree as lobby-tree.json.
TEST_F(RunAppTest, TheLobbyShowsItsGamesBarsAndTeasersWithTheirTextsAndPictures) {
    const fs::path out = output();
    ASSERT_EQ(runApp("default", script("default/lobby-checks")), 0) << std::ifstream(out).rdbuf();
    std::ifstream log(out);
    for (std::string line; std::getline(log, line);) {
        EXPECT_EQ(line.find("image not found"), std::string::npos) << line;
    }
    std::ifstream dumped(dataDir() / "lobby-tree.json");
    const auto root = nlohmann::json::parse(dumped, nullptr, false);
    ASSERT_TRUE(root.is_object()) << "no display tree";
    std::vector<std::string> names;
    collectNames(root, names);
    std::ifstream served(testpaths::sourceDir() / "tools/testserver/scenario/default/games.json");
    const auto games = nlohmann::json::parse(served, nullptr, false);
    ASSERT_TRUE(games.is_object());
    // The lobby leaves out VIP games above the player's rank (3 in the
    // scenario's heartbeat): they show under the VIP entry.
    for (const auto& game : games["games"]) {
        if (game.value("unlockGroup", 0) > 3) continue;
        const std::string name = "lobby.gameIcon." + game.value("slug", "");
        EXPECT_NE(std::find(names.begin(), names.end(), name), names.end()) << "no icon " << name;
    }
    for (const char* name : {"wallet.amount", "src.view.ui.bottombar-v2.BottomBarClass"})
        EXPECT_NE(std::find(names.begin(), names.end(), name), names.end()) << name;
    const auto* carousel = findNode(root, "src.view.events-v2.components.LobbyTeaserComponentClass");
    ASSERT_TRUE(carousel);
    EXPECT_EQ(carousel->value("x", 0.0), 73) << "slid in beside the list";
    EXPECT_TRUE(holdsPicture(*carousel, 109, 200)) << "the first teaser's picture";
    std::vector<std::string> texts;
    collectTexts(root, texts);
    for (const auto& text : texts) {
        EXPECT_EQ(text.find('|'), std::string::npos) << "a slug without a text: " << text;
    }
}

// The failing-login scenario ends in the fallback login: every text it shows
// comes from the served texts (a slug without a text would show as
// "|slug|"), and every picture it names is among the app's artwork. The
// fallback-login script leaves the tree as fallback-tree.json.
TEST_F(RunAppTest, TheFailingLoginShowsTheFallbackWithItsTextsAndPictures) {
    const fs::path tree = dataDir() / "fallback-tree.json";
    const fs::path out = output();
    ASSERT_EQ(runApp("login-fails", script("login-fails/fallback-login")), 0) << std::ifstream(out).rdbuf();

    std::ifstream log(out);
    for (std::string line; std::getline(log, line);) {
        EXPECT_EQ(line.find("image not found"), std::string::npos) << line;
    }
    std::ifstream dumped(tree);
    const auto root = nlohmann::json::parse(dumped, nullptr, false);
    ASSERT_TRUE(root.is_object()) << "no display tree";
    std::vector<std::string> texts;
    collectTexts(root, texts);
    const std::string dump = root.dump();
    ASSERT_NE(dump.find("\"fallbackLogin\""), std::string::npos) << "the fallback login is not shown";
    std::size_t shown = 0;
    for (const auto& text : texts) {
        EXPECT_FALSE(text.size() > 2 && text.front() == '|' && text.back() == '|') << "a slug without a text: " << text;
        if (!text.empty()) ++shown;
    }
    EXPECT_GE(shown, 8u) << "the fallback's titles, buttons and labels";
}

// A script that cannot go on ends the run at once with status 1, naming the
// step and why, whether the fault is in its text or shows while it runs.
TEST_F(RunAppTest, ABrokenScriptEndsTheRunAtOnceWithStatus1) {
    struct Case {
        const char* script;
        const char* message;
    };
    const Case cases[] = {
        {R"([{"action": "quit"})", ": the script is not JSON"},
        {R"([{"action": "expect", "object": "stage"}, {"action": "jump"}])", ": step 2: unknown action \"jump\""},
        {R"([{"after": 100, "action": "tap", "object": "ghost"}])", "script step 1 (tap): no visible object \"ghost\""},
        {R"([{"when": {"kind": "never"}, "timeout": 300, "action": "quit"}])",
         "script step 1 (quit): no trace line {\"kind\":\"never\"} within 300 ms"},
    };
    for (const auto& c : cases) {
        const fs::path file = dataDir() / "broken.json";
        std::ofstream(file) << c.script;
        const int status = runApp("default", fmt::format("--script '{}'", file.string()));
        ASSERT_TRUE(WIFEXITED(status)) << c.script;
        EXPECT_EQ(WEXITSTATUS(status), 1) << c.script;
        std::ifstream in(output());
        const std::string out((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        EXPECT_NE(out.find(c.message), std::string::npos) << c.script << "\n" << out;
    }
}

}  // namespace
