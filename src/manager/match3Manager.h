#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Global.h"
#include "src/manager/recordedCalls.h"
#include "utils/JsonBox.h"

// The states of a match-three card, each the text of its own name; "" is no
// card.
namespace match3State {
inline constexpr const char* NEW = "NEW";
inline constexpr const char* REVEAL1 = "REVEAL1";
inline constexpr const char* REVEAL2 = "REVEAL2";
inline constexpr const char* COLLECTABLE = "COLLECTABLE";
inline constexpr const char* COLLECTED = "COLLECTED";
}  // namespace match3State

// The match-three card the server grants: nine covered fields of which the
// player uncovers three. The server decides every field and every pick; the
// manager holds the card, makes the three service calls (one at a time, one
// loading flag for all) and opens the card's overlay with automatic offers
// held back while it is open. The availability follows the heartbeat.
// `calls` keeps the heartbeat's and the inventory's asks (setAvailable,
// checkStatus) for the traces of those roads.
class Match3Manager : public RecordedCalls {
public:
    static constexpr const char* kOverlay = "src.view.match3.overlay";
    static constexpr const char* kChipsOverlay = "src.view.match3chips.overlay";
    static constexpr const char* kOfferBlock = "match3";
    static constexpr double kOfferBlockSeconds = 600;

    struct Field {
        double chips = 0;
        std::string item;  // "" when the field pays chips only
    };

    Match3Manager() : RecordedCalls("match3Manager") {}

    // The feature "matchthree".
    bool isFeatureEnabled() const;
    bool isAvailable() const { return available_; }
    // Set when the value is truthy; null stores false.
    void setAvailable(const nlohmann::json& available);

    void setState(const std::string& value);
    const std::string& getState() const { return state_; }
    bool isLoading() const { return loading_; }
    // The overlay of the stored card's variant is shown or queued.
    bool isOverlayInQueueOrShow() const;
    // "match3chips" or "match3", and the overlay of that variant.
    std::string featureName() const;
    const char* overlayName() const;

    // Loads the card unless its overlay is shown or queued (then callback at once).
    void checkStatus(std::function<void()> callback = {});
    // "match-three/get": stores the card and shows it. The callback runs in
    // every case: feature off, a request in flight, success, error.
    void loadStatus(std::function<void()> callback = {});
    // The variant's pack, then the overlay (queued unless forced) with the
    // offer block, which the overlay's hide callback lifts.
    void showOverlay(bool force = false);
    // "match-three/reveal" for field index 0 to 8; the listeners are told on
    // success. onFailed runs instead when the pick was dropped (a request in
    // flight), refused, or answered without a card, so the caller can cover
    // the field again.
    void revealField(int index, std::function<void()> onFailed = {});
    // "match-three/collect": on success the state becomes COLLECTED, the
    // wallet takes `balance` and onDone runs; onFailed runs when nothing was
    // booked (dropped or refused), state and wallet unchanged.
    void collect(std::function<void()> onDone = {}, std::function<void()> onFailed = {});
    // Forgets the card and the listeners; availability and key stay.
    void reset();

    void addChangeListener(std::function<void()> fn);
    void notify();
    std::size_t listenerCount() const { return listeners_.size(); }

    // Card queries: n counts the uncovered fields from 1, p is a grid
    // position 1 to 9. Out-of-range asks give position 0 and an empty field.
    struct Revealed {
        int position = 0;
        double chips = 0;
        std::string item;
    };
    Revealed getFieldByRevealedIndex(int n) const;
    std::string getPrizeByRevealedIndex(int n) const { return getFieldByRevealedIndex(n).item; }
    double getChipsByRevealedIndex(int n) const { return getFieldByRevealedIndex(n).chips; }
    Field getFieldByIndex(int p) const;
    double getChipsTotal();
    bool hasWonPrize() const;
    std::string getWonPrize() const { return getPrizeByRevealedIndex(1); }
    double getSymbolValue(const std::string& symbol) const;

    // Plain values of the card, as the server sent them (fields and
    // revealed entries that do not read as such are skipped).
    void setFields(const nlohmann::json& list);
    const std::vector<Field>& getFields() const { return fields_; }
    // Replaced only when the new list's length differs from the stored one.
    void setRevealed(const nlohmann::json& list);
    const std::vector<int>& getRevealed() const { return revealed_; }
    void setType(const std::optional<std::string>& type) { type_ = type; }
    const std::optional<std::string>& getType() const { return type_; }
    void setKey(const nlohmann::json& key) { key_ = key; }
    const nlohmann::json& getKey() const { return *key_; }
    void setFirstPriceChips(double chips) { firstPriceChips_ = chips; }
    double getFirstPriceChips() const { return firstPriceChips_; }
    double chipsTotal() const { return chipsTotal_; }

private:
    bool available_ = false;
    bool loading_ = false;
    std::string state_;
    std::vector<Field> fields_;
    std::vector<int> revealed_;
    std::optional<std::string> type_;
    JsonBox key_;
    double firstPriceChips_ = 0;
    double chipsTotal_ = 0;
    std::vector<std::function<void()>> listeners_;
    // Counts requests, so an answer dropped for an ended login clears the
    // loading flag only while no newer request runs.
    std::uint64_t request_ = 0;

    std::uint64_t startRequest();
    bool endRequest(std::uint64_t request, const std::weak_ptr<const void>& session);
    void storeCard(const nlohmann::json& card);
    static std::function<void(const nlohmann::json&)> refusal(std::uint64_t request,
                                                              const std::weak_ptr<const void>& session,
                                                              std::shared_ptr<std::function<void()>> failed,
                                                              std::string why);
};

extern engine::Global<Match3Manager> match3Manager;
