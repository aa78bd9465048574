/*
 * Unlinking compares addresses, so a bar that goes after another took its place leaves the new
 * link alone.
 */
#include "src/manager/uimanager/BarLinks.h"

engine::Global<BarLinks> barLinks;

void BarLinks::unlink(const TopBarLink* bar) {
    if (mainBar == bar) mainBar = nullptr;
    if (realMoneyBar == bar) realMoneyBar = nullptr;
}

void BarLinks::unlink(const StripBarLink* bar) {
    if (bottomBar == bar) bottomBar = nullptr;
    if (sideBar == bar) sideBar = nullptr;
}
