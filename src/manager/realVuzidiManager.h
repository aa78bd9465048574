#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Global.h"

// The real-money lobby's manager, made only in the edition that has it.
// Until it is built: raising the purchase layer is recorded, the lobby is
// visible only when a test says so, and the real-money shop answers at once.
// Signal listeners are kept by name; `sendSignal` calls them as the lobby's
// switch will.
class RealVuzidiManager {
public:
    // Raises the offer payment page above the overlay just shown.
    void buyOfferToFront() {
        ++toFronts;
        if (purchaseLayerToFront) purchaseLayerToFront();
    }
    // The payment page is built above this layer: the start-up links it (linkOffers).
    std::function<void()> purchaseLayerToFront;
    bool isRealVuzidiVisible() const { return realVuzidiVisible; }
    void getShopData(std::function<void()> callback);
    // A fresh copy of the lobby-switch event, whose games-list teaser enters
    // or leaves the real-money lobby (the event list asks in its edition only).
    nlohmann::json getLobbyRealVuzidiTeaser();
    // Whether the last switch event's state differed from the one before.
    bool lobbyTeaserChanged() const { return lobbyTeaserChanged_; }

    using SignalListener = std::function<void(const std::string& signal, bool realVuzidiVisible)>;
    // The same name replaces.
    void addSignalListener(const std::string& name, SignalListener fn) { signalListeners_[name] = std::move(fn); }
    void removeSignalListener(const std::string& name) { signalListeners_.erase(name); }
    bool hasSignalListener(const std::string& name) const { return signalListeners_.count(name) > 0; }
    void sendSignal(const std::string& signal, bool realVuzidiVisible);
    // The lobby switch of a teaser action; recorded as "visible/animated"
    // ("1/1") until the real-money lobby is built.
    void changeRealVuzidiVisible(bool visible, bool animated) {
        visibilityChanges.push_back(std::to_string(visible) + "/" + std::to_string(animated));
    }
    std::vector<std::string> visibilityChanges;
    // The out-of-store payment page's result text; recorded until the
    // alternative booked-rewards road is built.
    void validateAlternativeShopResponse(const std::string& text) { alternativeShopResponses.push_back(text); }
    std::vector<std::string> alternativeShopResponses;
    // The out-of-store purchase layer for a shop item; recorded as
    // "item/cart" until the real-money lobby is built.
    void openAlterativeShopOverlay(const std::string& shopItem, const std::optional<std::string>& shoppingCartId) {
        alternativeShopOverlays.push_back(shopItem + "/" + shoppingCartId.value_or(""));
    }
    std::vector<std::string> alternativeShopOverlays;

    int toFronts = 0;
    bool realVuzidiVisible = false;
    int shopDataRequests = 0;

private:
    std::optional<bool> lastTeaserVisible_;
    bool lobbyTeaserChanged_ = false;
    std::map<std::string, SignalListener> signalListeners_;
};

extern engine::Global<RealVuzidiManager> realVuzidiManager;
