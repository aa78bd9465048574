#pragma once

#include "src/view/ui/bottombar-v2/components/BottomBarEntry.h"

// The treasure cards entry of the bottom bar. Until its feature builds it: the icon, the
// label and a logged tap.
class TreasureCardComponentClass : public StandInEntry {
public:
    static constexpr const char* kModule = "src.view.ui.bottombar-v2.components.treasureCardComponentClass";
    TreasureCardComponentClass() : StandInEntry(kModule, "bottombar-v3/treasurecards", "treasurecards.title") {}
};
