#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/platform/native/PageReader.h"

namespace engine {
class Picture;
namespace net {
struct HttpResult;
}
}  // namespace engine

namespace engine::platform {

// The desktop stand-in's copy of a page a web view was asked to show: the
// page itself, read as a small safe part of HTML, and its pictures of the
// page's own site, fetched on the engine's HTTP layer (so the work counts as
// I/O in flight). Every answer is bounded in size and time; a page that
// fails or never answers ends as unavailable, never as an error the app
// sees: a web view's load events stay its own.
class PageFetch : public std::enable_shared_from_this<PageFetch> {
    struct Passkey {};

public:
    enum class State { Loading, Shown, Unavailable };

    static constexpr std::int64_t kTimeoutMs = 10000;
    static constexpr std::int64_t kMaxPictureBytes = 4LL * 1024 * 1024;

    // Runs `changed` (on the event loop) when the state changes. Only http
    // and https pages are fetched; any other address is unavailable at once.
    static std::shared_ptr<PageFetch> start(const std::string& url, std::function<void()> changed);
    PageFetch(Passkey, std::string url, std::function<void()> changed);
    ~PageFetch();
    PageFetch(const PageFetch&) = delete;
    PageFetch& operator=(const PageFetch&) = delete;

    // Gives up the requests in flight; the page stays as far as it came.
    void cancel();

    State state() const { return state_; }
    const WebPage& page() const { return page_; }
    // The decoded picture of block `index`; null while it loads or when it
    // could not be had.
    std::shared_ptr<Picture> picture(std::size_t index) const;

private:
    std::string url_;
    std::string base_;  // the address that answered, after redirects
    State state_ = State::Loading;
    WebPage page_;
    std::map<std::size_t, std::shared_ptr<Picture>> pictures_;
    std::vector<Handle> requests_;
    std::size_t picturesPending_ = 0;
    bool pageRead_ = false;
    std::function<void()> changed_;

    void begin();
    void pageAnswered(const net::HttpResult& result);
    void fetchPictures();
    void pictureAnswered(std::size_t index, const net::HttpResult& result);
    void finish(State state);
};

}  // namespace engine::platform
