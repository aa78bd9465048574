#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/ListenerList.h"
#include "engine/display/Forward.h"

namespace engine::platform {

class PageFetch;

// A URL-request event: type "loaded" when a page finished loading, else how
// the request came about ("link", "other", ...). A failed load carries its
// error code (non-zero) and message.
struct UrlRequestEvent {
    std::string url;
    std::string type;
    int errorCode = 0;
    std::string errorMessage;
};

using UrlRequestListener = std::function<void(const UrlRequestEvent&)>;

// A native web view at a rect in content units. Hiding keeps the page
// running; only request() and reload() load a page. The headless build keeps
// a log of every operation; the page side (pageLoaded, pageFailed,
// pagePostsMessage) is driven by the window backend or by tests.
class WebView : public std::enable_shared_from_this<WebView> {
    struct Passkey {};

public:
    static std::shared_ptr<WebView> create(double x, double y, double width, double height);
    WebView(Passkey, double x, double y, double width, double height);

    std::uint64_t id() const { return id_; }
    void request(const std::string& url);
    void reload();
    void stop();
    void setVisible(bool visible);
    bool isVisible() const { return visible_; }
    void setPosition(double x, double y);
    void setSize(double width, double height);
    void setAlpha(double alpha);
    void setHasBackground(bool hasBackground);
    void callJS(const std::string& script);
    void removeSelf();
    bool isRemoved() const { return removed_; }
    // Ties the view to a display group: removing the group (or one of its
    // ancestors) removes the view. A group already removed removes it now.
    void setOwner(const std::shared_ptr<Group>& group);

    double x() const { return x_; }
    double y() const { return y_; }
    double width() const { return width_; }
    double height() const { return height_; }
    double alpha() const { return alpha_; }
    bool hasBackground() const { return hasBackground_; }
    const std::string& url() const { return url_; }
    // How many pages have been loaded (requests and reloads).
    std::uint64_t pageLoads() const { return pageLoads_; }
    bool isLoading() const { return loading_; }
    const std::vector<std::string>& jsCalls() const { return jsCalls_; }
    // The stand-in's copy of the page shown, while page fetching is on
    // (WebViews::setFetchesPages); null otherwise.
    const PageFetch* shownPage() const { return page_.get(); }
    bool isFetchingPage() const;
    // "request <url>", "reload", "stop", "hide", "show", "move x,y", ...
    const std::vector<std::string>& operations() const { return operations_; }

    Handle addUrlRequestListener(UrlRequestListener listener);
    bool removeUrlRequestListener(Handle handle);

    // --- The page side ------------------------------------------------------
    void pageLoaded();
    void pageFailed(int errorCode, const std::string& errorMessage);
    // Raises "onWebViewMessage" {msg, origin, webViewId} app-wide. The origin
    // is that of the page that sent it (by default the page shown now), so
    // handlers can check who is talking.
    void pagePostsMessage(const std::string& message, const std::string& origin = {});

private:
    std::uint64_t id_;
    double x_, y_, width_, height_;
    double alpha_ = 1;
    bool visible_ = true;
    bool hasBackground_ = true;
    bool removed_ = false;
    bool loading_ = false;
    std::string url_;
    std::uint64_t pageLoads_ = 0;
    std::vector<std::string> jsCalls_;
    std::vector<std::string> operations_;
    ListenerList<UrlRequestListener> listeners_;
    std::weak_ptr<Group> owner_;
    Handle ownerListener_;
    std::shared_ptr<PageFetch> page_;

    void record(std::string operation);
    void dropOwner();
    void notify(const UrlRequestEvent& event);
    void fetchPage();
};

// Told about every operation so a window can show the page.
class WebViewBackend {
public:
    virtual ~WebViewBackend() = default;
    virtual void changed(WebView& view, const std::string& operation) = 0;
};

class WebViews {
public:
    WebViews();
    // Views alive and not removed, oldest first.
    std::vector<std::shared_ptr<WebView>> all() const;
    void setBackend(std::shared_ptr<WebViewBackend> backend) { backend_ = std::move(backend); }
    // Whether views fetch the pages they load, so that the window's panel
    // and a headless run's pictures show them. Off until the app turns it
    // on: a test's made-up address is not fetched.
    void setFetchesPages(bool fetches) { fetchesPages_ = fetches; }
    bool fetchesPages() const { return fetchesPages_; }
    // True while some view's page or its pictures are on their way.
    bool fetching() const;
    void reset();

private:
    friend class WebView;
    std::vector<std::weak_ptr<WebView>> views_;
    std::shared_ptr<WebViewBackend> backend_;
    bool fetchesPages_ = false;
};

WebViews& webViews();

}  // namespace engine::platform
