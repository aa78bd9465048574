/*
 * Stores raw pointers to the global bar objects in the shared barLinks object; realMoneyBar is
 * written only when isZentrixApp() holds and otherwise keeps the value it had.
 */
#include "src/view/ui/linkLobbyBars.h"

#include "src/manager/uimanager/BarLinks.h"
#include "src/view/ui/bottombar-v2/BottomBarClass.h"
#include "src/manager/dataManager.h"
#include "src/view/ui/mainbar-v2/MainBarClass.h"
#include "src/view/ui/mainbar-v2/RealVuzidiMainBarClass.h"
#include "src/view/ui/sidebar/sideBar.h"

void linkLobbyBars() {
    auto& links = *barLinks;
    links.bottomBar = &bottomBar.get();
    links.mainBar = &mainBar.get();
    links.sideBar = &sideBar.get();
    // Only the edition with the real-money lobby makes its bar.
    if (dataManager->isZentrixApp()) links.realMoneyBar = &mainRealVuzidiBar.get();
}
