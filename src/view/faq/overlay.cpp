#include "src/view/faq/overlay.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/display/Group.h"
#include "engine/display/Shapes.h"
#include "engine/json/JsonRead.h"
#include "engine/platform/native/WebView.h"
#include "src/manager/layoutManager.h"
#include "utils/kit/AddressRule.h"
#include "utils/kit/Globals.h"
#include "utils/kit/TouchGroupButton.h"

void FaqWebViewOverlay::init(const OverlayParams& params) {
    BaseOverlay::init(params);
    enableBackgroundTapClose();
    const std::string url = engine::json::getString(params.data(), "url", "", "faq web view");
    const std::string theme = engine::json::getString(params.data(), "theme", "", "faq web view");
    const double w = layoutManager->getWidth(), h = layoutManager->getHeight();

    // The header is a solid strip across the screen, so the bars of the screen
    // below do not show through round the logo and the close picture. Like
    // the logo it takes no taps.
    auto strip = engine::Rect::create(content().get(), 0, 0, w, 10);
    strip->setFillColor(0.13, 0.05, 0.22);

    // The logo takes no taps: a tap on it reaches the darkener, which closes
    // the overlay. The close picture closes it itself, so the page's one
    // visible way out answers whatever lies under it.
    auto logo = kit::_newImg(content(), "faq/logo_" + theme);
    logo->setAnchor(0, 0);
    logo->setPosition(-w / 2, -h / 2);
    auto closeImage = kit::_newImg("faq/close_button_" + theme);
    closeImage->setAnchor(1, 0);
    std::weak_ptr<engine::Group> alive = view();
    auto closeButton = kit::TouchGroupButton::create(closeImage, [this, alive] {
        if (!alive.expired() && !isDestroyed()) close();
    });
    closeButton->view()->setPosition(w / 2, -h / 2);
    content()->insert(closeButton->view());
    const double top = std::max(logo->height(), closeImage->height());
    strip->setHeight(top);
    strip->setY(-h / 2 + top / 2);

    webView_ = engine::platform::WebView::create(layoutManager->getLeft(), layoutManager->getTop() + top, w, h - top);
    webView_->setOwner(view());
    if (kit::address::isUsable(url, kit::address::Use::Page, "faq web view")) webView_->request(url);
    present();
}

void FaqWebViewOverlay::destroy() {
    if (webView_) webView_->removeSelf();
    webView_.reset();
    BaseOverlay::destroy();
}
