/*
 * Gives banner tests a running shell with the pictures, texts and notification layer a banner
 * needs, and a record of what the banners report. A test calls show() with a type and its data,
 * waits with started() until the pictures have loaded, then moves the virtual clock with at() and
 * reads the banner through view(). Trace lines gather in a shared vector that SetUp empties, and
 * ends() counts the finished shows in it. Tests fed by the server call connect() before push(),
 * because both rely on the same user id.
 */
#pragma once

// The fixture of the features' banner tests: the banners' pictures on the
// content server, the texts loaded, the banner layer installed, and the
// banner trace observed.
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/Runtime.h"
#include "engine/core/Trace.h"
#include "engine/display/Group.h"
#include "src/manager/assetManager.h"
#include "src/manager/connection/casinoSocket.h"
#include "src/manager/dailyChallengesManager.h"
#include "src/manager/dataManager.h"
#include "src/manager/ingameNotificationManager.h"
#include "src/manager/layoutManager.h"
#include "src/manager/localizationManager.h"
#include "src/manager/multiWheelManager.h"
#include "src/manager/theBallManager.h"
#include "src/manager/uimanager/BannerViewRegistry.h"
#include "src/view/ingamenotification/customNotifications/customBanner.h"
#include "src/view/ingamenotification/customNotifications/dailyChallengeNotification.h"
#include "src/view/ingamenotification/customNotifications/multiWheelNotification.h"
#include "src/view/ingamenotification/customNotifications/vivudaDarNotification.h"
#include "src/view/ingamenotification/notificationLayer.h"
#include "tests/engine/net/LoopbackServer.h"
#include "utils/kit/TextKit.h"
#include "tests/src/remote/ContentServer.h"
#include "tests/src/shell/ShellTest.h"
#include "tests/support/TreePaths.h"

namespace customBannerTest {


// Shared by the files that include this header, since an inline variable has one instance per
// program. Lines stay until the next SetUp, so counts taken from it cover the whole test so far.
inline std::vector<std::string> gTrace;
inline void observe(const std::string& line) { gTrace.push_back(line); }

inline const char* const kDaily[] = {"notification_background.png", "diamond.png", "diamondWhite.png",
                              "notification_light_left.png", "notification_light_right.png"};

class CustomBannerTest : public ShellTest {
protected:
    // The order matters: pictures are on the content server and texts are loaded before the
    // notification layer exists, so a banner shown right after SetUp finds both.
    void SetUp() override {
        ShellTest::SetUp();
        std::ifstream in(testpaths::servedArtworkDir() / "app_production" /
                             "ingamenotification/journey/thumbnail.png",
                         std::ios::binary);
        std::stringstream bytes;
        bytes << in.rdbuf();
        // An empty read would put empty files under the names below, and banners would then fail
        // far from the cause, so setup stops here.
        ASSERT_FALSE(bytes.str().empty());
        for (const char* name : kDaily) {
            // One picture stands in for all names; these tests check timing and layout, not what
            // is drawn.
            ContentServer::write(std::string("app_production/") + DailyChallengeBanner::kFolder + name, bytes.str());
        }
        for (const char* other : {"boardgame/notification_treasurehunt.png", "riskybar/notification_background.png",
                                  "riskybar/notification_fail.png", "riskybar/notification_light.png",
                                  "vivudadar/notification_background.png", "vivudadar/notification_item.png",
                                  "multiwheel/multiwheel_default.png", "multiwheel/multiwheel_spin.png",
                                  "goldrush/notification_background.png", "journey/notification_background.png",
                                  "journey/thumbnail.png", "journey/checkmark.png", "journey/fireworks.png",
                                  "journey/unlockstar.png", "journey/unlockstarblank.png",
                                  "roadtovegas/notification_background.png", "roadtovegas/checkmark.png",
                                  "roadtovegas/thumbnail.png", "thermometer/notification.png",
                                  "treasure-cards/notification_en.png", "treasure-cards/card_epic_back.png",
                                  "treasure-cards/card_legendary_back.png", "treasure-cards/card_none_back.png",
                                  "treasure-cards/card_normal_back.png", "treasure-cards/card_rare_back.png"}) {
            ContentServer::write(std::string("app_production/ingamenotification/") + other, bytes.str());
        }
        ASSERT_TRUE(runUntil([] { return localizationManager->hasLocaSlug("notification.n_newlike"); }));
        installNotificationLayer();
        // Emptied before the observer is attached, so nothing from an earlier test is counted by
        // ends().
        gTrace.clear();
        engine::trace::setObserver(&observe);
    }
    void TearDown() override {
        // Detached before the base teardown, so lines traced while the shell shuts down no longer
        // reach gTrace.
        engine::trace::setObserver(nullptr);
        ShellTest::TearDown();
    }

    // The bytes of one drawn banner picture, to serve under other names.
    static std::string servedPictureBytes() {
        std::ifstream in(testpaths::servedArtworkDir() / "app_production" /
                             "ingamenotification/journey/thumbnail.png",
                         std::ios::binary);
        std::stringstream bytes;
        bytes << in.rdbuf();
        return bytes.str();
    }
    static std::string pathOf(const std::string& type) {
        // For "vivudaDar" this gives the custom prefix followed by "vivudaDarNotification", the
        // key under which the registry holds the view.
        return std::string(NotificationLayer::kCustomPrefix) + type + "Notification";
    }
    static std::shared_ptr<CustomBanner> view(const std::string& type) {
        // Null when no view has been made for the type or when it is not a CustomBanner. Tests
        // that expect a queued banner rely on the first case.
        return std::dynamic_pointer_cast<CustomBanner>(bannerViews->made(pathOf(type)));
    }
    void show(const std::string& type, const nlohmann::json& data) {
        // The callback captures this fixture, so it may run only while the test object lives.
        ingameNotificationManager->showDirectForcedInfoLayer(
            notificationDataVO::newCustom(type, data, [this](const JsonBox&) { ++taps; }));
    }
    // Waits (clock held) until the banner's pictures are there and the show began.
    static bool started(const std::string& type) {
        return pumpIoUntil([type] {
            auto v = view(type);
            return v && v->banner() && v->banner()->shown;
        });
    }
    static int ends() {
        int n = 0;
        for (const auto& text : gTrace) {
            auto line = nlohmann::json::parse(text, nullptr, false);
            n += line.value("kind", "") == "banner" && line.value("action", "") == "end";
        }
        return n;
    }
    // Moves the clock to `ms` after `from`.
    static void at(std::int64_t from, std::int64_t ms) {
        // The step is worked out from the present timer, so calls with the same `from` do not add
        // up: at(start, 600) followed by at(start, 1650) advances by 600 and then by 1050.
        engine::runtime().advance(from + ms - engine::runtime().getTimer());
    }

    void connect() {
        dataManager->setUser({{"id", user}});
        casinoSocket->startWebSocketService(
            {{"casinosocket", {{"host", "127.0.0.1"}, {"port", LoopbackServer::get().port()}}}});
        // A connected socket without a session id is not enough to go on; both are awaited before
        // a test pushes.
        ASSERT_TRUE(pumpIoUntil([] {
            auto socket = casinoSocket->getSocketIO();
            return socket && socket->isConnected() && !socket->sid().empty();
        }));
    }
    void push(const std::string& target, const std::string& type, const nlohmann::json& payload) {
        // Addressed to the user id that connect() set, so connect() has to come first. The result
        // 1 shows the message went to exactly one receiver.
        ASSERT_EQ(LoopbackServer::get().push(user, "b", {{"target", target}, {"type", type}, {"payload", payload}}), 1u);
    }

    int taps = 0;
    std::string user = "custom-banner-player";
};

}  // namespace customBannerTest
