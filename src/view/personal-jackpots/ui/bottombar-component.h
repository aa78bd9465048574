#pragma once

#include "src/view/ui/bottombar-v2/components/BottomBarEntry.h"

// The personal jackpot entry of the bottom bar. Until its feature builds it: the icon, the
// label and a logged tap.
class PJPBottomBarComponent : public StandInEntry {
public:
    static constexpr const char* kModule = "src.view.personal-jackpots.ui.bottombar-component";
    PJPBottomBarComponent() : StandInEntry(kModule, "bottombar-v3/pjp", "personaljackpots.title") {}
};
