/*
 * Runs the life of a help overlay while a subclass supplies the pictures and the layout. init()
 * clears the state and calls present(), which starts the load; when the pictures are in, build()
 * lays them out with place() and hands the buttons to popButtons(). The continue button's tween
 * sets active_ at its end and starts the pulse, and from then on a tap on either button closes the
 * overlay. Tap and tween callbacks hold the overlay weakly.
 */
#include "src/view/events-v2/rivozadiravi2/help-overlay.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/display/Group.h"
#include "engine/input/TouchEvent.h"
#include "engine/json/JsonRead.h"
#include "engine/transition/Easing.h"
#include "src/manager/assetManager/BulkRemoteImages.h"
#include "src/manager/soundManager.h"
#include "src/manager/tweenManager.h"
#include "src/view/factory/overlay-pictures.h"
#include "utils/kit/AssetPath.h"

namespace jr = engine::json;

namespace {
constexpr double kPopStartScale = 0.01, kPulseScale = 0.9;
}  // namespace

void CompetitionHelpOverlay::init(const OverlayParams& params) {
    BaseOverlay::init(params);
    list_.reset();
    closeButton_.reset();
    continueButton_.reset();
    // Both flags must be down before present(): a built_ left true would make the load's callback
    // return before build().
    active_ = false;
    built_ = false;
    enableBackgroundTapClose();
    present();
}

void CompetitionHelpOverlay::present() {
    BaseOverlay::present();
    addSpinner();
    const auto& teaserData = jr::getObject(params().data(), "teaserData", context());
    const auto folder = helpPictureFolder(teaserData, context());
    // Without a folder there is no path for the pictures, so the overlay closes before any load
    // starts.
    if (!folder) return close();
    const std::string base = "events/" + *folder + "/infolayer/";
    auto list = BulkImageList::create();
    // Folder pictures get the base in front, so a file "a.png" in the folder "x" has the url
    // events/x/infolayer/a.png; the others bring their whole path. A key named in both lists takes
    // the second one.
    for (const auto& [key, file] : pictures()) (*list)[key].url = base + file;
    for (const auto& [key, path] : otherPictures()) (*list)[key].url = path;
    list_ = list;
    loadShowingPictures(
        *this, list, [](BaseOverlay& o) { return static_cast<CompetitionHelpOverlay&>(o).list_.get(); },
        [](BaseOverlay& o, BulkImageList& loaded) {
            auto& overlay = static_cast<CompetitionHelpOverlay&>(o);
            // Lets build() run once per init(), however often the load reports.
            if (overlay.built_) return;
            overlay.built_ = true;
            overlay.removeSpinner();
            overlay.build(loaded);
        },
        context());
}

std::shared_ptr<engine::DisplayObject> CompetitionHelpOverlay::place(BulkImageList& list, const char* key, double x,
                                                                     double y) {
    // A missing key or a picture without a group gives null, which popButtons() accepts for either
    // button.
    auto* image = list.find(key);
    if (!image || !image->group) return nullptr;
    image->group->setPosition(x, y);
    addToContent(image->group);
    return image->group;
}

void CompetitionHelpOverlay::popButtons(std::shared_ptr<engine::DisplayObject> close, std::int64_t closeDelayMs,
                                        std::shared_ptr<engine::DisplayObject> next, std::int64_t nextDelayMs) {
    closeButton_ = std::move(close);
    continueButton_ = std::move(next);
    if (closeButton_) closeButton_->setName("competition.help.close");
    if (continueButton_) continueButton_->setName("competition.help.continue");
    // The overlay holds the buttons and the buttons hold these listeners, so a strong reference
    // here would keep the overlay alive for good.
    std::weak_ptr<Overlay> self = weak_from_this();
    for (const auto& [button, delay] : {std::pair{closeButton_, closeDelayMs}, {continueButton_, nextDelayMs}}) {
        if (!button) continue;
        button->setScale(kPopStartScale, kPopStartScale);
        button->setAlpha(0);
        button->setHitTestable(true);
        button->addTapListener([self](const engine::TapEvent&) {
            if (auto overlay = std::static_pointer_cast<CompetitionHelpOverlay>(self.lock())) overlay->onButton();
            return true;
        });
        // Only the end of the continue button's tween switches the taps on, for both buttons. A
        // layout must therefore pass that button for its taps to count.
        const bool last = button == continueButton_;
        tweenGroup()->to(button, {.alpha = 1,
                                  .xScale = 1,
                                  .yScale = 1,
                                  .timeMs = kPopMs,
                                  .delayMs = delay,
                                  .easing = engine::easing::outBack,
                                  .onComplete = [self, last](engine::DisplayObject&) {
                                      auto overlay = std::static_pointer_cast<CompetitionHelpOverlay>(self.lock());
                                      if (!last || !overlay || overlay->isDestroyed()) return;
                                      overlay->active_ = true;
                                      overlay->pulse();
                                  }});
    }
}

// To 0.9 and back, a second each way, for as long as the page is open.
void CompetitionHelpOverlay::pulse() {
    if (!continueButton_ || isDestroyed()) return;
    std::weak_ptr<Overlay> self = weak_from_this();
    tweenGroup()->to(continueButton_, {.xScale = kPulseScale,
                                       .yScale = kPulseScale,
                                       .timeMs = kPulseMs,
                                       .easing = engine::easing::inOutQuad});
    // Delayed by the length of the first tween, so it grows back from 1000 to 2000 ms, and its end
    // starts the next round. A destroyed overlay breaks the chain at the check above.
    tweenGroup()->to(continueButton_, {.xScale = 1,
                                       .yScale = 1,
                                       .timeMs = kPulseMs,
                                       .delayMs = kPulseMs,
                                       .easing = engine::easing::inOutQuad,
                                       .onComplete = [self](engine::DisplayObject&) {
                                           auto overlay = std::static_pointer_cast<CompetitionHelpOverlay>(self.lock());
                                           if (overlay) overlay->pulse();
                                       }});
}

void CompetitionHelpOverlay::onButton() {
    if (!active_ || isDestroyed()) return;
    // Lowered before close(), so a second tap while the overlay goes away does nothing.
    active_ = false;
    close();
    soundManager->stopAll();
}

void CompetitionHelpOverlay::destroy() {
    list_.reset();
    active_ = false;
    BaseOverlay::destroy();
}
