#pragma once

#include <functional>
#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "src/view/baseClasses/Destroyable.h"
#include "src/view/factory/base-overlay.h"

class OverlayRegistry;
struct BulkImageList;
namespace kit {
class TextObject;
}

namespace dbc {

// The fields of an event offer the info layer lays out for the shop to fill.
struct OfferFields {
    std::shared_ptr<engine::Group> view;
    std::shared_ptr<kit::TextObject> amount;
    std::shared_ptr<engine::DisplayObject> chipIcon;
    std::shared_ptr<engine::Group> extras;
    double extrasWidth = 0;
    std::shared_ptr<engine::Group> button;
};

// The shop's event offers, which live in a library the calendar may not
// link: given at start-up. Without it the layer shows no offer.
struct OfferBlockLink {
    // Whether the shop knows the event item of this slug.
    std::function<bool(const std::string& slug)> knows;
    // Fills the fields from the item the params' teaserData.offer names; the
    // result lives as long as the showing.
    std::function<std::shared_ptr<Destroyable>(const OfferFields&, const nlohmann::json& params)> fill;
};
OfferBlockLink& offerBlockLink();

// The halloween19 calendar's info layer: the background and the explaining
// picture from the event's "infolayer" folder, and, when the help record's
// offer names an event item the shop knows, the offer block beside them.
// Only its close button closes it; a failing picture closes it at once.
class CalendarInfoLayer final : public BaseOverlay {
public:
    static constexpr const char* kModule = "src.view.events-v2.daily-bonus-calendar-halloween19.helpteaser-overlay";
    static constexpr double kTextLeft = -130;
    static constexpr double kExtrasWidth = 175;

    void init(const OverlayParams& params) override;
    void present() override;
    void destroy() override;

    // What tests read.
    bool hasOffer() const { return hasOffer_; }
    const std::shared_ptr<engine::Group>& offerBlock() const { return offer_; }
    const std::shared_ptr<engine::DisplayObject>& infoText() const { return infoText_; }
    const std::shared_ptr<engine::Group>& closeButton() const { return close_; }

private:
    void build(BulkImageList& list);
    void buildOffer(BulkImageList& list);

    std::shared_ptr<BulkImageList> list_;
    std::shared_ptr<engine::Group> offer_, close_;
    std::shared_ptr<engine::DisplayObject> infoText_;
    bool hasOffer_ = false;
};

void registerCalendarInfoLayer(OverlayRegistry& registry);

}  // namespace dbc
