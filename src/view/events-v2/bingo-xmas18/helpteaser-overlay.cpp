/*
 * Lays a card with a winter picture over the bingo event help. addPictures() adds the picture to
 * the help's own list, and builtOver() later takes it from there and sets it on a dark plate over
 * the content. The key "bgWinteredition" ties the two together and must be the same in both.
 */
#include "src/view/events-v2/bingo-xmas18/helpteaser-overlay.h"

#include <nlohmann/json.hpp>

#include "engine/display/Group.h"
#include "engine/display/Shapes.h"
#include "engine/json/JsonRead.h"
#include "src/manager/assetManager/BulkRemoteImages.h"
#include "src/manager/dataManager.h"
#include "src/manager/localizationManager.h"
#include "src/manager/uimanager/OverlayRegistry.h"
#include "utils/kit/Anim.h"
#include "utils/kit/Globals.h"
#include "utils/kit/TableKit.h"

namespace jr = engine::json;

namespace {
constexpr const char* kWinterHelpContext = "bingo winter help";
constexpr const char* kWinterFolder = "events/xmas18-winteredition-info/";
}  // namespace

void BingoXmasHelpOverlay::addPictures(BulkImageList& list) {
    card_.reset();
    const auto& teaserData = jr::getObject(params().data(), "teaserData", kWinterHelpContext);
    // With "multilanguage" set and the locale "de" the file is "winter_info_de.png", otherwise
    // plain "winter_info.png".
    const std::string locale = jr::getBool(teaserData, "multilanguage", false, kWinterHelpContext)
                                   ? "_" + localizationManager->getLocaleShort()
                                   : std::string();
    const std::string picture = dataManager->isRealPrizeVuzidi() ? "winter_info" : "winter_info_noprize";
    list["bgWinteredition"].url = kWinterFolder + picture + locale + ".png";
}

void BingoXmasHelpOverlay::builtOver(BulkImageList& list) {
    auto* winter = list.find("bgWinteredition");
    // Without its picture no card is built: the tap that removes the card sits on the picture, so
    // the plate alone would block the help for good.
    if (!winter || !winter->group) return;
    card_ = kit::_newGrp(content());
    card_->setName("bingo.help.winter");
    auto dark = engine::Rect::create(card_.get(), 0, 0, kit::_screenWidth(), kit::_screenHeight());
    dark->setFillColor(0, 0, 0, 0.8);
    kit::Utils::stopPropagation(*dark);
    winter->group->setPosition(0, 0);
    winter->group->setName("bingo.help.winterPicture");
    card_->insert(winter->group);
    kit::Anim::bounce(winter->group, 0.5);
    // The listener belongs to a child of the card; a strong pointer here would make the card keep
    // itself alive.
    winter->group->addTapListener([weak = std::weak_ptr<engine::Group>(card_)](const engine::TapEvent&) {
        if (auto card = weak.lock()) card->removeSelf();
        return true;
    });
}

void registerBingoHelpOverlays(OverlayRegistry& registry) {
    registry.add(BingoXmasHelpOverlay::kBingoModule, [] { return std::make_shared<HelpTeaserOverlay>(); });
    registry.add(BingoXmasHelpOverlay::kModule, [] { return std::make_shared<BingoXmasHelpOverlay>(); });
}
