#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/display/Forward.h"
#include "src/view/events-v2/bank-vault/bankVaultManager.h"
#include "src/view/events-v2/bank-vault/components/prizeComp.h"

class TweenGroup;
namespace kit {
class TextObject;
}

// One of the vault's four reward tiles (1 top left, 2 top right, 3 bottom
// left, 4 bottom right): its prize, the counter of items collected into it,
// the brighter look once it is full, and the tap that collects a full tile
// (after a question unless the whole vault is full) or flashes the counter
// of one that is not.
class TileComp {
public:
    static constexpr const char* kYellow = "FEDF18";
    static constexpr const char* kGreen = "53FE1D";
    static constexpr const char* kRed = "EC3434";

    TileComp(engine::Group& parent, const std::shared_ptr<TweenGroup>& tweenGroup, int idx,
             BankVaultManager::CollectCallback getTicketCallback);
    ~TileComp();
    TileComp(const TileComp&) = delete;
    TileComp& operator=(const TileComp&) = delete;

    const std::shared_ptr<engine::Group>& container() const { return container_; }
    int idx() const { return idx_; }
    int itemAmount() const { return itemAmount_; }
    bool showsFullBackground() const { return active_; }
    const std::shared_ptr<kit::TextObject>& countText() const { return count_; }
    // The colour both counter texts were last given.
    const std::string& counterColour() const { return colour_; }
    const std::shared_ptr<kit::TextObject>& maxText() const { return max_; }
    const std::shared_ptr<PrizeComp>& prize() const { return prize_; }
    // The open question, or null.
    const std::shared_ptr<engine::Group>& confirmBox() const { return confirm_; }
    // The shine's masked group (the tile mask, mirrored for the tile's corner).
    const std::shared_ptr<engine::Group>& shineGroup() const { return shineGroup_; }

    void updateAmount(int count, int maximum, bool force);
    void setTileToActive(bool active);
    void showPrize(const std::string& imagePath, std::int64_t delayMs, const PrizeComp::Options& options,
                   bool isPlus);
    void removePrize();
    void completeEffect(std::int64_t delayMs = 0);
    void effectAmount();
    void showConfirmCollect(double x, double y);
    void hideView(std::function<void()> callBack);
    void showView() {}
    void destroyView();

private:
    void onTap();
    void countUp(int count, int maximum, std::shared_ptr<std::string> colour);
    void setCounterColour(const std::string& hex);
    void removeConfirm();
    double entryX() const;

    int idx_;
    engine::Group* parent_;
    BankVaultManager::CollectCallback getTicketCallback_;
    std::shared_ptr<TweenGroup> tweens_;
    std::shared_ptr<engine::Group> container_, counter_, shineGroup_, prizeGroup_, confirm_;
    std::shared_ptr<engine::DisplayObject> background_, icon_;
    std::shared_ptr<kit::TextObject> count_, max_;
    std::shared_ptr<PrizeComp> prize_;
    std::string colour_ = kYellow;
    int itemAmount_ = 0;
    bool active_ = false;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};
