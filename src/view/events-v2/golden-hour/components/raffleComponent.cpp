/*
 * Puts one raffle card together: the raffle's state picks the background, and the same state goes
 * to the head and the foot, which choose their own contents by it.
 */
#include "src/view/events-v2/golden-hour/components/raffleComponent.h"

#include "engine/display/Group.h"
#include "src/view/events-v2/golden-hour/components/raffleComponents/raffleComponentBottom.h"
#include "src/view/events-v2/golden-hour/components/raffleComponents/raffleComponentTop.h"
#include "src/view/events-v2/golden-hour/goldenHourManager.h"
#include "utils/kit/Globals.h"

namespace {

constexpr double kBackgroundScale = 0.75;

// Gives the bare picture name; the caller puts the folder in front, so that must end with a slash.
const char* backgroundOf(const std::string& state) {
    using STATES = GoldenHourManager::STATES;
    if (state == STATES::NEXT) return "content_bg";
    if (state == STATES::DONE) return "content_bg_past";
    return "content_bg_future";  // later raffles, and states without a design of their own
}

}  // namespace

std::shared_ptr<RaffleCard> RaffleCard::create(const RaffleVO& raffle, const std::string& folder, TweenGroup& tweens) {
    auto card = std::make_shared<RaffleCard>();
    card->view_ = kit::_newGrp();
    auto background = kit::_newImg(card->view_, folder + backgroundOf(raffle.state));
    background->setScale(kBackgroundScale, kBackgroundScale);
    // The card's origin is its middle, so the top edge is half the scaled height up: 200 high
    // gives -75, and the head sits at -61.
    const double top = -background->height() * kBackgroundScale / 2;
    auto head = raffleComponentTop::create(raffle.state, raffle.time, tweens);
    head->setY(top + 14);
    card->view_->insert(head);
    // The reward is passed by reference and has to live only until create() returns.
    auto foot = raffleComponentBottom::create(
        {raffle.state, raffle.ticketAmount, raffle.winnerName, raffle.winnerImgURL, raffle.reward.get(), raffle.prizeSlug},
        folder);
    foot->setY(raffle.state == GoldenHourManager::STATES::DONE ? 0 : 18);
    card->view_->insert(foot);
    return card;
}
