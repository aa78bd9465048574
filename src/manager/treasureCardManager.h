#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Global.h"
#include "src/manager/recordedCalls.h"

// Treasure cards. Until it is built each call is recorded and logged, and the answers are the fields below.
class TreasureCardManager : public RecordedCalls {
public:
    TreasureCardManager() : RecordedCalls("treasureCardManager") {}
    bool isFeatureEnabled() const { return featureEnabled; }
    bool isFeatureUnlocked() const { return featureUnlocked; }
    void updateData(const nlohmann::json& payload, const nlohmann::json& fullRefresh, const nlohmann::json& checkNotification);
    double getUnlockLevel() const { return unlockLevel; }
    void callGetCompilations();
    void showPackageUnboxing(const nlohmann::json& itemData);
    // Opened by a teaser action; recorded until the feature is built.
    void openTreasureCard() { record("openTreasureCard"); }
    // The same in its card-check mode (the new-card banner's tap).
    void openTreasureCard(bool cardCheck);

    struct NewCard {
        std::int64_t cardId = 0;
        int rarity = 0;
    };
    // The player's new cards, by cardId.
    std::vector<NewCard> getNewCards() const;
    // The style name of a rarity; empty for a rarity without one.
    std::string getStyleByRarity(int rarity) const;
    // One dealt copy of a card; slug and title are its collection's.
    struct DealtCard {
        std::int64_t card = 0;
        std::string title, slug;
        int rarity = 0;
        std::int64_t compilationId = 0;
    };
    // The dealt cards over all started collections; empty without data.
    const std::vector<DealtCard>& getDealtCards() const { return dealtCards; }
    // Tells of new cards with a banner while the feature is on.
    void showNewCardNotificationBar();
    // The logout: forgets the player's unlock.
    void reset();

    // The stand-in's state (tests set and read these).
    bool featureEnabled = false;
    bool featureUnlocked = false;
    double unlockLevel = 0;
    std::vector<NewCard> newCards;
    std::vector<DealtCard> dealtCards;
    std::map<int, std::string> rarityStyles = {
        {0, "none"}, {1, "normal"}, {2, "rare"}, {3, "epic"}, {4, "legendary"}};
    int resets = 0;
};

extern engine::Global<TreasureCardManager> treasureCardManager;
