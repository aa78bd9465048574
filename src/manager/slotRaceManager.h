#pragma once

#include <functional>
#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Global.h"
#include "src/manager/recordedCalls.h"

namespace engine {
class Group;
}

// A race frame shown over the running slot: the slot scene builds it while
// a race runs, shows it and destroys it when the slot leaves.
struct RaceFrame {
    virtual ~RaceFrame() = default;
    virtual void show() = 0;
    virtual void destroy() = 0;
    // Whether the frame now stands on the screen around the page.
    virtual bool takesRoom() const { return false; }
    // Given the box the page may take (content units), shrinks it to the
    // room the frame leaves the page inside itself; unchanged by default.
    virtual void fitPage(double& left, double& top, double& right, double& bottom) const {
        (void)left, (void)top, (void)right, (void)bottom;
    }
};

// The slot race on its channel socket. The game start, the teaser router,
// the push table and the event registry call it from the service layer;
// what it does is linked by the competitions library at start-up
// (linkSlotRaceManager). Each call is recorded; before the link it is only
// logged and the race stays inactive.
class SlotRaceManager : public RecordedCalls {
public:
    struct Work {
        virtual ~Work() = default;
        virtual void init(const nlohmann::json& event) = 0;
        virtual bool isActive() const = 0;
        virtual bool isInRace() const = 0;
        virtual void prepareRace(const std::string& gameSlug, std::function<void()> onContinue) = 0;
        virtual void showStatus() = 0;
        virtual void setFlags(const nlohmann::json& flags, const nlohmann::json& steps) = 0;
        virtual void stopRace() = 0;
        // Logout: everything of the player goes and the race is inactive.
        virtual void reset() = 0;
        virtual std::shared_ptr<RaceFrame> createTrack(engine::Group& parent) = 0;
        virtual void onSlotStarted(double x, double y, double w, double h) = 0;
        virtual const std::string& getTheme() const = 0;
        // One listener of the racers joining (joined, total) at a time.
        virtual void setPlayerJoinListener(std::function<void(int, int)> fn) = 0;
        virtual void removePlayerJoinListener() = 0;
    };

    SlotRaceManager() : RecordedCalls("slotRaceManager") {}
    void link(std::unique_ptr<Work> work) { work_ = std::move(work); }
    bool isLinked() const { return work_ != nullptr; }
    Work* work() const { return work_.get(); }

    void init(const nlohmann::json& event);
    void stopRace();
    void reset();
    void setFlags(const nlohmann::json& flags, const nlohmann::json& steps);
    void showStatus();
    bool isActive() const { return work_ && work_->isActive(); }
    bool isInRace() const { return work_ && work_->isInRace(); }
    // Before a game: the race lobby choice, which calls back when the game
    // may start (at once while unlinked).
    void prepareRace(const std::string& slug, std::function<void()> onDone);
    // The room a running race keeps free above the slot; 0 while none runs.
    static constexpr double kOffsetTop = 25;
    double getOffsetTop() const { return isActive() && isInRace() ? kOffsetTop : 0; }
    // The race track for the slot scene, null while no race runs.
    std::shared_ptr<RaceFrame> createTrack(engine::Group& parent);
    void onSlotStarted(double x, double y, double w, double h);
    // The event theme naming the race's pack; empty while unlinked.
    std::string getTheme() const { return work_ ? work_->getTheme() : std::string(); }
    void setPlayerJoinListener(std::function<void(int, int)> fn) {
        if (work_) work_->setPlayerJoinListener(std::move(fn));
    }
    void removePlayerJoinListener() {
        if (work_) work_->removePlayerJoinListener();
    }

private:
    std::unique_ptr<Work> work_;
};

extern engine::Global<SlotRaceManager> slotRaceManager;
