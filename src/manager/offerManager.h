#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Global.h"

// Offer blocks and offer pages. Until the offers are built these are
// recorded and do nothing else: no offer page opens, and no offer notice is
// remembered unless a test sets one.
class OfferManager {
public:
    OfferManager();
    ~OfferManager();

    void reset();
    void checkGameSpinOffer();

    // Blocks automatic offer layers for `seconds` under reason.
    void setOfferForbidden(double seconds = 60, const std::string& reason = "default");
    void setOfferAllowed(const std::string& reason = "default");
    // Holds automatic offer layers back for `seconds` under reason; the same
    // reason again replaces its end.
    void offerHardBlockSeconds(double seconds = 60, const std::string& reason = "default");
    void removeHardBlock(const std::string& reason = "default");
    void showOfferWithSlug(const std::string& slug, bool ignoreDelay = false, const std::string& source = {});
    // The same with a close step, which runs when the offer closes: at once
    // until offers are built, as none opens.
    void showOfferWithSlug(const std::string& slug, bool ignoreDelay, std::function<void()> onClose,
                           const std::string& source);
    // True when the page opened: `urlOpens`, false until offers are built.
    bool showOfferWithURL(const std::string& url, const std::string& layerId, bool resetDelay,
                          const std::string& source);
    // The remembered pushed offer {url, layerId, noticeEndTime, ...}, or null.
    const nlohmann::json& getLastOfferData() const;
    // Remembers a pushed offer that could not open now.
    void setLastOfferData(const nlohmann::json& data);
    void resetOfferSlugRequestTime();
    // After a booked purchase: the upsell offer of the product, none for
    // inventory products. Until offers are built only recorded.
    void showOfferAfterBuyUpsell(const std::string& productId);

    // What was asked of it so far (tests set and read these).
    int resets = 0;
    int spinOfferChecks = 0;
    std::map<std::string, double> forbiddenFor;  // reason -> seconds, while blocked
    std::vector<std::string> slugRequests;
    std::vector<std::string> slugSources;  // the source of each slug request
    std::vector<std::string> urlRequests;
    bool urlOpens = false;
    int slugRequestTimeResets = 0;
    std::vector<std::string> upsellRequests;
    std::unique_ptr<nlohmann::json> lastOfferData;

    void init();
    void removeAllHardBlocks();
    int inits = 0;
    std::map<std::string, double> hardBlocks;  // reason -> seconds, while held back
    int hardBlockRemovals = 0;
};

extern engine::Global<OfferManager> offerManager;
