#pragma once

#include "engine/platform/native/WebView.h"
#include "engine/platform/overlay/OverlayDraw.h"

// The window's stand-in for a web page: a panel at the web view's rect with
// the page's address and a button that opens it in the system browser.
namespace engine::platform::overlay {

struct WebViewLayout {
    Box frame;
    Box bar;
    Box button;
};

WebViewLayout layoutWebView(const WebView& view);
// Shown and not see-through: it is drawn and takes the touches in its rect.
bool webViewShows(const WebView& view);
// Only web pages are handed to the browser.
bool canOpenInBrowser(const WebView& view);
void drawWebView(_cairo* cr, const WebView& view, const WebViewLayout& layout, bool buttonPressed,
                 double deviceScale);

}  // namespace engine::platform::overlay
