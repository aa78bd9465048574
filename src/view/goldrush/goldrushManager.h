#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Global.h"

// The gold rush on its channel socket. The game start, the loading icon and
// the event registry call it from the service layer; what it does is linked
// by the competitions library at start-up (linkGoldRushService). Unlinked,
// the race stays inactive and a game start goes on at once.
class GoldrushManager {
public:
    struct Work {
        virtual ~Work() = default;
        virtual void init(const nlohmann::json& event) = 0;
        virtual bool isActive() const = 0;
        virtual void startGame(const std::string& gameSlug, std::function<void()> onContinue) = 0;
        virtual bool hasLobbySelected() const = 0;
        // Logout: the socket stops for good and the race with it.
        virtual void disconnect() = 0;
        // Whether the race frame is over the slot, and the room it takes.
        virtual bool isRunning() const = 0;
        virtual double getOffsetTop() const = 0;
        // The slot's web view rectangle after each layout.
        virtual void onSlotStarted(double x, double y, double w, double h) = 0;
    };

    void link(std::unique_ptr<Work> work) { work_ = std::move(work); }
    bool isLinked() const { return work_ != nullptr; }
    Work* work() const { return work_.get(); }

    void init(const nlohmann::json& event);
    bool isActive() const { return work_ && work_->isActive(); }
    // Before a game: the mine choice, which calls back when the game may
    // start (at once while unlinked).
    void startGame(const std::string& slug, std::function<void()> onDone);
    bool hasLobbySelected() const { return work_ && work_->hasLobbySelected(); }
    void disconnect();
    bool isRunning() const { return work_ && work_->isRunning(); }
    // The room the race frame keeps free above the slot; 0 while none is up.
    double getOffsetTop() const { return isRunning() ? work_->getOffsetTop() : 0; }
    void onSlotStarted(double x, double y, double w, double h);
    // A one-line message of the competition in a side's colours; timeMs -1:
    // it stays until tapped. One that is not closeable comes straight back
    // after a tap. Nothing while a gold-rush banner is on screen.
    void showNotification(const std::string& side, const std::string& text, std::int64_t timeMs, bool notCloseAble);

private:
    std::unique_ptr<Work> work_;
};

extern engine::Global<GoldrushManager> goldrush;
