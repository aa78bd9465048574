#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "src/view/factory/base-overlay.h"

class CardPack;
class CollectionCard;
class OverlayRegistry;

// A treasure-card pack opened on screen: a hand hint shows the tear, the
// pack tears by itself, and each dealt card comes out covered, rises, turns
// face up and flies into the slot of its kind (collection and rarity).
// Closes 3000 ms after the last card rose; the close button at any time.
class UnpackingLayerOverlay final : public BaseOverlay {
public:
    static constexpr const char* kModule = "src.view.ftue.overlays.unpacking-layer-overlay";
    static constexpr const char* kFolder = "treasurecards/unboxing/";
    static constexpr double kSlotStep = 100, kSecondRowY = 94;

    void init(const OverlayParams& params) override;
    void present() override;
    void destroy() override;

    struct Slot {
        std::string kind;
        int number = 0;
        int amount = 0;
        std::shared_ptr<engine::Group> group;
        std::shared_ptr<CollectionCard> card;
    };
    const std::vector<Slot>& slots() const { return slots_; }
    const std::shared_ptr<engine::Group>& firstRow() const { return rows_[0]; }
    const std::shared_ptr<engine::Group>& secondRow() const { return rows_[1]; }
    const std::shared_ptr<engine::Group>& packGroup() const { return packHolder_; }
    // The amounts the cards were drawn face up with, in dealing order.
    const std::vector<int>& shownAmounts() const { return shownAmounts_; }
    bool isDealing() const { return dealing_; }
    bool hasEnded() const { return ended_; }
    const std::shared_ptr<engine::Group>& closeButton() const { return close_; }

private:
    void hint();
    void tear();
    void startDealing();
    void deal(std::size_t index);
    void centreRows(int kinds);
    void ending();
    Slot& slotOf(const std::string& kind);

    std::shared_ptr<CardPack> pack_;
    std::shared_ptr<engine::Group> packHolder_, cards_, headline_, close_;
    std::shared_ptr<engine::Group> rows_[2];
    std::vector<Slot> slots_;
    std::vector<nlohmann::json> dealt_;
    std::vector<int> shownAmounts_;
    bool dealing_ = false, ended_ = false;
};

void registerUnpackingLayer(OverlayRegistry& registry);
