#pragma once

// The live-stream banners' tests: the banner's picture on the content server
// under its event's folder, the device clock at a fixed start, and a plain
// overlay to open over the lobby.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "src/manager/localizationManager.h"
#include "src/manager/uiManager.h"
#include "src/view/factory/base-overlay.h"
#include "tests/src/banners/CustomBannerFixture.h"

namespace customBannerTest {

// An overlay that only shows itself, to hold the screen while a banner is due.
class PlainOverlay : public BaseOverlay {
public:
    void init(const OverlayParams& params) override {
        BaseOverlay::init(params);
        present();
    }
};

class LivestreamBannerFixture : public CustomBannerTest {
protected:
    static constexpr const char* kPlainOverlay = "test.plain";

    LivestreamBannerFixture(std::string eventFolder, std::int64_t deviceTime)
        : eventFolder_(std::move(eventFolder)), deviceTime_(deviceTime) {}

    void SetUp() override {
        CustomBannerTest::SetUp();
        ContentServer::write("app_production/events/" + eventFolder_ + "/notification/livestream_" +
                                 localizationManager->getLocaleShort() + ".png",
                             servedPictureBytes());
        engine::runtime().setDeviceTime(deviceTime_);
    }

    static void addPlainOverlay() {
        uiManager->overlays().add(kPlainOverlay, [] { return std::make_shared<PlainOverlay>(); });
    }
    // Waits (clock held) until the banner made at `path` has its picture and began its show.
    static bool bannerShownAt(const std::string& path) {
        return pumpIoUntil([path] {
            auto made = std::dynamic_pointer_cast<CustomBanner>(bannerViews->made(path));
            return made && made->banner() && made->banner()->shown;
        });
    }
    // A board-game banner queued behind the live-stream one.
    static void queueBoardBanner() {
        ingameNotificationManager->showDirectForcedInfoLayer(
            notificationDataVO::newCustom("boardgameEvent", nlohmann::json{{"theme", "treasurehunt"}}, {}));
    }
    // Runs the clock until the queued board-game banner began its show.
    static bool boardBannerShown() {
        return runUntil([] {
            auto next = view("boardgameEvent");
            return next && next->banner() && next->banner()->shown;
        });
    }
    // One `rebuild` every 40 s for `seconds`: the device times at which
    // `lastShown` moved, that is, of the banners shown.
    static std::vector<std::int64_t> rebuildEvery40s(int seconds,
                                                     const std::function<std::optional<std::int64_t>()>& lastShown,
                                                     const std::function<void()>& rebuild) {
        std::vector<std::int64_t> shown;
        for (int t = 0; t < seconds; t += 40) {
            const auto before = lastShown();
            rebuild();
            const auto after = lastShown();
            if (after != before) shown.push_back(*after);
            engine::runtime().advance(40000);
        }
        return shown;
    }

private:
    std::string eventFolder_;
    std::int64_t deviceTime_;
};

class DbcLiveDrawFixture : public LivestreamBannerFixture {
protected:
    DbcLiveDrawFixture() : LivestreamBannerFixture("dbc-spring-raffle-now", 1'900'000'000) {}
};

}  // namespace customBannerTest
