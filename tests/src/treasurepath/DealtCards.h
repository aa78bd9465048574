#pragma once

#include <vector>

#include <nlohmann/json.hpp>

#include "src/manager/treasureCardManager.h"

// Deals the cards through the manager's own card data: one started
// compilation per run of equal copies, in order, so getDealtCards() answers
// them in the order given.
inline void dealCards(const std::vector<TreasureCardManager::DealtCard>& cards) {
    auto same = [](const TreasureCardManager::DealtCard& a, const TreasureCardManager::DealtCard& b) {
        return a.card == b.card && a.slug == b.slug && a.rarity == b.rarity && a.title == b.title;
    };
    nlohmann::json compilations = nlohmann::json::array();
    for (std::size_t i = 0; i < cards.size();) {
        std::size_t j = i;
        while (j < cards.size() && same(cards[j], cards[i])) ++j;
        const auto& c = cards[i];
        compilations.push_back({{"compilationId", compilations.size() + 1}, {"slug", c.slug}, {"title", c.title},
                                {"startDate", 0},
                                {"cards", {{{"card", c.card}, {"rarity", c.rarity}, {"dealt", j - i}, {"amount", j - i}}}}});
        i = j;
    }
    treasureCardManager->reset();
    treasureCardManager->updateData({{"compilations", compilations}}, true);
}
