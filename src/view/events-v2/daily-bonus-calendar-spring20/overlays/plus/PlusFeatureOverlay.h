#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "src/view/events-v2/daily-bonus-calendar-spring20/components/OverlayClass.h"

class Spine;
namespace kit {
class TextObject;
}

namespace dbc {

struct FieldConfig;
class CalendarButton;

// What Plus adds behind the doors, summed per reward kind: chips by amount,
// everything else by count; a mystery box's kind carries its sub-type.
std::map<std::string, double> plusRewardTally(const std::vector<FieldConfig>& fields);

// The four figures of the Plus page from a tally; a kind no door holds
// reads "0" or "x0" under its picture, and the flags tell whether a door
// holds it at all.
struct PlusFigures {
    std::string chips, mysteryBoxes, raffleTickets, boosters;
    bool hasChips = false, hasMysteryBoxes = false, hasRaffleTickets = false, hasBoosters = false;
};
PlusFigures plusFigures(const std::map<std::string, double>& tally);

// The cookie box's description, or nothing when the setting is missing or
// holds no cookies (the box would read "0 more cookies").
std::optional<std::string> plusCookieText(const nlohmann::json& extraCookieAmount);

// The Plus offer: what Plus holds and, while the player has none, the
// store's price button. After a purchase flow the page is built anew from
// the state the manager fetched.
class PlusFeatureOverlay : public CalendarSubView {
public:
    PlusFeatureOverlay(std::weak_ptr<CalendarHost> main, const nlohmann::json& params);
    void tweenIn() override;
    void destroy() override;
    // Asks the store for the price unless the player owns Plus; the button
    // comes when it answers.
    void loadPrice();

    // What tests read.
    const std::shared_ptr<kit::TextObject>& headline() const { return headline_; }
    const PlusFigures& figures() const { return figures_; }
    const std::shared_ptr<engine::Group>& priceButton() const { return priceButton_; }
    const std::shared_ptr<kit::TextObject>& priceLabel() const { return priceLabel_; }
    const std::shared_ptr<kit::TextObject>& cookieText() const { return cookieText_; }
    const std::shared_ptr<Spine>& animation() const { return animation_; }
    bool buying() const { return buying_; }
    bool busy() const override { return buying_; }

protected:
    // For a generation that draws its own page: nothing is drawn here.
    struct OwnLayout {};
    PlusFeatureOverlay(std::weak_ptr<CalendarHost> main, const nlohmann::json& params, OwnLayout);
    // Draws the price and the buy area once the store answered.
    virtual void addPriceButton();
    // The store flow ended (booked or cancelled) and the state is fetched again.
    virtual void afterPurchase();
    // One store flow at a time.
    void buy();
    bool destroyed() const { return destroyed_; }

    std::shared_ptr<engine::Group> priceButton_;
    std::shared_ptr<kit::TextObject> priceLabel_;

private:
    void buildUpperPanel();
    void buildLowerPanel(bool priceComes);

    std::shared_ptr<engine::Group> upper_, lower_;
    double lowerWidth_ = 400;
    std::shared_ptr<kit::TextObject> headline_, cookieText_;
    std::shared_ptr<Spine> animation_;
    PlusFigures figures_;
    bool buying_ = false;
    bool destroyed_ = false;
};

std::shared_ptr<CalendarSubView> makePlusFeature(std::weak_ptr<CalendarHost> main, const nlohmann::json& params);

}  // namespace dbc
