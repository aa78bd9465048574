#include "src/manager/magicCardManager.h"

#include "engine/core/Log.h"

engine::Global<MagicCardManager> magicCardManager;

std::vector<std::string> MagicCardManager::getAllAvailableCardTypes() const {
    engine::log::debug("magicCardManager.getAllAvailableCardTypes");
    return cardTypes;
}
