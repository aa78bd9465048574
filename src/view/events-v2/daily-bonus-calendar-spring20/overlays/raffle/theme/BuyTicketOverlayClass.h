#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/display/Forward.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/components/OverlayClass.h"

namespace dbc {

class BroadcastDate;
class CalendarButton;
class MessageLayer;

// Asks to buy one ticket of a broadcast with the calendar currency. "no"
// goes back to the raffle view on that date; "yes" either tells the player
// the balance is not enough, or books the ticket and goes back to the raffle
// view, or shows the server's refusal over this page. While a booking runs
// "yes" takes no tap.
class BuyTicketOverlay : public CalendarSubView {
public:
    // What an edition's theme draws and says differently; the defaults are
    // the spring's.
    struct Look {
        enum class Headline { Bordered, Glowing, Plain, Banner };
        std::string background = "popup/bg_medium";
        // How far above the middle the page stands, clear of wallets below it.
        double lift = 10;
        std::string ticketIcon = "popup/raffle_ticket";
        std::string costGround;  // the plate under the cost; none when empty
        std::string currencyIcon = "ico_currency";
        std::string openSound = "announcement";
        bool amountInText = true;
        bool glowingText = true;  // the description in the theme's glow
        Headline headline = Headline::Bordered;
        double headlineSize = 17;
        std::string badgeModule = "overlays.raffle.BroadcastDate";
        std::string layerModule = "components.theme.InfoLayerClass";
        std::string notEnoughTitle = "not_enough_stars_raffle";
        std::string notEnoughSound = "announcement";
        // Non-empty: "yes" with enough currency plays this and opens sheetOption.
        std::string sheetOption, sheetSound;
        // The one LayerDeco star wholly inside the popup's right side, under
        // the headline and right of the ticket, clear of the buttons below,
        // rather than over the lower right corner.
        bool decoBesideTicket = false;
        // Stars beside the background; the spring's one LayerDeco when unset.
        std::function<void(CalendarSubView& view, const engine::DisplayObject& bg)> decorate;
    };

    // costGround: an edition's plate under the cost; none when empty.
    BuyTicketOverlay(std::weak_ptr<CalendarHost> main, const nlohmann::json& params, std::string costGround = {});
    BuyTicketOverlay(std::weak_ptr<CalendarHost> main, const nlohmann::json& params, Look look);
    ~BuyTicketOverlay() override;
    void showBuyUI();
    void onYes();
    void onNo();
    void destroy() override;

    const std::string& slug() const { return slug_; }
    const std::shared_ptr<engine::DisplayObject>& bg() const { return bg_; }
    const std::shared_ptr<engine::DisplayObject>& costPlate() const { return costPlate_; }
    const BroadcastDate* dateBadge() const { return date_.get(); }
    const std::shared_ptr<CalendarButton>& yesButton() const { return yes_; }
    const std::shared_ptr<CalendarButton>& noButton() const { return no_; }
    const std::shared_ptr<MessageLayer>& layer() const { return layer_; }
    bool booking() const { return booking_; }

private:
    void showLayer(std::optional<std::string> title, const std::string& text, std::function<void()> onUnderstood);
    void backToRaffle();

    Look look_;
    std::string slug_;
    std::shared_ptr<engine::DisplayObject> bg_, costPlate_;
    std::unique_ptr<BroadcastDate> date_;
    std::shared_ptr<CalendarButton> yes_, no_;
    std::shared_ptr<MessageLayer> layer_;
    bool booking_ = false;
    bool destroyed_ = false;
};

std::shared_ptr<CalendarSubView> makeBuyTicketOverlay(std::weak_ptr<CalendarHost> main, const nlohmann::json& params);
std::shared_ptr<CalendarSubView> makeBuyTicketOverlayWith(std::weak_ptr<CalendarHost> main,
                                                          const nlohmann::json& params, std::string costGround);
std::shared_ptr<CalendarSubView> makeBuyTicketOverlayWith(std::weak_ptr<CalendarHost> main,
                                                          const nlohmann::json& params, BuyTicketOverlay::Look look);

}  // namespace dbc
