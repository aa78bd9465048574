#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/display/Forward.h"
#include "src/view/factory/base-overlay.h"
#include "src/view/ftue/overlays/cardPack.h"

class CollectionCard;

// A treasure-card pack opened on screen: a hand shows how to tear it, it
// tears by itself, and the dealt cards come out one at a time, turn face up
// and fly into one slot per kind of card (collection and rarity). It closes
// 3 s after the last card rose, or by its close button at any time.
class UnpackingLayerOverlay final : public BaseOverlay {
public:
    static constexpr const char* kModule = "src.view.ftue.overlays.unpacking-layer-overlay";
    static constexpr const char* kFolder = "treasurecards/unboxing/";
    static constexpr std::int64_t kHintEveryMs = 2000, kTearAtMs = 2000, kCloseAfterLastMs = 3000;
    static constexpr double kSlotGap = 100, kSecondRowBelow = 94;
    static constexpr std::size_t kSlotsPerRow = 4, kMostDealt = 40;

    struct Slot {
        std::string kind;  // slug + "_r" + rarity
        int number = 0;    // 1, 2, ... by first occurrence
        int amount = 0;
        std::shared_ptr<engine::Group> group;
        std::shared_ptr<CollectionCard> card;  // the latest card shown
    };

    void init(const OverlayParams& params) override;
    void present() override;
    void destroy() override;

    // For tests.
    const std::vector<Slot>& slots() const { return slots_; }
    const CardPack& pack() const { return pack_; }
    const std::shared_ptr<engine::Group>& row(int n) const { return n == 1 ? row1_ : row2_; }
    double firstRowY() const { return firstRowY_; }
    std::size_t dealt() const { return next_; }
    bool isDealing() const { return dealing_; }
    bool isEnding() const { return ending_; }
    const std::shared_ptr<engine::Group>& closeButton() const { return close_; }
    // Every face-up drawing, in the order the cards turned.
    const std::vector<std::shared_ptr<CollectionCard>>& faces() const { return faces_; }

private:
    void tearPack();
    void startDealing();
    void dealNext();
    void centreRows(int kinds);
    void turn(std::size_t index, const std::shared_ptr<engine::Group>& holder);
    void ending();
    bool alive() const { return !isDestroyed(); }

    CardPack pack_;
    std::shared_ptr<engine::Group> cards_, header_, row1_, row2_, close_;
    std::vector<Slot> slots_;
    std::vector<std::size_t> slotOf_;  // per dealt card, index into slots_
    std::vector<std::shared_ptr<CollectionCard>> faces_;
    std::size_t next_ = 0;
    double firstRowY_ = 0;
    bool dealing_ = false, ending_ = false;
};

class OverlayRegistry;
void registerTreasureCardLayers(OverlayRegistry& overlays);
