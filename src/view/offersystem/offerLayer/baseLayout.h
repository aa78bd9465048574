#pragma once

#include <memory>
#include <string>

#include "src/view/baseClasses/RemoteAssetBaseClass.h"

// The base of every native offer layout. The layer host creates a layout
// with the held offer data (`create` + `init(data)`), places its `view` at
// the screen centre and destroys it when the layer hides; a layout closes
// only through offerParserManager->hideOffer().
//
// What the base gives every layout: the darkener over the screen (dark
// while its pictures load, then clear), under the layout's content and
// swallowing every touch that the content leaves, the loading rotator, the start sound once they have
// loaded, the purchase rotator, the theme's picture paths and the purchase
// itself (store product and cart both needed, one at a time; a cancelled
// store purchase rebuilds the layer, any other end hides it).
class BaseLayout : public RemoteAssetBaseClass {
public:
    static constexpr const char* kRotatorBackground = "common-v2/bg_event_flag_loading";
    static constexpr const char* kStartSound = "offer_sound";

    ~BaseLayout() override;

    // Creates the darkener; a layout's start() calls this first.
    void start() override;
    void initDarkener();
    void hideDarkener();
    // Shows the purchase rotator, or removes it when one is shown.
    void initRotator();
    void removeRotator();
    void playStartSound();
    void onAssetsLoaded(BulkImageList& assets) override;
    void destroy() override;

    // "offers/<theme>/<file>", or empty when the data names no usable theme.
    static std::string themePath(const std::string& file);
    // Loads the layout's pictures: on success (unless destroyed meanwhile)
    // onAssetsLoaded, then `build`; a failed picture or a missing theme
    // hides the layer.
    void loadThemeAssets(const std::shared_ptr<BulkImageList>& list, std::function<void()> build);
    // The layout contract's purchase; nothing without both ids or while one runs.
    void purchaseOffer(const std::string& storeProductId, const std::string& shoppingCartId);
    // The loaded picture of key in parent (an empty group when absent); with
    // clone, a copy of it (the preloaded ones).
    std::shared_ptr<engine::DisplayObject> picture(const std::string& key, engine::Group& parent, bool clone = false);

    std::shared_ptr<BulkImageList> assetList;
    std::shared_ptr<engine::DisplayObject> darkener;
    bool isInPurchase = false;
    // The purchase rotator while it is shown.
    std::shared_ptr<engine::Group> rotator;

private:
    // Hides the layer one step later: a hide from inside the host's own
    // show would leave the layer marked visible without a layout.
    void hideLater();
};
