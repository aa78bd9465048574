#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Handle.h"
#include "src/view/events-v2/rivozadiravi2/scenario-displays.h"
#include "src/view/events-v2/rivozadiravi2/scenario/DERBY/components/derbySetup.h"
#include "src/view/events-v2/rivozadiravi2/scenario/DERBY/components/racestate.h"

namespace engine {
class DisplayObject;
class Group;
}  // namespace engine
class TweenGroup;
class DerbyRaceTrack;
class DerbyRaceList;
class DerbyRaceFlag;
class DerbyLogo;
class DerbyHorse;

// The derby beside the running slot: the track with one horse per racer,
// the race list, the finish flag and, over them, one state layer telling
// what the competition waits for. It follows the competition service's
// events and runs the finish: flag, final list and the reward overlay.
class DerbyEventDisplay : public competition::EventDisplay {
public:
    static constexpr const char* kModule = "src.view.events-v2.rivozadiravi2.scenario.DERBY.event-display";
    static constexpr const char* kShowFinishTimer = "showFinish";
    static constexpr std::int64_t kShowFinishMs = 6000, kListAfterFlagMs = 2500, kOverlayMs = 4000;
    static constexpr std::int64_t kListButtonFlashMs = 5000, kSlideMs = 500;
    static constexpr double kListButtonY = -114, kListButtonOutX = -100, kListButtonInX = -30;
    static constexpr double kTabParkShift = 200;
    // The race list's origin from the track's centre: its background rises
    // over the track's top rim, so no rim shows above the list, and its
    // fourth row stays above the track's foot.
    static constexpr double kListTop = -100;

    // The display and its parts; it connects the service when there is one.
    static std::unique_ptr<DerbyEventDisplay> init(double offsetX, std::function<void()> onCloseCallback);
    DerbyEventDisplay(double offsetX, std::function<void()> onCloseCallback);
    ~DerbyEventDisplay() override;

    void inView(bool state) override;
    std::shared_ptr<engine::DisplayObject> getView() const override;
    void destroy() override;

    // The parts tests read.
    DerbyRaceTrack& track() const { return *track_; }
    DerbyRaceList& list() const { return *list_; }
    DerbyRaceFlag& flag() const { return *flag_; }
    DerbyRaceState& raceState() const { return *raceState_; }
    const std::shared_ptr<engine::DisplayObject>& background() const { return background_; }
    const std::shared_ptr<engine::DisplayObject>& shadow() const { return shadow_; }
    const std::shared_ptr<engine::Group>& listButton() const { return listButton_; }
    const std::shared_ptr<engine::Group>& closeTab() const { return closeTab_; }
    const std::shared_ptr<engine::Group>& infoBar() const { return infoBar_; }
    bool isInFinishState() const { return isInFinishState_; }
    bool isFinaleShow() const { return isFinaleShow_; }
    std::size_t observerCount() const { return observers_.size(); }
    double tabX() const;

private:
    void build();
    void onEvent(int id, const std::any& payload);
    void onUserAdded(const CompetitionUserRef& user);
    void onHorseUpdate(DerbyHorse& horse);
    // The steps STATUS_QUALIFYING, STATUS_PAID and STATUS_MATCHING share.
    void enterState(DerbyRaceState::State state);
    void listReset();
    void slideListButton(bool joined);
    void finishSequence();
    void fitShadow();
    bool greyBetShown() const;

    double offsetX_;
    std::function<void()> onClose_;
    DerbySetup setup_;
    std::shared_ptr<engine::Group> view_, trackGroup_, listButton_, closeTab_, infoBar_, infoButton_;
    std::shared_ptr<engine::DisplayObject> background_, shadow_;
    std::shared_ptr<TweenGroup> tweens_;
    std::shared_ptr<DerbyRaceTrack> track_;
    std::unique_ptr<DerbyRaceList> list_;
    std::unique_ptr<DerbyRaceFlag> flag_;
    std::unique_ptr<DerbyRaceState> raceState_;
    std::unique_ptr<DerbyLogo> logo_;
    std::vector<engine::Handle> observers_;
    std::uint64_t betLayerConnection_ = 0;
    bool isInFinishState_ = false, isFinaleShow_ = false, destroyed_ = false;
};

// The derby's "event-display" in the teasers' registry.
void registerDerbyEventDisplay(competition::DisplayRegistry& registry);
