/*
 * Builds the record that turns the shared calendar core into the winter calendar, and registers a
 * factory for it. The theme is nested in the edition, the edition goes to the CalendarCore
 * constructor, and a manager is made only when the registered factory runs. Registration calls
 * through dbcManager, so that pointer must be set first.
 */
#include "src/view/events-v2/daily-bonus-calendar-xmas19/dbcManager.h"

#include <memory>

#include <nlohmann/json.hpp>

#include "src/view/events-v2/daily-bonus-calendar-spring20/livestream/livestream-notification.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/livestream/notificationTimer.h"
#include "src/view/events-v2/daily-bonus-calendar-xmas19/WinterViewModules.h"

namespace dbc {

namespace {

ThemeConfig xmas19Theme() {
    ThemeConfig t;
    t.slug = "xmas19";
    t.requirePath = "src.view.events-v2.daily-bonus-calendar-xmas19";
    t.font = "Lato-Black";
    t.menuWidth = 40;
    t.fieldOffsetX = 275;
    t.maxScrollWidth = 12750;
    t.rightScrollPadding = 0;
    t.graphicLocalisedMenu = true;
    t.normalMenuColor = "FFFFFF";
    t.activeMenuColor = "25A321";
    t.glowColor = "#ac21bc";
    t.donation = false;
    t.help = false;
    t.walletOffsetX = 140;
    t.walletOffsetY = -3;
    t.currencyColor = "FFFFFF";
    t.headlineColor = themeGradient("4a2d01", "FFFFFF");
    t.headlineShadowColor = "00acd2";
    return t;
}

}  // namespace

Edition xmas19Edition() {
    Edition edition;
    edition.theme = xmas19Theme();
    edition.fixedSubTheme = "xmas19";
    edition.firstStartPrefix = "xmas19_first_start_";
    edition.door31Active = true;
    edition.readsSubTheme = false;
    edition.readsWorldEvent = false;
    edition.liveBannerPath = DbcLivestreamNotification::kWinterModule;
    return edition;
}

// The hook runs in the body, after the CalendarCore base has been built from the edition, so it is
// handed a calendar that already has its theme and banner path.
Xmas19Manager::Xmas19Manager() : CalendarCore(xmas19Edition()) { hookLiveDrawBanner(*this); }

void registerXmas19() {
    dbcManager->registerGeneration(kXmas19Key, [] { return std::make_unique<Xmas19Manager>(); });
    registerXmas19Modules();
}

}  // namespace dbc
