/*
 * Lays out an explaining picture with a close button and, beside it, an optional offer block. A
 * showing starts by finding the picture folder in the teaser data, then loads seven pictures from
 * it, and only the finished load builds the content. The link returned by `offerBlockLink` decides
 * whether the offer counts as known and fills its fields, so it has to be set before the pictures
 * arrive. Without a folder the layer closes before loading anything.
 */
#include "src/view/events-v2/daily-bonus-calendar-spring20/CalendarInfoLayer.h"

#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/display/Group.h"
#include "engine/json/JsonRead.h"
#include "src/manager/assetManager/BulkRemoteImages.h"
#include "src/manager/fontManager.h"
#include "src/manager/localizationManager.h"
#include "src/manager/uimanager/OverlayRegistry.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/HelpRecordFolder.h"
#include "src/view/factory/overlay-pictures.h"
#include "utils/kit/AssetPath.h"
#include "utils/kit/Globals.h"
#include "utils/kit/TextKit.h"
#include "utils/kit/TouchGroupButton.h"

namespace jr = engine::json;

namespace dbc {

namespace {
constexpr const char* kContext = "calendar info layer";
}  // namespace

// One link for the whole program, created on the first call. Both its functions start empty, which
// is why they are tested before each use here: calling an empty std::function throws.
OfferBlockLink& offerBlockLink() {
    static OfferBlockLink link;
    return link;
}

void CalendarInfoLayer::init(const OverlayParams& params) {
    BaseOverlay::init(params);
    // Cleared here because the real answer comes only in `build`, after the pictures have loaded;
    // until then `hasOffer` reads false.
    hasOffer_ = false;
    present();
}

void CalendarInfoLayer::present() {
    BaseOverlay::present();
    addSpinner();
    const auto& teaserData = jr::getObject(params().data(), "teaserData", kContext);
    const auto folder = helpRecordFolder(teaserData, kContext);
    if (!folder) {
        close();
        return;
    }
    const std::string& base = folder->base;
    const std::string& locale = folder->locale;
    auto list = BulkImageList::create();
    (*list)["bg"].url = base + "infolayer_bg.png";
    (*list)["info_text"].url = base + "info_text" + locale + ".png";
    (*list)["btn_close"].url = base + "btn_close.png";
    (*list)["bg_offer"].url = base + "bg_offer.png";
    (*list)["header_offer"].url = base + "sub_header" + locale + ".png";
    (*list)["items"].url = base + "img_item.png";
    (*list)["btn"].url = base + "btn_cta.png";
    // Kept in a member because the loader gets at the list through the accessor passed below, not
    // through the local pointer.
    list_ = list;
    loadShowingPictures(
        *this, list, [](BaseOverlay& o) { return static_cast<CalendarInfoLayer&>(o).list_.get(); },
        [](BaseOverlay& o, BulkImageList& loaded) { static_cast<CalendarInfoLayer&>(o).build(loaded); }, kContext);
}

void CalendarInfoLayer::build(BulkImageList& list) {
    removeSpinner();
    const auto picture = [&list](const char* key) {
        auto* item = list.find(key);
        return item ? item->group : nullptr;
    };
    if (auto bg = picture("bg")) {
        bg->setPosition(0, 0);
        addToContent(bg);
    }
    const auto& teaserData = jr::getObject(params().data(), "teaserData", kContext);
    const auto& offer = jr::getObject(teaserData, "offer", kContext);
    const auto& link = offerBlockLink();
    // Decided before `buildOffer` runs, which reads it to show and fill the block. An offer
    // without a slug asks `knows` about the empty text.
    hasOffer_ = offer.is_object() && link.knows && link.knows(jr::getString(offer, "slug", "", kContext));
    buildOffer(list);
    infoText_ = picture("info_text");
    if (infoText_) {
        infoText_->setPosition(hasOffer_ ? kTextLeft : 0, 0);
        addToContent(infoText_);
    }
    if (auto face = picture("btn_close")) {
        // The layer holds the button through `close_`, so a strong pointer here would tie the two
        // in a cycle and neither would be freed.
        std::weak_ptr<Overlay> self = weak_from_this();
        auto button = kit::TouchGroupButton::create(face, [self] {
            if (auto layer = std::static_pointer_cast<CalendarInfoLayer>(self.lock())) layer->close();
        });
        close_ = button->view();
        close_->setName("calendar.infolayer.close");
        // Coordinates count from the screen's centre, so this is the top right corner with a
        // margin of 10. On a 480 by 320 screen a 40 by 40 face lands at x 240 - 20 - 10 = 210 and
        // y -160 + 20 + 10 = -130.
        close_->setPosition(kit::_screenWidth() / 2 - face->width() / 2 - 10,
                            -kit::_screenHeight() / 2 + face->height() / 2 + 10);
        addToContent(close_);
    }
}

// The offer block in the right half; shown and filled only for a known item.
void CalendarInfoLayer::buildOffer(BulkImageList& list) {
    offer_ = kit::_newGrp();
    offer_->setName("calendar.infolayer.offer");
    // A quarter of the width right of the centre is the middle of the right half: 120 on a screen
    // 480 wide.
    offer_->setX(kit::_screenWidth() / 4);
    // Gives an empty pointer for a picture that is not there, so `fields.button` can be null when
    // it reaches `fill`.
    const auto place = [&list, this](const char* key, double y) {
        auto* item = list.find(key);
        if (!item || !item->group) return std::shared_ptr<engine::Group>();
        item->group->setPosition(0, y);
        offer_->insert(item->group);
        return item->group;
    };
    place("bg_offer", 0);
    place("items", -10);
    place("header_offer", -80);
    OfferFields fields;
    fields.view = offer_;
    fields.amount = kit::Utils::createTextOption(offer_.get(), {.size = 20, .font = FNT->bold(),
                                                                .color = kit::GradientPaint{"ffa100", "fdfd57", "up"},
                                                                .y = 45, .maxWidth = kExtrasWidth});
    fields.chipIcon = kit::_newImg(offer_, "common-v2/bigchip");
    fields.extras = kit::_newGrp(offer_);
    fields.extras->setY(95);
    fields.extrasWidth = kExtrasWidth;
    fields.button = place("btn", kit::_screenHeight() / 2 - 30);
    addToContent(offer_);
    offer_->setVisible(hasOffer_);
    const auto& link = offerBlockLink();
    if (hasOffer_ && link.fill) addToDestroy(link.fill(fields, params().data()));
}

void CalendarInfoLayer::destroy() {
    list_.reset();
    offer_.reset();
    close_.reset();
    infoText_.reset();
    BaseOverlay::destroy();
}

void registerCalendarInfoLayer(OverlayRegistry& registry) {
    registry.add(CalendarInfoLayer::kModule, [] { return std::make_shared<CalendarInfoLayer>(); });
}

}  // namespace dbc
