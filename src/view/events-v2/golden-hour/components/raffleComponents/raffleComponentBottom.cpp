/*
 * Builds the lower part of a raffle card by state. The upcoming raffle gets the ticket picture
 * with the player's count; a drawn one gets the winner through addWinner(), which ends by calling
 * addPrize(); any other state gets the inactive ticket. The parts are placed around the group's
 * own origin, and the card then moves the whole group.
 */
#include "src/view/events-v2/golden-hour/components/raffleComponents/raffleComponentBottom.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/display/Group.h"
#include "engine/display/Mask.h"
#include "engine/json/JsonRead.h"
#include "src/manager/localizationManager.h"
#include "src/manager/uiManager.h"
#include "src/view/events-v2/golden-hour/components/raffleComponents/cardText.h"
#include "src/view/events-v2/golden-hour/goldenHourManager.h"
#include "src/view/ui/components/RewardIcon.h"
#include "utils/kit/AssetPath.h"
#include "utils/kit/Globals.h"
#include "utils/kit/RemoteSourceImage.h"
#include "utils/kit/TextKit.h"

namespace raffleComponentBottom {
namespace {

constexpr double kAvatarSize = 34, kAvatarMaskScale = 0.23, kPrizeScale = 0.45, kIconScale = 0.4, kTicketScale = 0.8;

// A drawn raffle's prize: a physical prize's own picture, or the common
// reward icon with its title.
void addPrize(engine::Group& group, const Raffle& raffle) {
    // A null reward ends here too, so the card shows the winner with neither prize picture nor
    // title.
    if (!raffle.reward.is_object()) return;
    if (engine::json::getString(raffle.reward, "type") == "prize") {
        // The slug becomes part of the picture's path, so it is checked before the path is built.
        // One that fails costs only the prize picture; the rest of the card stays.
        if (!kit::isSafeAssetPath(raffle.prizeSlug)) {
            engine::log::warn("golden-hour card: a prize without a usable slug (\"" + raffle.prizeSlug +
                              "\") shows no picture");
            return;
        }
        auto picture = kit::RemoteSourceImage::create(
            {.url = "treasure-card/" + raffle.prizeSlug + "/prize_big.png", .fromContentServer = true});
        const auto& view = picture->getDisplayGroup();
        view->setName("goldenhour.prize");
        view->setScale(kPrizeScale, kPrizeScale);
        view->setY(52);
        group.insert(view);
        return;
    }
    // A reward may come without an icon; its title is written all the same.
    auto drawn = uiRewardIcon::newRewardIcon(raffle.reward);
    if (drawn.icon) {
        drawn.icon->setName("goldenhour.prize");
        // Small and high enough that its title below keeps clear of it.
        drawn.icon->setScale(kIconScale, kIconScale);
        drawn.icon->setY(45);
        group.insert(drawn.icon);
    }
    raffleCard::text(group, drawn.title, 9, 70, raffleCard::kWhite, true);
}

// From the top down: label at -36, plate and avatar both at -12, name at 16, and the prize from 45
// on. Moving one row means checking its neighbours.
void addWinner(engine::Group& group, const Raffle& raffle, const std::string& folder) {
    const char* colour = raffleCard::kMuted;
    raffleCard::text(group, kit::S_("golden-hour.main_winner"), 10, -36, colour);
    kit::_newImg(&group, folder + "bg_winner")->setY(-12);
    // The placeholder is a local picture, and the fixed size keeps the avatar within its plate
    // whatever the size of the winner's picture.
    auto avatar = kit::RemoteSourceImage::create({.url = raffle.winnerImgURL,
                                                  .placeholder = "common/friends_facebook",
                                                  .width = kAvatarSize,
                                                  .height = kAvatarSize});
    const auto& view = avatar->getDisplayGroup();
    view->setName("goldenhour.avatar");
    view->setY(-12);
    // The scale belongs to the mask, so it is set only if the mask was; otherwise the avatar stays
    // square.
    if (engine::setMask(*view, "assets/masks/player_img_mask.png")) {
        engine::setMaskScale(*view, kAvatarMaskScale, kAvatarMaskScale);
    }
    group.insert(view);
    raffleCard::text(group, raffle.winnerName, 11, 16, colour, true);
    addPrize(group, raffle);
}

}  // namespace

std::shared_ptr<engine::Group> create(const Raffle& raffle, const std::string& folder) {
    using STATES = GoldenHourManager::STATES;
    auto group = kit::_newGrp();
    if (raffle.state == STATES::DONE) {
        // The folder is passed on for the winner's plate; the prize pictures do not come from it.
        addWinner(*group, raffle, folder);
    } else if (raffle.state == STATES::NEXT) {
        kit::_newImg(group, folder + "img_ticket")->setScale(kTicketScale, kTicketScale);
        // The count is written once, when the card is built; a new count needs a new card.
        auto tickets = kit::Utils::createGlowTextOption(
            {.text = "x " + std::to_string(raffle.ticketAmount), .size = 18, .font = UiManager::getBoldFont(), .y = 36},
            "FFFFFF", "C5106F");
        tickets->group()->setName("goldenhour.tickets");
        group->insert(tickets->group());
    } else {
        // Also the fallback for unknown states, so a foot is never empty.
        kit::_newImg(group, folder + "img_ticket_inactiv")->setScale(kTicketScale, kTicketScale);
    }
    return group;
}

}  // namespace raffleComponentBottom
