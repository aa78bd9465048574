/*
 * Keeps a tile's counter text and field picture in step with the scrapbook's active field. A
 * refresh writes the text first and then asks for a picture if the field differs from the last one
 * requested; the picture comes in later through a callback, which swaps it into the view.
 * requestedField_ marks what was asked for, and arrived_ tells whether loading_ is still under way
 * and may be destroyed.
 */
#include "src/view/eventsystem/halloween2017-sb-noprizes/topteaser.h"

#include <nlohmann/json.hpp>

#include "engine/display/Group.h"
#include "engine/json/JsonRead.h"
#include "src/manager/datamanager/JsonValues.h"
#include "src/manager/scrapbookEventManager.h"
#include "src/view/events-v2/components/LegacyTeaserKit.h"
#include "utils/kit/RemoteSourceImage.h"

namespace jr = engine::json;
using nlohmann::json;

HalloweenTopTeaser::HalloweenTopTeaser(std::shared_ptr<bool> addedAmounts)
    : ScrapbookTopTeaser({.ticket = "common/ticketdark", .check = "common/ico_check"}, std::move(addedAmounts)) {}

HalloweenTopTeaser::~HalloweenTopTeaser() {
    if (loading_ && !arrived_) loading_->destroy();
}

std::shared_ptr<engine::Group> HalloweenTopTeaser::init(const json& record, const std::string& eventId,
                                                        LegacyTeaserFrame frame) {
    // Forgetting the field makes the next refresh ask for its picture again, which a new view
    // needs even if the field is unchanged. Done before the base init, so that it can't undo a
    // request made during it.
    requestedField_.reset();
    fieldPicture_.reset();
    if (loading_ && !arrived_) loading_->destroy();
    loading_.reset();
    arrived_ = false;
    return ScrapbookTopTeaser::init(record, eventId, std::move(frame));
}

void HalloweenTopTeaser::updateCounter() {
    const std::int64_t fieldId = scrapbookEventManager->getActiveFieldId();
    const double perField = scrapbookEventManager->getTotalFieldPartsByStageId(scrapbookEventManager->getActiveStageId());
    const json& field = scrapbookEventManager->getFieldDataById(fieldId);
    // No field record: the texts stay as they were.
    if (!field.is_object()) return;
    const auto parts = jsonvalues::toNumber(jr::field(field, "parts"));
    if (!parts) return setCounter("-", "ffffff");
    const double hidden = jsonvalues::toNumber(jr::field(field, "parts_hidden")).value_or(0);
    const std::string total = "/" + legacyteaser::numberText(perField);
    if (hidden > 0) {
        // With 12 parts, 3 of them hidden, and 20 per field this reads "9/20 (+3)".
        setCounter(legacyteaser::numberText(*parts - hidden) + total + " (+" + legacyteaser::numberText(hidden) + ")", "78be33");
    } else {
        setCounter(legacyteaser::numberText(*parts) + total, "ffffff");
    }
    if (requestedField_ != fieldId) requestField(fieldId);
}

void HalloweenTopTeaser::requestField(std::int64_t fieldId) {
    // Noted before the load, so refreshes in the meantime don't start it again; a picture that
    // never arrives is not asked for again until the field changes or init runs.
    requestedField_ = fieldId;
    json record = params();
    // The field pictures are never translated.
    record["multilanguage"] = false;
    const std::string path = legacyteaser::imagePath(record, "symbol_" + std::to_string(fieldId));
    if (path.empty()) return;
    // A picture still on its way is dropped; the shown one stays until the next arrives.
    if (loading_ && !arrived_) loading_->destroy();
    arrived_ = false;
    std::weak_ptr<LegacyTopTeaser> weak = weak_from_this();
    loading_ = kit::RemoteSourceImage::create(
        {.url = path,
         .onLoaded =
             [weak](kit::RemoteSourceImage& image) {
                 auto self = std::static_pointer_cast<HalloweenTopTeaser>(weak.lock());
                 // The view can be gone by the time the picture arrives; the image is then
                 // destroyed instead of shown.
                 if (!self || !self->view() || self->view()->isRemoved()) return image.destroy();
                 if (self->fieldPicture_) self->fieldPicture_->removeSelf();
                 self->fieldPicture_ = image.getDisplayGroup();
                 self->fieldPicture_->setScale(0.8, 0.8);
                 self->fieldPicture_->setPosition(0, -6);
                 self->content()->insert(self->fieldPicture_);
                 // From here on later requests and the destructor leave this image alone, as its
                 // group is on show.
                 self->arrived_ = true;
             },
         .fromContentServer = true});
}
