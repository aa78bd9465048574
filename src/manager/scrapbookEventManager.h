#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Global.h"

// The scrapbook collection events. For now only what the store and the
// themes ask of it: `reset`, the running collection's id and its loaded
// configuration, which the feature fills in later.
class ScrapbookEventManager {
public:
    ScrapbookEventManager();
    ~ScrapbookEventManager();

    void reset();
    // Pushed collection parts and the spin-point animations; recorded and
    // logged until the collection is built.
    void updateParts(const nlohmann::json& parts);
    void showScrapbookAnimation(const std::string& icon, const std::string& target);
    void showScrapbookAnimation2(const std::string& icon, const std::string& target);
    // The collection's screens opened by teaser actions; recorded in `calls`
    // ("showWinnersDirect <slug>", "showLiveStream <url>", ...).
    void showGamesOffers() { calls.emplace_back("showGamesOffers"); }
    void showWinners() { calls.emplace_back("showWinners"); }
    void showWinnersDirect(const std::string& slug) { calls.push_back("showWinnersDirect " + slug); }
    void showScrapbook() { calls.emplace_back("showScrapbook"); }
    void showLiveStream(const std::string& url) { calls.push_back("showLiveStream " + url); }

    // The collection the running event names; nothing while none is known.
    std::optional<std::int64_t> getConfigId() const { return configId_; }
    // The loaded collection's configuration; null before a collection reply.
    const nlohmann::json& getConfig() const;

    // Set by the collection loading (and by tests).
    void setConfigId(std::optional<std::int64_t> id) { configId_ = id; }
    void setConfig(const nlohmann::json& config);

    // What was asked of it so far (tests read these).
    int resets = 0;
    std::vector<std::string> calls;  // "updateParts <parts>", "showScrapbookAnimation <icon> <target>", ...

private:
    std::optional<std::int64_t> configId_;
    std::unique_ptr<nlohmann::json> config_;
};

extern engine::Global<ScrapbookEventManager> scrapbookEventManager;
