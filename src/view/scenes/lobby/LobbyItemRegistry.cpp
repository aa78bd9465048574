/*
 * Keeps lobby factories by module path and builds items, locks and free-spin displays through
 * them. The three create methods hand their own map to one shared lookup, and a view that was made
 * is tagged with its path before the caller gets it. The lookup reads nothing but the maps, so a
 * factory must be added before the first create call for its path.
 */
#include "src/view/scenes/lobby/LobbyItemRegistry.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/display/Group.h"
#include "engine/display/ScreenKinds.h"
#include "src/view/scenes/lobby/LobbyItem.h"

engine::Global<LobbyItemRegistry> lobbyItemRegistry;

namespace {

// The return type is that of calling a factory in the map, so one template serves all three maps;
// it has to be a type that nullptr converts to.
template <class Map, class... Args>
auto make(const Map& factories, const std::string& path, const char* kind, const Args&... args)
    -> decltype(factories.begin()->second(args...)) {
    auto it = factories.find(path);
    // An entry can hold an empty std::function, and calling that would throw, so it counts as not
    // held.
    if (it == factories.end() || !it->second) {
        engine::log::error(std::string("no lobby ") + kind + " under " + path);
        return nullptr;
    }
    return it->second(args...);
}

}  // namespace

void LobbyItemRegistry::addItem(const std::string& path, ItemFactory factory) {
    modules_.items[path] = std::move(factory);
}
void LobbyItemRegistry::addLock(const std::string& path, LockFactory factory) {
    modules_.locks[path] = std::move(factory);
}
void LobbyItemRegistry::addFreeSpinDisplay(const std::string& path, PartFactory factory) {
    modules_.parts[path] = std::move(factory);
}
bool LobbyItemRegistry::containsItem(const std::string& path) const { return modules().items.contains(path); }

std::shared_ptr<LobbyItem> LobbyItemRegistry::createItem(const std::string& path, const nlohmann::json& value) const {
    auto item = make(modules().items, path, "item", value);
    // A factory may itself answer null, and group() needs an item to be called on.
    if (item) engine::screenkinds::tag(item->group(), kItemTag, path);
    return item;
}

std::shared_ptr<LobbyLock> LobbyItemRegistry::createLock(const std::string& path, const LobbyLockParams& params) const {
    auto lock = make(modules().locks, path, "lock", params);
    if (lock) engine::screenkinds::tag(lock->lockView(), kLockTag, path);
    return lock;
}

std::shared_ptr<LobbyItemPart> LobbyItemRegistry::createFreeSpinDisplay(const std::string& path,
                                                                        const FreeSpinDisplayParams& params) const {
    auto part = make(modules().parts, path, "display", params);
    if (part) engine::screenkinds::tag(part->group(), kPartTag, path);
    return part;
}
