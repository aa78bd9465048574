// The two rules of the push table that decide whether a pushed offer or
// notification is shown at all.
#include <cmath>
#include <exception>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/json/JsonRead.h"
#include "src/manager/connection/pushRowKit.h"
#include "src/manager/connection/pushTable.h"
#include "src/manager/datamanager/JsonValues.h"
#include "src/manager/offerManager.h"
#include "src/manager/webViewManager.h"
#include "utils/kit/AddressRule.h"

using namespace pushkit;
using nlohmann::json;
using engine::json::field;

namespace {

// An offer that asks for the mobile delay opens three seconds after the push.
constexpr std::int64_t kMobileOfferDelayMs = 3000;
// Counted from the delayed offer, so the coins reload about five seconds after the push.
constexpr std::int64_t kCoinReloadAfterOfferMs = 2000;
constexpr const char* kGuardLabel = "connectionManager webSocketsEventHandler";

// A layer id arrives as text or as a number.
std::string layerId(const json& id) {
    if (id.is_string()) return id.get<std::string>();
    if (id.is_number()) return id.dump();
    return {};
}

// Logs what fn throws and goes on, so that one bad offer does not end the caller. Only types
// derived from std::exception are caught.
void guarded(const std::function<void()>& fn) {
    try {
        fn();
    } catch (const std::exception& e) {
        engine::log::error(std::string(kGuardLabel) + ": " + e.what());
    }
}

}  // namespace

// Drops web offers, checks the address, then shows the offer now or after the delay. Offer data is
// kept for later only if the immediate attempt returns false.
void applyOfferLayer(const json& message) {
    if (text(message, "device") == "web") {
        engine::log::error("[OFFER]received for wrong platform:web");
        return;
    }
    guarded([&] {
        const auto& p = payload(message);
        const std::string url = text(p, "url");
        // A pushed address is outside input, and an offer page takes the player's purchases.
        if (!kit::address::isUsable(url, kit::address::Use::Page, "[OFFER] pushed layer")) return;
        const std::string id = layerId(field(p, "id"));
        const std::string source = text(p, "source");
        const auto& delay = field(field(p, "additionalParams"), "addMobileDelay");
        if (delay.is_boolean() && delay.get<bool>()) {
            // Captures copies, since the payload reference may be gone in three seconds. The inner
            // guard is needed too: the outer one has long returned by then.
            later(kMobileOfferDelayMs, [url, id, source] {
                guarded([&] {
                    offerManager->showOfferWithURL(url, id, true, source);
                    offerManager->resetOfferSlugRequestTime();
                    later(kCoinReloadAfterOfferMs, [] { webViewManager->callJSReloadCoinsZurivud(); });
                });
            });
            return;
        }
        if (offerManager->showOfferWithURL(url, id, true, source)) {
            offerManager->resetOfferSlugRequestTime();
        } else {
            offerManager->setLastOfferData(p);
        }
    });
}

// Sends other notifications straight to the banner, but thins out progress ones: only multiples of
// 5 percent pass, and the same percent does not pass twice in a row for one slug.
void applyProgressNotification(CasinoSocket& socket, const json& message, PushMemory& memory) {
    const auto& p = payload(message);
    if (text(p, "type") != "progress") {
        socket.setupNotification(message);
        return;
    }
    const auto progress = jsonvalues::toNumber(field(p, "progress"));
    if (!progress) {
        engine::log::warn("progress notification without a number for its progress; not shown");
        return;
    }
    // Half a percent rounds away from zero.
    const double scaled = *progress * 100;
    // Keeps llround within its range, as its result is unspecified for values that do not fit.
    if (!std::isfinite(scaled) || std::fabs(scaled) > 1e12) return;
    const long long percent = std::llround(scaled);
    const std::string slug = text(p, "slug");
    auto it = memory.progressShown.find(slug);
    // For one slug, 0.25 is shown as 25, a second 0.25 is dropped, 0.27 is dropped as 27, and
    // 0.246 rounds to 25 and counts as a repeat.
    if (percent <= 0 || percent % 5 != 0 || (it != memory.progressShown.end() && it->second == percent)) return;
    // Written only for values that are shown, so a dropped 27 does not make the next 25 look new.
    memory.progressShown[slug] = percent;
    socket.setupNotification(message);
}
