/*
 * Registers what the feature events show beside the running slot. A folder gets a factory for its
 * panel, mostly also one for the flag that stands for it in the minimised bar, and both go into
 * the teaser registry under the same folder name. The help layers of three events go into the
 * overlay registry instead. The factories run later, when a teaser is wanted, so this function
 * only stores them.
 */
#include "src/view/events-v2/registerSlotFeatureTeasers.h"

#include <memory>
#include <string>

#include "src/manager/uimanager/OverlayRegistry.h"
#include "src/view/events-v2/components/GameViewMiniBaseClass.h"
#include "src/view/events-v2/components/TeaserClasses.h"
#include "src/view/events-v2/carnival2019/GameViewTeaserClass.h"
#include "src/view/events-v2/carnival2019/helpteaser-overlay.h"
#include "src/view/events-v2/ftue/GameViewTeaserClass.h"
#include "src/view/events-v2/generic-collect/GameViewTeaserClass.h"
#include "src/view/events-v2/jackpotJourney/GameViewTeaserClass.h"
#include "src/view/events-v2/level-vezevid/GameViewTeaserClass.h"
#include "src/view/events-v2/oktoberfest2018/GameViewTeaserClass.h"
#include "src/view/events-v2/oktoberfest2018/helpteaser-overlay.h"
#include "src/view/events-v2/ramses-bug/GameViewTeaserClass.h"
#include "src/view/events-v2/revarevs-treasure/GameViewTeaserClass.h"
#include "src/view/events-v2/wm2018/helpteaser-overlay.h"

void registerSlotFeatureTeasers(OverlayRegistry& overlays, TeaserClassRegistry& teasers) {
    // A panel factory gets the frame as a reference, so the pointer it hands on is never null. It
    // is a plain pointer and does not keep the frame alive.
    teasers.addGameView("level-vezevid", [](const std::string& slug, GameViewFrameClass& frame) {
        return std::make_shared<GameViewTeaserLevelVezevid>(slug, &frame);
    });
    // Flags are made from the slug alone. They share the folder name with the panel and are told
    // apart by their kind, so a new folder with a flag needs both entries.
    teasers.add("level-vezevid", TeaserKind::GameViewMini,
                [](const std::string& slug) { return std::make_shared<GameViewMiniTeaserLevelVezevid>(slug); });
    // The scrapbook board has no flag: the minimised bar leaves it out.
    teasers.addGameView(GameViewTeaserOktoberfest2018::kFolder, [](const std::string& slug, GameViewFrameClass& frame) {
        return std::make_shared<GameViewTeaserOktoberfest2018>(slug, &frame);
    });
    registerOktoberfest2018HelpOverlay(overlays);
    teasers.addGameView(GameViewTeaserCarnival2019::kFolder, [](const std::string& slug, GameViewFrameClass& frame) {
        return std::make_shared<GameViewTeaserCarnival2019>(slug, &frame);
    });
    teasers.add(GameViewTeaserCarnival2019::kFolder, TeaserKind::GameViewMini,
                [](const std::string& slug) { return std::make_shared<GameViewMiniTeaserCarnival2019>(slug); });
    registerCarnival2019HelpOverlay(overlays);
    // Only the help layer of this event is registered here; it has no panel or flag in this
    // function, and its main-bar teaser is added in registerMainBarTeasers.
    registerWm2018HelpOverlay(overlays);
    teasers.addGameView("ramses-bug", [](const std::string& slug, GameViewFrameClass& frame) {
        return std::make_shared<GameViewTeaserVivudaDar>(slug, &frame);
    });
    // This flag has a class of its own although it changes nothing visible; the folders below that
    // need no own type use GameViewMiniBaseClass directly.
    teasers.add("ramses-bug", TeaserKind::GameViewMini,
                [](const std::string& slug) { return std::make_shared<GameViewMiniTeaserVivudaDar>(slug); });
    teasers.addGameView("revarevs-treasure", [](const std::string& slug, GameViewFrameClass& frame) {
        return std::make_shared<GameViewTeaserRevarev>(slug, &frame);
    });
    // The chest's flag is the plain flag.
    teasers.add("revarevs-treasure", TeaserKind::GameViewMini,
                [](const std::string& slug) { return std::make_shared<GameViewMiniBaseClass>(slug); });
    // The path's panel keeps no side bar.
    teasers.addGameView("ftue", [](const std::string& slug, GameViewFrameClass&) {
        return std::make_shared<GameViewTeaserFtue>(slug);
    });
    teasers.add("ftue", TeaserKind::GameViewMini,
                [](const std::string& slug) { return std::make_shared<GameViewMiniTeaserFtue>(slug); });
    teasers.addGameView("jackpotJourney", [](const std::string& slug, GameViewFrameClass& frame) {
        return std::make_shared<GameViewTeaserJackpotJourney>(slug, &frame);
    });
    // The plain flag serves here too, as it does for generic-collect below.
    teasers.add("jackpotJourney", TeaserKind::GameViewMini,
                [](const std::string& slug) { return std::make_shared<GameViewMiniBaseClass>(slug); });
    teasers.addGameView("generic-collect", [](const std::string& slug, GameViewFrameClass& frame) {
        return std::make_shared<GameViewTeaserWinGain>(slug, &frame);
    });
    teasers.add("generic-collect", TeaserKind::GameViewMini,
                [](const std::string& slug) { return std::make_shared<GameViewMiniBaseClass>(slug); });
}
