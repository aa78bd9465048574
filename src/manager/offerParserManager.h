#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Global.h"

// Native offers: offer layers the app draws itself from the offer data of
// "offers/rawData". This manager holds that data, loads the store prices of
// its products, and shows, hides, rebuilds and raises the layer by telling
// its listeners (the layer host is one). While the layer is visible the slot
// game's web view stays hidden.
class OfferParserManager {
public:
    static constexpr const char* ACTION_SHOW_OFFER = "showOffer";
    static constexpr const char* ACTION_HIDE_OFFER = "hideOffer";
    static constexpr const char* ACTION_TOFRONT = "toFront";
    static constexpr const char* LAYER_DEFAULT = "default";
    static constexpr const char* SPLIT_TEST_NAME = "native-offers";
    static constexpr const char* FEATURE_NAME = "native-offers";

    OfferParserManager();
    ~OfferParserManager();

    // The flag on, and the Pennacor edition or a split-test group other than "disabled".
    bool isFeatureEnabled() const;
    bool hasData() const;
    // Fetches the slug's offer data, loads its prices and shows the layer.
    void getAndShowOffer(const std::string& slug, const std::string& source);
    // Fetches only; callback runs after the data was stored (not after a logout).
    void getOffer(const std::string& slug, const std::string& source, std::function<void()> callback);
    // Fills `layout` (a known layout, else "default") and `theme` (a safe
    // asset folder name); a refused theme leaves it empty, which hides the layer.
    void checkLayoutParam();
    // Sets `fullPriceId` of every offer with an `eurPrice`; returns those ids.
    std::vector<std::string> getShopIds();
    void getPriceDataFromStore(std::function<void()> callback);

    void showOffer();
    void hideOffer();
    // Builds the visible layer again; hides it when the data was dropped meanwhile.
    void refreshView();
    bool isOfferVisible() const { return offerVisible; }
    void setOfferToFront();
    void checkOfferWebviewState();

    void addListener(const std::string& id, std::function<void(const std::string& action)> fn);
    void removeListener(const std::string& id);
    void callListener(const std::string& action);

    // The tutorial's starter offer, when it is available; returns that.
    bool showStartOffer();

    // Readers for layouts; offers are numbered from 1.
    const nlohmann::json& getOfferData() const;
    const nlohmann::json& getOffers() const;
    int getNumberOfOffers() const;
    const nlohmann::json& getOfferById(int n) const;
    int getOfferSecondRewardCountById(int n) const;
    const nlohmann::json& getOfferSecondRewardById(int n, int i) const;
    struct Multipliers {
        double user = 0;
        double event = 0;
        double loyalty = 0;
    };
    Multipliers getMultipliers() const;
    double getSumMultipliers() const;
    std::string getThemeId() const;

    // Loads the layer host, which registers itself as a listener.
    void init();
    // The layer host is built above the service layer: the start-up sets how
    // init() loads it (linkOffers); unset, init() logs that no host is linked.
    std::function<void()> loadHost;
    // The logout: the layer hides, the data and every listener go.
    void reset();

    bool offerVisible = false;
    // Counts kept for the tests of the screens around the layer.
    int startOfferShowings = 0;
    int hides = 0;
    int toFronts = 0;
    int inits = 0;
    int refreshes = 0;
    int resets = 0;

private:
    void storeReply(const nlohmann::json& reply);
    // The hide itself; `hides` counts only the hides that are not part of a rebuild.
    void setHidden();
    std::unique_ptr<nlohmann::json> data_;
    std::map<std::string, std::function<void(const std::string&)>> listeners_;
};

extern engine::Global<OfferParserManager> offerParserManager;
