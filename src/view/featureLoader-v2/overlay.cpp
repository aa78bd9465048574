/*
 * Shows one feature download from its start to its result. init() builds the picture and start()
 * asks the asset manager for the load, whose answers come back through onProgress() and
 * onComplete(); the latter waits, closes the screen and calls the caller's callback. Each init()
 * raises a showing number that the load's callbacks and the wait timer carry along, so late
 * answers can't touch a newer showing. Building has to come before starting, since the progress
 * code writes to the text objects without testing them.
 */
#include "src/view/featureLoader-v2/overlay.h"

#include <nlohmann/json.hpp>

#include "engine/core/Runtime.h"
#include "engine/display/Group.h"
#include "engine/json/JsonRead.h"
#include "engine/transition/Easing.h"
#include "src/manager/assetFeatureLoadManager.h"
#include "src/manager/fontManager.h"
#include "src/manager/layoutManager.h"
#include "src/manager/localizationManager.h"
#include "src/manager/tweenManager.h"
#include "src/view/featureLoader-v2/LoaderRing.h"
#include "src/view/featureLoader/LoaderTexts.h"
#include "utils/kit/Globals.h"
#include "utils/kit/Interface.h"
#include "utils/kit/NumberKit.h"
#include "utils/kit/TextKit.h"

using nlohmann::json;

namespace {

std::string waitText() { return kit::S_("featureloader.wait") + "..."; }

}  // namespace

FeatureLoaderV2Overlay::FeatureLoaderV2Overlay() = default;

FeatureLoaderV2Overlay::~FeatureLoaderV2Overlay() {
    // The wait is held by the runtime, so it would stay scheduled after the screen is gone.
    engine::runtime().cancelTimer(wait_);
}

void FeatureLoaderV2Overlay::init(const OverlayParams& params) {
    BaseOverlay::init(params);
    ++showing_;
    const json& data = params.data();
    const std::string name = engine::json::getString(data, "featureName", "", "featureLoader");
    if (name.empty()) {
        // Nothing is built yet and built_ is false, so destroy() won't report a hidden layer for
        // this showing.
        close();
        return;
    }
    const auto* callback = params.get<UiManager::FeatureCallback>("onCompleteCallback");
    callback_ = callback ? *callback : UiManager::FeatureCallback();
    present();
    build(engine::json::getString(data, "featureText", "", "featureLoader"));
    built_ = true;
    onProgress("init", {});
    start(name, engine::json::getString(data, "featureVersion", "", "featureLoader"));
}

void FeatureLoaderV2Overlay::build(const std::string& featureText) {
    using namespace kit;
    auto* group = content().get();
    auto bg = _newImg(group, "featureloader/bg");

    TextOption title{.text = featureText, .size = 24, .font = featureloader::boldFont(), .y = -68,
                            .shadowColor = "000000", .shadowAlpha = 0.6, .shadowSizeX = -1, .shadowSizeY = 1};
    // Leaves 10 on each side: a background 300 wide limits the title to 280. With a width of 20 or
    // less no limit is set, as it would be zero or negative.
    if (bg->width() > 20) title.maxWidth = bg->width() - 20;
    Utils::createTextOption(group, title);

    auto progress = _newGrp(group);
    ring_ = LoaderRing::create(*progress, tweenGroup());
    percent_ = Utils::createTextOption(
        progress.get(), {.text = "0%", .size = 20, .font = FNT->bold(),
                         .color = GradientPaint{"ffffff", "009bdc"}, .shadowColor = "1a42b0", .maxWidth = 350});
    percent_->group()->setName("percent");
    status_ = Utils::createTextOption(progress.get(), {.text = "", .size = 12, .font = FNT->bold(), .color = "FFFFFF",
                                                       .y = 67, .shadowColor = "000000", .maxWidth = 300});
    status_->group()->setName("status");
    // The label was just created with "0%", so the first count has to start from 0 and not from
    // where an earlier showing ended.
    shownPercent_ = 0;

    std::weak_ptr<Overlay> weak = weak_from_this();
    auto closeButton = Interface::createCloseButton(group, [weak] {
        if (auto self = weak.lock()) std::static_pointer_cast<FeatureLoaderV2Overlay>(self)->close();
    });
    closeButton_ = closeButton.view;
    closeButton_->setName("closeButton");
    closeButton_->setPosition(layoutManager->getCenterX() - 20, -layoutManager->getCenterY() + 20);
}

int FeatureLoaderV2Overlay::featureLoaderSparksAlive() const { return ring_ ? ring_->sparksAlive() : 0; }

void FeatureLoaderV2Overlay::start(const std::string& name, const std::string& version) {
    assetFeatureLoadManager->checkFeatureInfoState(name, version);
    status_->setText(waitText());
    percent_->setText("0%");
    std::weak_ptr<Overlay> weak = weak_from_this();
    const std::uint64_t showing = showing_;
    // Gives the screen only while the showing that began this load is still on. If the load began
    // in showing 1 and the screen was opened again as showing 2, the captured 1 no longer matches
    // and the answer is dropped; the same happens once the screen is destroyed.
    auto live = [weak, showing]() -> FeatureLoaderV2Overlay* {
        auto self = weak.lock();
        auto* loader = static_cast<FeatureLoaderV2Overlay*>(self.get());
        return loader && loader->showing_ == showing && !loader->isDestroyed() ? loader : nullptr;
    };
    assetFeatureLoadManager->initFeature(
        name, version,
        [live](bool success, const json& record, int code) {
            if (auto* loader = live()) loader->onComplete(success, record, code);
        },
        [live](const std::string& state, const engine::net::HttpProgress& data, const json&) {
            if (auto* loader = live()) loader->onProgress(state, data);
        });
}

void FeatureLoaderV2Overlay::setCloseVisible(bool visible) {
    if (closeButton_) closeButton_->setVisible(visible);
}

// Counts from the last target, not from the number visible at the moment. After countTo(30), a
// countTo(45) runs from 30 to 45 even if the first count was still on its way.
void FeatureLoaderV2Overlay::countTo(int percent) {
    kit::Utils::showScore2(percent_, percent, shownPercent_, kCountMs, {.suffix = "%"});
    shownPercent_ = percent;
}

// The close button is offered in "init" and "finished" and hidden during "download" and "unzip". A
// state not named here is remembered in lastState_ but leaves the texts and the button as they
// are.
void FeatureLoaderV2Overlay::onProgress(const std::string& state, const engine::net::HttpProgress& data) {
    lastState_ = state;
    if (state == "init") {
        status_->setText(waitText());
        setCloseVisible(true);
    } else if (state == "download") {
        // Without an expected total yet the percentage stays and only the
        // size so far is shown.
        if (auto percent = featureloader::percentOf(data.bytesTransferred, data.bytesEstimated)) countTo(*percent);
        status_->setText(featureloader::downloadSizes(data.bytesTransferred, data.bytesEstimated));
        setCloseVisible(false);
    } else if (state == "unzip") {
        // The count may still be below 100 here, for instance when no total was known during the
        // download.
        countTo(100);
        status_->setText(kit::S_("featureloader.provide"));
        setCloseVisible(false);
    } else if (state == "finished") {
        countTo(100);
        status_->setText(kit::S_("featureloader.complete"));
        setCloseVisible(true);
    }
}

void FeatureLoaderV2Overlay::onComplete(bool success, const json& record, int errorCode) {
    // Restarts the wait if one is already pending, so that one result is delivered and not two.
    engine::runtime().cancelTimer(wait_);
    if (success) {
        // The "finished" state may have shown the button; it is hidden again because the screen
        // closes by itself after half a second.
        setCloseVisible(false);
        waitMs_ = kSuccessWaitMs;
    } else {
        status_->setText(assetFeatureLoadManager->getErrorMassage(errorCode));
        setCloseVisible(true);
        // The long wait leaves 30 seconds to read the error, and the visible close button lets the
        // player end it sooner.
        waitMs_ = kFailureWaitMs;
    }
    std::weak_ptr<Overlay> weak = weak_from_this();
    const std::uint64_t showing = showing_;
    wait_ = engine::runtime().performWithDelay(waitMs_, [weak, showing, success, record, errorCode](const auto&) {
        auto self = weak.lock();
        auto* loader = static_cast<FeatureLoaderV2Overlay*>(self.get());
        if (!loader || loader->showing_ != showing || loader->isDestroyed()) return;
        // The timer has fired, so its handle is emptied before close() can lead to destroy(),
        // which cancels whatever wait_ holds.
        loader->wait_ = {};
        // Taken before closing: the caller may open this screen again.
        auto callback = std::move(loader->callback_);
        loader->callback_ = {};
        // Also without a caller's callback the screen closes, so it never
        // stays open with its close button hidden.
        loader->close();
        if (callback) callback(success, record, errorCode);
    });
}

void FeatureLoaderV2Overlay::destroy() {
    // Dropping the wait also drops the caller's callback, which is called from that timer alone.
    engine::runtime().cancelTimer(wait_);
    wait_ = {};
    // Moved out first, so ring_ is already empty while the ring stops. It may be null when init()
    // closed the screen before building.
    if (auto ring = std::move(ring_)) ring->stop();
    // The gate counted a shown layer when it opened a screen that got this
    // far; a showing that closed itself in init is balanced by the gate.
    if (built_) uiManager->displayGroupHidden();
    built_ = false;
    BaseOverlay::destroy();
    percent_.reset();
    status_.reset();
    closeButton_.reset();
    lastState_.clear();
    waitMs_ = 0;
}
