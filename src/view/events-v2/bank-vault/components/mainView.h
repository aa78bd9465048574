#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Handle.h"
#include "engine/display/Forward.h"
#include "src/view/events-v2/bank-vault/components/vaultSectionView.h"

class Spine;
class TileComp;
class TweenGroup;

// The vault's first section: the vault in the middle, closed by four locks
// with a raffle ticket inside, and the four reward tiles around it. Items
// won since the last visit fly into their tiles; a full tile is collected
// for its reward; collecting when all four are full opens the vault, and
// the ticket flies off to the raffle section.
class MainView : public VaultSectionView {
public:
    static constexpr const char* kName = "bankvault.mainView";

    MainView(engine::Group& parent, const std::shared_ptr<TweenGroup>& tweenGroup);
    ~MainView() override;
    MainView(const MainView&) = delete;
    MainView& operator=(const MainView&) = delete;

    const std::shared_ptr<engine::Group>& container() const override { return container_; }
    void hideView(std::function<void()> callBack) override;
    void destroy() override;

    // The steps of the view.
    void getTicket(int tileId, const nlohmann::json& data) { updateTresor(tileId, data); }
    void updateTresor(int tileId, const nlohmann::json& data);
    void unlockTresor(bool open, int tileId, const nlohmann::json& data);
    void setLockstatus(int tileId, bool locked, bool force);
    void addRaffleNumbers(engine::Group& parent, const std::string& raffleNumbers);
    void createTail(engine::Group& parent);

    // What tests look at.
    const std::shared_ptr<TileComp>& tile(int idx) const { return tiles_.at(static_cast<std::size_t>(idx - 1)); }
    const std::shared_ptr<engine::DisplayObject>& tileLock(int tileId) const;
    bool lockClosed(int tileId) const { return locks_.at(static_cast<std::size_t>(tileId - 1)).locked; }
    const std::shared_ptr<Spine>& character() const { return character_; }
    std::size_t flightsInAir() const { return flights_.size(); }
    std::size_t flowers() const { return flowers_.size(); }
    const std::shared_ptr<engine::Group>& ticket() const { return ticket_; }
    const std::shared_ptr<engine::Group>& ticketImageLayer() const { return ticketImageLayer_; }
    const std::shared_ptr<engine::DisplayObject>& ticketImage() const { return ticketImage_; }
    bool vaultOpened() const { return opened_; }

private:
    struct Lock {
        std::shared_ptr<engine::Group> holder;           // slides and fades
        std::shared_ptr<engine::DisplayObject> image;    // shakes
        double closedX = 0, openX = 0;
        bool locked = false;
    };

    void buildVault();
    void welcomeNewItems();
    void onCharacterArrived();
    void startFlight(int tileId);
    void landFlight(int tileId, const std::shared_ptr<Spine>& flight);
    void removeCharacter();
    void shakeLocks();
    void onTicketTap();
    bool lockRuleClosed(int tileId) const;
    void showTilePrize(int tileId);
    void resetTile(int tileId);
    // The vault opening, in its steps.
    void openVault(const nlohmann::json& data);
    void onTicketGrown(const nlohmann::json& data);
    void burstFlowers();
    void sendTicketOff();

    std::shared_ptr<TweenGroup> tweens_;
    std::shared_ptr<engine::Group> container_, vault_, ticket_, ticketEffects_, ticketImageLayer_;
    std::shared_ptr<engine::DisplayObject> ticketImage_;
    std::array<std::shared_ptr<TileComp>, 4> tiles_;
    std::array<Lock, 4> locks_;
    nlohmann::json snapshot_ = nlohmann::json::array();  // the four tile rewards as built
    std::shared_ptr<Spine> door_, character_;
    std::vector<std::shared_ptr<Spine>> flights_;
    std::vector<std::shared_ptr<engine::DisplayObject>> flowers_;
    engine::Handle trail_{};
    bool welcomed_ = false;
    bool opened_ = false;
    // The closed vault's ticket gives a hint when tapped; the opening ends it.
    engine::Handle ticketTap_;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};
