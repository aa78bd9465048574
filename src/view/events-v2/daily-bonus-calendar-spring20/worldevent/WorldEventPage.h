/*
 * Keeps the state of a page on which the player picks an amount, pays it into the world event and
 * collects rewards, and declares the rules page beside it. The choice lives in a PayInAmount,
 * which stores no balance, so the player's count has to be handed to it at every step. Requests
 * belong to a WorldEventRequests, which reports with a CallResult, the type that afterPayIn and
 * afterCollect take. The inline readers return stored state and change nothing.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "src/view/events-v2/daily-bonus-calendar-spring20/worldevent/WorldEventProgress.h"
#include "src/view/factory/base-overlay.h"

namespace kit {
class TextObject;
}

namespace dbc {
struct CallResult;
class MessageLayer;
}  // namespace dbc

namespace dbc::worldevent {

class TargetReward;
class WorldEventRequests;

// The world-event page: the supply box, the prize box with the milestones
// (or the collect view while a reward waits), and the pay-in controls.
class WorldEventPage : public BaseOverlay {
public:
    static constexpr const char* kModule = "src.view.events-v2.daily-bonus-calendar-spring20.worldevent.overlay";
    WorldEventPage();
    // TargetReward and WorldEventRequests are only declared in this header, and unique_ptr needs
    // the full type to delete its object. The constructor and destructor therefore have to be
    // defined where both types are complete; defaulting them here would not compile.
    ~WorldEventPage() override;

    void init(const OverlayParams& params) override;
    void destroy() override;

    // What the buttons run.
    void tapPlus();
    void tapMinus();
    void tapPayIn();
    void tapCollect();
    void tapInfo();

    int chosenAmount() const { return amount_.amount(); }
    bool controlsGreyed() const { return tooFew_; }
    // Tests the pointer itself, so collectView_ has to be reset when the view goes, or this keeps
    // answering true.
    bool showsCollectView() const { return static_cast<bool>(collectView_); }
    bool payInAreaShown() const;
    const std::vector<std::unique_ptr<TargetReward>>& milestones() const { return targets_; }
    double barLength() const { return barLength_; }
    std::string supplyText() const;
    // What the last success show did, for the page's own checks.
    int flyingIcons() const { return flyingIcons_; }
    int barFlashes() const { return barFlashes_; }
    int countDowns() const { return countDowns_; }
    const std::shared_ptr<MessageLayer>& message() const { return message_; }

private:
    void build();
    void drawArea();
    void drawCollect(const nlohmann::json& milestone);
    void drawProgress(const nlohmann::json& list);
    void showAmount(bool bounce);
    void afterPayIn(int paid, const CallResult& result);
    void afterCollect(const CallResult& result);
    void showMessage(const std::string& text);
    void redrawIn(std::int64_t ms);
    double count() const;

    PayInAmount amount_;
    bool tooFew_ = false;
    double barLength_ = 0;
    double barWidth_ = 0;
    int flyingIcons_ = 0, barFlashes_ = 0, countDowns_ = 0;
    std::optional<std::size_t> target_;
    // Destroying this object expires the token its answers check, so a callback handed to it is
    // not run once the page has released it.
    std::unique_ptr<WorldEventRequests> requests_;
    std::shared_ptr<engine::Group> box_, area_, payInArea_, bar_, collectView_;
    std::shared_ptr<engine::Group> amountGroup_, payInButton_;
    std::shared_ptr<engine::DisplayObject> amountIcon_, barFill_;
    std::shared_ptr<kit::TextObject> amountText_, supply_, collectButtonText_;
    std::shared_ptr<engine::Group> collectButton_;
    std::vector<std::unique_ptr<TargetReward>> targets_;
    std::shared_ptr<MessageLayer> message_;
};

// The rules page; its continue and close lead back to the world-event page.
class WorldEventInfo : public BaseOverlay {
public:
    static constexpr const char* kModule = "src.view.events-v2.daily-bonus-calendar-spring20.worldevent.info";
    void init(const OverlayParams& params) override;
    void back();
};

}  // namespace dbc::worldevent

// Declared outside dbc because the registry is a global class; a declaration inside the namespace
// would name a different type.
class OverlayRegistry;
namespace dbc {
void registerWorldEventOverlays(OverlayRegistry& registry);
}
