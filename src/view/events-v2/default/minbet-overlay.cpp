/*
 * Shows an event's minimum bet over a picture from the content server. init() only builds the
 * picture's path, puts up the wait blocker and starts the load; the layer is presented and filled
 * in arrived(), so nothing appears without the picture, and failed() hides the overlay instead.
 * Both callbacks carry the number that showing_ had at their init(), which keeps an earlier load
 * from touching a later showing.
 */
#include "src/view/events-v2/default/minbet-overlay.h"

#include <nlohmann/json.hpp>

#include "engine/display/Group.h"
#include "engine/json/JsonRead.h"
#include "src/manager/localizationManager.h"
#include "src/manager/uiManager.h"
#include "src/manager/uimanager/OverlayRegistry.h"
#include "utils/kit/ColorKit.h"
#include "utils/kit/FormKit.h"
#include "utils/kit/Globals.h"
#include "utils/kit/NumberKit.h"
#include "utils/kit/RemoteSourceImage.h"
#include "utils/kit/TextKit.h"

namespace jr = engine::json;

namespace {

constexpr double kDarkness = 0.7;
constexpr const char* kInfoColour = "c0b175";
constexpr const char* kInfoShadow = "5b4d2a";
constexpr const char* kButtonColour = "3fa535";

kit::TextOption infoLine(const std::string& text, double y) {
    return {.text = text, .size = 10, .font = UiManager::getBoldFont(), .color = kInfoColour, .y = y,
            .shadowColor = std::string(kInfoShadow), .shadowSizeX = 0, .shadowSizeY = 1};
}

}  // namespace

void MinBetOverlay::init(const OverlayParams& params) {
    BaseOverlay::init(params);
    // Raised before the theme check, so callbacks of an earlier load are outdated even when this
    // opening ends for want of a theme.
    const std::uint64_t showing = ++showing_;
    const auto& data = params.data();
    const std::string theme = jr::getString(data, "theme", "", "minbet overlay");
    picturePath_.clear();
    if (theme.empty()) {
        uiManager->hideWaitBlocker();
        uiManager->hideOverlay();
        return;
    }
    const double minBet = jr::getNumber(data, "spinpointMinBet", 0, "minbet overlay");
    // Theme "x" with languages and the locale "en" gives events/x/minbet/eventbet_en, then the
    // image suffix and ".png".
    picturePath_ = "events/" + theme + "/minbet/eventbet";
    if (jr::getBool(data, "multilanguage", false, "minbet overlay")) picturePath_ += "_" + kit::_locale();
    picturePath_ += _getImageSuffix() + ".png";

    uiManager->showWaitBlocker();
    std::weak_ptr<Overlay> self = weak_from_this();
    picture_ = kit::RemoteSourceImage::create({.url = picturePath_,
                                               .onLoaded =
                                                   // A cached picture arrives before create()
                                                   // returns: picture_ is not set yet.
                                                   [self, showing, minBet](kit::RemoteSourceImage& image) {
                                                       if (auto o = self.lock()) {
                                                           static_cast<MinBetOverlay&>(*o).arrived(showing, minBet,
                                                                                                   image);
                                                       }
                                                   },
                                               .fromContentServer = true});
    picture_->setErrorCallback([self, showing](const std::string&) {
        if (auto o = self.lock()) static_cast<MinBetOverlay&>(*o).failed(showing);
    });
}

void MinBetOverlay::failed(std::uint64_t showing) {
    // hideOverlay() names no overlay, so an outdated failure must return here or it could hide a
    // newer showing.
    if (showing != showing_ || isDestroyed()) return;
    uiManager->hideWaitBlocker();
    uiManager->hideOverlay();
}

void MinBetOverlay::arrived(std::uint64_t showing, double minBet, kit::RemoteSourceImage& picture) {
    // An outdated picture returns before the blocker is touched, since a newer load may still need
    // it. The blocker is then hidden ahead of the isDestroyed() check, because destroy() does not
    // do it.
    if (showing != showing_) return;
    uiManager->hideWaitBlocker();
    if (isDestroyed()) return;
    setDarkenerAlpha(kDarkness);
    present();
    // Added first, so that the texts and the button lie above it.
    addToContent(picture.getDisplayGroup());

    addToContent(kit::Utils::createTextOption(nullptr, infoLine(kit::S_("jackpot.betminimuminfo"), 9))->group());
    kit::TextOption amount{.text = kit::Utils::formatNumber(minBet) + " " + kit::S_("welcomerewards.card_chipbonus2"),
                           .size = 20, .font = UiManager::getBoldFont(), .y = 32};
    // The amount is drawn twice at the same place: the bordered text first, then the gradient one
    // over it, so their order matters.
    addToContent(kit::Utils::createBorderTextOption(amount, "b953d6", "000000")->group());
    amount.color = kit::Utils::gradient("FFFFFF", "FFDD9e");
    addToContent(kit::Utils::createTextOption(nullptr, amount)->group());
    auto info = infoLine(kit::S_("jackpot.higherbethigherwin"), 60);
    info.maxAreaWidth = 220;
    addToContent(kit::Utils::createTextOption(nullptr, info)->group());

    auto button = kit::Utils::getGenericButton(kit::S_("jackpot.button_playnow"), 130, [] { uiManager->hideOverlay(); },
                                               kButtonColour, 40, 14);
    button.view->setName(kPlayButton);
    button.view->setY(100);
    addToContent(button.view);
}

// picture_ is null when init() found no theme, hence the check.
void MinBetOverlay::destroy() {
    if (picture_) {
        picture_->destroy();
        picture_.reset();
    }
    BaseOverlay::destroy();
}

void registerMinBetOverlay(OverlayRegistry& registry) {
    registry.add(MinBetOverlay::kName, [] { return std::make_shared<MinBetOverlay>(); });
}
