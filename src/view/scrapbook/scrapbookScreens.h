#pragma once

#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "src/view/scrapbook/scrapbookPanel.h"

namespace engine::platform {
class WebView;
}
class OverlayRegistry;
namespace kit {
class RemoteSourceImage;
}

// The collection overlay of one scrapbook edition: its stages and groups
// with their parts, or with {openWinnerView: true} the winners page.
class ScrapbookOverlay : public ScrapbookPanel {
public:
    explicit ScrapbookOverlay(std::string slug) : slug_(std::move(slug)) {}
    void init(const OverlayParams& params) override;
    void destroy() override;

private:
    void showWinnerPage();
    std::string slug_;
    std::shared_ptr<bool> alive_;
    std::shared_ptr<kit::RemoteSourceImage> background_;
};

// The winners of a past edition, from the whole winners answer in `data`.
class ScrapbookWinners : public ScrapbookPanel {
public:
    void init(const OverlayParams& params) override;
};

// The live raffle: the player's ticket numbers and the stream in a web view.
class ScrapbookLiveRaffle : public ScrapbookPanel {
public:
    void init(const OverlayParams& params) override;
    void destroy() override;
    const std::shared_ptr<engine::platform::WebView>& webView() const { return webView_; }

private:
    std::shared_ptr<engine::platform::WebView> webView_;
};

// The screens of every edition the slug table names.
void registerScrapbookScreens(OverlayRegistry& registry);
