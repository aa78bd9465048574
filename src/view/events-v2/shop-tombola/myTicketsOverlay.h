#pragma once

#include <memory>
#include <string>

#include "src/view/factory/base-overlay.h"

class FireWorkEffect;
class OverlayRegistry;
class ParticleEffects;
namespace shoptombola {
class ClaimForm;
class Conditions;
class TicketList;
}  // namespace shoptombola

// The tombola's main screen: the prize and the draw on the left, the
// player's tickets on the right; after the draw the result and, for the
// winner, the contact form that claims the prize. The state is taken when
// the screen is built and kept while it is open.
class ShopTombolaMyTicketsOverlay : public BaseOverlay {
public:
    static constexpr const char* COLLECT_AND_WIN = "COLLECT_AND_WIN";
    static constexpr const char* NO_TICKETS = "NO_TICKETS";
    static constexpr const char* HAS_TICKETS = "HAS_TICKETS";
    static constexpr const char* IS_LOOSER = "IS_LOOSER";
    static constexpr const char* IS_WINNER = "IS_WINNER";
    static constexpr const char* kCloseName = "shoptombola.mytickets.close";
    static constexpr const char* kShopName = "shoptombola.mytickets.shop";
    static constexpr const char* kInfoName = "shoptombola.mytickets.info";
    static constexpr std::int64_t kWinnerTicketMs = 5000;
    static constexpr std::int64_t kShrinkMs = 800;

    ShopTombolaMyTicketsOverlay();
    ~ShopTombolaMyTicketsOverlay() override;

    void init(const OverlayParams& params) override;
    void present() override;
    void destroy() override;

    // What tests read.
    const std::string& leftState() const { return left_; }
    const std::string& rightState() const { return right_; }
    shoptombola::TicketList* ticketList() const { return list_.get(); }
    const std::shared_ptr<shoptombola::ClaimForm>& form() const { return form_; }
    const std::shared_ptr<shoptombola::Conditions>& conditions() const { return conditions_; }
    const std::shared_ptr<FireWorkEffect>& fireWork() const { return fireWorkComp_; }

private:
    void initLeftSide(engine::Group& half);
    void initRightSide(engine::Group& half);
    void showForm(engine::Group& half);
    std::shared_ptr<engine::Group> drawWinnerTicket(engine::Group& parent, std::int64_t delayMs);
    void createPrizeValueImage(engine::Group& parent, double y);
    void createConditions(engine::Group& parent, double y);
    void pressConditions();
    std::shared_ptr<engine::DisplayObject> header(engine::Group& half, const std::string& text, double size,
                                                  double y);

    std::string left_, right_;
    std::unique_ptr<shoptombola::TicketList> list_;
    std::shared_ptr<shoptombola::ClaimForm> form_;
    std::shared_ptr<shoptombola::Conditions> conditions_;
    std::shared_ptr<engine::Group> winnerTicket_;
    std::shared_ptr<ParticleEffects> sparkleStream_;
    std::shared_ptr<FireWorkEffect> fireWorkComp_;
};

void registerShopTombolaMyTicketsOverlay(OverlayRegistry& registry);
