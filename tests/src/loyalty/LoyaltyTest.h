#pragma once

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/platform/store/ScriptedStore.h"
#include "src/manager/uimanager/Overlay.h"
#include "tests/src/manager/connection/ServiceTest.h"

// The loyalty manager against the test server, on an Apple device with a
// scripted store, "leagueloyalty" on and the pack "loyalty" unpacked. The
// loyalty overlays are stand-ins that note each opening in `opened`
// (its path) and `openedParams`, then show the real screen.
class LoyaltyTest : public ServiceTest {
protected:
    void SetUp() override;
    void TearDown() override;

    static void enableFeatures(const nlohmann::json& features);
    // A heartbeat with this reply, answered and handled; login: the login
    // heartbeat, which also goes out after a logout.
    bool heartbeat(const nlohmann::json& reply, bool login = false);
    // Closes the open overlay and lets the queue open its next one.
    void closeOverlay();
    // The store answers the next product loads, in order: found (the product
    // exists), not found, or never (the load times out).
    void storeFinds(const std::string& storeId);
    void storeFindsNothing();
    void storeNeverAnswers();
    static std::string storeIdOf(const std::string& slug);
    // The real screen behind the noting stand-in of path, once opened.
    static std::shared_ptr<Overlay> screen(const std::string& path);
    template <class T>
    static std::shared_ptr<T> screenOf(const std::string& path) {
        return std::dynamic_pointer_cast<T>(screen(path));
    }

    std::shared_ptr<engine::platform::ScriptedStore> store;
    std::vector<std::string> opened;
    std::vector<nlohmann::json> openedParams;
};
