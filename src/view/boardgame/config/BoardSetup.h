#pragma once

#include <functional>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "utils/JsonBox.h"

// One theme's board: its stages, fields, scenery, the jumps the scenery
// answers, the treasure, the help button, the area sounds and the dice
// packages on sale. Built once at first use; the records it hands out are
// shared, so keys a reader adds to one stay on it.
class BoardSetup {
public:
    // The theme's dice packages, asked anew each time (one theme takes them
    // from the running event).
    using Packages = std::function<nlohmann::json()>;
    // themeDecorations: the theme's own scenery beside the shared pieces.
    BoardSetup(const nlohmann::json& themeDecorations, Packages packages);

    int maxStages = 3;
    std::string boardIntroSound = "boardIntro";
    JsonBox treasure;           // {x, y, assetAnimation, hasSpecialItem}
    JsonBox helpButton;         // {x, y, fieldTextOptions, fieldTextColor}
    JsonBox ambientAreaSounds;  // [{startStep, endStep, sound}]

    int getFieldLenght() const;
    // The field of that id with its defaults; null when no field has it.
    nlohmann::json* getFieldById(const nlohmann::json& id);
    // Every decoration with its defaults, in no particular order.
    nlohmann::json& getDecorations();
    // The interaction of exactly that jump; null when none.
    const nlohmann::json* getRunInteractionByFields(const nlohmann::json& fromField,
                                                     const nlohmann::json& toField) const;
    // The dice packages in display order.
    nlohmann::json getShopPices() const;

private:
    JsonBox fields_;
    JsonBox decorations_;
    JsonBox runInteractions_;  // name -> record
    Packages packages_;
};

namespace boardsetups {

// The compiled-in setup of that theme name, built at its first use; null
// when no setup has the name.
BoardSetup* find(std::string_view theme);
// The fixed package list of the themes that sell the same three.
nlohmann::json fixedPackages();

}  // namespace boardsetups
