#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/files/FileSystem.h"
#include "src/manager/assetFeatureLoadManager.h"
#include "src/manager/dataManager.h"
#include "src/view/events-v2/biggest-winner/bigWinnerManager.h"
#include "src/view/factory/base-overlay.h"
#include "tests/src/manager/connection/ServiceTest.h"

// The biggest-winner ladder against the test server: ladders as the server
// answers them, the theme packs made ready on the device, and the theme
// screens recorded or real.
namespace bigwinnertest {

using nlohmann::json;

inline constexpr const char* kData = "events/biggestWinner2Data";
inline constexpr const char* kClaim = "events/claimBiggestWin2";
inline constexpr const char* kFolder = "src.view.events-v2.biggest-winner.themes.big-winner";

inline json step(double win, const char* status) { return {{"win", win}, {"reward", win / 2}, {"status", status}}; }

// A ladder reply: won, won, the active step 50000 and one ahead, unless given.
inline json ladder(json steps = json::array({step(10000, "won"), step(25000, "won"), step(50000, "active"),
                                             step(100000, "open")}),
                   json progress = 40) {
    return {{"status", 200},
            {"biggestWinnerData", {{"steps", std::move(steps)}, {"climbProgress", std::move(progress)}}}};
}

// An overlay stand-in that keeps what each showing was opened with.
class RecordingOverlay : public BaseOverlay {
public:
    explicit RecordingOverlay(std::vector<json>* opened) : opened_(opened) {}
    void init(const OverlayParams& params) override {
        BaseOverlay::init(params);
        opened_->push_back(params.data());
        present();
    }

private:
    std::vector<json>* opened_;
};

class BigWinnerTest : public ServiceTest {
protected:
    void SetUp() override {
        ServiceTest::SetUp();
        bigWinnerManager->addUpdateListener("test", [this] { ++notified; });
    }

    // The ladder answered with `rule` and loaded.
    bool load(const json& rule = ladder()) {
        reply(kData, rule);
        const auto before = answersOf(kData);
        bigWinnerManager->updateEventData();
        return waitForAnswersOf(kData, before + 1);
    }
    // The pack counts as unpacked on the device.
    static void packReady(const std::string& pack) {
        const std::string folder = AssetFeatureLoadManager::cleanupName(pack);
        dataManager->setAssetConfigValue("assetfeature" + folder,
                                         {{"featureName", folder}, {"assetScale", ""}, {"fileName", folder + ".zip"}});
        dataManager->setAssetConfigValue("assetfeatureassetlist" + folder, {folder + "/x.png"});
        (void)engine::files().write(folder + "/x.png", "png", engine::BaseDir::Temporary);
    }
    // Records the showings of the theme folder's module.
    void record(const std::string& module, std::vector<json>& opened, const std::string& folder = kFolder) {
        uiManager->overlays().add(folder + "." + module,
                                  [&opened] { return std::make_shared<RecordingOverlay>(&opened); });
    }
    static std::size_t requestsOf(const std::string& path) { return server().requests(path).size(); }

    int notified = 0;
};

}  // namespace bigwinnertest
