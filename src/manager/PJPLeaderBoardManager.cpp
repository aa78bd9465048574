#include "src/manager/PJPLeaderBoardManager.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

engine::Global<PJPLeaderBoardManagerClass> PJPLeaderBoardManager;

void PJPLeaderBoardManagerClass::onSocketEvent(const nlohmann::json& payload) { record("onSocketEvent", {payload}); }

void PJPLeaderBoardManagerClass::record(const char* method) { record(method, nullptr); }

void PJPLeaderBoardManagerClass::record(const char* method, const nlohmann::json& args) {
    calls.push_back(args.is_null() ? std::string(method) : std::string(method) + " " + args.dump());
    engine::log::debug(std::string("PJPLeaderBoardManager.") + method);
}
