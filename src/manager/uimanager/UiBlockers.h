#pragma once

#include <functional>
#include <string>
#include <vector>

// The parameters of a generic message window.
struct MessageLayerParams {
    std::string type;  // "message"
    std::string title;
    std::string desc;
    std::string button;
    std::function<void()> onButton;
    std::function<void()> onClose;  // absent: closing otherwise does nothing more
};

// The screen manager's blockers and notices as the service calls use them.
// Until the blockers and notices are drawn, each call is recorded and
// logged, and a message window's button is pressed through
// pressMessageButton.
class UiBlockers {
public:
    void showWaitBlocker(bool noAutoClose = false);
    void hideWaitBlocker();
    void showBadConnectionLayer();
    void showMessageLayer(MessageLayerParams params);

    // Presses the button of the newest message window still open; false
    // when none is open.
    bool pressMessageButton();

    // What was asked of it so far (tests read these).
    int waitBlockersShown = 0;
    int waitBlockersHidden = 0;
    int badConnectionNotices = 0;
    std::vector<MessageLayerParams> messageLayers;  // open ones, oldest first
};
