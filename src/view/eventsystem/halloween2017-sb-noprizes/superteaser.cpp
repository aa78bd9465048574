/*
 * Builds a scrapbook card's progress text and its animated header. The text and colour are worked
 * out on demand from the scrapbook manager's active stage and field, while the header is requested
 * once the background is in and then moved by the card's own tweens. One card object serves the
 * registry, so what belongs to a single view has to be let go in onDestroy.
 */
#include "src/view/eventsystem/halloween2017-sb-noprizes/superteaser.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/display/Group.h"
#include "engine/json/JsonRead.h"
#include "engine/transition/Easing.h"
#include "src/manager/localizationManager.h"
#include "src/manager/scrapbookEventManager.h"
#include "src/manager/soundManager.h"
#include "src/manager/tweenManager.h"
#include "src/view/events-v2/components/LegacyTeaserKit.h"

namespace {

constexpr const char* kPurple = "a515db";

std::string whole(double value) { return std::to_string(engine::json::wholeNumber(std::round(value), 0, engine::json::range::kAmount)); }

}  // namespace

HalloweenSuperTeaser::HalloweenSuperTeaser() : AdditionalTextSuperTeaser("halloween.superteaser.parts", false, true) {}

// Text and colour are asked for in separate calls, each working the label out anew, so this must
// stay free of side effects. A stage of -1 is answered before any field is looked up.
HalloweenSuperTeaser::Label HalloweenSuperTeaser::currentLabel() {
    const auto& book = *scrapbookEventManager;
    const std::int64_t stage = book.getActiveStageId();
    if (stage == -1) return {kit::S_("zurizuvediv_sb.complete"), kPurple};
    const nlohmann::json& field = book.getFieldDataById(book.getActiveFieldId());
    const nlohmann::json& parts = engine::json::field(field, "parts");
    // A missing record or a parts value that is no finite number gives the dash, so no count is
    // formatted from it.
    if (!field.is_object() || !parts.is_number() || !std::isfinite(parts.get<double>())) return {" - ", "#FFFFFF"};
    const double perField = book.getTotalFieldPartsByStageId(stage);
    const nlohmann::json& hidden = engine::json::field(field, "parts_hidden");
    if (hidden.is_number() && hidden.get<double>() > 0) {
        const double h = hidden.get<double>();
        // Hidden parts are taken out of the count and shown apart: 12 parts with 3 hidden and 20
        // per field read "9/20 (+3)".
        return {whole(parts.get<double>() - h) + "/" + whole(perField) + " (+" + whole(h) + ")", kPurple};
    }
    return {whole(parts.get<double>()) + "/" + whole(perField), "#FFFFFF"};
}

void HalloweenSuperTeaser::backgroundArrived() {
    std::weak_ptr<SuperTeaserBase> weak = weak_from_this();
    loadPicture(legacyteaser::imagePath(record(), "header"), std::nullopt, std::nullopt,
                [this, weak](const std::shared_ptr<engine::Group>& picture) {
                    header_ = picture;
                    header_->setName("halloween.superteaser.header");
                    // Its place in the upper part of the card; it falls in from above.
                    const double place = -getTeaserHeight() / 2 + 50;
                    // On a card 200 high the resting place is -50 and the start -110.
                    header_->setPosition(0, place - kHeaderDrop);
                    header_->setScale(0.2, 0.2);
                    header_->setAlpha(0);
                    header_->setRotation(360);
                    backgroundLayer()->insert(header_);
                    // The move starts 650 ms after the picture's arrival and ends at 1150; the
                    // sound at 600 comes just ahead of it.
                    tweens()->to(header_, {.y = place, .alpha = 1, .xScale = 1, .yScale = 1, .rotation = 0,
                                           .timeMs = kHeaderMs, .delayMs = kHeaderDelayMs,
                                           .easing = engine::easing::outBack});
                    // On the card's own timer: its destroy cancels this sound and no other view's.
                    headerSound_ = tweens()->timer(kHeaderSoundMs, [weak] {
                        if (weak.lock()) soundManager->playSFX("slide_small2");
                    });
                });
}

void HalloweenSuperTeaser::onDestroy() {
    header_.reset();
    AdditionalTextSuperTeaser::onDestroy();
}

void registerHalloweenSuperTeaser(LegacyTeaserRegistry& registry) {
    auto card = std::make_shared<HalloweenSuperTeaser>();
    registry.addView("halloween2017-sb-noprizes", "superteaser", [card] { return card; });
}
