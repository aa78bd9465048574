// The README's run command, headless, against the bundled test server: the
// whole start-up under the splash, checked in its trace and its picture.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/render/Picture.h"
#include "engine/render/PictureIo.h"
#include "tests/support/AppTest.h"

namespace fs = std::filesystem;

namespace {

class RunAppTest : public AppTest {};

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
    const fs::path shot = dataDir() / "splash.png";
    const std::string command =
        fmt::format("GLIMMORA_SKIP_BUILD=1 BUILD_DIR='{}' '{}/scripts/run.sh' --headless --run-for 4000 --trace '{}' "
                    "--screenshot '{}' > '{}' 2>&1",
                    GLIMMORA_BUILD_DIR, GLIMMORA_SOURCE_DIR, trace.string(), shot.string(),
                    (dataDir() / "out.txt").string());
    ASSERT_EQ(std::system(command.c_str()), 0) << std::ifstream(dataDir() / "out.txt").rdbuf();

    std::vector<std::string> steps;
    std::vector<std::string> services;
    bool splashShown = false;
    for (const auto& line : readTrace(trace)) {
        const std::string kind = line.value("kind", "");
        if (kind == "startup") steps.push_back(line.value("label", "") + line.value("name", ""));
        if (kind == "service") services.push_back(line.value("path", "") + ":" + line.value("outcome", ""));
        if (kind == "overlay" && line.value("name", "") == "src.view.scenes.splash" && line.value("action", "") == "show")
            splashShown = true;
        EXPECT_NE(kind, "alert") << line.dump();
    }
    EXPECT_TRUE(splashShown);
    EXPECT_EQ(steps, (std::vector<std::string>{"101initStage", "102initLocalizationManager", "103loadAppConfigFunction",
                                               "104initDeviceConfig", "105initHDAssets", "106initFeatureAssets",
                                               "107analyticSwitcher", "108onAppStartupComplete", "appLogin"}));
    ASSERT_GE(services.size(), 2u);
    EXPECT_EQ(services[0], "config:success");
    EXPECT_EQ(services[1], "init:success");

    // 1280 x 720 shows 568.9 x 320 units at 2.25 pixels each; the bar
    // (250 units wide, 130 below the centre) stands past the start-up's 0.27,
    // where the login has taken it, and short of full.
    auto picture = engine::loadPicture(shot);
    ASSERT_TRUE(picture);
    ASSERT_EQ(picture->width(), 1280);
    const auto filled = picture->pixel(400, 652);
    EXPECT_GT(filled.r, 0.75) << "the bar's fill";
    EXPECT_GT(filled.g, 0.4);
    EXPECT_LT(filled.b, 0.4);
    const auto empty = picture->pixel(800, 652);
    EXPECT_LT(empty.r, 0.35) << "the bar's empty part";
    const auto sky = picture->pixel(100, 100);
    EXPECT_LT(sky.g, 0.2) << "the night background";
    EXPECT_GT(sky.b, sky.g);
}

}  // namespace
