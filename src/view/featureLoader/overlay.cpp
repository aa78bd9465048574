/*
 * Runs the loader window as a small sequence: check whether a pack must be fetched, ask the player
 * if that isn't forced, load, then report the result after a short wait. Two values guard the late
 * answers: the showing number tells whether they belong to this opening, and open_ tells whether
 * its window still stands. destroy() clears open_ but keeps the number, so a load that outlives
 * the window can still reach onComplete() and the caller. Code that writes to the window therefore
 * has to test open_ first, because destroy() releases the text objects.
 */
#include "src/view/featureLoader/overlay.h"

#include <charconv>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/display/Group.h"
#include "engine/display/Shapes.h"
#include "engine/display/Stage.h"
#include "engine/json/JsonRead.h"
#include "src/manager/apteligentManager.h"
#include "src/manager/assetFeatureLoadManager.h"
#include "src/manager/deviceConfigManager.h"
#include "src/manager/layoutManager.h"
#include "src/manager/localizationManager.h"
#include "src/manager/themeManager.h"
#include "src/view/featureLoader/LoaderTexts.h"
#include "src/view/ui/generic_message.h"
#include "utils/kit/FormKit.h"
#include "utils/kit/Globals.h"
#include "utils/kit/Interface.h"
#include "utils/kit/TextKit.h"

using nlohmann::json;

namespace {

// The small shop window is 260 wide, its close button 20 in from the right.
constexpr double kTitleWidth = 180;
// A long question shrinks to stay inside the window.
constexpr double kQuestionWidth = 230;

// The text starts empty: the title sets its own before it is created, the other lines get theirs
// later through setText().
kit::TextOption boldText(double size, double y = 0) {
    return {.text = "", .size = size, .font = featureloader::boldFont(), .y = y, .shadowColor = "000000"};
}

// Accepts a size only if the whole string is a number that isn't negative. "1048576" gives
// 1048576, while "12 KB", "-1" and an empty string give nothing, which the caller treats as a
// missing pack.
std::optional<double> bytesOf(const std::optional<std::string>& size) {
    if (!size) return std::nullopt;
    double value = 0;
    auto [end, error] = std::from_chars(size->data(), size->data() + size->size(), value);
    if (error != std::errc() || end != size->data() + size->size() || value < 0) return std::nullopt;
    return value;
}

}  // namespace

FeatureLoaderOverlay::FeatureLoaderOverlay() = default;

FeatureLoaderOverlay::~FeatureLoaderOverlay() {
    engine::runtime().cancelTimer(wait_);
    // Takes the window off the stage if destroy() hasn't done so; after destroy() the group is
    // already null.
    if (group_) group_->removeSelf();
}

void FeatureLoaderOverlay::init(const OverlayParams& params) {
    // Raised before anything else, so answers to an earlier opening stop matching even if this one
    // ends at once for want of a name.
    ++showing_;
    const json& data = params.data();
    name_ = engine::json::getString(data, "featureName", "", "featureLoader");
    if (name_.empty()) {
        uiManager->hideOverlay();
        return;
    }
    // Reset on each opening. An empty forceDownload_ means undecided, and forced() then fills it
    // from the connection.
    version_ = engine::json::getString(data, "featureVersion", "", "featureLoader");
    // The gate passes false when its caller gave nothing: only true forces.
    forceDownload_ = engine::json::getBool(data, "forceDownload", false, "featureLoader") ? std::optional(true)
                                                                                          : std::nullopt;
    const auto* callback = params.get<UiManager::FeatureCallback>("onCompleteCallback");
    callback_ = callback ? *callback : UiManager::FeatureCallback();
    // Set before the build and the first progress call. check() may go straight on to startLoad(),
    // whose progress answers are ignored while open_ is false.
    open_ = true;
    build(engine::json::getString(data, "featureText", "", "featureLoader"));
    built_ = true;
    onProgress("init", {});
    check();
}

void FeatureLoaderOverlay::build(const std::string& featureText) {
    using namespace kit;
    // A second init() without a destroy() in between would otherwise leave the earlier window on
    // the stage.
    if (group_) group_->removeSelf();
    // The window hangs directly in the stage's top layer, so this class has to place, raise and
    // remove it itself.
    group_ = _newGrp(engine::stage().topLayer());
    group_->setPosition(layoutManager->getCenterX(), layoutManager->getCenterY());
    auto view = _newGrp(group_);

    // The shared "shop" window, embedded: its close button is this screen's.
    MessageLayerParams windowParams;
    windowParams.type = "shop";
    windowParams.small = true;
    windowParams.contentHeight = 35;
    windowParams.onClose = [] { uiManager->hideOverlay(); };
    windowParams.autoClose = false;
    windowParams.selfDestroy = false;
    window_ = GenericMessage::build(std::move(windowParams));
    view->insert(window_->getView());
    window_->getButton()->setVisible(false);  // the download button stands in its place
    closeButton_ = window_->getCloseButton();
    closeButton_->setName("closeButton");

    auto title = boldText(24, -60);
    title.text = featureText;
    // A long title shrinks to stay clear of the close button on the window's corner.
    title.maxWidth = kTitleWidth;
    Utils::createTextOption(view.get(), title);

    progressGroup_ = _newGrp(view);
    progressLine_ = Utils::createTextOption(progressGroup_.get(), boldText(20));
    progressLine_->group()->setName("progressLine");
    errorLine_ = Utils::createTextOption(progressGroup_.get(), {.text = "", .size = 14, .font = featureloader::boldFont(),
                                                                .color = "EE2222", .maxAreaWidth = 350});
    errorLine_->group()->setName("errorLine");

    // The question and the size start hidden and take the place of the progress group only when
    // the size query gives a usable answer.
    questionGroup_ = _newGrp(view);
    questionGroup_->setPosition(0, -15);
    questionGroup_->setVisible(false);
    auto question = boldText(18);
    question.maxWidth = kQuestionWidth;
    questionText_ = Utils::createTextOption(questionGroup_.get(), question);
    questionText_->group()->setName("questionText");
    std::weak_ptr<Overlay> weak = weak_from_this();
    const std::uint64_t showing = showing_;
    auto download = Utils::getGenericButton(
        S_("featureloader.downloadbutton"), 200,
        [weak, showing] {
            auto self = weak.lock();
            auto* loader = static_cast<FeatureLoaderOverlay*>(self.get());
            // A tap counts only for the opening that made this button and while its window is
            // open, as startLoad() uses the groups without testing them.
            if (loader && loader->open_ && loader->showing_ == showing) loader->startLoad();
        },
        themeManager->getDefaultButtonHexColor(), 35, 18);
    questionGroup_->insert(download.view);
    download.view->setName("downloadButton");
    download.view->setPosition(0, 65);

    sizeGroup_ = _newGrp(view);
    sizeGroup_->setPosition(0, 10);
    sizeGroup_->setVisible(false);
    sizeText_ = Utils::createTextOption(sizeGroup_.get(), boldText(18));
    sizeText_->group()->setName("sizeText");
}

// The connection is asked at most once per opening and the answer kept, so a later change of
// network doesn't alter the decision.
bool FeatureLoaderOverlay::forced() {
    if (!forceDownload_) forceDownload_ = deviceConfig->isWifiConnection();
    return *forceDownload_;
}

// Chooses between loading at once and asking first. With nothing to fetch, or with a fetch that is
// forced, the load starts directly. A changed version without force and without Wi-Fi leads to the
// size query, and the load then waits for the download button.
void FeatureLoaderOverlay::check() {
    const json state = assetFeatureLoadManager->checkFeatureInfoState(name_, version_);
    versionChanged_ = engine::json::getBool(state, "fileVersionChanged");
    const bool mustFetch = versionChanged_ || engine::json::getBool(state, "needLoadingZipFile");
    // The order matters: forced() and its look at the connection are reached only when a pack has
    // to be fetched.
    if (!mustFetch || forced()) return startLoad();
    std::weak_ptr<Overlay> weak = weak_from_this();
    const std::uint64_t showing = showing_;
    assetFeatureLoadManager->getFeatureFileDownloadInfo(name_, version_,
                                                        [weak, showing](auto size, auto modified, auto tag) {
        auto self = weak.lock();
        auto* loader = static_cast<FeatureLoaderOverlay*>(self.get());
        // open_ is left to the callee, so that closing the window during the query still ends in a
        // result for the caller.
        if (loader && loader->showing_ == showing) loader->onGetFeatureInfoData(size, modified, tag);
    });
}

void FeatureLoaderOverlay::onGetFeatureInfoData(const std::optional<std::string>& size,
                                                const std::optional<std::string>&, const std::optional<std::string>&) {
    const auto bytes = bytesOf(size);
    // Both are needed to ask: a readable size and a window to show it in. If either is missing,
    // the code below reports kZipMissing.
    if (bytes && open_) {
        // The changed-pack flag stays: the download button must fetch the
        // new zip, and a player who declines is asked again next time.
        questionText_->setText(kit::S_(versionChanged_ ? "featureloader.upatequestion" : "featureloader.installquestion"));
        setCloseVisible(true);
        sizeText_->setText(kit::S_("featureloader.size", {{"value", featureloader::sizeInMB(*bytes)}}));
        sizeGroup_->setVisible(true);
        questionGroup_->setVisible(true);
        progressGroup_->setVisible(false);
        return;
    }
    // The group is null if the window was closed while the query ran.
    if (questionGroup_) questionGroup_->setVisible(false);
    setCloseVisible(true);
    const std::string line = "FeatureLoader Error 2005 - FeatureName: " + name_;
    apteligentManager->logBreadcrump(line);
    engine::log::error(line);
    onComplete(false, assetFeatureLoadManager->getFeatureInfo(name_), AssetFeatureLoadManager::kZipMissing);
}

// Reached from check() or from the download button. The size text isn't touched here; it goes when
// the first "download", "unzip" or "finished" state arrives.
void FeatureLoaderOverlay::startLoad() {
    questionGroup_->setVisible(false);
    progressGroup_->setVisible(true);
    std::weak_ptr<Overlay> weak = weak_from_this();
    const std::uint64_t showing = showing_;
    // Tests the opening but not open_. The completion is meant to pass after the window has
    // closed, while the progress callback adds its own test because onProgress() writes to the
    // window.
    auto same = [weak, showing]() -> FeatureLoaderOverlay* {
        auto self = weak.lock();
        auto* loader = static_cast<FeatureLoaderOverlay*>(self.get());
        return loader && loader->showing_ == showing ? loader : nullptr;
    };
    assetFeatureLoadManager->initFeature(
        name_, version_,
        [same](bool success, const json& record, int code) {
            if (auto* loader = same()) loader->onComplete(success, record, code);
        },
        [same](const std::string& state, const engine::net::HttpProgress& data, const json&) {
            auto* loader = same();
            if (loader && loader->open_) loader->onProgress(state, data);
        });
}

void FeatureLoaderOverlay::setCloseVisible(bool visible) {
    if (closeButton_) closeButton_->setVisible(visible);
}

// Needs a built window. The close button is hidden while data is downloaded or unpacked and shown
// in "init" and "finished". A state not named here empties the progress line, and each state
// clears an earlier error.
void FeatureLoaderOverlay::onProgress(const std::string& state, const engine::net::HttpProgress& data) {
    lastState_ = state;
    if (state == "init") {
        progressLine_->setText(kit::S_("featureloader.wait"));
        setCloseVisible(true);
    } else if (state == "download") {
        // While the total is unknown the line keeps what it showed.
        if (auto percent = featureloader::percentOf(data.bytesTransferred, data.bytesEstimated)) {
            // With 50 of 200 bytes the text receives the value 25 and the percent sign is added
            // after it.
            progressLine_->setText(kit::S_("featureloader.load", {{"value", *percent}}) + "%");
        }
        setCloseVisible(false);
        sizeGroup_->setVisible(false);
    } else if (state == "unzip") {
        progressLine_->setText(kit::S_("featureloader.provide"));
        setCloseVisible(false);
        sizeGroup_->setVisible(false);
    } else if (state == "finished") {
        progressLine_->setText(kit::S_("featureloader.complete"));
        setCloseVisible(true);
        sizeGroup_->setVisible(false);
    } else {
        progressLine_->setText("");
    }
    errorLine_->setText("");
}

// Shows the outcome if the window is open, then hands it over after a wait. A failure with the
// window open waits 30 seconds so that the error can be read; a success, or any result after
// closing, waits 500 ms.
void FeatureLoaderOverlay::onComplete(bool success, const json& record, int errorCode) {
    engine::runtime().cancelTimer(wait_);
    std::int64_t waitMs = kSuccessWaitMs;
    if (!success && open_) {
        progressLine_->setText("");
        errorLine_->setText(assetFeatureLoadManager->getErrorMassage(errorCode));
        setCloseVisible(true);
        waitMs = kFailureWaitMs;
    } else if (open_) {
        errorLine_->setText("");
        setCloseVisible(false);
    }
    std::weak_ptr<Overlay> weak = weak_from_this();
    const std::uint64_t showing = showing_;
    // The timer gets its own copy, so a new init() that replaces callback_ doesn't change who
    // receives this result.
    auto callback = callback_;
    wait_ = engine::runtime().performWithDelay(waitMs, [weak, showing, callback, success, record,
                                                        errorCode](const auto&) {
        if (auto self = weak.lock()) {
            auto* loader = static_cast<FeatureLoaderOverlay*>(self.get());
            // Emptied before hideOverlay(), since destroy() cancels whatever handle it finds here.
            loader->wait_ = {};
            // Only this screen is closed: after the player closed it, the
            // overlay current now belongs to someone else.
            if (loader->open_ && loader->showing_ == showing && uiManager->getCurrentOverlay() == self) {
                uiManager->hideOverlay();
            }
        }
        // Stands outside the test above and after the closing: the caller gets the result even if
        // the window was already gone, and may open another overlay from it.
        if (callback) callback(success, record, errorCode);
    });
}

void FeatureLoaderOverlay::toFront() {
    // The group exists only between build() and destroy(), so a call outside that span does
    // nothing.
    if (group_) group_->toFront();
}

void FeatureLoaderOverlay::removeSelf() {
    if (group_) group_->removeSelf();
}

void FeatureLoaderOverlay::destroy() {
    // Balances the layer counted for a built screen. Clearing built_ right after keeps a repeated
    // destroy() from reporting it twice.
    if (built_) uiManager->displayGroupHidden();
    built_ = false;
    open_ = false;
    // A result already waiting is dropped together with its callback. A load that is still running
    // isn't stopped; its completion starts a new wait through onComplete().
    engine::runtime().cancelTimer(wait_);
    wait_ = {};
    lastState_.clear();
    // Removed from the stage before the reference is released, as dropping group_ alone need not
    // take it off the top layer.
    if (group_) group_->removeSelf();
    group_.reset();
    progressGroup_.reset();
    questionGroup_.reset();
    sizeGroup_.reset();
    closeButton_.reset();
    window_.reset();
    progressLine_.reset();
    errorLine_.reset();
    questionText_.reset();
    sizeText_.reset();
}
