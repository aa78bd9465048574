/*
 * Builds the selection card of an open map in one of two forms. An explored map gets a still
 * picture with a check mark; any other gets two tap areas, the background and the button, that
 * share one start handler. That handler asks the manager to start the journey, and on success
 * control moves to afterStart(), which works through the manager alone and needs nothing of the
 * card.
 */
#include "src/view/jackpot-journey/layers/MapCardActive.h"

#include <string>

#include <nlohmann/json.hpp>

#include "engine/display/DisplayObject.h"
#include "engine/display/Group.h"
#include "src/manager/localizationManager.h"
#include "src/manager/uiManager.h"
#include "src/view/jackpot-journey/jackpotJourneyManager2.h"
#include "utils/kit/Globals.h"
#include "utils/kit/Interface.h"
#include "utils/kit/TextKit.h"

namespace {

using journeymaps::image;

std::string name(const char* part) { return std::string(MapCardActive::kName) + "." + part; }

void title(engine::Group& card, const std::string& text, double y) {
    // A dark glow keeps the title clear of the map's lines and stops under it.
    kit::TextOption o;
    o.text = text;
    o.size = 14;
    o.font = UiManager::getBoldFont();
    o.y = y;
    o.glowColor = "06202c";
    auto shown = kit::Utils::createTextOption(&card, o);
    kit::Utils::scaleText(*shown, 140);
    shown->group()->setName(name("title"));
}

// After the start: the start views hide, the best slot starts, the
// selection closes and the map scrolls to the first running node.
void afterStart() {
    auto& journey = *jackpotJourneyManager;
    journey.updateListenerCallBack("hideStart", nullptr);
    journey.autoStartGame();
    uiManager->hideOverlay();
    // With no running node this stays null, and the scroll listener is still called, with a null
    // node.
    nlohmann::json node = nullptr;
    if (const auto* running = journey.getFirstRunningNode()) {
        node = {{"slug", running->slug}, {"x", running->x}, {"y", running->y}};
    }
    journey.updateListenerCallBack("scrollToNode", {{"node", node}});
}

}  // namespace

std::shared_ptr<engine::Group> MapCardActive::create(const JourneyMapEntry& entry,
                                                     const std::shared_ptr<TweenGroup>&) {
    auto card = kit::_newGrp();
    card->setName(kName);
    auto background = kit::_newImg(image("jj_bg_map_active"));
    // Places are measured from the card's centre: with a background 200 high, halfH is 100, the
    // title sits at -80 and the button at 75.
    const double halfH = background->height() / 2;
    // An entry that is both finished and available falls through to the form that can be started.
    if (entry.finished && !entry.available) {
        card->insert(background);
        journeymaps::addMapPicture(*card, entry.name, 0.5);
        title(*card, kit::S_("jackpotjourney.mapselection_finished_title"), -halfH + 20);
        kit::_newImg(card, image("jj_haken"))->setName(name("check"));
        return card;
    }
    // One start until its answer; a failed start leaves the card as it was.
    auto starting = std::make_shared<bool>(false);
    // Both tap areas get copies of this handler, and the copies share one flag through the
    // pointer, so a tap on the background also blocks the button.
    auto start = [starting] {
        if (*starting) return;
        *starting = true;
        // Success leaves the flag set, so this card cannot send a second start while the overlay
        // is going away.
        jackpotJourneyManager->serverJourneyStart(afterStart, [starting] { *starting = false; });
    };
    kit::Interface::createTouchButton(card.get(), background, start).view->setName(name("background"));
    journeymaps::addMapPicture(*card, entry.name, 0.5);
    title(*card, kit::S_("jackpotjourney.mapselection_select_title"), -halfH + 20);
    kit::TextOption label;
    label.text = kit::S_("jackpotjourney.mapselection_playnow");
    label.font = UiManager::getBoldFont();
    label.size = 14;
    auto button = kit::Interface::createTextButton(card.get(), label, image("joker_btn"), start);
    kit::Utils::scaleText(*button.textfield, button.background->width() - 10);
    button.view->setY(halfH - 25);
    button.view->setName(name("start"));
    return card;
}
