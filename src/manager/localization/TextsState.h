#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Handle.h"
#include "src/manager/localizationManager.h"

// What LocalizationManager holds of its texts; shared by the lookup and the
// loader, which live in different files.
struct LocalizationManager::Texts {
    std::optional<TextMapping> mapping;
    std::optional<TextCatalogue> catalogue;
    std::string catalogueLocale;
    std::vector<std::pair<engine::Handle, std::function<void()>>> listeners;
    engine::Handle reloadTimer;
};
