#include "src/view/scenes/lobby/LobbyItemRegistry.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/display/Group.h"
#include "engine/display/ScreenKinds.h"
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
    auto item = make(items_, path, "item", value);
    if (item) engine::screenkinds::tag(item->group(), "lobby-item", path);
    return item;
}

std::shared_ptr<LobbyLock> LobbyItemRegistry::createLock(const std::string& path, const LobbyLockParams& params) const {
    auto lock = make(locks_, path, "lock", params);
    if (lock) engine::screenkinds::tag(lock->lockView(), "lobby-lock", path);
    return lock;
}

std::shared_ptr<LobbyItemPart> LobbyItemRegistry::createFreeSpinDisplay(const std::string& path,
                                                                        const FreeSpinDisplayParams& params) const {
    auto part = make(parts_, path, "display", params);
    if (part) engine::screenkinds::tag(part->group(), "lobby-part", path);
    return part;
}

std::vector<std::pair<std::string, std::string>> LobbyItemRegistry::entries() const {
    std::vector<std::pair<std::string, std::string>> out;
    for (const auto& [path, f] : items_) out.emplace_back("lobby-item", path);
    for (const auto& [path, f] : locks_) out.emplace_back("lobby-lock", path);
    for (const auto& [path, f] : parts_) out.emplace_back("lobby-part", path);
    return out;
}
