#include "src/view/scrapbook/scrapbookScreens.h"

#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/display/Group.h"
#include "engine/json/JsonRead.h"
#include "engine/platform/native/WebView.h"
#include "src/manager/datamanager/JsonValues.h"
#include "src/manager/layoutManager.h"
#include "src/manager/localizationManager.h"
#include "src/manager/scrapbook/ScrapbookSlugs.h"
#include "src/manager/scrapbookEventManager.h"
#include "src/manager/uimanager/OverlayRegistry.h"
#include "src/view/em-offer/overlay.h"
#include "src/view/scrapbook/scrapbookAlbum.h"
#include "src/view/scrapbook/scrapbookNumbers.h"
#include "src/view/ui/components/RankingRow.h"
#include "utils/kit/AddressRule.h"
#include "utils/kit/NumberKit.h"
#include "utils/kit/RemoteSourceImage.h"

using nlohmann::json;

namespace {

namespace jr = engine::json;

// "1. name – prize" per winner, in the order of their keys "1" onward; a name
// is cut as every ranking cuts it, so a long one never runs past its row. The
// prize is the server's text (a bare amount grouped as every amount is); a
// winner without one shows the name alone. Only the rows the panel shows are
// made: the winners after them are left out with one log line.
std::vector<std::string> winnerRows(const json& winners) {
    std::vector<std::string> rows;
    for (std::size_t i = 1; winners.is_object() && winners.contains(std::to_string(i)); ++i) {
        if (rows.size() == ScrapbookPanel::kMaxRows) {
            engine::log::warn("scrapbook: winners after the first " + std::to_string(ScrapbookPanel::kMaxRows) +
                              " the panel shows are left out");
            break;
        }
        const json& w = winners[std::to_string(i)];
        std::string name = jr::getString(w, "name", "", "scrapbook winner");
        if (name.empty()) name = jr::getString(w, "firstname", "", "scrapbook winner");
        std::string row = std::to_string(i) + ". " + ranking::shownName(name);
        const std::string prize = jr::shownText(jr::field(w, "prize"), "scrapbook winner prize", 40);
        if (!prize.empty()) row += " – " + kit::Utils::formatAmountText(prize);
        rows.push_back(std::move(row));
    }
    return rows;
}

}  // namespace

// --- The collection overlay -----------------------------------------------------------

void ScrapbookOverlay::init(const OverlayParams& params) {
    ScrapbookPanel::init(params);
    alive_ = std::make_shared<bool>(true);
    present();
    if (jr::field(params.data(), "openWinnerView") == true) return showWinnerPage();
    background_ = scrapbookEventManager->getEventBackground();
    buildPanel(kit::S_(slug_ + ".title"), {}, background_->getDisplayGroup(), 570, 360);
    if (auto group = content()) group->insert(scrapbookalbum::build(slug_));
}

void ScrapbookOverlay::showWinnerPage() {
    buildPanel(kit::S_("scrapbook.winners"), {});
    std::weak_ptr<bool> alive = alive_;
    scrapbookEventManager->getWinners([this, alive](const json& answer) {
        if (alive.expired() || isDestroyed()) return;
        const auto rows = winnerRows(jr::field(jr::field(answer, "winners"), "winners"));
        if (auto group = content()) {
            group->removeChildren();
            buildPanel(kit::S_("scrapbook.winners"), rows, nullptr, 0, 0, true);
        }
    });
}

void ScrapbookOverlay::destroy() {
    alive_.reset();
    if (background_) background_->destroy();
    background_.reset();
    ScrapbookPanel::destroy();
}

// --- The winners of a past edition ----------------------------------------------------

void ScrapbookWinners::init(const OverlayParams& params) {
    ScrapbookPanel::init(params);
    present();
    buildPanel(kit::S_("scrapbook.winners"),
               winnerRows(jr::field(jr::field(jr::field(params.data(), "data"), "winners"), "winners")), nullptr, 0, 0,
               true);
}

// --- The live raffle --------------------------------------------------------------------

void ScrapbookLiveRaffle::init(const OverlayParams& params) {
    ScrapbookPanel::init(params);
    present();
    std::vector<std::string> rows{kit::S_("scrapbook.tickets")};
    std::string numbers;
    const json& tickets = jr::field(params.data(), "tickets");
    if (tickets.is_object() || tickets.is_array()) {
        for (const auto& ticket : tickets) numbers += (numbers.empty() ? "#" : "   #") + scrapbooknumbers::text(ticket);
    }
    rows.push_back(numbers);
    buildPanel(kit::S_("scrapbook.liveraffle"), rows);
    // The stream fills the panel below the title and the ticket rows, in
    // the 16:9 of a video, so the picture reaches the frame's edges and the
    // stream's corner badge sits in its corner.
    constexpr double kStreamTop = -48, kStreamHeight = kHeight / 2 - 12 - kStreamTop, kStreamWidth = kStreamHeight * 16 / 9;
    webView_ = engine::platform::WebView::create(layoutManager->getCenterX() - kStreamWidth / 2,
                                                  layoutManager->getCenterY() + kStreamTop, kStreamWidth, kStreamHeight);
    webView_->setOwner(view());
    // The stream's address is server data: only a usable page address loads.
    const std::string url = jr::getString(params.data(), "streamingURL", "", "scrapbook live raffle");
    if (kit::address::isUsable(url, kit::address::Use::Page, "scrapbook live raffle")) webView_->request(url);
}

void ScrapbookLiveRaffle::destroy() {
    if (webView_) webView_->removeSelf();
    webView_.reset();
    ScrapbookPanel::destroy();
}

void registerScrapbookScreens(OverlayRegistry& registry) {
    for (const std::string& slug : scrapbook::activeSlugs()) {
        const std::string prefix = "src.view.scrapbook." + slug;
        registry.add(prefix + ".overlay", [slug] { return std::make_shared<ScrapbookOverlay>(slug); });
        registry.add(prefix + ".winners", [] { return std::make_shared<ScrapbookWinners>(); });
        registry.add(prefix + ".liveraffle", [] { return std::make_shared<ScrapbookLiveRaffle>(); });
    }
    registry.add(EmOfferOverlay::kModule, [] { return std::make_shared<EmOfferOverlay>(); });
}
