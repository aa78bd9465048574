/*
 * Adapts the carnival card and gives it a confetti cannon with a short life. requestExtras creates
 * the cannon, afterVisible fires it, and hiding, destroying or deleting the card drops it.
 */
#include "src/view/eventsystem/oktoberfest2017-sb/superteaser.h"

#include "engine/display/Group.h"
#include "src/manager/soundManager.h"
#include "src/view/ui/confetticannon.h"

namespace {

ScrapbookSuperTeaser::Member oktoberfest() {
    auto member = ScrapbookSuperTeaser::carnival();
    member.options.infoButtonUntranslated = true;
    member.heading = "oktoberfest2017-sb.lotnumber";
    member.smallText = "oktoberfest2017-sb.unlocknextlotterys";
    member.listenerKey = "oktoberfest2017-sbsuperteaser";
    member.ticket = OktoberfestSuperTeaser::kTicketPrefix;
    member.check = "oktoberfest2017Teaser/ico_check";
    member.ticketOfHighestStage = true;
    member.numberShadow = true;
    return member;
}

}  // namespace

OktoberfestSuperTeaser::OktoberfestSuperTeaser() : ScrapbookSuperTeaser(oktoberfest()) {}

// Defined here because the header only forward-declares ConfettiCannon, and deleting it through
// unique_ptr needs the full type.
OktoberfestSuperTeaser::~OktoberfestSuperTeaser() { dropCannon(); }

void OktoberfestSuperTeaser::requestExtras() {
    // Right after the frame's two layers: above the info button, which it
    // lets every tap through to.
    cannon1_ = std::make_unique<ConfettiCannon>();
    view()->insert(cannon1_->getView());
}

void OktoberfestSuperTeaser::afterVisible() {
    soundManager->playSFX("carnival_confetti_blast");
    // Once the cannon has been dropped, turning visible again plays only the sound.
    if (cannon1_) cannon1_->fire(30, 330, 120, {"00a5f7", "ffffff", "0796d2"});
}

void OktoberfestSuperTeaser::onHide() { dropCannon(); }

void OktoberfestSuperTeaser::onDestroy() {
    dropCannon();
    ScrapbookSuperTeaser::onDestroy();
}

// Harmless to repeat: onHide, onDestroy and the destructor may all come here, and the later calls
// find a null pointer.
void OktoberfestSuperTeaser::dropCannon() {
    if (cannon1_) cannon1_->destroy();
    cannon1_.reset();
}

void registerOktoberfestSuperTeaser(LegacyTeaserRegistry& registry) {
    // One card serves every request, so a cannon dropped on hiding stays away until requestExtras
    // runs again.
    auto card = std::make_shared<OktoberfestSuperTeaser>();
    registry.addView("oktoberfest2017-sb", "superteaser", [card] { return card; });
}
