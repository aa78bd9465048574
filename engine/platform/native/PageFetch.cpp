/*
 * Fetches one web page and the pictures of its own site, and holds the result for a view to draw.
 * start() sends the page request, pageAnswered() sorts the answer by media type, and an HTML page
 * goes on to fetchPictures(), whose answers come back through pictureAnswered(). The state stays
 * Loading until finish() settles it, and a late answer that finds it settled changes nothing.
 * Callbacks hold only a weak pointer, so a request in flight doesn't keep the fetch alive.
 */
#include "engine/platform/native/PageFetch.h"

#include <algorithm>
#include <cctype>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Trace.h"
#include "engine/display/ImageHeader.h"
#include "engine/net/Http.h"
#include "engine/net/Url.h"
#include "engine/platform/url/Url.h"
#include "engine/render/Picture.h"
#include "engine/render/PictureIo.h"

namespace engine::platform {
namespace {

// The media type of an answer in lower case, without its parameters.
std::string mediaType(const net::HttpResult& result) {
    // A missing header gives an empty type, which pageAnswered() treats as a page. "Text/HTML;
    // charset=utf-8" comes out as "text/html".
    std::string type = result.headers.get("Content-Type").value_or("");
    type = type.substr(0, type.find(';'));
    std::transform(type.begin(), type.end(), type.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    while (!type.empty() && type.back() == ' ') type.pop_back();
    return type;
}

// Page and picture requests share the same time and redirect limits; only the size bound differs.
net::HttpRequest pageRequest(const std::string& url, std::int64_t maxBytes) {
    net::HttpRequest request;
    request.url = url;
    request.timeoutMs = PageFetch::kTimeoutMs;
    request.maxBodyBytes = maxBytes;
    request.maxRedirects = 5;
    request.hideQueryValues = true;
    return request;
}

// The size is read from the header first, so an image over the pixel budget is turned down before
// its pixels are decoded. Null stands for any picture that can't be used.
std::shared_ptr<Picture> decodeBounded(const std::string& bytes) {
    const auto size = imageSizeFromHeader(bytes);
    if (!size || !fitsPixelBudget(*size)) return nullptr;
    return decodePicture(bytes);
}

}  // namespace

// begin() runs after make_shared because it needs weak_from_this(), which is still empty inside
// the constructor. For an address that is not http(s) the state is already Unavailable on return
// and `changed` does not run, so the caller must look at state() itself.
std::shared_ptr<PageFetch> PageFetch::start(const std::string& url, std::function<void()> changed) {
    auto fetch = std::make_shared<PageFetch>(Passkey{}, url, std::move(changed));
    fetch->begin();
    return fetch;
}

PageFetch::PageFetch(Passkey, std::string url, std::function<void()> changed)
    : url_(std::move(url)), base_(url_), changed_(std::move(changed)) {}

PageFetch::~PageFetch() { cancel(); }

// Ends the fetch without running `changed_`. The state leaves Loading here, so a callback that
// still arrives returns early.
void PageFetch::cancel() {
    // The list is emptied before the first cancel, so the loop works on its own copy of the
    // handles.
    for (Handle h : std::exchange(requests_, {})) (void)net::cancel(h);
    // Pictures still on their way are left out; the page's text stays.
    if (state_ == State::Loading) state_ = pageRead_ ? State::Shown : State::Unavailable;
}

std::shared_ptr<Picture> PageFetch::picture(std::size_t index) const {
    auto it = pictures_.find(index);
    return it == pictures_.end() ? nullptr : it->second;
}

void PageFetch::begin() {
    auto parsed = net::Url::parse(url_);
    if (!parsed || !parsed->isHttp()) {
        // about:blank, a file or an app's own scheme: nothing this stand-in fetches.
        state_ = State::Unavailable;
        return;
    }
    std::weak_ptr<PageFetch> weak = weak_from_this();
    requests_.push_back(net::request(pageRequest(url_, static_cast<std::int64_t>(kMaxPageBytes)),
                                     [weak](const net::HttpResult& result) {
                                         // The locked pointer keeps the object alive through the
                                         // call, even when `changed_` drops the owner's last
                                         // reference.
                                         if (auto self = weak.lock()) self->pageAnswered(result);
                                     }));
}

void PageFetch::pageAnswered(const net::HttpResult& result) {
    requests_.clear();
    if (state_ != State::Loading) return;
    if (!result.ok()) {
        log::info(fmt::format("web page {} unavailable: {}", urlForTrace(url_),
                              result.failure == net::HttpFailure::HttpStatus ? fmt::format("status {}", result.status)
                                                                              : std::string(net::failureName(result.failure))));
        return finish(State::Unavailable);
    }
    // Relative picture addresses and the same-site check go by the address that answered, not the
    // one asked for.
    if (!result.hops.empty()) base_ = result.hops.back();
    const std::string type = mediaType(result);
    if (type == "image/png" || type == "image/jpeg") {
        // A picture opened as a page shows on its own.
        PageBlock block;
        block.kind = PageBlockKind::Picture;
        block.source = base_;
        block.centred = true;
        page_.blocks.push_back(std::move(block));
        // Index 0 is the block just added; pictures are keyed by their block's index in the page.
        if (auto pic = decodeBounded(result.body)) pictures_[0] = std::move(pic);
        return finish(pictures_.empty() ? State::Unavailable : State::Shown);
    }
    if (type == "text/plain") {
        page_ = plainTextPage(result.body);
        return finish(State::Shown);
    }
    // An answer that names no type is looked at as a browser would: as a page.
    if (!type.empty() && type != "text/html" && type != "application/xhtml+xml") {
        log::info(fmt::format("web page {} is no page ({}): not shown", urlForTrace(url_), type.substr(0, 60)));
        return finish(State::Unavailable);
    }
    auto page = readWebPage(result.body);
    if (!page) {
        log::info(fmt::format("web page {} holds no text: not shown", urlForTrace(url_)));
        return finish(State::Unavailable);
    }
    page_ = std::move(*page);
    // From here on cancel() settles on Shown, since the text can be drawn without its pictures.
    pageRead_ = true;
    fetchPictures();
}

// Pictures come only from the page's own site: the stand-in fetches nothing
// a page points it at elsewhere.
void PageFetch::fetchPictures() {
    const auto base = net::Url::parse(base_);
    std::weak_ptr<PageFetch> weak = weak_from_this();
    for (std::size_t i = 0; i < page_.blocks.size(); ++i) {
        const PageBlock& block = page_.blocks[i];
        if (block.kind != PageBlockKind::Picture || !base) continue;
        const auto target = net::resolveUrl(*base, block.source);
        // The whole origin must match, so a picture on the same host under another scheme or port
        // is skipped too.
        if (!target || !target->isHttp() || target->origin() != base->origin()) {
            log::info(fmt::format("web page {}: a picture of another site is not fetched", urlForTrace(url_)));
            continue;
        }
        // Counts requests, not picture blocks: three pictures with one on another site leave 2
        // pending, and the second answer finishes the page.
        ++picturesPending_;
        requests_.push_back(net::request(pageRequest(target->text(false), kMaxPictureBytes),
                                         [weak, i](const net::HttpResult& result) {
                                             if (auto self = weak.lock()) self->pictureAnswered(i, result);
                                         }));
    }
    // With nothing to wait for, no answer would ever come to finish the page, so it is done here.
    if (picturesPending_ == 0) finish(State::Shown);
}

void PageFetch::pictureAnswered(std::size_t index, const net::HttpResult& result) {
    if (state_ != State::Loading) return;
    if (result.ok()) {
        if (auto pic = decodeBounded(result.body)) pictures_[index] = std::move(pic);
        else log::info(fmt::format("web page {}: a picture is no PNG or JPEG in bounds", urlForTrace(url_)));
    }
    // A failed or undecodable picture counts down as well; otherwise the page would stay in
    // Loading.
    if (--picturesPending_ == 0) {
        requests_.clear();
        finish(State::Shown);
    }
}

void PageFetch::finish(State state) {
    // The state is set before the callback runs, so the callback reads the new one.
    state_ = state;
    trace::emit("webview", {{"event", state == State::Shown ? "shown" : "unavailable"}, {"url", urlForTrace(url_)}});
    if (changed_) changed_();
}

}  // namespace engine::platform
