#include "src/view/events-v2/bingo/bingoManager.h"

#include <nlohmann/json.hpp>

engine::Global<BingoManager> bingoManager;

void BingoManager::init(const nlohmann::json& outputData) { record("init", {outputData}); }

void BingoManager::reset() { record("reset"); }
