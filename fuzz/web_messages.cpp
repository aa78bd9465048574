// Messages a web page posts to the in-app web layer: one message a line,
// "<origin> <message text>", where the origin "-" stands for none (the page's
// own origin is taken). The layer shows a page of the build's own host; when
// a message closes it, the next line finds it open again.
#include <string>
#include <string_view>

#include "app_config.h"
#include "engine/core/Runtime.h"
#include "engine/platform/native/WebView.h"
#include "fuzz/FuzzFixture.h"
#include "src/view/weblayer/webLayer.h"

namespace {
constexpr const char* kPage = "https://127.0.0.1:9/help/page.html?x=1";
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto input = fuzz::begin();
    (void)appConfig->useServer("https://127.0.0.1:9/");
    int closed = 0;
    for (auto line : fuzz::lines(fuzz::text(data, size))) {
        if (!webLayer->isActive() && !webLayer->open(kPage, false, "help", "", "", [&closed] { ++closed; })) break;
        const std::size_t space = line.find(' ');
        std::string_view origin = line.substr(0, space);
        const std::string_view message = space == std::string_view::npos ? std::string_view() : line.substr(space + 1);
        if (origin == "-") origin = {};
        if (auto view = webLayer->webView()) view->pagePostsMessage(std::string(message), std::string(origin));
        engine::runtime().advance(20);
    }
    webLayer->close();
    return 0;
}
