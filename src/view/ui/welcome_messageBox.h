#pragma once

#include <memory>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Global.h"

// The welcome message box: one object for all showings. `show(params)`
// shows the message the table's `slug` names, with its `rewards` when given.
// Until its look is built, each showing is recorded and logged.
class WelcomeMessageBox {
public:
    WelcomeMessageBox();
    ~WelcomeMessageBox();

    void show(const nlohmann::json& params);
    // Shows params 1000 ms from now.
    void showLater(const nlohmann::json& params);

    std::vector<nlohmann::json> shown;  // tests read it
};

extern engine::Global<WelcomeMessageBox> welcomeMessageBox;
