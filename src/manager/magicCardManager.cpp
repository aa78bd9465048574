/*
 * Chooses the scratch card to play from the inventory, builds its nine fields on the device and
 * collects it afterwards. getNextCard settles on a kind, notes it in activeCardType_ and hands
 * over a ScratchCard built by prepareInventoryItem, at once for an active item or from the
 * activation answer for a new one. useCurrentCard spends the active item of that noted kind, so it
 * needs a getNextCard before it. Inventory answers carry the login token of their request and are
 * dropped once that login has ended.
 */
#include "src/manager/magicCardManager.h"

#include <algorithm>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/json/JsonRead.h"
#include "src/manager/datamanager/JsonValues.h"
#include "src/manager/inventoryManager.h"
#include "src/manager/loginSession.h"

engine::Global<MagicCardManager> magicCardManager;

using nlohmann::json;
namespace jr = engine::json;

namespace {

constexpr int kSymbols = 7;
constexpr int kDecoys = 6;
constexpr int kMaxDecoyRepeats = 2;

// A count of the available table, 0 when absent or not a number.
int availableCount(const char* item) {
    const auto count = jsonvalues::toNumber(inventoryManager->getAvailableItem(item));
    return count ? static_cast<int>(jr::wholeNumber(*count, 0, jr::range::kCount, "magic cards:available")) : 0;
}

// A non-null entry is enough here, so a count of 0 still lists the kind, while getNextCard wants a
// count above 0 before it activates one.
bool listed(const char* item) {
    return !inventoryManager->getAvailableItem(item).is_null() || inventoryManager->hasActiveItem(item);
}

}  // namespace

std::string MagicCardManager::cardSetOf(const std::string& itemName) {
    return itemName == kSpinCard ? "card2" : "card1";
}

int MagicCardManager::getCardCount() const {
    const bool active = inventoryManager->hasActiveItem(kCard) || inventoryManager->hasActiveItem(kSpinCard);
    // Each count is floored at 0 on its own, so a negative one cannot eat into the other. Counts
    // of 2 and 1 with both kinds active give 2 + 1 + 1 = 4: active cards add one together, not one
    // each.
    return std::max(0, availableCount(kCard)) + std::max(0, availableCount(kSpinCard)) + (active ? 1 : 0);
}

std::vector<std::string> MagicCardManager::getAllAvailableCardTypes() const {
    std::vector<std::string> sets;
    if (listed(kCard)) sets.emplace_back("card1");
    if (listed(kSpinCard)) sets.emplace_back("card2");
    return sets;
}

void MagicCardManager::getNextCard(CardFn onCardActivated, bool /*useNewCard*/) {
    // Both kinds are searched for an active card before a new one is considered: an active
    // "scratch-card" is played ahead of two available "scratch-card-spin".
    for (const char* item : {kSpinCard, kCard}) {
        if (!inventoryManager->hasActiveItem(item)) continue;
        // Must be set before prepareInventoryItem runs, which reads it to pick the card set.
        activeCardType_ = item;
        if (onCardActivated) onCardActivated(prepareInventoryItem(inventoryManager->getActiveItem(item)));
        return;
    }
    for (const char* item : {kSpinCard, kCard}) {
        if (availableCount(item) <= 0) continue;
        activeCardType_ = item;
        activate(item, std::move(onCardActivated));
        return;
    }
    engine::log::debug("no scratch card to play");
}

void MagicCardManager::activate(const char* item, CardFn onCardActivated) {
    inventoryManager->useItem(
        item, json::object(),
        [onCardActivated = std::move(onCardActivated), session = loginSession->token()](bool used, const json& record) {
            if (!LoginSession::isLive(session)) return;
            if (!used || !record.is_object()) return engine::log::warn("scratch card not activated");
            if (onCardActivated) onCardActivated(magicCardManager->prepareInventoryItem(record));
        });
}

ScratchCard MagicCardManager::prepareInventoryItem(const json& record) const {
    ScratchCard card;
    card.record = record;
    const double multiplier = jsonvalues::toNumber(jr::field(record, "multiplier")).value_or(1);
    const json& items = jr::getArray(record, "items", "ScratchCard");
    for (int k = 0; k < kSymbols; ++k) {
        // A list shorter than seven is filled up with 0, so items has an entry for every symbol.
        // With a multiplier of 2, an amount of 100 is stored as 200.
        const json& amount = items.is_array() && k < static_cast<int>(items.size()) ? items[static_cast<std::size_t>(k)] : json();
        card.items.push_back(jsonvalues::toNumber(amount).value_or(0) * multiplier);
    }
    card.cardSet = cardSetOf(activeCardType_.value_or(kCard));
    const auto win = jsonvalues::toNumber(jr::field(record, "winItem"));
    // The record counts symbols from 0 and the card from 1: a winItem of 3 becomes 4, and an
    // absent one reads as 0 and becomes 1.
    card.winItem = std::clamp(static_cast<int>(jr::wholeNumber(win.value_or(0), 0, jr::range::kIndex)) + 1, 1, kSymbols);
    // Tests the raw value and only logs; the card is still laid out with the clamped symbol.
    if (!win || *win < 0 || *win >= kSymbols) {
        engine::log::warn("scratch card with a winning symbol out of range: " + jr::field(record, "winItem").dump());
    }
    // The chips the card wins: a negative or 16-digit number is no win.
    card.bonusChips = static_cast<double>(jr::wholeNumber(
        jsonvalues::toNumber(jr::field(record, "bonusChips")).value_or(0), 0, jr::range::kAmount, "ScratchCard:bonusChips"));

    auto& random = engine::runtime().random();
    card.fields.assign(3, card.winItem);
    for (int n = 0; n < kDecoys; ++n) {
        for (;;) {
            const int symbol = static_cast<int>(random.integer(1, kSymbols));
            // Drawing the winning symbol again would put it on a fourth field. The loop ends
            // because the six other symbols, twice each, offer 12 places for 6 decoys, so one is
            // free at every draw.
            if (symbol == card.winItem ||
                std::count(card.fields.begin(), card.fields.end(), symbol) >= kMaxDecoyRepeats) {
                continue;
            }
            card.fields.push_back(symbol);
            break;
        }
    }
    // A uniform shuffle on the app's one random source.
    for (std::size_t i = card.fields.size() - 1; i > 0; --i) {
        const auto j = static_cast<std::size_t>(random.integer(0, static_cast<std::int64_t>(i)));
        std::swap(card.fields[i], card.fields[j]);
    }
    return card;
}

void MagicCardManager::useCurrentCard(std::function<void()> onUsed, std::function<void()> onFailed) {
    // The kind may be noted while its activation was refused or is unanswered, hence the second
    // question to the inventory.
    if (!activeCardType_ || !inventoryManager->hasActiveItem(*activeCardType_)) {
        engine::log::warn("no scratch card in play to collect");
        if (onFailed) onFailed();
        return;
    }
    inventoryManager->useActiveItem(
        *activeCardType_, json::object(),
        [onUsed = std::move(onUsed), onFailed = std::move(onFailed), session = loginSession->token()](
            bool used, const json&) {
            if (!LoginSession::isLive(session)) return;
            if (!used) {
                engine::log::warn("scratch card not collected; it stays to be played again");
                if (onFailed) onFailed();
                return;
            }
            if (onUsed) onUsed();
        });
}
