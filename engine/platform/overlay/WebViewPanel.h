#pragma once

#include "engine/platform/native/WebView.h"
#include "engine/platform/overlay/OverlayDraw.h"

// The window's stand-in for a web page: a panel at the web view's rect that
// shows the page as the stand-in fetched it, with no address bar (a phone's
// web view has none), and a small button in its bottom left corner that
// opens the page in the system browser, for what the stand-in cannot show.
// The corner is one no app control uses: closes sit at the top right.
namespace engine::platform::overlay {

struct WebViewLayout {
    Box frame;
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
