/*
 * Builds a display group with the logo and one of two label layouts, chosen by whether the player
 * has reached the journey's level. The icons are placed from the measured width of their label, so
 * each label has to be created before its icon gets a position. Nothing here listens for changes:
 * stars, texts and lock stay as built until create() runs again, while the tap handler asks the
 * manager anew.
 */
#include "src/view/jackpot-journey/components/bottombar-component.h"

#include <cmath>
#include <string>

#include "engine/display/Group.h"
#include "engine/json/JsonRead.h"
#include "src/manager/dataManager.h"
#include "src/manager/localizationManager.h"
#include "src/manager/themeManager.h"
#include "src/manager/uiManager.h"
#include "src/view/jackpot-journey/jackpotJourneyManager2.h"
#include "src/view/ui/bottombar-v2/components/BottomBarEntry.h"
#include "utils/kit/ColorKit.h"
#include "utils/kit/Globals.h"
#include "utils/kit/TextKit.h"

namespace {

// Rounding to an integer first keeps the decimals out: std::to_string on the double 6 would print
// "6.000000".
std::string whole(double value) { return std::to_string(engine::json::wholeNumber(std::round(value), 0, engine::json::range::kAmount)); }

// The stars of the running journey ("6/24") or the start text, beside the star.
void addStarLabel(engine::Group& view) {
    auto& journey = *jackpotJourneyManager;
    kit::TextOption o;
    // Every status but "running" gets the start text, a finished journey included.
    o.text = journey.getMapStatus() == "running"
                 ? whole(journey.getStarsCollected()) + "/" + whole(journey.getStarsTotal())
                 : kit::S_("jackpotjourney.bottombar_start");
    o.size = 12;
    o.font = UiManager::getBoldFont();
    o.color = kit::Utils::gradient(themeManager->getDesignText("v2_bottombar_icon_label_color_1").value_or("ffffff"),
                                   themeManager->getDesignText("v2_bottombar_icon_label_color_2").value_or("ffffff"));
    o.y = 13;
    o.maxWidth = 55;
    o.glowColor = "000000";
    o.shadowColor = "000000";
    o.shadowAlpha = 0.7;
    o.shadowSizeX = 0;
    o.shadowSizeY = 1;
    auto label = kit::Utils::createTextOption(&view, o);
    label->group()->setName(std::string(JackpotJourneyBottomBarComponent::kModule) + ".label");
    auto star = kit::_newImg(&view, "bottombar-v3/journey/jj_star_lobbybar_2");
    // Label and star together, shifted right by half the star.
    label->group()->setX(star->width() / 2);
    // The star's right edge meets the label's left edge. With a label 40 wide and a star 16 wide,
    // the label's centre is at 8 and the star's at 8 - 20 - 8 = -20, so the pair spans -28 to 28
    // around the entry's middle.
    star->setPosition(label->group()->x() - label->getWidth() / 2 - star->width() / 2, 13);
}

// The level that opens the journey, behind the lock.
void addLevelLock(engine::Group& view) {
    const std::string text = kit::Utils::toUpper(kit::S_("levelup.label_level")) + " " +
                             std::to_string(dataManager->getJackpotJourneyMinLevel());
    auto label = createEntryLabel(&view, text, 12);
    label->group()->setName(std::string(JackpotJourneyBottomBarComponent::kModule) + ".level");
    label->group()->setX(5);
    auto lock = kit::_newImg(&view, "common-v2/lock");
    lock->setName(std::string(JackpotJourneyBottomBarComponent::kModule) + ".lock");
    // Same principle as the star: a label 50 wide centred on 5 starts at -20, and a lock 10 wide
    // is centred at -25, ending exactly there.
    lock->setPosition(5 - label->getWidth() / 2 - lock->width() / 2, 12);
}

}  // namespace

std::shared_ptr<engine::Group> JackpotJourneyBottomBarComponent::create() {
    auto view = kit::_newGrp();
    view->setName(kModule);
    // Read once: the bar builds the entry anew each time it is built.
    kit::_newImg(view, "bottombar-v3/journey/jj_logo_lobbybar")->setY(-5);
    if (jackpotJourneyManager->hasLevelReached()) {
        addStarLabel(*view);
    } else {
        addLevelLock(*view);
    }
    // The level is read again at each tap.
    view->addTapListener([](const engine::TapEvent&) {
        auto& journey = *jackpotJourneyManager;
        // The level is tested before the status, so a player below it gets the help even while the
        // map status is "running".
        if (!journey.hasLevelReached()) {
            journey.showInfoLayer();
        } else if (journey.getMapStatus() == "running") {
            journey.autoStartGame();
        } else {
            journey.showMapSelectionOverlay();
        }
        return true;
    });
    return view;
}
