#pragma once

#include <functional>
#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

// The holder of a competition on the channel socket. The game start, the
// push table and the event registry call it from the service layer; what it
// does is linked by the competitions library at start-up. Unlinked, the
// competition stays inactive and a game start goes on at once.
class ChannelRaceManager {
public:
    // What every linked competition does.
    struct Work {
        virtual ~Work() = default;
        virtual void init(const nlohmann::json& event) = 0;
        virtual bool isActive() const = 0;
        virtual void startGame(const std::string& gameSlug, std::function<void()> onContinue) = 0;
        virtual bool hasLobbySelected() const = 0;
        // Logout: the socket stops for good and the competition with it.
        virtual void disconnect() = 0;
        // Whether the frame is over the slot, and the room it takes.
        virtual bool isRunning() const = 0;
        virtual double getOffsetTop() const = 0;
        // The room the frame's parts beside the slot take at its right.
        virtual double getOffsetRight() const { return 0; }
        // The slot's web view rectangle after each layout.
        virtual void onSlotStarted(double x, double y, double w, double h) = 0;
    };

    bool isLinked() const { return work_ != nullptr; }

    void init(const nlohmann::json& event);
    bool isActive() const { return work_ && work_->isActive(); }
    // Before a game: the competition's lobby choice, which calls back when
    // the game may start (at once while unlinked).
    void startGame(const std::string& slug, std::function<void()> onDone);
    bool hasLobbySelected() const { return work_ && work_->hasLobbySelected(); }
    void disconnect();
    bool isRunning() const { return work_ && work_->isRunning(); }
    // The room the frame keeps free above the slot; 0 while none is up.
    double getOffsetTop() const { return isRunning() ? work_->getOffsetTop() : 0; }
    // The room the frame keeps free right of the slot; 0 while none is up.
    double getOffsetRight() const { return isRunning() ? work_->getOffsetRight() : 0; }
    void onSlotStarted(double x, double y, double w, double h);

protected:
    // name: the log name of calls made while unlinked ("<name>.<call>");
    // slotReportsWhileRunning: layouts reach the work only while its frame
    // is up.
    ChannelRaceManager(const char* name, bool slotReportsWhileRunning)
        : name_(name), slotReportsWhileRunning_(slotReportsWhileRunning) {}
    ~ChannelRaceManager() = default;

    void setWork(std::unique_ptr<Work> work) { work_ = std::move(work); }
    Work* baseWork() const { return work_.get(); }
    // Logs a call asked before the work is linked.
    void unlinked(const char* call) const;

private:
    const char* name_;
    bool slotReportsWhileRunning_;
    std::unique_ptr<Work> work_;
};
