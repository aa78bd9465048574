// The second half of the scrapbook manager: the collection's screens, opened
// by module path once their pack is present, and the fly animations over the
// running slot.
#include <algorithm>
#include <cctype>
#include <cmath>

#include <nlohmann/json.hpp>

#include "app_config.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/json/JsonRead.h"
#include "engine/platform/native/NativePlugin.h"
#include "src/manager/assetManager.h"
#include "src/manager/connectionManager.h"
#include "src/manager/datamanager/JsonValues.h"
#include "src/manager/deviceConfigManager.h"
#include "src/manager/eventManager.h"
#include "src/manager/layoutManager.h"
#include "src/manager/localizationManager.h"
#include "src/manager/loginSession.h"
#include "src/manager/scrapbook/ScrapbookSlugs.h"
#include "src/manager/scrapbookEventManager.h"
#include "src/manager/soundManager.h"
#include "src/manager/uiManager.h"
#include "src/native/nativeUIController.h"
#include "utils/kit/AssetPath.h"
#include "utils/kit/Globals.h"
#include "utils/kit/RemoteSourceImage.h"

using nlohmann::json;

namespace {

namespace jr = engine::json;

constexpr double kFlyX = 50;
constexpr const char* kOfferOverlay = "src.view.em-offer.overlay";

// Under version 1 a collection lives in the shared "scrapbook" folder and pack; otherwise it has a
// pack named after its slug. The version is read at each call, so a callback goes by the value in
// force when its answer arrives.
bool assetLoadVersion1() { return eventManager->getEventAssetLoadVersion() == 1.0; }

std::string withoutSeparators(std::string slug) {
    // remove_if only moves the kept characters forward and erase cuts the leftover tail, so both
    // are needed: "newyear2016-sb" becomes "newyear2016sb".
    slug.erase(std::remove_if(slug.begin(), slug.end(), [](char c) { return c == '-' || c == '_'; }), slug.end());
    return slug;
}

std::string lowerCased(std::string text) {
    // The lambda takes unsigned char because std::tolower is undefined for the negative values a
    // plain char can hold.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

// The fly animations know two phone platforms; every other one plays none.
std::string flyPlatform() {
    if (deviceConfig->isAndroidDevice()) return "android";
    const auto& device = engine::runtime().device();
    return lowerCased(device.isSimulator() ? appConfig->defaultPlatform : device.platform);
}

}  // namespace

// Gives the folder for showScrapbookAnimation2 and, outside asset version 1, the pack name. For
// the slug "wm2018-sb" that is "scrapbook/wm2018-sb" under version 1 and "wm2018sb" otherwise.
std::string ScrapbookEventManager::getAssetPath() const {
    const std::string slug = getActiveSlug();
    return assetLoadVersion1() ? "scrapbook/" + slug : withoutSeparators(slug);
}

// Server slugs name the pack and the screen: both are checked before use, and
// a screen the registry does not hold opens nothing.
void ScrapbookEventManager::openPacked(const std::string& pack, const std::string& module, const json& params) {
    if (!kit::isSafeAssetPath(pack)) {
        engine::log::warn("scrapbook: pack \"" + pack + "\" is no asset name; " + module + " does not open");
        return;
    }
    // Looked up before initFeature, so that a pack is not asked for when its screen could not be
    // shown anyway.
    if (!uiManager->overlays().contains(module)) {
        engine::log::warn("scrapbook: no screen " + module + "; nothing opens");
        return;
    }
    // The answer may come much later, so the callback owns copies of module and params and the
    // login token taken now; if that login has ended by then, nothing opens.
    uiManager->initFeature(
        pack, kit::S_(getActiveSlug() + ".title"),
        [module, params, session = loginSession->token()](bool ok, const json&, int code) {
            if (!LoginSession::isLive(session)) return;
            if (!ok) {
                engine::log::warn("scrapbook: pack not there (" + std::to_string(code) + "); " + module +
                                  " does not open");
                return;
            }
            uiManager->showOverlay(module, params);
        },
        "");
}

void ScrapbookEventManager::showScrapbook() { showScrapbook(json()); }

void ScrapbookEventManager::showScrapbook(const json& params) {
    engine::log::debug("scrapbookEventManager.showScrapbook");
    const std::string slug = getActiveSlug();
    // Without a collection the slug is empty and would leave a hole in the module path, so this
    // stops before openPacked.
    if (slug.empty()) return engine::log::debug("scrapbook: no collection held; the overlay does not open");
    // For "wm2018-sb" the module is "src.view.scrapbook.wm2018-sb.overlay": it keeps the hyphen
    // even where the pack name loses it. The call without params passes null, which becomes an
    // empty object here.
    openPacked(assetLoadVersion1() ? "scrapbook" : getAssetPath(), "src.view.scrapbook." + slug + ".overlay",
               params.is_null() ? json::object() : params);
}

void ScrapbookEventManager::showWinners() {
    engine::log::debug("scrapbookEventManager.showWinners");
    // The winners are a view inside the normal overlay, chosen by this flag, so a held collection
    // is needed; showWinnersDirect opens a separate winners screen instead.
    showScrapbook({{"openWinnerView", true}});
}

// Takes the slug from the event's own settings, not from the held collection, and asks for the
// winners first: the screen opens only once an answer with an entry "1" is there.
void ScrapbookEventManager::showWinnersDirect(const std::string& eventSlug) {
    engine::log::debug("scrapbookEventManager.showWinnersDirect " + eventSlug);
    const json themeVersion = eventManager->getSettingDataBySlugAndKey(eventSlug, "themeVersion");
    if (!themeVersion.is_string()) return engine::log::debug("scrapbook: no theme version for " + eventSlug);
    const std::string theme = scrapbook::activeSlugFor(themeVersion.get<std::string>());
    const auto id = jsonvalues::toNumber(eventManager->getSettingDataBySlugAndKey(eventSlug, "collectionId"));
    getWinnersByConfigId(id ? std::optional<std::int64_t>(jr::wholeNumber(*id)) : std::nullopt,
                         [theme](const json& answer) {
                             if (!kit::_isset(answer, "winners", "winners", "1")) {
                                 return engine::log::debug("scrapbook: no winners for " + theme);
                             }
                             scrapbookEventManager->openPacked(assetLoadVersion1() ? "scrapbook" : theme,
                                                               "src.view.scrapbook." + theme + ".winners",
                                                               {{"data", answer}});
                         });
}

void ScrapbookEventManager::showLiveStream(const std::string& streamUrl) {
    engine::log::debug("scrapbookEventManager.showLiveStream " + streamUrl);
    const std::string slug = getActiveSlug();
    if (slug.empty() || streamUrl.empty()) return engine::log::debug("scrapbook: no live raffle to open");
    openPacked(assetLoadVersion1() ? "scrapbook" : getAssetPath(), "src.view.scrapbook." + slug + ".liveraffle",
               {{"tickets", getAllTickets()}, {"streamingURL", streamUrl}});
}

void ScrapbookEventManager::getOfferConfig(std::function<void()> callback) {
    // Once stored, the configuration is kept until reset and the callback runs at once; before
    // that it waits for the answer. If the request fails it does not run at all, and
    // showGamesOffers then opens nothing.
    if (offerConfig_) {
        if (callback) callback();
        return;
    }
    connectionManager->getEMOfferConfig(
        [session = loginSession->token(), callback = std::move(callback)](const json& answer) {
            if (!LoginSession::isLive(session)) return;
            // An answer without "config" is stored too, as null: the pointer is then set and the
            // request is not repeated.
            scrapbookEventManager->offerConfig_ = std::make_unique<json>(jr::field(answer, "config"));
            if (callback) callback();
        },
        [](const json&) { engine::log::debug("scrapbook: no games-offer configuration"); });
}

void ScrapbookEventManager::showGamesOffers() {
    engine::log::debug("scrapbookEventManager.showGamesOffers");
    connectionManager->getEMGames(
        [session = loginSession->token()](const json& answer) {
            if (!LoginSession::isLive(session)) return;
            // Copied out of the answer, because getOfferConfig may call back only after a second
            // request, when this answer is gone.
            json games = jr::field(answer, "games");
            scrapbookEventManager->getOfferConfig([games] {
                const auto& config = scrapbookEventManager->offerConfig_;
                uiManager->showOverlay(kOfferOverlay, json{{"games", games}, {"config", config ? *config : json()}});
            });
        },
        [](const json&) { engine::log::debug("scrapbook: no games offer"); });
}

// The slug is read once, here, so an image already made does not follow a later change of
// collection. The wrapper around onLoaded drops the image argument and allows an empty callback.
std::shared_ptr<kit::RemoteSourceImage> ScrapbookEventManager::getEventBackground(std::function<void()> onLoaded) {
    return kit::RemoteSourceImage::create(
        {.url = "scrapbook-events/" + getActiveSlug() + "/background/background" + assetManager->getImageSuffix() +
                ".png",
         .width = 570,
         .height = 360,
         .onLoaded = [onLoaded = std::move(onLoaded)](kit::RemoteSourceImage&) {
             if (onLoaded) onLoaded();
         },
         .fromContentServer = true});
}

// --- Fly animations ---------------------------------------------------------------

std::optional<std::pair<double, double>> ScrapbookEventManager::flyPoint(const std::string& flowType,
                                                                       const std::string& soundName,
                                                                       std::optional<double> x,
                                                                       std::optional<double> y) {
    // Both fly animations pass through this gate. The sound starts only after the checks on the
    // game view and the icon, so an animation refused here is silent.
    if (!uiManager->isGameWebViewOnTop() || uiManager->isOverlayOnTop()) return std::nullopt;
    if (!kit::isSafeAssetPath(flowType)) {
        engine::log::warn("scrapbook: fly icon \"" + flowType + "\" is no asset name; no animation");
        return std::nullopt;
    }
    if (!soundName.empty()) soundManager->playSFX(soundName);
    // Each coordinate falls back on its own: a missing x becomes kFlyX, a missing y the vertical
    // centre. The pair is then converted for the native plugin.
    return nativeUIController->convertXYToNative(x.value_or(kFlyX), y.value_or(layoutManager->getCenterY()));
}

void ScrapbookEventManager::showScrapbookAnimation(const std::string& flowType, const std::string& soundName,
                                                   std::optional<double> x, std::optional<double> y) {
    engine::log::debug("scrapbookEventManager.showScrapbookAnimation");
    const std::string icon = lowerCased(flowType);
    const auto point = flyPoint(icon, soundName, x, y);
    if (!point) return;
    const std::string platform = flyPlatform();
    auto& plugin = engine::platform::nativePlugin();
    if (platform == "android") {
        // Android takes whole numbers, rounded to the nearest with halves away from zero (50.5
        // gives 51), while iOS gets the doubles as they are.
        plugin.showParticleEffect(3, icon, static_cast<int>(std::lround(point->first)),
                                  static_cast<int>(std::lround(point->second)));
    } else if (platform == "ios") {
        plugin.startEMAnimation(icon, point->first, point->second);
    }
}

void ScrapbookEventManager::showScrapbookAnimation2(const std::string& flowType, const std::string& soundName,
                                                    std::optional<double> x, std::optional<double> y) {
    engine::log::debug("scrapbookEventManager.showScrapbookAnimation2");
    const std::string icon = lowerCased(flowType);
    const std::string folder = getAssetPath() + "/" + icon;
    // The folder joins the server's slug with the icon, for example "wm2018sb/gold", so it is
    // checked as a whole. This comes before flyPoint, which would already start the sound.
    if (!kit::isSafeAssetPath(folder)) {
        engine::log::warn("scrapbook: particle folder \"" + folder + "\" is no asset name; no animation");
        return;
    }
    const auto point = flyPoint(icon, soundName, x, y);
    if (!point) return;
    engine::platform::nativePlugin().startParticleAnimationWithPath(folder, assetManager->getImageSuffix(),
                                                                    static_cast<int>(std::lround(point->first)),
                                                                    static_cast<int>(std::lround(point->second)));
}
