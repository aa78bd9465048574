#include "src/view/offerAlternativePurchaseLayer/offerAlternativePurchaseLayer.h"

#include "engine/display/Group.h"
#include "engine/display/Shapes.h"
#include "engine/display/Stage.h"
#include "src/manager/layoutManager.h"
#include "src/manager/offerManager.h"
#include "src/manager/realVuzidiManager.h"
#include "src/manager/tweenManager.h"
#include "src/view/shop/realWebView.h"
#include "utils/kit/Globals.h"
#include "utils/kit/Interface.h"
#include "utils/kit/TableKit.h"

engine::Global<OfferAlternativePurchaseLayer> offerAlternativePurchaseLayer;

OfferAlternativePurchaseLayer::OfferAlternativePurchaseLayer() = default;

// The page's own destructor ends its web view; the block runs out by itself.
OfferAlternativePurchaseLayer::~OfferAlternativePurchaseLayer() {
    if (group_) group_->removeSelf();
}

void OfferAlternativePurchaseLayer::openView(const std::string& url) {
    if (page_ || url.empty()) return;
    offerManager->offerHardBlockSeconds(kBlockSeconds, kBlockReason);
    const double w = layoutManager->getWidth(), h = layoutManager->getHeight();
    group_ = kit::_newGrp(engine::stage().topLayer());
    group_->setName("offerAlternativePurchaseLayer");
    group_->setPosition(layoutManager->getCenterX(), layoutManager->getCenterY());
    auto darkener = engine::Rect::create(group_.get(), 0, 0, w, h);
    darkener->setFillColor(0, 0, 0);
    darkener->setAlpha(0.8);
    kit::Utils::stopPropagation(*darkener);
    auto bar = kit::_newGrp(group_);
    bar->setY(-h / 2 + RealWebView::kStrip / 2);
    kit::_newImg(bar, "realshop/topbar");
    auto back = kit::Interface::createImageButton(bar.get(), "realshop/btn_back", [] {
        if (auto page = offerAlternativePurchaseLayer->page()) page->closeWebLayer(true);
    });
    back.view->setName("offerAlternativePurchaseLayer.back");
    back.view->setX(-w / 2 + 30);
    tween_ = TWEEN->createTweenGroup();
    // The page's own callback may outlive this module in a test's reset: it
    // reaches the layer through its holder, never a captured pointer.
    page_ = RealWebView::create(group_, url, tween_, [](const std::string& kind, const std::string& text) {
        if (kind == RealWebView::ON_WEB_VIEW_MESSAGE) realVuzidiManager->validateAlternativeShopResponse(text);
        if (kind == RealWebView::ON_CLOSE && offerAlternativePurchaseLayer.exists()) {
            offerAlternativePurchaseLayer->tearDown();
        }
    });
    if (!page_) {
        tearDown();  // an address the payment view refused opens nothing
        return;
    }
    page_->keepUnder(*bar);
}

// The page lies over everything, so the back key is meant for it: it leaves
// as by its back button, and the screens under it stay.
bool OfferAlternativePurchaseLayer::closeByBack() {
    auto page = page_;
    if (!page) return false;
    page->closeWebLayer(true);
    return true;
}

void OfferAlternativePurchaseLayer::toFront() {
    if (group_) group_->toFront();
}

void OfferAlternativePurchaseLayer::closeView() {
    if (auto page = page_) page->closeWebLayer(false);
    tearDown();
}

void OfferAlternativePurchaseLayer::tearDown() {
    offerManager->removeHardBlock(kBlockReason);
    if (auto tween = std::move(tween_)) tween->cancelAll();
    tween_.reset();
    if (group_) group_->removeSelf();
    group_.reset();
    page_.reset();
}
