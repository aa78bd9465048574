#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Global.h"

// The parameters of a generic message window.
struct MessageLayerParams {
    std::string type;  // "message"
    std::string title;
    std::string desc;
    std::string button;
    std::function<void()> onButton;
    std::function<void()> onClose;  // absent: closing otherwise does nothing more
};

// The screen manager. Until the screen frame is built this holds only what
// the service calls use: each call is recorded and logged, nothing is drawn,
// and a message window's button is pressed through pressMessageButton.
class UiManager {
public:
    void showWaitBlocker(bool noAutoClose = false);
    void hideWaitBlocker();
    void showBadConnectionLayer();
    void showMessageLayer(MessageLayerParams params);
    std::optional<std::string> getCurrentOverlayName() const;
    void showOverlay(const std::string& name, const nlohmann::json& params, std::function<void()> hideCallback = {});
    void hideOverlay();

    // Presses the button of the newest message window still open; false
    // when none is open.
    bool pressMessageButton();

    // What was asked of it so far (tests read these).
    int waitBlockersShown = 0;
    int waitBlockersHidden = 0;
    int badConnectionNotices = 0;
    std::vector<MessageLayerParams> messageLayers;  // open ones, oldest first
    std::vector<std::pair<std::string, std::string>> overlaysShown;  // name, params as JSON text
    std::optional<std::string> currentOverlay;
};

extern engine::Global<UiManager> uiManager;
