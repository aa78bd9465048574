#pragma once

#include <cstdint>
#include <memory>

#include <nlohmann/json.hpp>

#include "engine/display/Forward.h"
#include "src/view/factory/base-overlay.h"

namespace engine {
class Snapshot;
}
class OverlayRegistry;
class ParticleEffects;

// The announcement of tickets just booked: they come forward one after
// another from a stack of at most five, each turning to show its number,
// and a button opens the player's tickets. Records are taken off the end
// of the list as they are shown; the ones not shown when it closes are in
// the tombola's data all the same.
class ShopTombolaNewTicketOverlay : public BaseOverlay {
public:
    static constexpr const char* kCloseName = "shoptombola.newTickets.close";
    static constexpr const char* kMyTicketsName = "shoptombola.newTickets.myTickets";
    static constexpr int kMaxShown = 5;
    static constexpr std::int64_t kAppearGapMs = 150;
    static constexpr std::int64_t kTurnGapMs = 1300;
    static constexpr std::int64_t kThrowMs = 600;

    ShopTombolaNewTicketOverlay();
    ~ShopTombolaNewTicketOverlay() override;

    void init(const OverlayParams& params) override;
    void present() override;
    void destroy() override;

    const nlohmann::json& getTickets() const { return tickets_; }
    int getTicketAmount() const { return static_cast<int>(tickets_.size()); }
    // Removes the last record and returns it (null when none is left).
    nlohmann::json getNextTicketData();
    int getMaxDrawTickets() const { return maxDrawTickets_; }
    void drawTickets(double inputDelay, double inputFlyOutDelay);
    void createTicket(const nlohmann::json& dataVo, std::int64_t delayMs, std::int64_t flyOutDelayMs);

    // What tests read.
    int ticketNr() const { return ticketNr_; }
    int shownTickets() const;
    const std::shared_ptr<engine::Group>& ticketGroup() const { return ticketGrp_; }

private:
    void sunFlare(engine::Group& parent);
    void nextAfterThrow();

    nlohmann::json tickets_ = nlohmann::json::array();
    int maxDrawTickets_ = 0;
    int ticketNr_ = 0;
    std::shared_ptr<engine::Group> ticketGrp_;
    std::shared_ptr<ParticleEffects> sparkleStream_;
};

// The second announcement, which nothing in the app opens.
class ShopTombolaNewLotsOverlay : public BaseOverlay {
public:
    void init(const OverlayParams& params) override;
    void destroy() override;

private:
    void lightRays(engine::Group& parent);
    void bendingTicket(engine::Group& parent);
    void fadeRay(const std::shared_ptr<engine::DisplayObject>& ray, bool up, std::int64_t delayMs);
    void bendCorners(bool out);

    std::shared_ptr<ParticleEffects> ring_;
    std::shared_ptr<engine::Snapshot> snapshot_;
};

void registerShopTombolaNewTicketOverlays(OverlayRegistry& registry);
