/*
 * Lays two texts over a tappable plate and swaps in a remote picture when one arrives. init builds
 * plate and texts before loadLayer asks for anything, so the overlay can be read and closed while
 * the request runs or after it fails. pictures_ holds the current image list and also identifies
 * the request: an answer is used only while the overlay lives and still holds that list.
 */
#include "src/view/events-v2/win-and-gain/win-overlay.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/display/Group.h"
#include "engine/display/Shapes.h"
#include "engine/input/TouchEvent.h"
#include "engine/json/JsonRead.h"
#include "src/manager/assetManager.h"
#include "src/manager/assetManager/BulkRemoteImages.h"
#include "src/manager/uimanager/OverlayRegistry.h"
#include "utils/kit/AssetPath.h"
#include "utils/kit/Globals.h"
#include "utils/kit/TextKit.h"

void WinAndGainWinOverlay::init(const OverlayParams& params) {
    BaseOverlay::init(params);
    enableBackgroundTapClose();
    present();
    const auto& group = content();
    // Without a content group nothing is drawn and no picture is requested; layer_ and plate_ stay
    // null.
    if (!group) return;
    const std::string slug = engine::json::getString(params.data(), "rewardlayer_slug", "", kModule);
    layer_ = kit::_newGrp(group);
    layer_->setName("winandgain.rewardlayer");
    plate_ = engine::Rect::create(layer_.get(), 0, 0, 360, 160);
    plate_->setName("winandgain.plate");
    plate_->setFillColor(0.1, 0.1, 0.2);
    // Needed because the plate is hidden once the picture is in, yet must go on taking taps.
    plate_->setHitTestable(true);
    plate_->addTapListener([this](const engine::TapEvent&) {
        close();
        return true;
    });
    // The texts are created after the plate so that they lie above it.
    kit::Utils::createTextOption(layer_.get(), {.text = kit::S_("winandgain.title"), .size = 26, .font = "Lato-Bold",
                                                .y = -20, .maxWidth = 330});
    kit::Utils::createTextOption(layer_.get(), {.text = kit::S_("winandgain.continue"), .size = 14,
                                                .font = "Lato-Regular", .y = 40, .maxWidth = 330});
    loadLayer(slug);
}

// The server names the folder: only a plain asset path is asked for.
void WinAndGainWinOverlay::loadLayer(const std::string& slug) {
    // A rejected name ends here with the plate still on view. An accepted one such as "spring"
    // leads to "events/spring/bg.png".
    if (!kit::isSafeAssetPath(slug)) {
        engine::log::warn(std::string(kModule) + ": no usable reward layer folder \"" + slug + "\"");
        return;
    }
    auto list = BulkImageList::create();
    (*list)["bg"].url = "events/" + slug + "/bg.png";
    pictures_ = list;
    std::weak_ptr<Overlay> self = weak_from_this();
    const BulkImageList* asked = list.get();
    // Yields the overlay only if it is alive, not destroyed and still holding the list this
    // request was made for. The raw pointer is only compared, not read through; the loaded
    // callback keeps its own reference to the list, so a newer list cannot take the same address
    // meanwhile.
    auto mine = [self, asked]() -> std::shared_ptr<WinAndGainWinOverlay> {
        auto held = std::static_pointer_cast<WinAndGainWinOverlay>(self.lock());
        return held && !held->isDestroyed() && held->pictures_.get() == asked ? held : nullptr;
    };
    assetManager->loadBulkRemoteImages(
        list,
        [mine, list](BulkImageList& loaded) {
            auto held = mine();
            auto* bg = loaded.find("bg");
            // Nobody can use the result here, so the images are given back. This includes images
            // that come in after destroy() has already let go of the list.
            if (!held || !bg || !bg->group) {
                assetManager->destroyBulkList(list);
                return;
            }
            // The picture takes the plate's place under the texts; the
            // plate stays as the tap target.
            held->layer_->insert(0, bg->group);
            held->plate_->setVisible(false);
        },
        true,
        [](const std::optional<std::string>& address) {
            engine::log::warn(std::string(kModule) + ": reward layer picture did not load: " + address.value_or("?"));
        });
}

void WinAndGainWinOverlay::destroy() {
    // Moving the pointer out leaves pictures_ null: a second destroy() does not hand the list over
    // again, and a late answer no longer matches in loadLayer.
    if (auto list = std::move(pictures_)) assetManager->destroyBulkList(list);
    layer_.reset();
    plate_.reset();
    BaseOverlay::destroy();
}

// The factory is found by module name. WinAndGainManager::kWinOverlay spells the same string, and
// the two must stay equal for a reward to open this overlay.
void registerWinAndGainOverlay(OverlayRegistry& registry) {
    registry.add(WinAndGainWinOverlay::kModule, [] { return std::make_shared<WinAndGainWinOverlay>(); });
}
