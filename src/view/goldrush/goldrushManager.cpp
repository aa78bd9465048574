#include "src/view/goldrush/goldrushManager.h"

#include <nlohmann/json.hpp>

engine::Global<GoldrushManager> goldrush;

void GoldrushManager::startGame(const std::string& slug, std::function<void()> onDone) {
    record("startGame", {slug});
    if (onDone) onDone();
}
