#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

// The jackpot journey's records as the server and the map file give them.
// Parsing never throws: a field of the wrong type keeps its default.
namespace journey {

struct TaskVO {
    std::string id, status, type;
    double goal = 0, progress = 0;
    nlohmann::json conditions = nlohmann::json::object();
    std::string i18nTitle;
    nlohmann::json rewards = nlohmann::json::array();  // {type, amount} records
};

struct NodeVO {
    std::string slug, status, type;
    double starsTotal = -1, starsAchieved = -1, starsCollected = -1;
    std::string game;
    nlohmann::json rewards = nlohmann::json::array();
    nlohmann::json requirements = {{"starsMin", 0}};
    std::optional<std::vector<TaskVO>> tasks;  // none until fetched
    double x = 0, y = 0;
    nlohmann::json adjacentNodes = nlohmann::json::array();
    bool fromConfig = false;  // has a place on the map picture
};

struct MapVO {
    std::string status, map;
    double duration = -1, starsTotal = -1, starsAchieved = -1, starsCollected = -1, started = -1, expired = -1;
    nlohmann::json jokerPrices = {{"expireUnlock", -1}, {"taskFinish", -1}};
    nlohmann::json lastJourney = {{"status", ""}, {"map", ""}, {"started", -1}, {"expired", -1}};
    std::map<long long, NodeVO> nodes;
};

// A task entry's id as text ("" when it has none), without reading the rest.
std::string taskId(const nlohmann::json& entry);
// A task from a server entry; an absent entry gives an empty record.
TaskVO createTaskVo(const nlohmann::json& entry);
// A node number: a whole positive number or its text; none otherwise.
std::optional<long long> nodeNumber(const nlohmann::json& slug);
// The maps of the configuration file's `maps`, keyed by name; entries and
// nodes that cannot be placed are skipped and logged.
std::map<std::string, MapVO> mapsFromConfig(const nlohmann::json& maps);
// Merges a journey record into `map` (the fields present, every listed
// node); positions, neighbours and fetched tasks stay.
void mergeJourney(MapVO& map, const nlohmann::json& data);

}  // namespace journey
