/*
 * Runs the common life of an offer layout. start() puts up the darkener, loadThemeAssets() fetches
 * the pictures and on success clears the darkener, plays the sound and runs the layout's build
 * step, and purchaseOffer() guards a store purchase with a flag and a rotator. Load and purchase
 * answers may come late, so their callbacks hold a weak pointer and test isDestroyed before they
 * touch the layout. A failed load or a finished purchase asks offerParserManager to hide the offer
 * instead of destroying the layout here.
 */
#include "src/view/offersystem/offerLayer/baseLayout.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/display/Group.h"
#include "engine/display/Shapes.h"
#include "src/manager/layoutManager.h"
#include "src/manager/offerParserManager.h"
#include "src/manager/shopmanager/StoreLinks.h"
#include "src/manager/soundManager.h"
#include "src/manager/tweenManager.h"
#include "utils/kit/Globals.h"

namespace {
constexpr double kDarkenerAlpha = 0.8;
constexpr std::int64_t kTurnMs = 500;
constexpr std::int64_t kSoundDelayMs = 10;
}  // namespace

BaseLayout::~BaseLayout() = default;

void BaseLayout::start() { initDarkener(); }

void BaseLayout::initDarkener() {
    if (!view || darkener) return;
    // Under the content, so the offer's own controls take their taps, and
    // over everything below the layer, which it keeps out of reach.
    auto rect = engine::Rect::create(nullptr, 0, 0, layoutManager->getWidth(), layoutManager->getHeight());
    view->insert(0, rect);
    rect->setName("offer.darkener");
    rect->setFillColor(0, 0, 0);
    rect->setAlpha(kDarkenerAlpha);
    rect->addTouchListener([](const engine::TouchEvent&) { return true; });
    rect->addTapListener([](const engine::TapEvent&) { return true; });
    darkener = rect;
}

void BaseLayout::hideDarkener() {
    if (!darkener) return;
    // Invisible, it still swallows touches: the screen under the offer stays
    // out of reach while the offer is shown.
    darkener->setAlpha(0);
    darkener->setHitTestable(true);
}

// As a second call takes the rotator away again, purchaseOffer() tests isInPurchase before it
// comes here.
void BaseLayout::initRotator() {
    if (rotator) {
        removeRotator();
        return;
    }
    if (!content || !tweenGroup) return;
    rotator = kit::_newGrp(content);
    rotator->setName("offer.purchaseRotator");
    kit::_newImg(rotator, kRotatorBackground);
    auto wheel = kit::_newImg(rotator, RemoteAssetBaseClass::kSpinnerImage);
    // Half a turn in 500 ms is one revolution a second. The tween repeats without end, so
    // removeRotator() has to cancel it.
    tweenGroup->to(wheel, {.rotation = 180, .relative = true, .timeMs = kTurnMs, .iterations = -1});
}

void BaseLayout::removeRotator() {
    if (!rotator) return;
    if (tweenGroup) {
        // The tween targets the wheel, a child of the rotator, so the children are cancelled and
        // not the group.
        for (const auto& child : rotator->children()) tweenGroup->cancel(child);
    }
    rotator->removeSelf();
    rotator.reset();
}

void BaseLayout::playStartSound() { soundManager->playDelayedSound(kStartSound, kSoundDelayMs); }

void BaseLayout::onAssetsLoaded(BulkImageList& assets) {
    RemoteAssetBaseClass::onAssetsLoaded(assets);
    hideDarkener();
    playStartSound();
}

void BaseLayout::destroy() {
    assetList.reset();
    // Ahead of the base clean-up, because cancelling the wheel needs tweenGroup.
    removeRotator();
    RemoteAssetBaseClass::destroy();
    darkener.reset();
}

std::string BaseLayout::themePath(const std::string& file) {
    const std::string theme = offerParserManager->getThemeId();
    // No theme gives an empty path rather than "offers//bg.png"; loadThemeAssets() tests the same
    // id and loads nothing then.
    if (theme.empty()) return {};
    return "offers/" + theme + "/" + file;
}

void BaseLayout::loadThemeAssets(const std::shared_ptr<BulkImageList>& list, std::function<void()> build) {
    if (offerParserManager->getThemeId().empty()) {
        engine::log::warn("native offer: no usable theme, the layer hides");
        hideLater();
        return;
    }
    // Set before loading begins, since the build step finds its pictures through assetList in
    // picture().
    assetList = list;
    std::weak_ptr<RemoteAssetBaseClass> weak = weak_from_this();
    loadAssets(
        list,
        [weak, build = std::move(build)](BulkImageList& loaded) {
            auto self = std::static_pointer_cast<BaseLayout>(weak.lock());
            if (!self || self->isDestroyed) return;
            self->onAssetsLoaded(loaded);
            if (build) build();
        },
        [weak](const std::string& url) {
            auto self = std::static_pointer_cast<BaseLayout>(weak.lock());
            // The flag lets the first failure act alone: three failed pictures give one warning
            // and one hide.
            if (!self || self->isDestroyed || self->remoteImageLoadFailed) return;
            engine::log::warn("native offer: the picture " + url + " failed, the layer hides");
            self->remoteImageLoadFailed = true;
            self->hideLater();
        });
}

void BaseLayout::hideLater() {
    if (!tweenGroup) return;
    tweenGroup->timer(0, [] { offerParserManager->hideOffer(); });
}

void BaseLayout::purchaseOffer(const std::string& storeProductId, const std::string& shoppingCartId) {
    if (storeProductId.empty() || shoppingCartId.empty() || isInPurchase || isDestroyed) return;
    initRotator();
    // Set before the store is asked. If the answer came within the call, setting it afterwards
    // would undo the callback's reset and block further purchases.
    isInPurchase = true;
    std::weak_ptr<RemoteAssetBaseClass> weak = weak_from_this();
    storeLinks->purchase(storeProductId, shoppingCartId, [weak](std::optional<int> result) {
        // The layer may have been closed meanwhile (close button, back key):
        // a late answer then changes nothing on screen.
        auto self = std::static_pointer_cast<BaseLayout>(weak.lock());
        if (!self || self->isDestroyed) return;
        self->removeRotator();
        self->isInPurchase = false;
        // An absent result is not kPurchaseNotBooked, so it hides the offer like any booked one.
        if (result && *result == kPurchaseNotBooked) {
            offerParserManager->refreshView();
        } else {
            offerParserManager->hideOffer();
        }
    });
}

// The result is not null, so callers can place and animate it untested. Without clone the entry's
// own group is inserted, and two calls for one key give the same object, not two pictures. A
// failed copy falls through to the empty group, not to the original.
std::shared_ptr<engine::DisplayObject> BaseLayout::picture(const std::string& key, engine::Group& parent, bool clone) {
    auto* entry = assetList ? assetList->find(key) : nullptr;
    if (entry && clone) {
        if (auto copy = entry->cloneGroup()) {
            parent.insert(copy);
            return copy;
        }
    } else if (entry && entry->group) {
        parent.insert(entry->group);
        return entry->group;
    }
    return kit::_newGrp(&parent);
}
