#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Global.h"
#include "utils/JsonBox.h"

// A scratch card as the overlay plays it: the server's card record with its
// amounts multiplied out, symbols counted from 1, and the nine fields laid
// out on the device (the winning symbol three times, six decoys none of
// which stands more than twice, shuffled).
struct ScratchCard {
    JsonBox record;             // the card record as the server sent it
    std::vector<double> items;  // the chip amount of symbol k + 1 at [k]
    std::string cardSet;        // "card1" or "card2"
    int winItem = 1;            // 1 to 7
    double bonusChips = 0;      // the win, as the server gave it
    std::vector<int> fields;    // nine symbols, row by row
    std::vector<bool> revealed = std::vector<bool>(9, false);
};

// The scratch cards of the inventory: which one to play next (an active
// card before a new one, the spin card first), how it is laid out, and its
// collect. The inventory holds the cards; this keeps only the kind in play.
class MagicCardManager {
public:
    using CardFn = std::function<void(const ScratchCard& card)>;

    static constexpr const char* kCard = "scratch-card";
    static constexpr const char* kSpinCard = "scratch-card-spin";

    // The available counts of both kinds, plus 1 when one is active.
    int getCardCount() const;
    // "card1" when the inventory lists a "scratch-card" (available, whatever
    // the count, or active), then "card2" for a "scratch-card-spin".
    std::vector<std::string> getAllAvailableCardTypes() const;
    // Hands the card to play to onCardActivated: an active card at once, a
    // new one once "inventory/activate" confirmed it. Nothing held, or a
    // refused activation: no call.
    void getNextCard(CardFn onCardActivated, bool useNewCard = false);
    ScratchCard prepareInventoryItem(const nlohmann::json& record) const;
    // Collects the card in play; onUsed runs when the server booked it,
    // onFailed when it did not (the card stays active to be played again)
    // or when the kind in play is no longer active.
    void useCurrentCard(std::function<void()> onUsed, std::function<void()> onFailed = {});

    const std::optional<std::string>& activeCardType() const { return activeCardType_; }
    static std::string cardSetOf(const std::string& itemName);

private:
    std::optional<std::string> activeCardType_;

    void activate(const char* item, CardFn onCardActivated);
};

extern engine::Global<MagicCardManager> magicCardManager;
