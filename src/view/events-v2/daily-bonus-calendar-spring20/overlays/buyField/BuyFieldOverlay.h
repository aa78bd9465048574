#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Handle.h"
#include "engine/display/Forward.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/components/OverlayClass.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/overlays/rewards/RewardShow.h"

class Spine;

namespace dbc {

class CalendarButton;
class MessageLayer;

// The door's scene behind the buy question, drawn into a group the overlay
// masks: an edition's module "overlays.buyField.DoorScene".
struct DoorScene {
    std::shared_ptr<Spine> spine;
    std::string skeletonFile;
};
using DoorSceneMake = DoorScene(const std::shared_ptr<engine::Group>& scene, std::int64_t day);
// The spring's: sky, hills, the door's skeleton of three, grass.
DoorScene makeSpringDoorScene(const std::shared_ptr<engine::Group>& scene, std::int64_t day);

// Opening a door with calendar currency: the buy stage asks, Yes buys (or,
// for a door with a raffle ticket, shows the ticket to be booked on
// Collect), and the reward stage shows what the door held beside its Plus
// reward. The automatic item start paused by Yes is resumed on every way out.
class BuyFieldOverlay : public CalendarSubView {
public:
    enum class Stage { Buy, Reward };
    static constexpr int kStarBursts = 10;
    static constexpr int kStarsPerBurst = 6;
    static constexpr std::int64_t kStarStepMs = 30;
    static constexpr int kStarSteps = 300;

    // params: the door record as the door view hands it (day, prize, hasTicketInside).
    BuyFieldOverlay(std::weak_ptr<CalendarHost> main, const nlohmann::json& params);
    ~BuyFieldOverlay() override;
    void tweenIn() override {}
    void destroy() override;

    virtual void showBuyUI();
    virtual void showRewardUI(const nlohmann::json& reward);

    // What a test reads.
    Stage stage() const { return stage_; }
    std::int64_t day() const { return day_; }
    bool busy() const override { return busy_; }
    const std::string& skeletonFile() const { return skeletonFile_; }
    const std::shared_ptr<CalendarButton>& yesButton() const { return yes_; }
    const std::shared_ptr<CalendarButton>& noButton() const { return no_; }
    const std::shared_ptr<CalendarButton>& collectButton() const { return collect_; }
    const std::shared_ptr<MessageLayer>& layer() const { return layer_; }
    const RewardShow& reward() const { return reward_; }
    const nlohmann::json& rewardRecord() const { return rewardRecord_; }
    struct PlusBox {
        std::shared_ptr<engine::Group> view;
        std::shared_ptr<engine::DisplayObject> picture, ray, star, checkmark, ribbon, lock;
        std::string picturePath;
        std::shared_ptr<CalendarButton> getButton;
    };
    const PlusBox& plusBox() const { return plus_; }
    const std::shared_ptr<engine::DisplayObject>& background() const { return background_; }
    std::size_t starTimers() const { return starTimers_.size(); }
    std::size_t stars() const { return stars_.size(); }

protected:
    // For a generation that draws its own stages: the door record is read,
    // nothing is drawn.
    struct OwnLayout {};
    BuyFieldOverlay(std::weak_ptr<CalendarHost> main, const nlohmann::json& params, OwnLayout);

    // What collecting a reward does, by its type.
    enum class CollectAction {
        Back,                  // the doors, with the door bought
        BookTicket,            // books the ticket, then the doors
        CloseCalendar,         // the whole calendar closes with one heartbeat
        CloseWithoutHeartbeat,  // the whole calendar closes, nothing sent
        HeartbeatThenBack,     // one heartbeat, then the doors
        TicketSheet,           // the ticket sheet books the ticket itself
    };
    virtual CollectAction collectAction(const nlohmann::json& reward) const;
    // The doors' parameters after a way back.
    virtual nlohmann::json backParams(bool purchased) const;
    // Not enough currency for the door.
    virtual void showNotEnough();
    void insertLayer();
    // The purchase (or a ticket door's opening) goes ahead with this reward.
    virtual void beginOpening(const nlohmann::json& reward) { showRewardUI(reward); }
    virtual void startStarBursts();
    void onYes();
    void onCollect();
    void showMessage(const std::string& text);
    void backToCalendar(bool purchased);
    void resumeAutoStart();

    std::int64_t day_ = 0;
    double cost_ = 0;
    bool hasTicketInside_ = false;
    Stage stage_ = Stage::Buy;
    bool busy_ = false;        // a purchase or a ticket booking is under way
    bool pausedStart_ = false;  // this view paused the automatic item start
    bool ended_ = false;
    // A refused or failed purchase lets the automatic item start run again at once.
    bool resumeOnRefusal_ = false;
    std::shared_ptr<engine::Group> buyStage_, rewardStage_;
    std::shared_ptr<CalendarButton> yes_, no_, collect_;
    std::shared_ptr<kit::TouchGroupButton> pictureTouch_;
    std::shared_ptr<MessageLayer> layer_;
    RewardShow reward_;
    nlohmann::json rewardRecord_;
    std::vector<engine::Handle> starTimers_;
    std::vector<std::shared_ptr<engine::DisplayObject>> stars_;
    std::shared_ptr<engine::Group> starLayer_;

private:
    // Where the reward stage slides: left for the Plus box, but clear of the menu.
    double rewardStageX() const;
    void buildPlusBox();
    void burst();

    std::string skeletonFile_;
    std::shared_ptr<engine::DisplayObject> background_;
    std::shared_ptr<Spine> spine_;
    PlusBox plus_;
};

std::shared_ptr<CalendarSubView> makeBuyFieldOverlay(std::weak_ptr<CalendarHost> main, const nlohmann::json& params);

}  // namespace dbc
