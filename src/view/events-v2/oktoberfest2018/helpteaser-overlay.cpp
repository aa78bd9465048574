#include "src/view/events-v2/oktoberfest2018/helpteaser-overlay.h"

#include <nlohmann/json.hpp>

#include "engine/display/Group.h"
#include "engine/json/JsonRead.h"
#include "src/manager/assetManager/BulkRemoteImages.h"
#include "src/manager/dataManager.h"
#include "src/manager/localizationManager.h"
#include "src/manager/uimanager/OverlayRegistry.h"
#include "src/view/factory/overlay-pictures.h"
#include "src/view/events-v2/wm2018-ziverid/ziveridManager.h"
#include "src/view/scrapbook/oktoberfest2018-sb/intro.h"

namespace jr = engine::json;

namespace {

constexpr const char* kContext = "scrapbook help";

}  // namespace

void Oktoberfest2018HelpOverlay::init(const OverlayParams& params) {
    BaseOverlay::init(params);
    pages_.reset();
    list_.reset();
    present();
}

void Oktoberfest2018HelpOverlay::present() {
    const bool tapped = jr::getBool(params().data(), "isButtonAction", false, kContext);
    const bool introOn = ziveridManager.exists() && !ziveridManager->isIntroDisabled(kEvent);
    // An automatic showing without the intro passes without a screen.
    if (!tapped && !introOn) return close();
    BaseOverlay::present();
    disableBackgroundTapClose();
    loadAssets();
}

void Oktoberfest2018HelpOverlay::loadAssets() {
    addSpinner();
    const auto& teaserData = jr::getObject(params().data(), "teaserData", kContext);
    std::string folder = jr::getString(teaserData, "theme", "", kContext);
    if (folder.empty()) folder = jr::getString(teaserData, "slug", "", kContext);
    const std::string base = "events/" + folder + "/infolayer/";
    const std::string headline = "headline_" + localizationManager->getLocaleShort() + ".png";
    auto list = BulkImageList::create();
    const std::pair<const char*, std::string> files[] = {
        {"pia1", "pageindicator_active.png"}, {"pia2", "pageindicator_active.png"},
        {"pia3", "pageindicator_active.png"}, {"bg", "background.png"},
        {"arrowl", "btn_arrow_l.png"},        {"arrowr", "btn_arrow_l.png"},
        {"btnclose", "btn_close.png"},        {"headline", headline},
        {"headline2", headline},              {"infolayer01", "infolayer_01.png"},
        {"infolayer02", "infolayer_02.png"},  {"infolayer03", "infolayer_03.png"},
    };
    for (const auto& [key, file] : files) (*list)[key].url = base + file;
    list_ = list;
    loadShowingPictures(
        *this, list, [](BaseOverlay& o) { return static_cast<Oktoberfest2018HelpOverlay&>(o).list_.get(); },
        [](BaseOverlay& o, BulkImageList& loaded) { static_cast<Oktoberfest2018HelpOverlay&>(o).build(loaded); },
        kContext);
}

void Oktoberfest2018HelpOverlay::build(BulkImageList&) {
    removeSpinner();
    pages_ = std::make_shared<ScrapbookIntroPages>();
    pages_->init({.assets = list_, .index = 1, .chipsOnly = !dataManager->isRealPrizeVuzidi()});
    addToContent(pages_->view());
}

void Oktoberfest2018HelpOverlay::destroy() {
    list_.reset();
    BaseOverlay::destroy();
}

void registerOktoberfest2018HelpOverlay(OverlayRegistry& registry) {
    registry.add(Oktoberfest2018HelpOverlay::kModule, [] { return std::make_shared<Oktoberfest2018HelpOverlay>(); });
}
