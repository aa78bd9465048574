#pragma once

#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Global.h"
#include "src/view/channelrace/channelRaceManager.h"

// The horse race on its channel socket (linkDerbyService links it).
class DerbyManager : public ChannelRaceManager {
public:
    struct Work : ChannelRaceManager::Work {
        virtual void showAchievementWon(const nlohmann::json& payload) = 0;
        virtual void showMetaAchievementWon(const nlohmann::json& payload) = 0;
        // The event's theme, which names the race's pack.
        virtual const std::string& getTheme() const = 0;
    };

    DerbyManager() : ChannelRaceManager("derby", true) {}

    void link(std::unique_ptr<Work> work) { setWork(std::move(work)); }
    Work* work() const { return static_cast<Work*>(baseWork()); }

    void showAchievementWon(const nlohmann::json& payload);
    void showMetaAchievementWon(const nlohmann::json& payload);
    // A picture of the race's pack: "derbyevent" + theme + "/" + name.
    std::string packPicture(const std::string& name) const;
};

extern engine::Global<DerbyManager> derby;
