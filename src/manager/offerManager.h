#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Global.h"

// Every server offer page reaches the screen through here: offers asked for
// by slug (teasers, the casino start, the lobby return, the spin counter),
// pushed offer addresses, the upsell after a purchase and the cart
// abandonment draw. Features hold automatic (address) offers back under a
// reason of their own; slug requests only wait for the request window.
class OfferManager {
public:
    OfferManager();
    ~OfferManager();

    // Keeps the configuration's `offer` record (the cart abandonment share).
    void init();
    // The logout: the remembered notice goes and the "offerdeal" listener is
    // told false (not stored). Blocks and the slug window survive.
    void reset();

    // Holds address offers back for `seconds` under reason; the same reason
    // again replaces its end, shorter or longer.
    void offerHardBlockSeconds(double seconds = 60, const std::string& reason = "default");
    void removeHardBlock(const std::string& reason = "default");
    void removeAllHardBlocks();
    void setOfferForbidden(double seconds = 60, const std::string& reason = "default");
    void setOfferAllowed(const std::string& reason = "default");
    // The block test: blockServerOffer, the live reasons (pruning the ones
    // run out), the slot web view without "show-over-slot".
    bool isOfferAllowed();

    // Asks the server for the slug's page and opens it (onClose runs when it
    // closes). Dropped in app-switch block mode and within the request
    // window; ignoreDelay changes nothing.
    void showOfferWithSlug(const std::string& slug, bool ignoreDelay = false, const std::string& source = {});
    void showOfferWithSlug(const std::string& slug, bool ignoreDelay, std::function<void()> onClose,
                           const std::string& source);
    // True when the page opened; resetDelay changes nothing.
    bool showOfferWithURL(const std::string& url, const std::string& layerId, bool resetDelay,
                          const std::string& source);
    // The request window ends 2 s from now.
    void resetOfferSlugRequestTime();

    // The remembered pushed offer while its notice lasts, else null.
    const nlohmann::json& getLastOfferData() const;
    // Remembers a pushed offer that could not open now (with "mainbar-icon").
    void setLastOfferData(const nlohmann::json& data);

    void checkGameSpinOffer();
    // After a purchase; none for the Apple and Google inventory products.
    void showOfferAfterBuyUpsell(const std::string& productId);
    void showOfferCartAbandonment();

    // reason -> block end (device clock seconds); live while the clock is below it.
    std::map<std::string, std::int64_t> hardBlockTable;

    // What callers asked for, kept for the tests of the features that block
    // offers or request them: reason -> seconds asked while the reason is set,
    // and each request as it came in (also the dropped ones).
    std::map<std::string, double> hardBlocks;
    std::map<std::string, double> forbiddenFor;
    std::vector<std::string> slugRequests;
    std::vector<std::string> slugSources;
    std::vector<std::string> urlRequests;
    std::vector<std::string> upsellRequests;
    int slugRequestTimeResets = 0;
    int hardBlockRemovals = 0;
    int spinOfferChecks = 0;
    int inits = 0;
    int resets = 0;
    std::unique_ptr<nlohmann::json> lastOfferData;

private:
    void setBlockEnd(double seconds, const std::string& reason);
    // "offers/…" replies: the reply's `layer` opens in the web layer, unless
    // the login that asked has ended.
    void openReplyLayer(const nlohmann::json& reply, std::function<void()> onClose, const std::string& source,
                        const char* context);
    std::int64_t slugWindowEnd_ = 0;
    std::unique_ptr<nlohmann::json> offerConfig_;
};

extern engine::Global<OfferManager> offerManager;
