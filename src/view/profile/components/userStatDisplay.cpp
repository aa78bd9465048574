/*
 * Builds a statistic line as a display group from a plain value struct. A running x, shared by two
 * local lambdas, places the items one after another, so the order of the calls in create() is the
 * order on screen. Nothing is kept after the group is returned.
 */
#include "src/view/profile/components/userStatDisplay.h"

#include <utility>

#include "engine/display/Group.h"
#include "src/manager/localizationManager.h"
#include "src/manager/uiManager.h"
#include "utils/kit/Globals.h"
#include "utils/kit/NumberKit.h"
#include "utils/kit/TextKit.h"

namespace userstatdisplay {

Vo createComponentVo(std::string rewardType, std::string rewardSlug, std::string rewardDesc,
                     std::optional<double> rewardAmount, double rewardIncrease) {
    return {std::move(rewardType), std::move(rewardSlug), std::move(rewardDesc), rewardAmount, rewardIncrease};
}

std::shared_ptr<engine::Group> create(const Vo& vo) {
    auto line = kit::_newGrp();
    line->setName("profile.stat." + vo.rewardSlug);
    double x = 0;
    auto place = [&](const std::shared_ptr<engine::DisplayObject>& item) {
        // Positions are item centres, hence the half width. Items 20 and 40 wide get x 10 and 45,
        // and the next one starts at 70.
        item->setX(x + item->width() / 2);
        x += item->width() + 5;
    };
    auto text = [&](const std::string& words, const std::string& colour, bool bold) {
        auto t = kit::Utils::createTextOption(line.get(), {.text = words, .size = 10,
                                                           .font = bold ? uiManager->getBoldFont() : "Lato-Regular",
                                                           .color = colour, .shadowColor = "000000"});
        place(t->group());
        return t;
    };
    auto icon = kit::_newImg(line, "levelup/icons/lvlup_stat_icon_" + vo.rewardSlug);
    icon->setScale(0.5, 0.5);
    place(icon);
    std::string heading;
    // A type that is neither REWARD nor FEATURE leaves the heading empty, yet the empty text still
    // goes through place() and takes its gap.
    if (vo.rewardType == REWARD) heading = kit::S_("profile.stats_" + vo.rewardSlug);
    else if (vo.rewardType == FEATURE) heading = kit::S_("profile.stats_newFeature");
    text(heading, "ffffff", true);
    // The test is for a present amount, so a value of 0 is shown. A rise above zero colours it
    // here and also adds the arrow and "+" text below.
    if (vo.rewardAmount) {
        text(kit::Utils::formatNumber2(*vo.rewardAmount), vo.rewardIncrease > 0 ? kRiseColour : "ffffff", false);
    }
    // The card's own text: shown as it stands, not looked up.
    if (!vo.rewardDesc.empty()) text(vo.rewardDesc, kRiseColour, false);
    if (vo.rewardIncrease > 0) {
        place(kit::_newImg(line, "levelup/icons/profile_stats_incr_notifi"));
        text("+" + kit::Utils::formatNumber2(vo.rewardIncrease), "ffffff", false);
    }
    return line;
}

}  // namespace userstatdisplay
