#include "src/view/events-v2/registerMainBarTeasers.h"

#include "src/view/events-v2/10spin/MainBarTeaserClass.h"
#include "src/view/events-v2/components/TeaserClasses.h"
#include "src/view/events-v2/rapidrounds/MainBarTeaserClass.h"

void registerMainBarTeasers(TeaserClassRegistry& teasers) {
    teasers.add("10spin", TeaserKind::MainBar,
                [](const std::string& slug) { return MainBarTeaser10spin::create(slug); });
    teasers.add("rapidrounds", TeaserKind::MainBar,
                [](const std::string& slug) { return MainBarTeaserHighrollerRR::create(slug); });
}
