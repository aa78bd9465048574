/*
 * Builds a card's view once from its JSON, with no later update. A covered card gets just the back
 * image, an open one the face with its title and amount. The card keeps its own copy of the JSON,
 * so the caller's object may go away.
 */
#include "src/view/treasurecards/components/collectioncard.h"

#include <nlohmann/json.hpp>

#include "engine/display/Group.h"
#include "engine/json/JsonRead.h"
#include "src/manager/uiManager.h"
#include "utils/kit/Globals.h"
#include "utils/kit/NumberKit.h"
#include "utils/kit/TextKit.h"

using namespace kit;

namespace {
constexpr const char* kCollectionCardContext = "collectioncard";
}

std::shared_ptr<CollectionCard> CollectionCard::init(const nlohmann::json& card) {
    auto self = std::make_shared<CollectionCard>();
    self->card_ = std::make_shared<const nlohmann::json>(card);
    // Falls back to covered, so a card without the flag shows no title or amount.
    self->covered_ = engine::json::getBool(card, "coveredCard", true, kCollectionCardContext);
    self->view_ = _newGrp();
    self->view_->setName(kModule);
    self->background_ = _newImg(self->view_, self->covered_ ? kBack : kFace);
    if (self->covered_) return self;
    // Texts are placed from the image's centre: a face 120 high puts the title at -50 and the
    // amount at 50.
    const double h = self->background_->height();
    Utils::createTextOption(self->view_.get(), {.text = engine::json::getString(card, "title", "", kCollectionCardContext),
                                                .size = 9, .font = UiManager::getBoldFont(), .color = "FFFFFF",
                                                .y = -h / 2 + 10, .shadowColor = "000000",
                                                .maxWidth = self->background_->width() - 6});
    // A card without an amount counts as one copy and reads "x1".
    const double amount = engine::json::getNumber(card, "amount", 1, kCollectionCardContext);
    Utils::createTextOption(self->view_.get(), {.text = "x" + Utils::formatNumber(amount), .size = 11,
                                                .font = UiManager::getBoldFont(), .color = "FFD700",
                                                .y = h / 2 - 10, .shadowColor = "000000"})
        ->group()
        ->setName("collectioncard.amount");
    return self;
}
