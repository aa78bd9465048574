#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "src/view/events-v2/daily-bonus-calendar-spring20/components/OverlayClass.h"

namespace kit {
class TextObject;
}

namespace dbc {

class MessageLayer;

// The ink of a package's amount: a top-to-bottom gradient over a shadow
// one point right and down.
struct JokerExchangeLook {
    std::string amountTop = "FFB1F1", amountBottom = "FF44DE";
    std::string amountShadow = "000000";
    double amountShadowAlpha = 0.6;
    // The window, its opening sound (a full path; none when empty) and the
    // booster's picture.
    std::string window = "joker/bg";
    std::string sound;
    std::string boosterPicture = "joker/elexier_booster";
    double boosterScale = 1;
    // The title: in the theme font and outlined, or bold with this glow and
    // fitted to the window less a margin.
    double titleSize = 24;
    std::string titleGlow;
    double titleMargin = 0;
    // The rows' texts: a glow on both when given.
    std::string textGlow;
    double priceSize = 13, timeSize = 13;
    double descriptionSize = 12, descriptionWidth = 150;
    std::string descriptionFont = "Lato-Regular";
    // Where the rows stand: the title and the first row below the window's
    // top, the rows apart, and the parts' places across.
    double titleTop = 35, rowTop = 100, rowHeight = 78;
    // The price button keeps its joker icon inside the window's rim.
    double iconX = -170, iconY = 0, amountX = -120, amountY = 0, descriptionX = -10, buttonX = 138;
    // The close image on the window's top-right corner (stopping the sounds)
    // instead of the screen corner's.
    bool closeOnWindow = false;
    // How far below the middle the window stands (clear of what the hub
    // leaves shown above it).
    double windowDrop = 0;
};

// Jokers for calendar currency in three packages, or for a timed booster
// of it. A tap buys at once; too few jokers open the joker bail-out.
class JokerToElixirOverlay : public CalendarSubView {
public:
    static constexpr const char* kBoosterTimer = "update_booster_btn";
    static constexpr const char* kBailout = "src.view.joker.bailout";

    struct Row {
        std::shared_ptr<engine::Group> view, button, icon;
        std::shared_ptr<kit::TextObject> label, amount, description;
        double price = 0;
    };

    JokerToElixirOverlay(std::weak_ptr<CalendarHost> main, const nlohmann::json& params)
        : JokerToElixirOverlay(std::move(main), params, JokerExchangeLook{}) {}
    JokerToElixirOverlay(std::weak_ptr<CalendarHost> main, const nlohmann::json& params, JokerExchangeLook look);
    void destroy() override;

    // What tests read: the booster row (no view without an offer) and the
    // packages 1 to 3.
    const Row& booster() const { return booster_; }
    // The glowing title; none for the outlined one.
    const std::shared_ptr<kit::TextObject>& title() const { return title_; }
    const Row& package(int n) const { return packages_.at(static_cast<std::size_t>(n - 1)); }
    const std::shared_ptr<MessageLayer>& refusal() const { return refusal_; }
    bool busy() const { return busy_; }

    // The booster button's label and icon from the active booster, if any.
    void updateBoosterButton();

private:
    Row makeRow(double y, const std::string& picture, double price, const std::string& description);
    void tapBooster();
    void tapPackage(int n);
    // False (and the bail-out opened) when the player has fewer jokers.
    bool enoughJokers(double price);
    void finish(bool ok, const std::string& message);

    Row booster_;
    std::vector<Row> packages_;
    std::shared_ptr<MessageLayer> refusal_;
    std::shared_ptr<kit::TextObject> title_;
    JokerExchangeLook look_;
    double iconX_ = 0;
    bool busy_ = false;
    bool destroyed_ = false;
};

// "booster_time"'s {minutes} and {seconds}: whole minutes, seconds with two digits.
std::pair<long long, std::string> boosterTimeParts(long long secondsLeft);

std::shared_ptr<CalendarSubView> makeJokerToElixir(std::weak_ptr<CalendarHost> main, const nlohmann::json& params);
std::shared_ptr<CalendarSubView> makeJokerToElixirWith(std::weak_ptr<CalendarHost> main, const nlohmann::json& params,
                                                   JokerExchangeLook look);

}  // namespace dbc
