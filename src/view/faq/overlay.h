#pragma once

#include <memory>

#include "src/view/factory/base-overlay.h"

namespace engine::platform {
class WebView;
}

// A web page of help under a small themed header, opened with {url, theme}.
// Any tap outside the page closes it.
class FaqWebViewOverlay : public BaseOverlay {
public:
    static constexpr const char* kName = "src.view.faq.overlay";

    void init(const OverlayParams& params) override;
    void destroy() override;

    const std::shared_ptr<engine::platform::WebView>& webView() const { return webView_; }

private:
    std::shared_ptr<engine::platform::WebView> webView_;
};
