/*
 * Turns the carnival card into the new-year one by swapping its texts, pictures and sounds.
 */
#include "src/view/eventsystem/newyear2016-sb/superteaser.h"

#include <memory>

#include "src/manager/soundManager.h"

namespace {

ScrapbookSuperTeaser::Member newYear() {
    // Works on a copy of the carnival settings, so whatever is not overwritten here follows the
    // carnival card.
    auto member = ScrapbookSuperTeaser::carnival();
    member.heading = "newyear2016-sb.lotnumber";
    member.smallText = "newyear2016-sb.unlocknextlotterys";
    member.listenerKey = "newyear2016-sbsuperteaser";
    member.ticket = "newyear2016Teaser/ticket";
    member.check = "newyear2016Teaser/ico_check";
    return member;
}

}  // namespace

NewYearSuperTeaser::NewYearSuperTeaser() : ScrapbookSuperTeaser(newYear()) {}

void NewYearSuperTeaser::afterVisible() {
    soundManager->playSFX("newyear_baang");
    soundManager->playSFX("newyear_firework2");
}

void registerNewYearSuperTeaser(LegacyTeaserRegistry& registry) {
    auto card = std::make_shared<NewYearSuperTeaser>();
    // The lambda hands out the same card on each call, so its state carries over between uses.
    registry.addView("newyear2016-sb", "superteaser", [card] { return card; });
}
