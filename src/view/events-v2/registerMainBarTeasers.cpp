/*
 * Fills the given registry with the main-bar teasers of the event folders. An entry ties a folder
 * name and the MainBar kind to a small factory, which gets the slug and returns what the class's
 * create builds from it. No teaser is made while registering; that happens when a factory is
 * called.
 */
#include "src/view/events-v2/registerMainBarTeasers.h"

#include "src/view/events-v2/10spin/MainBarTeaserClass.h"
#include "src/view/events-v2/components/TeaserClasses.h"
#include "src/view/events-v2/generic-collect/MainBarTeaserClass.h"
#include "src/view/events-v2/rapidrounds/MainBarTeaserClass.h"
#include "src/view/events-v2/risky-bar/MainBarTeaserClass.h"
#include "src/view/events-v2/scrapbook-impl-2/MainBarTeaserClass.h"
#include "src/view/events-v2/wm2018-ziverid/MainBarTeaserClass.h"
#include "src/view/events-v2/wm2018/MainBarTeaserClass.h"
#include "src/view/events-v2/spinpoints/MainBarTeaserClass.h"

void registerMainBarTeasers(TeaserClassRegistry& teasers) {
    teasers.add("10spin", TeaserKind::MainBar,
                [](const std::string& slug) { return MainBarTeaser10spin::create(slug); });
    teasers.add("rapidrounds", TeaserKind::MainBar,
                [](const std::string& slug) { return MainBarTeaserHighrollerRR::create(slug); });
    teasers.add("risky-bar", TeaserKind::MainBar,
                [](const std::string& slug) { return MainBarTeaserRiskyBar::create(slug); });
    teasers.add("spinpoints", TeaserKind::MainBar,
                [](const std::string& slug) { return MainBarTeaserSpinpoints::create(slug, false); });
    // One class serves both spinpoints folders; the flag passed to create is the only difference
    // between the two factories.
    teasers.add("spinpoints-rapidrounds", TeaserKind::MainBar,
                [](const std::string& slug) { return MainBarTeaserSpinpoints::create(slug, true); });
    teasers.add("scrapbook-impl-2", TeaserKind::MainBar,
                [](const std::string& slug) { return MainBarTeaserScrapImpl2::create(slug); });
    teasers.add(MainBarTeaserWmZiverid::kFolder, TeaserKind::MainBar,
                [](const std::string& slug) { return MainBarTeaserWmZiverid::create(slug); });
    teasers.add(MainBarTeaserWm2018::kFolder, TeaserKind::MainBar,
                [](const std::string& slug) { return MainBarTeaserWm2018::create(slug); });
    // The key is the folder name, which need not resemble the class name. The same folder also has
    // a panel and a flag, added under other kinds in registerSlotFeatureTeasers.
    teasers.add("generic-collect", TeaserKind::MainBar,
                [](const std::string& slug) { return MainBarTeaserWinAndGain::create(slug); });
}
