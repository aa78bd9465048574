#pragma once

#include <cstddef>
#include <memory>

#include "src/view/eventsystem/thermometer/views/page.h"

class TweenGroup;
namespace kit {
class TextObject;
}

// The terms and status page: the current temperature (with the change
// button while the location was never changed), the active rewards, the
// collected tickets wrapping after the item that passes x 160, and the
// countdown to the next draw.
class ThermometerTermsPage : public ThermometerPage {
public:
    static constexpr double kWrapX = 160;

    void init(const std::string& pageId, ThermometerOverview& overview, const nlohmann::json& data) override;
    void destroy() override;

    std::size_t rewardIcons() const { return rewards_; }
    std::size_t ticketItems() const { return tickets_; }
    std::size_t ticketRows() const { return ticketRows_; }

private:
    void addRewards(engine::Group& parent);
    void addTickets(engine::Group& parent);

    std::shared_ptr<TweenGroup> tweens_;
    std::shared_ptr<kit::TextObject> countdown_;
    std::size_t rewards_ = 0, tickets_ = 0, ticketRows_ = 0;
};
