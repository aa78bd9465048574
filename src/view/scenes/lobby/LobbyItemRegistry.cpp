#include "src/view/scenes/lobby/LobbyItemRegistry.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "src/view/scenes/lobby/LobbyItem.h"

engine::Global<LobbyItemRegistry> lobbyItemRegistry;

namespace {

template <class Map, class... Args>
auto make(const Map& factories, const std::string& path, const char* kind, const Args&... args)
    -> decltype(factories.begin()->second(args...)) {
    auto it = factories.find(path);
    if (it == factories.end() || !it->second) {
        engine::log::error(std::string("no lobby ") + kind + " under " + path);
        return nullptr;
    }
    return it->second(args...);
}

}  // namespace

void LobbyItemRegistry::addItem(const std::string& path, ItemFactory factory) { items_[path] = std::move(factory); }
void LobbyItemRegistry::addLock(const std::string& path, LockFactory factory) { locks_[path] = std::move(factory); }
void LobbyItemRegistry::addFreeSpinDisplay(const std::string& path, PartFactory factory) {
    parts_[path] = std::move(factory);
}
bool LobbyItemRegistry::containsItem(const std::string& path) const { return items_.contains(path); }

std::shared_ptr<LobbyItem> LobbyItemRegistry::createItem(const std::string& path, const nlohmann::json& value) const {
    return make(items_, path, "item", value);
}

std::shared_ptr<LobbyLock> LobbyItemRegistry::createLock(const std::string& path, const LobbyLockParams& params) const {
    return make(locks_, path, "lock", params);
}

std::shared_ptr<LobbyItemPart> LobbyItemRegistry::createFreeSpinDisplay(const std::string& path,
                                                                        const FreeSpinDisplayParams& params) const {
    return make(parts_, path, "display", params);
}
