#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Handle.h"
#include "engine/display/Forward.h"

class GenericMessage;
struct notificationDataVO;
class BannerLayerHooks;

// The parameters of a generic message window.
struct MessageLayerParams {
    std::string type = {};  // "message", "coinbonus", "shop" or "content"
    std::string title = {};
    std::string desc = {};
    std::string button = {};
    std::function<void()> onButton = {};
    std::function<void()> onClose = {};  // absent: closing otherwise does nothing more
    bool small = false;
    std::optional<double> contentHeight = {};
    bool noDarkener = false;
    std::optional<double> amount = {};  // the chips of a "coinbonus" window
    // A screen embedding the window sets these false: it closes and removes
    // the window itself. Unset, a tap on the button closes the window and a
    // closed window removes its view.
    std::optional<bool> autoClose = {};
    std::optional<bool> selfDestroy = {};
};

// The screen manager's blockers, notices, message windows, the banner gate,
// the entry points other parts of the app open special screens through, and
// the app's fonts. Blockers and notices lie on the stage's top layer, above
// scenes and overlays, and do not count as shown layers.
class UiBlockers {
public:
    UiBlockers();
    virtual ~UiBlockers();
    UiBlockers(const UiBlockers&) = delete;
    UiBlockers& operator=(const UiBlockers&) = delete;

    // --- Wait blocker and bad-connection notice -----------------------------
    // One blocker at a time; unseen for its first 50 ms; gone 7000 ms after
    // the first call unless noAutoClose.
    void showWaitBlocker(bool noAutoClose = false);
    void hideWaitBlocker();
    bool isWaitBlockerShown() const;
    const std::shared_ptr<engine::Group>& waitBlocker() const { return waitBlocker_; }
    // At most one notice per 20 s of server time, on screen for 5500 ms.
    void showBadConnectionLayer();
    const std::shared_ptr<engine::Group>& badConnectionLayer() const { return badConnection_; }

    // --- Message windows ----------------------------------------------------
    // Counts one shown layer and opens the window; its closing counts it hidden.
    void showMessageLayer(MessageLayerParams params);
    // The window built but not shown, for a screen that embeds its view.
    std::shared_ptr<GenericMessage> createMessageLayerPlaneVersion(MessageLayerParams params);
    // Presses the button of the newest message window still open; false
    // when none is open.
    bool pressMessageButton();
    std::shared_ptr<GenericMessage> newestMessage() const;

    // --- Banner gate and special screens ------------------------------------
    void setBannerLayer(BannerLayerHooks* layer) { bannerLayer_ = layer; }
    BannerLayerHooks* bannerLayer() const { return bannerLayer_; }
    void showIngameNotification(const notificationDataVO* record,
                                std::function<void(const notificationDataVO&)> onHideCallback = {});
    void forceHideIngameNotification();
    void notificationLayerToFront();
    void showBigLevelUp(const nlohmann::json& levelUpData);
    void showSmallLevelUp(std::int64_t, std::int64_t) {}
    void showJackpot(const nlohmann::json& data, bool isOldJackpot = false);
    bool checkAndOpenRealPrizeLayer(const nlohmann::json& param, const nlohmann::json& fortune,
                                    std::function<void()> callback = {}, bool queue = false);
    void showMagicCards(bool queued = false);
    void showInsurance(std::int64_t, const nlohmann::json&) {}
    void showFortuneWheel();
    // 1000 ms later the welcome box shows params; the shop opens at once
    // (both owners are reached through frameLinks).
    void showWelcomeMessage(const nlohmann::json& params);
    void openShop(const nlohmann::json& showStatus);
    void openShop();

    // --- Fonts (the edition's design values, read at every call) ------------
    static std::string getBoldFont();
    static std::string getRegularFont();
    static std::string getItalicFont();
    static std::string getLEDFont() { return "LEDCalculator"; }
    static std::string getLimeLight() { return "Limelight"; }
    static std::string getThirstyScriptRegularFont() { return "ThirstyScriptRegular"; }
    static std::string getDigitalSevenFont() { return "DigitalSeven"; }
    static std::string getXmasFont() { return "WalterTurncoat-Regular"; }
    static std::string getXmasFont2() { return "PrincessSofia"; }
    static std::string getMonotonRegular() { return "Monoton-Regular"; }

    // What was asked of it so far (tests read these): every call counts,
    // shown or not.
    int waitBlockersShown = 0;
    int waitBlockersHidden = 0;
    int badConnectionNotices = 0;
    std::vector<MessageLayerParams> messageLayers;  // open ones, oldest first

private:
    void removeWaitBlocker();
    void messageClosed(const GenericMessage* window);
    void runMagicCardChain(std::vector<std::string> sets, std::size_t index, bool queued);

    std::shared_ptr<engine::Group> waitBlocker_;
    engine::Handle waitBlockTimer_, waitFadeTimer_, spinnerTransition_;
    std::shared_ptr<engine::Group> badConnection_;
    engine::Handle badConnectionTimer_;
    std::optional<std::int64_t> lastShownBadConnectionLayer_;
    double bannerThrottleEnd_ = 0;
    BannerLayerHooks* bannerLayer_ = nullptr;
    std::vector<std::shared_ptr<GenericMessage>> openMessages_;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};
