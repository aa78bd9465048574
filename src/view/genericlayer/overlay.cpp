/*
 * Shows a popup made of three remote pictures and takes it away again. init() reads the layout
 * from the push, starts the load and sets a time limit; reveal() builds the picture and buttons
 * once the list arrives. The buttons and the time limit all end in onClose(), which plays the exit
 * and then asks uiManager to hide the overlay. Replies can come late, so showing_, list_ and
 * closing_ tell whether a callback still belongs to what is on screen.
 */
#include "src/view/genericlayer/overlay.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/display/Group.h"
#include "engine/display/Shapes.h"
#include "engine/json/JsonRead.h"
#include "engine/platform/url/UrlOpener.h"
#include "engine/transition/Easing.h"
#include "src/manager/assetManager.h"
#include "src/manager/assetManager/BulkRemoteImages.h"
#include "src/manager/firebaseManager.h"
#include "src/manager/localizationManager.h"
#include "src/manager/offerManager.h"
#include "src/manager/soundManager.h"
#include "src/manager/tweenManager.h"
#include "src/manager/uiManager.h"
#include "src/manager/uimanager/OverlayRegistry.h"
#include "utils/kit/TouchGroupButton.h"
#include "utils/kit/AddressRule.h"

namespace jr = engine::json;

namespace {
constexpr const char* kImagePopupContext = "image popup";
constexpr double kDropHeight = 200;

// A button's place: both coordinates from the push when it names the button.
GenericLayerOverlay::Button buttonAt(const nlohmann::json& buttons, const char* name,
                                     GenericLayerOverlay::Button fallback) {
    // The default place counts only when the button is missing or empty. A push that gives just x
    // 50 for the close button puts it at (50, 0), not at (50, -125).
    const auto& b = jr::getObject(buttons, name, kImagePopupContext);
    if (b.empty()) return fallback;
    return {jr::getNumber(b, "x", 0, kImagePopupContext), jr::getNumber(b, "y", 0, kImagePopupContext)};
}

nlohmann::json slugParams(const std::string& slug) { return {{"slug", slug}}; }
}  // namespace

// Slug "sale", name "btn" and locale "de" give "popup/sale/btn_de.png". With no locale the
// underscore stays: "popup/sale/btn_.png".
std::string GenericLayerOverlay::Layout::picture(const std::string& name) const {
    return "popup/" + slug + "/" + name + "_" + locale + ".png";
}

GenericLayerOverlay::Layout GenericLayerOverlay::readLayout(const nlohmann::json& payload) {
    Layout layout;
    layout.slug = jr::getString(payload, "slug", "", kImagePopupContext);
    const auto& action = jr::getObject(payload, "action", kImagePopupContext);
    // The locale stays empty unless the push sets "ml", and then one set of pictures serves all
    // languages.
    if (jr::getBool(action, "ml", false, kImagePopupContext)) layout.locale = localizationManager->getLocaleShort();
    const auto& buttons = jr::getObject(action, "btn", kImagePopupContext);
    layout.close = buttonAt(buttons, "close", layout.close);
    layout.main = buttonAt(buttons, "main", layout.main);
    const auto& main = jr::getObject(buttons, "main", kImagePopupContext);
    layout.mainType = jr::getString(main, "type", "", kImagePopupContext);
    layout.mainParam = jr::getString(main, "param", "", kImagePopupContext);
    return layout;
}

void GenericLayerOverlay::init(const OverlayParams& params) {
    BaseOverlay::init(params);
    // The counter is raised and never reset, so a timer from an earlier showing of this same
    // object finds a different number and does nothing.
    const auto showing = ++showing_;
    loaded_ = false;
    closing_ = false;
    picture_.reset();
    closeButton_.reset();
    mainButton_.reset();
    layout_ = readLayout(params.data());
    // The check belongs to this showing: a later popup is left alone.
    std::weak_ptr<Overlay> self = weak_from_this();
    tweenGroup()->timer(kLoadCheckMs, [self, showing] {
        auto overlay = std::static_pointer_cast<GenericLayerOverlay>(self.lock());
        if (!overlay || overlay->showing_ != showing || overlay->isDestroyed() || overlay->loaded_) return;
        engine::log::warn("image popup: pictures not there after 10 s; closed");
        overlay->onClose();
    });
    // Offers are held back under this key for up to 120 seconds; onClose() lifts the block sooner
    // with the same key.
    offerManager->offerHardBlockSeconds(120, kOfferBlock);
    present();
    addSpinner();

    auto list = BulkImageList::create();
    (*list)["close"].url = layout_.picture("btn_close");
    (*list)["main"].url = layout_.picture("btn");
    (*list)["bg"].url = layout_.picture("bg");
    // The list is remembered so that the reply can tell whether it is still the one this popup
    // waits for.
    list_ = list;
    assetManager->loadBulkRemoteImages(
        list,
        [self, list](BulkImageList& loaded) {
            auto overlay = std::static_pointer_cast<GenericLayerOverlay>(self.lock());
            // A reply for a popup that is gone, closing or already waiting for another list is not
            // shown. Its pictures are released here, as nobody else will use them.
            if (!overlay || overlay->isDestroyed() || overlay->list_ != list || overlay->closing_) {
                assetManager->destroyBulkList(list);
                return;
            }
            overlay->reveal(loaded);
        },
        true,
        [](const std::optional<std::string>& address) {
            // A failed picture is only logged; closing the popup is left to the load check.
            engine::log::warn(std::string("image popup picture did not load: ") + address.value_or("?"));
        });
}

void GenericLayerOverlay::reveal(BulkImageList& list) {
    firebaseManager->trackEvent("genericlayer_show", slugParams(layout_.slug), "userflow");
    // From here on the load check lets the popup stay.
    loaded_ = true;
    removeSpinner();
    // The buttons wait 250 ms, so they pop up halfway through the picture's 500 ms drop, together
    // with the sound below. They are added after the picture and so lie over it.
    const auto popIn = [this](const std::shared_ptr<engine::Group>& button, const Button& at) {
        button->setPosition(at.x, at.y);
        button->setScale(0, 0);
        button->setAlpha(0);
        addToContent(button);
        tweenGroup()->to(button, {.alpha = 1.0, .xScale = 1.0, .yScale = 1.0, .timeMs = 300, .delayMs = 250,
                                  .easing = engine::easing::outBack});
    };
    if (auto* bg = list.find("bg"); bg && bg->group) {
        picture_ = bg->group;
        picture_->setPosition(0, -kDropHeight);
        picture_->setScale(0, 0);
        picture_->setAlpha(0);
        addToContent(picture_);
        tweenGroup()->to(picture_, {.y = 0.0, .alpha = 1.0, .xScale = 1.0, .yScale = 1.0, .timeMs = 500,
                                    .easing = engine::easing::outBack});
    }
    if (auto* close = list.find("close"); close && close->group) {
        auto button = kit::TouchGroupButton::create(close->group, [this] { onClose(); });
        closeButton_ = button->view();
        closeButton_->setName("genericlayer.close");
        popIn(closeButton_, layout_.close);
    }
    if (auto* main = list.find("main"); main && main->group) {
        auto button = kit::TouchGroupButton::create(main->group, [this] { onMain(); });
        mainButton_ = button->view();
        mainButton_->setName("genericlayer.main");
        popIn(mainButton_, layout_.main);
    }
    soundManager->playDelayedSound("pop1", 250);
}

// The popup closes whatever the button's type is; an address is opened first only when the type is
// "url" and the address passes the check.
void GenericLayerOverlay::onMain() {
    if (closing_) return;
    if (layout_.mainType == "url" && !layout_.mainParam.empty()) {
        // Only an address within the one rule is handed to the system; anything else just closes.
        if (kit::address::isUsable(layout_.mainParam, kit::address::Use::Link, "image popup")) {
            firebaseManager->trackEvent("genericlayer_press_main_btn", slugParams(layout_.slug), "userflow");
            engine::platform::urls().openURL(layout_.mainParam);
        }
    }
    onClose();
    // The timer runs on the global TWEEN because onClose() has just cancelled this overlay's own
    // group and the overlay will be gone before 2000 ms are over.
    TWEEN->timer(kWaitBlockerMs, [] { uiManager->hideWaitBlocker(); });
}

void GenericLayerOverlay::onClose() {
    // The close button, the main button and the load check can all lead here; the flag lets the
    // exit run once.
    if (closing_ || isDestroyed()) return;
    closing_ = true;
    removeSpinner();
    // This has to come before the exit tweens: it stops a pop-in still running on the same
    // objects, and placed later it would cancel the exit itself.
    tweenGroup()->cancelAll();
    offerManager->removeHardBlock(kOfferBlock);
    const auto out = engine::easing::outQuad;
    // The picture leaves downwards, on from y 0 to 200, having come from -200. It is null when the
    // popup closes before the pictures arrive, as are the buttons.
    if (picture_)
        tweenGroup()->to(picture_, {.y = kDropHeight, .alpha = 0.0, .xScale = 0.0, .yScale = 0.0, .timeMs = kExitMs,
                                    .easing = out});
    for (const auto& button : {closeButton_, mainButton_})
        if (button) tweenGroup()->to(button, {.alpha = 0.0, .xScale = 0.0, .yScale = 0.0, .timeMs = kExitMs, .easing = out});
    const auto& darkener = getDarkener();
    if (!darkener) {
        uiManager->hideOverlay();
        return;
    }
    std::weak_ptr<Overlay> self = weak_from_this();
    // The darkener fades for the same 250 ms as the rest, so its end marks the end of the whole
    // exit.
    tweenGroup()->to(darkener, {.alpha = 0.0, .timeMs = kExitMs, .easing = out, .onComplete = [self](engine::DisplayObject&) {
                                    if (self.lock()) uiManager->hideOverlay();
                                }});
}

void GenericLayerOverlay::destroy() {
    if (list_) assetManager->destroyBulkList(list_);
    // Without a list, a reply that arrives after this no longer matches and is released in the
    // load callback.
    list_.reset();
    picture_.reset();
    closeButton_.reset();
    mainButton_.reset();
    loaded_ = false;
    closing_ = false;
    BaseOverlay::destroy();
}

void registerGenericLayerOverlay(OverlayRegistry& registry) {
    registry.add(GenericLayerOverlay::kModule, [] { return std::make_shared<GenericLayerOverlay>(); });
}
