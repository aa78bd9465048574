/*
 * Shows the localized spin-rewards help as two remote pictures. init goes straight on to present,
 * which puts up the spinner, works out the picture folder from the teaser data and starts the
 * load; build then takes the spinner down, places the pictures and makes the content close on a
 * tap. list_ holds the pictures from the request until destroy.
 */
#include "src/view/events-v2/spinrewards/helpteaser-overlay.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/display/Group.h"
#include "engine/input/TouchEvent.h"
#include "engine/json/JsonRead.h"
#include "src/manager/assetManager.h"
#include "src/manager/assetManager/BulkRemoteImages.h"
#include "src/manager/localizationManager.h"
#include "src/manager/uimanager/OverlayRegistry.h"
#include "src/view/factory/overlay-pictures.h"
#include "utils/kit/AssetPath.h"

namespace jr = engine::json;

namespace {
constexpr const char* kContext = "spinrewards help";
}  // namespace

void SpinRewardsHelpOverlay::init(const OverlayParams& params) {
    BaseOverlay::init(params);
    present();
}

void SpinRewardsHelpOverlay::present() {
    BaseOverlay::present();
    addSpinner();
    const auto& teaserData = jr::getObject(params().data(), "teaserData", kContext);
    const auto folder = helpPictureFolder(teaserData, kContext);
    // Without a usable folder the overlay closes before it asks for a picture.
    if (!folder) return close();
    const std::string ending = "_" + localizationManager->getLocaleShort() + _getImageSuffix() + ".png";
    auto list = BulkImageList::create();
    (*list)["bg"].url = "events/" + *folder + "/infolayer/bg" + ending;
    (*list)["btn"].url = "events/" + *folder + "/infolayer/button" + ending;
    // Stored before the load starts, because the loader fetches the list back through the overlay;
    // after destroy it gets null there.
    list_ = list;
    loadShowingPictures(
        *this, list, [](BaseOverlay& o) { return static_cast<SpinRewardsHelpOverlay&>(o).list_.get(); },
        [](BaseOverlay& o, BulkImageList& loaded) { static_cast<SpinRewardsHelpOverlay&>(o).build(loaded); },
        "spinrewards help");
}

void SpinRewardsHelpOverlay::build(BulkImageList& list) {
    removeSpinner();
    auto* bg = list.find("bg");
    auto* btn = list.find("btn");
    if (bg && bg->group) {
        bg->group->setPosition(0, 0);
        bg->group->setName("spinrewards.help.bg");
        addToContent(bg->group);
    }
    if (btn && btn->group) {
        btn->group->setPosition(0, kButtonBelow);
        btn->group->setName("spinrewards.help.button");
        addToContent(btn->group);
    }
    const auto& group = content();
    if (!group) return;
    group->setHitTestable(true);
    // Held weakly, so the tap listener on the overlay's own content does not keep the overlay
    // alive.
    std::weak_ptr<Overlay> self = weak_from_this();
    group->addTapListener([self](const engine::TapEvent&) {
        if (auto overlay = std::static_pointer_cast<SpinRewardsHelpOverlay>(self.lock())) overlay->close();
        return true;
    });
}

void SpinRewardsHelpOverlay::destroy() {
    list_.reset();
    BaseOverlay::destroy();
}

void registerSpinRewardsHelpOverlay(OverlayRegistry& registry) {
    registry.add(SpinRewardsHelpOverlay::kModule, [] { return std::make_shared<SpinRewardsHelpOverlay>(); });
}
