#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Global.h"
#include "src/manager/taggedListeners.h"

// The scrapbook collection events. For now only what the store, the themes
// and the teasers ask of it: `reset`, the running collection's id, the held
// collection record with the queries the teasers read, and the parts
// listeners. Loading the collection comes with the feature; until then a
// parts push only tells the listeners.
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

    // Parts listeners fn(newParts, newSum), called after every change of the
    // parts; the same name replaces.
    using PartsListener = std::function<void(double newParts, double newSum)>;
    void addUpdateListener(const std::string& name, PartsListener fn) { listeners_.add(name, std::move(fn)); }
    void removeUpdateListener(const std::string& name) { listeners_.remove(name); }
    bool hasUpdateListener(const std::string& name) const { return listeners_.has(name); }

    // Queries of the held collection record; each gives its answer for "no
    // collection" while none is held.
    bool hasCollectionActive() const { return collection_ != nullptr; }
    // The stage's configuration; null when unknown.
    const nlohmann::json& getStage(std::int64_t stageId) const;
    // The stage running or complete (status 1 or 2); -1 when none is.
    std::int64_t getActiveStageId() const;
    // The first group collecting (status 1), else the last complete one
    // (status 2), else 0.
    std::int64_t getActiveFieldId() const;
    // The first group still open (status 1 or 2); -1 when none is.
    std::int64_t getFirstNonCollectedGroupId() const;
    // The first stage still open (status 1 or 2); -1 when none is.
    std::int64_t getFirstNonCollectedStageId() const { return getActiveStageId(); }
    // The parts one group of that stage needs; 0 for an unknown stage.
    double getTotalFieldPartsByStageId(std::int64_t stageId) const;
    // The group's state; null when no group has that id.
    const nlohmann::json& getFieldDataById(std::int64_t id) const;
    // The raffle ticket number held under a stage's `lot`; null when none.
    const nlohmann::json& getLotNumber(const std::string& lot) const;

    // The collection the running event names; nothing while none is known.
    std::optional<std::int64_t> getConfigId() const { return configId_; }
    // The loaded collection's configuration; null before a collection reply.
    const nlohmann::json& getConfig() const;

    // Set by the collection loading (and by tests).
    void setConfigId(std::optional<std::int64_t> id) { configId_ = id; }
    void setConfig(const nlohmann::json& config);
    // A collection record (the answer's `collection`); one without `config`
    // is not taken. Taking one tells the parts listeners.
    void setCollection(const nlohmann::json& record);

    // What was asked of it so far (tests read these).
    int resets = 0;
    std::vector<std::string> calls;  // "updateParts <parts>", "showScrapbookAnimation <icon> <target>", ...

private:
    std::optional<std::int64_t> configId_;
    std::unique_ptr<nlohmann::json> config_;
    std::unique_ptr<nlohmann::json> collection_;
    TaggedListeners<double, double> listeners_;
};

extern engine::Global<ScrapbookEventManager> scrapbookEventManager;
