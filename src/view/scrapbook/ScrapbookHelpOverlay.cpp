/*
 * Shows an event's help in two stages: load its pictures, then hand them to a ScrapbookIntroPages
 * pager. init clears the last showing and calls present, which closes at once or goes on to
 * loadAssets; build runs when the pictures are in. Subclasses steer this through the intro flag,
 * the picture table and the background tap rule.
 */
#include "src/view/scrapbook/ScrapbookHelpOverlay.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/display/Group.h"
#include "engine/json/JsonRead.h"
#include "src/manager/assetManager/BulkRemoteImages.h"
#include "src/manager/dataManager.h"
#include "src/manager/localizationManager.h"
#include "src/view/factory/overlay-pictures.h"
#include "src/view/scrapbook/oktoberfest2018-sb/intro.h"
#include "utils/kit/AssetPath.h"

namespace jr = engine::json;

namespace {

constexpr const char* kContext = "scrapbook help";

}  // namespace

void ScrapbookHelpOverlay::init(const OverlayParams& params) {
    BaseOverlay::init(params);
    // init can run again on the same object, so the old pager goes first and pages() is null until
    // build has run.
    pages_.reset();
    list_.reset();
    if (backgroundTapCloses()) enableBackgroundTapClose();
    present();
}

void ScrapbookHelpOverlay::present() {
    const bool tapped = jr::getBool(params().data(), "isButtonAction", false, kContext);
    // An automatic showing without the intro passes without a screen.
    if (!tapped && !introOn()) return close();
    BaseOverlay::present();
    if (!backgroundTapCloses()) disableBackgroundTapClose();
    loadAssets();
}

void ScrapbookHelpOverlay::loadAssets() {
    const auto& teaserData = jr::getObject(params().data(), "teaserData", kContext);
    std::string folder = jr::getString(teaserData, "theme", "", kContext);
    if (folder.empty()) folder = jr::getString(teaserData, "slug", "", kContext);
    // The folder name comes from the event's data and becomes part of a path, so it is checked
    // before any address is built from it. A refused name closes the help.
    if (!kit::isSafeAssetPath(folder)) {
        engine::log::warn("scrapbook help: refused the asset folder \"" + folder + "\"");
        return close();
    }
    addSpinner();
    const std::string base = "events/" + folder + "/infolayer/";
    auto list = BulkImageList::create();
    for (const auto& [key, file] : pictures(localizationManager->getLocaleShort(), !dataManager->isRealPrizeVuzidi())) {
        (*list)[key].url = base + file;
    }
    // Must be set before loading starts, because the first function passed below reads list_.
    list_ = list;
    loadShowingPictures(
        *this, list, [](BaseOverlay& o) { return static_cast<ScrapbookHelpOverlay&>(o).list_.get(); },
        [](BaseOverlay& o, BulkImageList&) { static_cast<ScrapbookHelpOverlay&>(o).build(); }, kContext);
}

void ScrapbookHelpOverlay::build() {
    removeSpinner();
    pages_ = std::make_shared<ScrapbookIntroPages>();
    pages_->init({.assets = list_,
                  .index = 1,
                  .chipsOnly = !dataManager->isRealPrizeVuzidi(),
                  .onClose = [weak = weak_from_this()] {
                      // The pager is owned by this overlay and keeps the handler. A strong pointer
                      // here would form a ring in which neither is ever freed.
                      auto self = std::static_pointer_cast<ScrapbookHelpOverlay>(weak.lock());
                      if (self && !self->isDestroyed()) self->close();
                  }});
    addToContent(pages_->view());
}

void ScrapbookHelpOverlay::destroy() {
    // The pager holds its own share of the list, so this drops only the overlay's.
    list_.reset();
    BaseOverlay::destroy();
}
