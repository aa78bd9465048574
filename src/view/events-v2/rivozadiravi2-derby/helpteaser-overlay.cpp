#include "src/view/events-v2/rivozadiravi2-derby/helpteaser-overlay.h"

#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/display/Group.h"
#include "engine/input/TouchEvent.h"
#include "engine/json/JsonRead.h"
#include "engine/transition/Easing.h"
#include "src/manager/assetManager.h"
#include "src/manager/assetManager/BulkRemoteImages.h"
#include "src/manager/localizationManager.h"
#include "src/manager/soundManager.h"
#include "src/manager/tweenManager.h"
#include "src/manager/uimanager/OverlayRegistry.h"
#include "src/view/factory/overlay-pictures.h"
#include "utils/kit/Anim.h"
#include "utils/kit/AssetPath.h"

namespace jr = engine::json;

namespace {

constexpr const char* kContext = "derby help";
constexpr double kLogoY = -120, kCloseX = 200, kCloseY = -120, kContinueY = 140;
constexpr double kPopStartScale = 0.01, kPulseScale = 0.9, kLogoBounce = 2;

}  // namespace

void DerbyHelpOverlay::init(const OverlayParams& params) {
    BaseOverlay::init(params);
    list_.reset();
    closeButton_.reset();
    continueButton_.reset();
    active_ = false;
    built_ = false;
    enableBackgroundTapClose();
    present();
}

void DerbyHelpOverlay::present() {
    BaseOverlay::present();
    addSpinner();
    const auto& teaserData = jr::getObject(params().data(), "teaserData", kContext);
    std::string folder = jr::getString(teaserData, "theme", "", kContext);
    if (folder.empty()) folder = jr::getString(teaserData, "slug", "", kContext);
    // The folder comes from the server: it must stay one plain path part.
    if (!kit::isSafeAssetPath(folder)) {
        engine::log::warn("derby help: no usable folder in the help record");
        close();
        return;
    }
    const std::string base = "events/" + folder + "/infolayer/";
    const std::string locale = "_" + localizationManager->getLocaleShort();
    const std::string ending = _getImageSuffix() + ".png";
    auto list = BulkImageList::create();
    const std::pair<const char*, std::string> images[] = {
        {"bg", "bg"}, {"btn_close", "btn_close"}, {"btn", "btn" + locale}, {"logo", "logo" + locale},
        {"middle", "info" + locale}};
    for (const auto& [key, name] : images) (*list)[key].url = base + name + ending;
    list_ = list;
    loadShowingPictures(
        *this, list, [](BaseOverlay& o) { return static_cast<DerbyHelpOverlay&>(o).list_.get(); },
        [](BaseOverlay& o, BulkImageList& loaded) { static_cast<DerbyHelpOverlay&>(o).build(loaded); },
        "derby help");
}

void DerbyHelpOverlay::build(BulkImageList& list) {
    if (built_) return;
    built_ = true;
    removeSpinner();
    const auto place = [&](const char* key, double x, double y) -> std::shared_ptr<engine::DisplayObject> {
        auto* image = list.find(key);
        if (!image || !image->group) return nullptr;
        image->group->setPosition(x, y);
        addToContent(image->group);
        return image->group;
    };
    place("bg", 0, 0);
    if (auto middle = place("middle", 0, 0)) kit::Anim::bounce(middle);
    if (auto logo = place("logo", 0, kLogoY)) kit::Anim::bounce(logo, kLogoBounce);
    closeButton_ = place("btn_close", kCloseX, kCloseY);
    continueButton_ = place("btn", 0, kContinueY);
    std::weak_ptr<Overlay> self = weak_from_this();
    const auto ease = engine::easing::outBack;
    for (const auto& [button, delay] : {std::pair{closeButton_, kCloseButtonDelayMs}, {continueButton_, kContinueDelayMs}}) {
        if (!button) continue;
        button->setScale(kPopStartScale, kPopStartScale);
        button->setAlpha(0);
        button->setHitTestable(true);
        button->addTapListener([self](const engine::TapEvent&) {
            if (auto overlay = std::static_pointer_cast<DerbyHelpOverlay>(self.lock())) overlay->onButton();
            return true;
        });
        const bool last = button == continueButton_;
        tweenGroup()->to(button, {.alpha = 1,
                                  .xScale = 1,
                                  .yScale = 1,
                                  .timeMs = kPopMs,
                                  .delayMs = delay,
                                  .easing = ease,
                                  .onComplete = [self, last](engine::DisplayObject&) {
                                      auto overlay = std::static_pointer_cast<DerbyHelpOverlay>(self.lock());
                                      if (!last || !overlay || overlay->isDestroyed()) return;
                                      overlay->active_ = true;
                                      overlay->pulse();
                                  }});
    }
}

void DerbyHelpOverlay::pulse() {
    if (!continueButton_ || isDestroyed()) return;
    std::weak_ptr<Overlay> self = weak_from_this();
    tweenGroup()->to(continueButton_,
                     {.xScale = kPulseScale,
                      .yScale = kPulseScale,
                      .timeMs = kPulseMs,
                      .easing = engine::easing::inOutQuad,
                      .onComplete = [self](engine::DisplayObject&) {
                          auto overlay = std::static_pointer_cast<DerbyHelpOverlay>(self.lock());
                          if (!overlay || overlay->isDestroyed()) return;
                          overlay->tweenGroup()->to(overlay->continueButton_,
                                                    {.xScale = 1,
                                                     .yScale = 1,
                                                     .timeMs = kPulseMs,
                                                     .easing = engine::easing::inOutQuad,
                                                     .onComplete = [self](engine::DisplayObject&) {
                                                         auto again = std::static_pointer_cast<DerbyHelpOverlay>(self.lock());
                                                         if (again) again->pulse();
                                                     }});
                      }});
}

void DerbyHelpOverlay::onButton() {
    if (!active_ || isDestroyed()) return;
    active_ = false;
    close();
    soundManager->stopAll();
}

void DerbyHelpOverlay::destroy() {
    list_.reset();
    active_ = false;
    BaseOverlay::destroy();
}

void registerDerbyHelpOverlay(OverlayRegistry& registry) {
    registry.add(DerbyHelpOverlay::kModule, [] { return std::make_shared<DerbyHelpOverlay>(); });
}
