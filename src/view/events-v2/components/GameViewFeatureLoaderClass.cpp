/*
 * Shows the progress of a feature pack's installation and passes the outcome to the owner after a
 * delay. create() builds the view and then starts the installation; progress reports move the two
 * labels, and completion arms a timer in tweenGroup_ that calls onComplete_. The manager's
 * callbacks and the timer hold the loader weakly and test destroyed_, so a late one does nothing.
 * destroy() also cancels the tween group and with it a waiting report.
 */
#include "src/view/events-v2/components/GameViewFeatureLoaderClass.h"

#include <utility>

#include <nlohmann/json.hpp>

#include "engine/display/Group.h"
#include "src/manager/assetFeatureLoadManager.h"
#include "src/manager/fontManager.h"
#include "src/manager/localizationManager.h"
#include "src/manager/tweenManager.h"
#include "src/view/featureLoader-v2/LoaderRing.h"
#include "src/view/featureLoader/LoaderTexts.h"
#include "utils/kit/Globals.h"
#include "utils/kit/NumberKit.h"
#include "utils/kit/TextKit.h"

using nlohmann::json;

std::shared_ptr<GameViewFeatureLoaderClass> GameViewFeatureLoaderClass::create(
    const std::string& featureName, const std::shared_ptr<TweenGroup>& ownerTween, Complete onComplete) {
    // Building and starting are separate steps after make_shared, because weak_from_this() is
    // still empty inside the constructor. An empty feature name is replaced by "?".
    auto loader = std::make_shared<GameViewFeatureLoaderClass>(Key{}, featureName.empty() ? "?" : featureName,
                                                               std::move(onComplete));
    loader->build(ownerTween);
    loader->start();
    return loader;
}

GameViewFeatureLoaderClass::GameViewFeatureLoaderClass(Key, std::string featureName, Complete onComplete)
    : featureName_(std::move(featureName)), onComplete_(std::move(onComplete)) {}

// The weak references have expired by now, so the finalize listener set off by removing the view
// does not enter destroy() again.
GameViewFeatureLoaderClass::~GameViewFeatureLoaderClass() { destroy(); }

void GameViewFeatureLoaderClass::build(const std::shared_ptr<TweenGroup>& ownerTween) {
    using namespace kit;
    // In the owner's group, so that the owner's cancelAll stops the loader too.
    tweenGroup_ = ownerTween ? ownerTween->createSubTweenGroup() : TweenGroup::create();
    view_ = _newGrp();
    std::weak_ptr<GameViewFeatureLoaderClass> weak = weak_from_this();
    view_->addFinalizeListener([weak] {
        if (auto self = weak.lock()) self->destroy();
    });
    content_ = _newGrp(view_);
    auto progress = _newGrp(content_);
    // Applies to the ring and both labels: text of size 20 appears as 14, and the size label's y
    // of 67 as about 47.
    progress->setScale(0.7, 0.7);
    ring_ = LoaderRing::create(*progress, tweenGroup_);
    progressLabel_ = Utils::createTextOption(
        progress.get(), {.text = "0%", .size = 20, .font = FNT->bold(),
                         .color = GradientPaint{"ffffff", "009bdc"}, .shadowColor = "1a42b0", .maxWidth = 350});
    sizeLabel_ = Utils::createTextOption(progress.get(), {.text = "", .size = 10, .font = FNT->bold(),
                                                          .color = "FFFFFF", .y = 67, .shadowColor = "000000",
                                                          .maxAreaWidth = 100});
}

void GameViewFeatureLoaderClass::start() {
    // The labels are reset before the request goes out, so a report that arrives during the call
    // is not overwritten.
    progressLabel_->setText("0%");
    sizeLabel_->setText("");
    std::weak_ptr<GameViewFeatureLoaderClass> weak = weak_from_this();
    assetFeatureLoadManager->initFeature(
        featureName_, {},
        [weak](bool success, const json& record, int code) {
            auto self = weak.lock();
            if (self && !self->destroyed_) self->onFinished(success, record, code);
        },
        [weak](const std::string& state, const engine::net::HttpProgress& data, const json&) {
            auto self = weak.lock();
            if (self && !self->destroyed_) self->onProgress(state, data);
        });
}

// The target is stored at once although the label takes kCountMs to reach it. After reports of 40
// and then 55, the second count runs from 40 to 55 even if the first was still below 40.
void GameViewFeatureLoaderClass::countTo(int percent) {
    kit::Utils::showScore2(progressLabel_, percent, shownPercent_, kCountMs, {.suffix = "%"});
    shownPercent_ = percent;
}

// A state other than these three leaves both labels as they are.
void GameViewFeatureLoaderClass::onProgress(const std::string& state, const engine::net::HttpProgress& data) {
    if (state == "download") {
        // Without an estimate (absent, 0 or less) the percentage stays and
        // only the megabytes so far are shown: no division by zero.
        if (auto percent = featureloader::percentOf(data.bytesTransferred, data.bytesEstimated)) countTo(*percent);
        sizeLabel_->setText(featureloader::downloadSizes(data.bytesTransferred, data.bytesEstimated));
    } else if (state == "unzip") {
        countTo(100);
        sizeLabel_->setText(kit::S_("featureloader.provide"));
    } else if (state == "finished") {
        countTo(100);
        sizeLabel_->setText(kit::S_("featureloader.complete"));
    }
}

// A second completion replaces a report still waiting.
void GameViewFeatureLoaderClass::onFinished(bool success, const json& record, int errorCode) {
    // The error text takes the place of the megabytes and stays readable through the longer
    // failure wait.
    if (!success) sizeLabel_->setText(assetFeatureLoadManager->getErrorMassage(errorCode));
    std::weak_ptr<GameViewFeatureLoaderClass> weak = weak_from_this();
    // The id carries the feature name, and the timer lives in the loader's own group, so destroy()
    // ends it.
    tweenGroup_->timerId("GameViewFeatureLoader" + featureName_, success ? kSuccessWaitMs : kFailureWaitMs,
                         [weak, success, record, errorCode] {
                             auto self = weak.lock();
                             if (!self || self->destroyed_ || !self->onComplete_) return;
                             auto report = self->onComplete_;
                             // The strong reference held in self keeps the loader alive through
                             // this call, so the owner may drop it from inside the report. The
                             // code is forced to 0 on success, whatever the manager passed.
                             report(success, record, success ? 0 : errorCode);
                         });
}

int GameViewFeatureLoaderClass::gameViewSparksAlive() const { return ring_ ? ring_->sparksAlive() : 0; }

void GameViewFeatureLoaderClass::destroy() {
    if (destroyed_) return;
    // Set before anything is removed, because removing the view fires the finalize listener, which
    // calls destroy() again.
    destroyed_ = true;
    if (auto ring = std::move(ring_)) ring->stop();
    if (auto t = std::move(tweenGroup_)) t->cancelAll();
    // Moving the pointer out first makes view() null before the removal runs its listeners.
    if (auto v = std::move(view_)) v->removeSelf();
    content_.reset();
}
