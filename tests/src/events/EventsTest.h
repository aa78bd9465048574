#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "tests/src/manager/connection/ServiceTest.h"

// Runs the app's clock `ms` ahead, with every timer due on the way.
void advance(std::int64_t ms);

// The live-event list fed by heartbeat replies of the test server, with the
// event asset check linked as the app links it (switched off until a test
// switches it on). Every log line goes into `lines`.
class EventsTest : public ServiceTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // One heartbeat whose reply lists `events`.
    bool heartbeatWith(const nlohmann::json& events);
    // The slugs of the listed and of the admitted server events, in order.
    static std::vector<std::string> listed();
    static std::vector<std::string> admitted();
    // A client event: one games-list teaser of the same slug.
    static nlohmann::json clientEvent(const std::string& slug, double order = 999);
    std::size_t linesWith(const std::string& part) const;
    // The scrapbook manager takes `collection` through its own loading, as
    // the answer of "scrapbook/collection" (false when none was answered).
    bool loadScrapbook(const nlohmann::json& collection);
    static void setConfig(const nlohmann::json& config);
    // Serves the pack the build zipped from this server's own content folder.
    static void servePack(const std::string& pack);

    std::vector<std::string> lines;

private:
    engine::log::Sink previous_;
};
