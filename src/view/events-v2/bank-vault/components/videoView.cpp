#include "src/view/events-v2/bank-vault/components/videoView.h"

#include <nlohmann/json.hpp>

#include "engine/display/Group.h"
#include "engine/display/Shapes.h"
#include "engine/platform/native/WebView.h"
#include "engine/platform/url/UrlOpener.h"
#include "src/manager/tweenManager.h"
#include "src/view/events-v2/bank-vault/bankVaultManager.h"
#include "src/view/events-v2/bank-vault/vaultTheme.h"
#include "utils/kit/AddressRule.h"
#include "utils/kit/Globals.h"
#include "utils/kit/Interface.h"
#include "utils/kit/MotionKit.h"

namespace {

constexpr const char* kVideoLog = "bankVaultVideo";
constexpr double kWidth = 207, kHeight = 116;

using bankvault::theme;

}  // namespace

VideoView::VideoView(engine::Group& parent, const std::shared_ptr<TweenGroup>& tweens, const nlohmann::json& raffleId)
    : tweens_(tweens ? tweens->createSubTweenGroup() : TweenGroup::create()), container_(kit::_newGrp(&parent)) {
    container_->setName("bankvault.video");
    // The recording has no blocker, so the days and the page stay usable
    // around it; a veil over the wooden page, which takes no touch, still
    // sets the window apart from the tickets and winners beneath it. It lies
    // in the page's own group, under the day cards that hang over the
    // page's top edge, so no card is dimmed in half.
    const engine::Group* raffle = parent.parent();
    const auto page = raffle ? raffle->findByName(theme("/raffle/woodBG")) : nullptr;
    if (engine::Group* pageGroup = page ? page->parent() : nullptr) {
        const auto box = page->contentBounds();
        const auto low = pageGroup->contentToLocal({box.xMin, box.yMin});
        const auto high = pageGroup->contentToLocal({box.xMax, box.yMax});
        veil_ = engine::RoundedRect::create(pageGroup, (low.x + high.x) / 2, (low.y + high.y) / 2, high.x - low.x,
                                            high.y - low.y, 14);
        veil_->setName("bankvault.video.veil");
        veil_->setFillColor(0, 0, 0, 0.55);
        veil_->setAlpha(0);
        tweens_->to(veil_, {.alpha = 1, .timeMs = 500});
    }
    auto frame = kit::_newImg(container_, theme("/raffle/woodStreamBG"));
    frame->setAlpha(0);
    // The recording stands over its day panel: a tap on it must not reach
    // the panel's ticket list, winners or video button hidden beneath.
    kit::Utils::stopPropagation(*frame);
    tweens_->to(frame, {.alpha = 1, .timeMs = 500});
    const auto address = bankVaultManager->getArchiveVideoURL(raffleId);
    const std::string url =
        address && kit::address::isUsable(*address, kit::address::Use::Page, kVideoLog) ? *address : std::string();
    if (!url.empty()) {
        const auto topLeft = container_->localToContent({-kWidth / 2, -kHeight / 2});
        webView_ = engine::platform::WebView::create(topLeft.x, topLeft.y, kWidth, kHeight);
        webView_->setOwner(container_);
        webView_->request(url);
    }
    const double right = frame->width() / 2, top = -frame->height() / 2;
    auto fullscreen = kit::Interface::createImageButton(container_.get(), theme("/raffle/btnFullscreen"), [url] {
        if (!url.empty() && kit::address::isUsable(url, kit::address::Use::Link, kVideoLog)) {
            engine::platform::urls().openURL(url);
        }
    });
    fullscreen.view->setPosition(right - 15, top - 11);
    fullscreen.view->setName("bankvault.video.fullscreen");
    auto close = kit::Interface::createCloseButton(container_.get(), [this] { destroyView(); }, theme("/closeBtn"));
    close.view->setPosition(right + 20, top - 10);
    close.view->setName("bankvault.video.close");
    kit::Utils::bounce(container_);
    kit::Utils::bounce(close.view, 0.5);
}

VideoView::~VideoView() { destroyView(); }

void VideoView::destroyView() {
    tweens_->cancelAll();
    if (webView_) webView_->removeSelf();
    if (veil_) veil_->removeSelf();
    container_->removeSelf();
}
