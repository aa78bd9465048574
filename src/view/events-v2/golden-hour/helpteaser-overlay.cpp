/*
 * Loads the help's pictures in one batch and builds the two pages from them once they are there.
 * Control runs from init through present to loadAssets, which shows a spinner and hands build to
 * the loader as its callback. The overlay holds the picture list as a member because the loader
 * asks for it there and the pager's dots are cloned from it. Positions are measured from the
 * panel's centre, with y growing downwards.
 */
#include "src/view/events-v2/golden-hour/helpteaser-overlay.h"

#include "engine/display/Group.h"
#include "src/manager/assetManager/BulkRemoteImages.h"
#include "src/manager/dataManager.h"
#include "src/manager/localizationManager.h"
#include "src/manager/uiManager.h"
#include "src/manager/uimanager/OverlayRegistry.h"
#include "src/view/events-v2/golden-hour/goldenHourFolders.h"
#include "src/view/events-v2/golden-hour/goldenHourManager.h"
#include "src/view/factory/overlay-pictures.h"
#include "src/view/ui/components/helpPager.h"
#include "utils/kit/Globals.h"
#include "utils/kit/Interface.h"
#include "utils/kit/TextKit.h"

using namespace kit;

namespace {

constexpr const char* kContext = "golden-hour help";
constexpr double kWrap = 400, kBadgeScale = 0.75;
// The 300-unit pager is centred in the panel so it stays on a 320-unit
// screen; its pages' contents sit this much below its centre, clear of the
// logo.
constexpr double kPageDrop = 15;

// Adds a localized text to a page. Only the width is bounded, so a long translation grows in
// height; check it against the neighbouring items when a y changes.
std::shared_ptr<TextObject> pageText(engine::Group& page, const std::string& slug, double size, double wrap, double y) {
    auto text = Utils::createTextOption(&page, {.text = S_(slug), .size = size, .font = UiManager::getBoldFont(),
                                                .color = "ffffff", .y = y, .shadowColor = "000000",
                                                .shadowSizeX = 0, .shadowSizeY = 1, .maxAreaWidth = wrap});
    return text;
}

}  // namespace

void registerGoldenHourHelpOverlay(OverlayRegistry& registry) {
    registry.add(GoldenHourHelpOverlay::kModule, [] { return std::make_shared<GoldenHourHelpOverlay>(); });
}

void GoldenHourHelpOverlay::init(const OverlayParams& params) {
    BaseOverlay::init(params);
    present();
}

void GoldenHourHelpOverlay::present() {
    BaseOverlay::present();
    loadAssets();
}

void GoldenHourHelpOverlay::loadAssets() {
    addSpinner();
    const std::string folder = goldenHourFolders::eventFolder(goldenHourManager->getTheme(), "infolayer");
    const std::string suffix = _getImageSuffix() + ".png";
    // Must follow the same edition switch as the rest of the event: the badge shows either prizes
    // or chips.
    const std::string badges = dataManager->isRealPrizeVuzidi() ? "prizes/" : "chips/";
    auto list = BulkImageList::create();
    (*list)["bg"].url = folder + "bg" + suffix;
    (*list)["logo"].url = folder + "logo/logo_" + _locale() + suffix;
    (*list)["pager_point_active"] = {.url = folder + "page_point_activ" + suffix, .onlyPreload = true};
    (*list)["pager_point"] = {.url = folder + "page_point" + suffix, .onlyPreload = true};
    (*list)["slots_img"].url = folder + "slots_img" + suffix;
    (*list)["prizeImg"].url = folder + badges + "prize_badge_" + _locale() + suffix;
    // Set before the load starts, because the getter passed below reads this member.
    list_ = list;
    loadShowingPictures(
        *this, list, [](BaseOverlay& o) { return static_cast<GoldenHourHelpOverlay&>(o).list_.get(); },
        [](BaseOverlay& o, BulkImageList& loaded) { static_cast<GoldenHourHelpOverlay&>(o).build(loaded); }, kContext);
}

void GoldenHourHelpOverlay::build(BulkImageList& list) {
    removeSpinner();
    // Gives null for a key the list does not hold, and the callers then leave that picture out and
    // go on.
    const auto shown = [&list](const char* key) -> std::shared_ptr<engine::Group> {
        auto* item = list.find(key);
        return item ? item->group : nullptr;
    };
    const auto& root = content();
    // Inserted first, so the button, logo and pages lie above it.
    if (auto bg = shown("bg")) {
        bg->setPosition(0, 0);
        root->insert(bg);
    }
    const double panelHalfWidth = 230, panelHalfHeight = 155;
    auto close = Interface::createCloseButton(root.get(), [] { uiManager->hideOverlay(); });
    close.view->setName("goldenhour.help.close");
    // The top right corner, 12 units inwards: 230 - 12 = 218 and -155 + 12 = -143.
    close.view->setPosition(panelHalfWidth - 12, -panelHalfHeight + 12);
    if (auto logo = shown("logo")) {
        logo->setPosition(0, -panelHalfHeight + 30);
        root->insert(logo);
    }

    auto pagesRoot = _newGrp(root);
    auto* active = list.find("pager_point_active");
    auto* inactive = list.find("pager_point");
    // Each dot needs a display object of its own, so the two preloaded pictures serve as patterns
    // and are cloned on demand. The captured pointers lead into the list, which therefore has to
    // outlive the making of dots. The dots' offset comes to 15 - 34 = -19.
    pager_ = HelpPager::create(*pagesRoot, tweenGroup(),
                               {.inactiveDot = [inactive] { return std::shared_ptr<engine::DisplayObject>(inactive->cloneGroup()); },
                                .activeDot = [active] { return std::shared_ptr<engine::DisplayObject>(active->cloneGroup()); }},
                               kPageDrop - 34);
    addToDestroy(pager_);

    auto first = _newGrp();
    // From top to bottom the page has its text at 15 - 80 = -65, the badge at 5 and the second
    // text at 77.
    pageText(*first, "golden-hour.info_desc3", 14, kWrap, kPageDrop - 80);
    if (auto badge = shown("prizeImg")) {
        badge->setScale(kBadgeScale, kBadgeScale);
        badge->setY(kPageDrop - 10);
        first->insert(badge);
    }
    pageText(*first, "golden-hour.info_desc4", 14, kWrap, kPageDrop + 62);
    pager_->addPage(first);

    auto second = _newGrp();
    // A narrow wrap of 150 at a larger size, unlike the 400 of the first page, keeps this text a
    // compact block above the picture.
    pageText(*second, "golden-hour.info_desc2", 16, 150, kPageDrop - 70);
    if (auto slots = shown("slots_img")) {
        slots->setY(kPageDrop + 30);
        second->insert(slots);
    }
    pager_->addPage(second);
    // Follows both addPage calls, so the pager knows its pages when it makes the dots.
    pager_->addDots();
}

void GoldenHourHelpOverlay::destroy() {
    // The pager goes before the list, as its dot functions point into the list's entries.
    pager_.reset();
    list_.reset();
    BaseOverlay::destroy();
}
