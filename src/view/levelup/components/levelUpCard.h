#pragma once

#include <memory>

#include "engine/display/Forward.h"
#include "src/view/levelup/levelUpRecord.h"

// One reward card of the standard level-up screen: the kind's picture, its
// value and one or two title lines, anchored at its bottom centre. The
// Facebook card is locked for a player not connected with Facebook;
// multiplier (above 0) puts the small multiplier display on its corner.
namespace levelup {

struct CardLook {
    bool facebookLocked = false;
    double multiplier = 0;
};
std::shared_ptr<engine::Group> createCard(const RewardCard& card, const CardLook& look = {});
// The card's value as shown ("+2", "+10%", grouped digits); empty for none.
std::string cardValueText(const RewardCard& card);

}  // namespace levelup
