#include "src/manager/magicCardManager.h"

#include "src/manager/inventoryManager.h"

engine::Global<MagicCardManager> magicCardManager;

std::vector<std::string> MagicCardManager::getAllAvailableCardTypes() const {
    std::vector<std::string> sets;
    auto held = [](const char* item) {
        return inventoryManager->hasAvailableItem(item) || inventoryManager->hasActiveItem(item);
    };
    if (held("scratch-card")) sets.emplace_back("card1");
    if (held("scratch-card-spin")) sets.emplace_back("card2");
    return sets;
}
