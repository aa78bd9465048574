#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Global.h"

// The player's treasure cards: compilations of numbered cards filled from
// card packages. The feature is switched off in this build, so no screen of
// it opens; what runs is the card data that packages bring, the getters the
// dormant views read, and the reset at logout.
class TreasureCardManager {
public:
    static constexpr int kDefaultUnlockLevel = 10;
    static constexpr const char* kIntroSetting = "treasurecard_intro_off";

    bool isFeatureEnabled() const { return false; }
    bool isFeatureUnlocked() const { return false; }
    // The configuration's `treasurecards_unlock_level`, 10 without it.
    double getUnlockLevel() const;
    // Entry points of the switched-off feature: they return at once.
    void openTreasureCard(bool onlyCheckCards = false) { (void)onlyCheckCards; }
    void showNewCardNotificationBar() {}

    // Drops the card data and empties the history and the cached new cards.
    void reset();
    // Merges card data; see the .cpp for the rules.
    void updateData(const nlohmann::json& value, bool fullRefresh = false, bool checkNotification = false);
    // Takes `cards` off the shared item record (the inventory passes it on
    // without them) and merges the package as a full refresh.
    void showPackageUnboxing(nlohmann::json& item);

    // --- Getters -------------------------------------------------------------
    bool hasData() const { return data_.has_value(); }
    double getProgess() const;
    struct NewCard {
        nlohmann::json cardId;
        int rarity = 0;
    };
    // The newly dealt cards, by cardId.
    std::vector<NewCard> getNewCards() const;
    std::size_t getNewCardAmount() const { return newCards().size(); }
    // The started compilations (startDate not after the server time).
    std::vector<nlohmann::json> getCompilations() const;
    // Null when there is no such started compilation.
    nlohmann::json getCompilationDataById(const nlohmann::json& compilationId) const;
    // Its cards by `card`.
    nlohmann::json getCardsByCompilationId(const nlohmann::json& compilationId) const;
    std::size_t getCardAmountByCompilationId(const nlohmann::json& compilationId) const;
    std::size_t getCollectedCardAmountByCompilationId(const nlohmann::json& compilationId) const;
    nlohmann::json getCardDataByCompilationAndCardId(const nlohmann::json& compilationId,
                                                     const nlohmann::json& cardId) const;
    std::int64_t getDuplicateCardsByCompilationId(const nlohmann::json& compilationId) const;
    // One dealt copy of a card; title only over all compilations.
    struct DealtCard {
        std::int64_t card = 0;
        std::string title, slug;
        int rarity = 0;
        std::int64_t compilationId = 0;
    };
    std::vector<DealtCard> getDealtCardsByCompilationId(const nlohmann::json& compilationId) const;
    std::vector<DealtCard> getDealtCards() const;
    std::vector<nlohmann::json> checkCardsComplete() const;
    const nlohmann::json& getHistoryData() const { return history_; }
    std::size_t getHistoryDataAmount() const { return history_.size(); }
    bool hasHistoryData() const { return !history_.empty(); }
    nlohmann::json getHistoryDataByCompilationId(const nlohmann::json& compilationId) const;
    nlohmann::json getHistoryWinnerCompilationId(const nlohmann::json& compilationId) const;
    std::size_t getHistoryWinnerAmountCompilationId(const nlohmann::json& compilationId) const;
    // 4 "legendary", 3 "epic", 2 "rare", 1 "normal", else "".
    std::string getStyleByRarity(int rarity) const;
    const std::vector<DealtCard>& getCachedNewCards() const { return cachedNewCards_; }

    // --- Service loads (none reached while the feature is off) ----------------
    using Done = std::function<void()>;
    void callGetCompilations(Done onServiceResponse = {});
    void callGetProgress(Done onServiceResponse = {});
    void callCardCollect(Done onServiceResponse = {});
    void callCollectCompilation(const nlohmann::json& compilationId, Done onServiceResponse = {});
    void callGetHistory(Done onServiceResponse = {});

    // --- Listeners and settings ------------------------------------------------
    using Listener = std::function<void()>;
    // Returns the listener's id, which removes it.
    int addListenerCallback(Listener callback);
    void removeListenerCallback(int id) { listeners_.erase(id); }
    void setIntroStateDisabled(bool onOff = false);
    bool getIntroStateDisabled();
    void clearOwnCache() { cachedNewCards_.clear(); }
    void clearHistoryData() { history_ = nlohmann::json::array(); }

private:
    struct CardData {
        nlohmann::json user;
        nlohmann::json cards;
        std::optional<std::map<std::int64_t, nlohmann::json>> compilations;
    };
    std::optional<CardData> data_ = CardData{};
    nlohmann::json history_ = nlohmann::json::array();
    std::vector<DealtCard> cachedNewCards_;
    std::map<int, Listener> listeners_;
    int nextListener_ = 1;

    nlohmann::json newCards() const;
    // The started compilation with that id, or null.
    const nlohmann::json* startedCompilation(const nlohmann::json& compilationId) const;
    void notifyListeners();
    void onReply(const nlohmann::json& reply, bool fullRefresh);
};

extern engine::Global<TreasureCardManager> treasureCardManager;
