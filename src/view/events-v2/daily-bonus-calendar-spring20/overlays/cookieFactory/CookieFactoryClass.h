#pragma once

#include <cstdint>
#include <memory>
#include <vector>
#include <string>

#include <nlohmann/json.hpp>

#include "src/view/events-v2/daily-bonus-calendar-spring20/components/OverlayClass.h"

class Spine;
namespace kit {
class TextObject;
}

namespace dbc {

class MessageLayer;
class SlidingTiles;
class StarWallet;
class CookieFactoryUpgradeOverlayClass;

// The robot's animation: asleep with a full box, else by its level.
std::string robotAnimation(bool canReceive, std::int64_t elfLevel);

// The moments the box animates.
enum class BoxMoment { Idle, AddCookie, Collect, Upgrade };
// The frame's box: "stage-1_<moment>", with Plus "stage-plus_<moment>".
std::string stageBoxAnimation(BoxMoment moment, bool plus);

inline constexpr double kFrameBarTravel = 85;

// What an edition draws in the factory; the frame's robot page is the default.
struct CookieFactoryLook {
    // The baker in "cookiefactory/anim/" and its looping animation by state and level.
    std::string bakerAtlas = "robo.atlas", bakerJson = "robo.json";
    std::string (*bakerAnimation)(bool canReceive, std::int64_t elfLevel) = &robotAnimation;
    // The box: its folder, files and animations; a skin rule by Plus and
    // cookies ready, or "default" throughout.
    std::string boxFolder = "cookiefactory/anim/factory/", boxAtlas = "skeleton.atlas", boxJson = "skeleton.json";
    std::string (*boxAnimation)(BoxMoment moment, bool plus) = &stageBoxAnimation;
    std::string (*boxSkin)(bool plus, std::int64_t amount) = nullptr;
    // The page's dressing: a header picture under the title (else a title
    // over each panel), panel grounds, the elf-level badge, the collect button.
    std::string header, leftPanel, rightPanel;
    // A plate behind the robot's lines and bar, where no panel ground holds them.
    std::string linesPlate = "cookiefactory/lines_plate";
    bool levelBadge = false;
    std::string collectPicture = "btn_cta";
    // The bar's fill: one strip, or five sliding tiles; how far it moves from empty to full.
    bool tiledBar = false;
    double barTravel = kFrameBarTravel;
    // The joker exchange it hosts when calendar currency runs short; the frame's when none.
    std::shared_ptr<CalendarSubView> (*makeExchange)(std::weak_ptr<CalendarHost> host,
                                                     const nlohmann::json& params) = nullptr;
};

// The cookie factory: the robot bakes cookies into a box, the player
// collects them into the trophy wallet and enlarges the box. It hosts the
// joker exchange as a child when calendar currency runs short.
class CookieFactoryOverlay : public CalendarSubView, public CalendarHost {
public:
    static constexpr const char* kListenerTag = "cookieFactory";
    static constexpr std::int64_t kLoopMs = 1000;
    static constexpr double kBarTravel = kFrameBarTravel;

    CookieFactoryOverlay(std::weak_ptr<CalendarHost> main, const nlohmann::json& params)
        : CookieFactoryOverlay(std::move(main), params, CookieFactoryLook{}) {}
    CookieFactoryOverlay(std::weak_ptr<CalendarHost> main, const nlohmann::json& params, CookieFactoryLook look);
    // The data listener holds the view: it goes with it in any case.
    ~CookieFactoryOverlay() override;
    void destroy() override;

    // --- Child host: only the joker exchange ------------------------------------
    std::shared_ptr<TweenGroup> tweenGroup() override { return CalendarSubView::tweenGroup(); }
    void showOverlay(const std::string& option, const nlohmann::json& params) override;
    void closeOverlay() override;

    // --- The factory view, also driven by the upgrade popup ---------------------
    void updateFactoryAnim();
    void playAnimation(const std::string& name, bool loop);
    // The look's box animation of a moment, with the player's Plus.
    std::string stageAnimation(BoxMoment moment) const;
    void updateUpgradeButton();

    // --- Buttons ----------------------------------------------------------------
    void tapShop();
    void tapPlus();
    void tapCollect();
    void tapUpgrade();

    // What tests read.
    const std::string& robotAnimationName() const { return robotName_; }
    const std::string& factoryAnimationName() const { return factoryName_; }
    bool factoryAnimationLoops() const { return factoryLoops_; }
    const std::string& factorySkin() const { return skin_; }
    const std::shared_ptr<kit::TextObject>& levelText() const { return level_; }
    const std::shared_ptr<kit::TextObject>& fillText() const { return fill_; }
    const std::shared_ptr<kit::TextObject>& timeText() const { return time_; }
    const std::shared_ptr<kit::TextObject>& perHourText() const { return perHour_; }
    const std::shared_ptr<engine::DisplayObject>& barStrip() const { return strip_; }
    const std::unique_ptr<SlidingTiles>& barTiles() const { return barTiles_; }
    bool upgradeGrey() const { return upgradeGrey_; }
    const std::shared_ptr<MessageLayer>& notEnough() const { return notEnough_; }
    const std::unique_ptr<StarWallet>& notEnoughWallet() const { return wallet_; }
    const std::shared_ptr<CalendarSubView>& child() const { return child_; }
    const std::shared_ptr<CookieFactoryUpgradeOverlayClass>& upgradePopup() const { return popup_; }
    bool collecting() const { return collecting_; }

    // The popup ends itself through this.
    void closeUpgradePopup();
    // The upgrade popup's panel lets the page show through: the page stands
    // aside while the popup is open.
    void showPage(bool shown);

private:
    void buildProduction();
    void buildFactory();
    void tick();
    void setProgress(double fraction);
    void applyRobotRule();
    void showNotEnough();
    void placeAtScreenCentre(engine::DisplayObject& object) const;
    std::weak_ptr<CalendarHost> selfAsHost();

    std::shared_ptr<Spine> robot_, factory_;
    std::shared_ptr<engine::Group> upgradeButton_;
    std::shared_ptr<engine::Group> page_;  // what the page draws, below the top row
    std::shared_ptr<engine::DisplayObject> strip_;
    // What the exchange hides while it shows: the calendar's corner
    // buttons and the not-enough box.
    std::vector<std::shared_ptr<engine::DisplayObject>> hiddenAbovePage_;
    std::unique_ptr<SlidingTiles> barTiles_;
    CookieFactoryLook look_;
    std::shared_ptr<kit::TextObject> fill_, time_, perHour_, upgradeLabel_, level_;
    std::shared_ptr<MessageLayer> notEnough_;
    std::unique_ptr<StarWallet> wallet_;
    std::shared_ptr<CalendarSubView> child_, retiredChild_;
    std::shared_ptr<CookieFactoryUpgradeOverlayClass> popup_;
    std::string robotName_, factoryName_, skin_;
    std::int64_t amount_ = 0;
    bool factoryLoops_ = false;
    bool upgradeGrey_ = false;
    bool collecting_ = false;
    bool destroyed_ = false;
};

std::shared_ptr<CalendarSubView> makeCookieFactory(std::weak_ptr<CalendarHost> main, const nlohmann::json& params);
std::shared_ptr<CalendarSubView> makeCookieFactoryWith(std::weak_ptr<CalendarHost> main, const nlohmann::json& params,
                                                   CookieFactoryLook look);

}  // namespace dbc
