#include "src/view/treasurecards/components/collectioncard.h"

#include <nlohmann/json.hpp>

#include "engine/display/Group.h"
#include "engine/json/JsonRead.h"
#include "utils/kit/Globals.h"
#include "utils/kit/NumberKit.h"
#include "utils/kit/TextKit.h"

namespace {
constexpr const char* kContext = "collectioncard";
}

std::shared_ptr<CollectionCard> CollectionCard::init(const nlohmann::json& card) {
    auto made = std::make_shared<CollectionCard>();
    made->view_ = kit::_newGrp();
    const bool covered = engine::json::getBool(card, "coveredCard", true, kContext);
    made->view_->setName(covered ? "treasurecards.card.back" : "treasurecards.card.face");
    if (covered) {
        made->background_ = kit::_newImg(made->view_, "treasurecards/cards/card_back");
        return made;
    }
    const int rarity = static_cast<int>(engine::json::getNumber(card, "rarity", 0, kContext));
    made->background_ = kit::_newImg(made->view_, "treasurecards/cards/card_face_r" + std::to_string(rarity));
    kit::Utils::createTextOption(made->view_.get(), {.text = engine::json::getString(card, "title", "", kContext),
                                                     .size = 9, .font = "Lato-Bold", .y = 28, .maxWidth = 56});
    auto amount = kit::Utils::createTextOption(
        made->view_.get(),
        {.text = "x" + kit::Utils::formatNumber(engine::json::getNumber(card, "amount", 1, kContext)), .size = 10,
         .font = "Lato-Bold", .color = std::string("ffd200"), .y = -30});
    amount->group()->setName("treasurecards.card.amount");
    return made;
}
