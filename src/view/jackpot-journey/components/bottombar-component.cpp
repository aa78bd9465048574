#include "src/view/jackpot-journey/components/bottombar-component.h"

#include "src/view/ui/bottombar-v2/components/BottomBarEntry.h"

std::shared_ptr<engine::Group> JackpotJourneyBottomBarComponent::create() {
    // The view keeps its tap working on its own; nothing else of the entry is needed.
    StandInEntry entry(kModule, "bottombar-v3/journey", "jackpotjourney.feature_name");
    return entry.content();
}
