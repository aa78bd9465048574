/*
 * Tells the player what a locked game waits for and, where the feature is on, offers to unlock it.
 * init() reads the slug and the lock kind from the parameters, takes the name and level from the
 * game record, and settles the requirement text before it presents the overlay and fills in the
 * plate. The unlock button hands the slug to the inventory manager, whose answer closes the
 * overlay again.
 */
#include "src/view/unlockGame/overlay.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/display/Group.h"
#include "engine/display/Shapes.h"
#include "engine/json/JsonRead.h"
#include "src/manager/dataManager.h"
#include "src/manager/datamanager/JsonValues.h"
#include "src/manager/inventoryManager.h"
#include "src/manager/localizationManager.h"
#include "src/manager/loyaltyManager.h"
#include "src/manager/uiManager.h"
#include "src/manager/uimanager/OverlayRegistry.h"
#include "utils/kit/FormKit.h"
#include "utils/kit/Interface.h"
#include "utils/kit/TextKit.h"

namespace jr = engine::json;

namespace {

constexpr const char* kUnlockButtonColour = "3fa535";

// A value that does not read as a number becomes "?", so the sentence still has something in its
// level slot.
std::string levelText(const nlohmann::json& value) {
    const auto level = jsonvalues::toNumber(value);
    return level ? fmt::format("{}", *level) : std::string("?");
}

// The plate is placed by its centre: at y -20 and 170 high it reaches from -105 to 65. kButtonRoom
// is the part at its foot that only the unlock button needs.
constexpr double kPlateY = -20, kPlateWidth = 380, kPlateHeight = 170, kPlateCorner = 14, kButtonRoom = 55;

}  // namespace

void UnlockGameOverlay::init(const OverlayParams& params) {
    BaseOverlay::init(params);
    const auto& data = params.data();
    const std::string slug = jr::getString(data, "gameSlug", "", "unlock overlay");
    const bool vip = jr::getBool(data, "viplock", false, "unlock overlay");
    const auto game = dataManager->getGameBySlug(slug);
    if (vip) {
        // A viplevel that is absent or not a number counts as 0, so the rank name is still looked
        // up.
        const auto rank = jsonvalues::toNumber(jr::field(data, "viplevel")).value_or(0);
        const int level = static_cast<int>(jr::wholeNumber(rank, 0, jr::range::kLevel, "unlock game:viplevel"));
        requirement_ = kit::S_("unlockgame.vip_needed",
                               {{"rank", kit::S_("loyalty.rank_" + LoyaltyManager::getLoyaltyRankName(level))}});
    } else {
        requirement_ = kit::S_("unlockgame.level_needed",
                               {{"level", levelText(jr::field(jr::getObject(game, "mobile"), "unlockLevel"))}});
    }
    present();
    enableBackgroundTapClose();

    // A dialog plate holds the name, the requirement, the close button and
    // the unlock button, so the notice does not float on the dim layer.
    auto plate = engine::RoundedRect::create(content().get(), 0, kPlateY, kPlateWidth, kPlateHeight, kPlateCorner);
    plate->setFillColor(0.16, 0.07, 0.27);
    plate->setStrokeColor(0.96, 0.77, 0.33);
    plate->setStrokeWidth(2);

    // A record without a name shows the slug as its title.
    kit::Utils::createTextOption(content().get(), {.text = jr::getString(game, "name", slug, "GameRecord"),
                                                   .size = 22, .font = "Lato-Bold", .y = -60});
    kit::Utils::createTextOption(content().get(), {.text = requirement_, .size = 14, .y = -20,
                                                   .maxAreaWidth = 300});
    auto close = kit::Interface::createCloseButton(content().get(), [] { uiManager->hideOverlay(); });
    close.view->setName(kCloseButton);
    close.view->setPosition(170, -90);

    if (!dataManager->isFeatureEnabled("unlockGames")) {
        // Without the unlock button the plate ends under the requirement.
        plate->setHeight(kPlateHeight - kButtonRoom);
        // Moving up by half of the height taken away keeps the upper rim in place: 115 high at y
        // -47.5 reaches from -105 to 10.
        plate->setY(kPlateY - kButtonRoom / 2);
        return;
    }
    auto button = kit::Utils::getGenericButton(kit::S_("unlockgame.button_unlock"), 240, [slug] {
        // The answer may come after the player has left this overlay, so it closes one only if
        // this kind is still the current one; otherwise it would shut whatever screen had taken
        // its place. The callback captures nothing of the overlay, so it does not depend on the
        // object still being there.
        inventoryManager->unlockGame(slug, [](bool used, const nlohmann::json&) {
            // The inventory opened the game and redrew its icon.
            if (used && uiManager->getCurrentOverlayName() == std::optional<std::string>(kName)) {
                uiManager->hideOverlay();
            }
        });
    }, kUnlockButtonColour, 40, 14);
    button.view->setName(kUnlockButton);
    // Midway between the requirement and the plate's lower rim.
    button.view->setY(26);
    addToContent(button.view);
}

void UnlockGameOverlay::destroy() { BaseOverlay::destroy(); }

void registerUnlockGameOverlay(OverlayRegistry& registry) {
    registry.add(UnlockGameOverlay::kName, [] { return std::make_shared<UnlockGameOverlay>(); });
}
