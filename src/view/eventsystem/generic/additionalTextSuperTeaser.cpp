/*
 * Builds a caption on a teaser card: a shadowed label from the subclass's text and colour, with
 * the picture of the scrapbook's active field to its left. The label is there as soon as
 * addAdditionalText() returns, while the picture arrives later through a callback that checks it
 * still belongs to the current text group. That group is the shared state: replacing or dropping
 * it is what turns a late picture away.
 */
#include "src/view/eventsystem/generic/additionalTextSuperTeaser.h"

#include <nlohmann/json.hpp>

#include "engine/display/Group.h"
#include "src/manager/scrapbookEventManager.h"
#include "src/manager/uiManager.h"
#include "src/view/events-v2/components/LegacyTeaserKit.h"
#include "utils/kit/Globals.h"
#include "utils/kit/TextKit.h"

AdditionalTextSuperTeaser::AdditionalTextSuperTeaser(std::string labelName, bool backgroundFromAsset,
                                                     bool roundCountdown)
    : SuperTeaserBase({.widthBeforeBackground = 200,
                       .heightBeforeBackground = 300,
                       .infoButtonSizeFromConfig = false,
                       .closeTimerTap = true,
                       .roundCountdown = roundCountdown,
                       .backgroundFromAsset = backgroundFromAsset}),
      labelName_(std::move(labelName)) {}

// Empty until addAdditionalText() has built the label, and again after onDestroy().
std::string AdditionalTextSuperTeaser::additionalText() const { return label_ ? label_->text() : std::string(); }

// Without a label the text is dropped, not kept for later: a label built afterwards starts from
// labelText().
void AdditionalTextSuperTeaser::setAdditionalText(const std::string& text) {
    if (label_) label_->setText(text);
}

void AdditionalTextSuperTeaser::addAdditionalText() {
    if (!view()) return;
    // A second call replaces the caption instead of stacking another on it. symbol_ keeps the
    // former picture until the new one arrives and takes its place.
    if (textGroup_) textGroup_->removeSelf();
    textGroup_ = kit::_newGrp(view());
    // The label and the symbol share the lower part of the card, the pair
    // centred on it.
    const double labelX = kSymbolOffset / 2, labelY = getTeaserHeight() / 2 - 40;
    // With kSymbolOffset 48 the label sits at x 24 and the symbol at 24 - 48 = -24, one on each
    // side of the middle. On a card 300 high both are at y 300 / 2 - 40 = 110.
    label_ = kit::Utils::createTextOption(textGroup_.get(), {.text = labelText(),
                                                             .size = 16,
                                                             .font = UiManager::getBoldFont(),
                                                             .color = kit::ColorSpec(labelColour()),
                                                             .x = labelX,
                                                             .y = labelY,
                                                             .shadowColor = std::string("000000"),
                                                             .shadowAlpha = 0.75,
                                                             .shadowSizeX = 1,
                                                             .shadowSizeY = 1,
                                                             .maxWidth = kLabelWidth,
                                                             .width = kLabelWidth});
    label_->group()->setName(labelName_);

    // The symbols never carry the locale.
    nlohmann::json plain = record();
    // Set on a copy, so the teaser's own record keeps its flag for its other pictures.
    plain["multilanguage"] = false;
    const std::string name = "symbol_" + std::to_string(scrapbookEventManager->getActiveFieldId());
    std::weak_ptr<engine::Group> group = textGroup_;
    loadPicture(legacyteaser::imagePath(plain, name), std::nullopt, std::nullopt,
                [this, group, labelX, labelY](const std::shared_ptr<engine::Group>& picture) {
                    auto owner = group.lock();
                    // Refuses a picture whose group is gone, was replaced by a later
                    // addAdditionalText(), or was let go by onDestroy(), where textGroup_ is null
                    // and no longer equals the owner.
                    if (!owner || owner != textGroup_) return;
                    if (symbol_) symbol_->removeSelf();
                    symbol_ = picture;
                    symbol_->setName("legacyteaser.symbol");
                    symbol_->setScale(kSymbolScale, kSymbolScale);
                    symbol_->setPosition(labelX - kSymbolOffset, labelY);
                    owner->insert(symbol_);
                });
}

// Letting go of textGroup_ also makes the picture callback turn away an answer that comes after
// this.
void AdditionalTextSuperTeaser::onDestroy() {
    if (symbol_) symbol_->removeSelf();
    symbol_.reset();
    textGroup_.reset();
    label_.reset();
}
