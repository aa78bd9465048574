#include "src/view/events-v2/scrapbook-impl-2/MainBarTeaserClass.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/Handle.h"
#include "engine/display/Group.h"
#include "engine/json/JsonRead.h"
#include "src/manager/assetManager.h"
#include "src/manager/datamanager/JsonValues.h"
#include "src/manager/fontManager.h"
#include "src/manager/localizationManager.h"
#include "src/manager/scrapbookEventManager.h"
#include "src/manager/tweenManager.h"
#include "utils/kit/Globals.h"
#include "utils/kit/MotionKit.h"
#include "utils/kit/RemoteSourceImage.h"
#include "utils/kit/TextKit.h"

namespace jr = engine::json;

namespace {

// The field's symbol in a slot of its own, the parts text starting right
// of it, so a longer text ("5/10 (+2)") grows away from the symbol.
constexpr double kSymbolX = -24, kSymbolSize = 24, kLabelGap = 2, kLabelWidth = 44;
// Clear room between the text's end and the info button's round face.
constexpr double kInfoGap = 6;
constexpr double kLabelX = kSymbolX + kSymbolSize / 2 + kLabelGap;

std::int64_t whole(const nlohmann::json& value, jr::Range range = jr::range::kAny, std::string_view what = {}) {
    return jr::wholeNumber(jsonvalues::toNumber(value).value_or(0), 0, range, what);
}

// A ticket number as the server sent it: text, or a whole number.
std::string lotText(const nlohmann::json& lot) {
    return lot.is_string() ? lot.get<std::string>() : std::to_string(whole(lot));
}

}  // namespace

std::shared_ptr<MainBarTeaserScrapImpl2> MainBarTeaserScrapImpl2::create(const std::string& slug) {
    auto teaser = std::make_shared<MainBarTeaserScrapImpl2>(slug);
    teaser->start();
    return teaser;
}

MainBarTeaserScrapImpl2::MainBarTeaserScrapImpl2(std::string slug) : MainBarTeaserBase(std::move(slug)) {}

// The logo and the info button change with the collection: never the
// stored copies.
void MainBarTeaserScrapImpl2::addPictures(BulkImageList& list) const {
    list["logo"].cache = false;
    list["btn_info"].cache = false;
}

std::string MainBarTeaserScrapImpl2::partsText(const nlohmann::json& field, double max) {
    // A boolean count reads as none.
    const std::int64_t hidden = whole(jr::field(field, "parts_hidden"), jr::range::kCount, "scrapbook:parts_hidden");
    const std::int64_t collected = whole(jr::field(field, "parts"), jr::range::kCount, "scrapbook:parts");
    const std::int64_t needed = jr::wholeNumber(max, 0, jr::range::kCount, "scrapbook:partsGroup");
    if (hidden > 0) return fmt::format("{}/{} (+{})", collected - hidden, needed, hidden);
    return fmt::format("{}/{}", collected, needed);
}

void MainBarTeaserScrapImpl2::onBuilt() {
    partGrp_ = kit::_newGrp(content());
    partGrp_->setX(partsX());
    // The text ends before the info button, shrinking where the strip is short.
    double width = kLabelWidth;
    auto* bg = picture("bg");
    auto* info = picture("btn_info");
    if (bg && bg->group && info && info->group) {
        const double infoLeft = bg->group->width() / 2 - kInfoInset - info->group->width();
        // Pictures too small to leave any room keep the full width.
        if (const double room = infoLeft - kInfoGap - partsX() - kLabelX; room > 0) width = std::min(width, room);
    }
    partLabel_ = makeValueLabel(
        {.size = 11, .maxWidth = width, .x = kLabelX, .anchorX = 0, .parent = partGrp_.get()});
    // Now and then the symbol asks for attention, while the parts show.
    std::weak_ptr<engine::Group> parts = partGrp_;
    std::weak_ptr<Teaser> weak = weak_from_this();
    auto timer = std::make_shared<engine::Handle>();
    *timer = tweenGroup()->timer(
        3300,
        [weak, parts, timer] {
            auto self = std::static_pointer_cast<MainBarTeaserScrapImpl2>(weak.lock());
            if (!self || !parts.lock()) {
                if (self) self->tweenGroup()->stopTimer(*timer);
                return;
            }
            if (!self->symbolRemote_ || !self->symbolRemote_->isLoaded()) return;
            const auto& symbol = self->symbolRemote_->getDisplayGroup();
            kit::Utils::flash(symbol, 0.4, 1000);
            kit::Utils::bounce(symbol, 0.8);
        },
        0);
    // Per teaser: with the shared tag only the latest scrapbook teaser hears.
    scrapbookEventManager->addUpdateListener(
        listenerTag(), [listener = refreshWhileBuilt([tag = listenerTag()] {
                            scrapbookEventManager->removeUpdateListener(tag);
                        })](double, double) { listener(); });
    listening_ = true;
    if (scrapbookEventManager->hasCollectionActive()) refresh();
}

void MainBarTeaserScrapImpl2::refresh() {
    if (ticket_) return;
    auto& scrapbook = *scrapbookEventManager;
    if (!scrapbook.getStage(1).is_null() && scrapbook.getActiveStageId() == -1) return showTicket();
    showParts();
}

void MainBarTeaserScrapImpl2::showParts() {
    if (!partLabel_) return;
    auto& scrapbook = *scrapbookEventManager;
    const std::int64_t fieldId = scrapbook.getActiveFieldId();
    const auto& field = scrapbook.getFieldDataById(fieldId);
    if (field.is_null()) return;
    partLabel_->setText(partsText(field, scrapbook.getTotalFieldPartsByStageId(scrapbook.getActiveStageId())));
    if (fieldId != currentFieldId_) showSymbol(fieldId);
}

void MainBarTeaserScrapImpl2::showSymbol(std::int64_t fieldId) {
    currentFieldId_ = fieldId;
    if (symbolRemote_) symbolRemote_->destroy();
    symbolRemote_ = kit::RemoteSourceImage::create(
        {.url = mainbarPicture("symbol_" + std::to_string(fieldId)),
         .width = kSymbolSize,
         .height = kSymbolSize,
         .fromContentServer = true});
    partGrp_->insert(symbolRemote_->getDisplayGroup());
    symbolRemote_->getDisplayGroup()->setX(kSymbolX);
}

// The finished collection's ticket, in place of the parts, once.
void MainBarTeaserScrapImpl2::showTicket() {
    if (symbolRemote_) symbolRemote_->destroy();
    symbolRemote_.reset();
    if (partGrp_) partGrp_->removeSelf();
    partGrp_.reset();
    partLabel_.reset();
    ticket_ = kit::_newGrp(content());
    auto ticket = kit::_newImg(ticket_, kTicket);
    ticket->setScale(0.4, 0.4);
    // The tick stands at the ticket's right end and the number with its
    // label in the room left of it, so the tick marks the ticket without
    // crossing out its number.
    const double halfWidth = ticket->width() * 0.4 / 2;
    auto check = kit::_newImg(ticket_, kCheck);
    check->setScale(0.5, 0.5);
    const double checkHalf = check->width() * 0.5 / 2;
    check->setX(halfWidth - checkHalf - 2);
    const double textX = -checkHalf - 0.5;
    const double textWidth = std::max(10.0, 2 * halfWidth - 2 * checkHalf - 5);
    const std::string lot = jr::getString(scrapbookEventManager->getStage(1), "lot", "", "scrapbook stage");
    kit::Utils::createTextOption(ticket_.get(), {.text = lotText(scrapbookEventManager->getLotNumber(lot)),
                                                 .size = 10, .font = FNT->numberCondensed(), .color = "FFFFFF",
                                                 .x = textX, .y = -3, .maxWidth = textWidth});
    kit::Utils::createTextOption(ticket_.get(), {.text = kit::S_("zurizuvediv_sb.lotnumber"), .size = 6,
                                                 .font = FNT->bold(), .color = "FFFFFF", .x = textX, .y = 6,
                                                 .maxWidth = textWidth});
    ticket_->setRotation(-5);
    // In the room between the logo and the info button, so it covers neither.
    auto* bg = picture("bg");
    auto* logo = picture("logo");
    auto* info = picture("btn_info");
    if (bg && bg->group && logo && logo->group && info && info->group) {
        const double left = logo->group->x() + logo->group->width() / 2;
        const double right = bg->group->width() / 2 - kInfoInset - info->group->width();
        if (right > left) ticket_->setX((left + right) / 2);
    }
}

void MainBarTeaserScrapImpl2::destroy() {
    if (listening_ && scrapbookEventManager.exists()) scrapbookEventManager->removeUpdateListener(listenerTag());
    listening_ = false;
    if (symbolRemote_) symbolRemote_->destroy();
    MainBarTeaserBase::destroy();
}
