#pragma once

#include "src/view/ui/bottombar-v2/components/BottomBarEntry.h"

// The magic bonus entry (third version) of the bottom bar. Until its feature builds it: the icon, the
// label and a logged tap.
class MagicBonusV3ComponentClass : public StandInEntry {
public:
    static constexpr const char* kModule = "src.view.ui.bottombar-v2.components.MagicBonusV3ComponentClass";
    MagicBonusV3ComponentClass() : StandInEntry(kModule, "bottombar-v3/magicbonus", "magicbonus.title") {}
};
