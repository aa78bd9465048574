#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Global.h"
#include "src/view/channelrace/channelRaceManager.h"

// The gold rush on its channel socket (linkGoldRushService links it).
class GoldrushManager : public ChannelRaceManager {
public:
    using Work = ChannelRaceManager::Work;

    GoldrushManager() : ChannelRaceManager("goldrush", false) {}

    void link(std::unique_ptr<Work> work) { setWork(std::move(work)); }
    Work* work() const { return baseWork(); }

    // A one-line message of the competition in a side's colours; timeMs -1:
    // it stays until tapped. One that is not closeable comes straight back
    // after a tap. Nothing while a gold-rush banner is on screen.
    void showNotification(const std::string& side, const std::string& text, std::int64_t timeMs, bool notCloseAble);
};

extern engine::Global<GoldrushManager> goldrush;
