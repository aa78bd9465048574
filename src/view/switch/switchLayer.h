#pragma once

#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Global.h"
#include "engine/core/Handle.h"
#include "engine/display/Forward.h"

// The layer that asks the player to move to the default edition's app: the
// amounts that move with the account, a help button, and a tap anywhere
// else opening that app's store page. Shown at most once per run; it then
// stays on top and swallows every touch until the app ends.
class SwitchLayer {
public:
    static constexpr const char* kStorePage = "https://play.google.com/store/apps/details?id=de.vantrel.glimmora";
    static constexpr double kOfferBlockSeconds = 80000;

    SwitchLayer();
    ~SwitchLayer();
    SwitchLayer(const SwitchLayer&) = delete;
    SwitchLayer& operator=(const SwitchLayer&) = delete;

    // chips and joker: amounts as numbers or numeric texts; null: not shown.
    void showLayer(const nlohmann::json& chips, const nlohmann::json& joker);
    void onHelpTap();
    void onLayerTap();

    bool alreadyShown = false;
    // The amounts as shown on the badge panel; empty when not given.
    std::string chipsShown, jokerShown;

    const std::shared_ptr<engine::Group>& view() const { return view_; }

private:
    std::shared_ptr<engine::Group> view_;
    engine::Handle frontTimer_;
};

extern engine::Global<SwitchLayer> switchLayer;
