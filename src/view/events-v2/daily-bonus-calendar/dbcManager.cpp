/*
 * Keeps the settings of three themes and the manager that runs a calendar with one of them. init
 * takes the theme's slug from the data, looks it up with classicTheme, chooses it and only then
 * hands the data to CalendarCore::init. showAddon opens an extra screen once its name, the overlay
 * queue and the theme have been checked. registerClassic ties this to the shared dbcManager by
 * registering the view modules and a factory for the manager.
 */
#include "src/view/events-v2/daily-bonus-calendar/dbcManager.h"

#include <memory>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/json/JsonRead.h"
#include "src/manager/fontManager.h"
#include "src/manager/uiManager.h"
#include "src/view/events-v2/daily-bonus-calendar/ClassicViewModules.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/livestream/livestream-notification.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/livestream/notificationTimer.h"

using nlohmann::json;
namespace jr = engine::json;

namespace dbc {

namespace {

constexpr const char* kRequirePath = "src.view.events-v2.daily-bonus-calendar";

// The common base of the themes below: a field set neither here nor by the theme keeps
// ThemeConfig's default. It reads FNT, so the fonts must be there before the first theme lookup.
ThemeConfig classic(const char* slug) {
    ThemeConfig t;
    t.slug = slug;
    t.requirePath = kRequirePath;
    t.assetPack = true;
    t.font = FNT->bold();
    return t;
}

ThemeConfig halloween19() {
    ThemeConfig t = classic("halloween19");
    t.maxScrollWidth = 2537;
    t.rightScrollPadding = 70;
    t.fieldOffsetX = 115;
    t.headlineColor = themeGradient("68d0ed", "FFFFFF");
    t.headlineShadowColor = "00acd2";
    t.currencyColor = "70FD43";
    t.graphicLocalisedMenu = true;
    t.normalMenuColor = "019fda";
    t.activeMenuColor = "25A321";
    t.donation = false;
    t.help = false;
    t.menuWidth = 40;
    t.walletOffsetX = 140;
    t.walletOffsetY = -3;
    t.glowColor = "#ac21bc";
    return t;
}

ThemeConfig summer19() {
    ThemeConfig t = classic("summer19");
    t.rightScrollPadding = 150;
    t.fieldOffsetX = 115;
    t.headlineColor = themeGradient("68d0ed", "FFFFFF");
    t.headlineShadowColor = "00acd2";
    t.currencyColor = themeGradient("#ffffff", "#FFFF32");
    t.graphicLocalisedMenu = false;
    t.normalMenuColor = "019fda";
    t.activeMenuColor = "25A321";
    t.donation = false;
    t.plus = false;
    t.hasGiftField = true;
    return t;
}

ThemeConfig xmas18() {
    ThemeConfig t = classic("xmas18");
    // Replaces the bold font that classic() has just set.
    t.font = FNT->lobsterTwo();
    t.maxScrollWidth = 5000;
    t.rightScrollPadding = 150;
    t.fieldOffsetX = 170;
    t.headlineColor = "4a2d01";
    t.headlineShadowColor = "ffffff";
    t.currencyColor = "FFFFFF";
    t.graphicLocalisedMenu = true;
    t.donation = true;
    t.plus = false;
    t.hasGiftField = true;
    return t;
}

}  // namespace

const ThemeConfig* classicTheme(const std::string& slug) {
    // Built on the first call and kept for the run, so the returned pointer stays valid and
    // callers need not copy or free it.
    static const ThemeConfig themes[] = {halloween19(), summer19(), xmas18()};
    for (const auto& theme : themes) {
        if (theme.slug == slug) return &theme;
    }
    return nullptr;
}

Edition classicEdition() {
    Edition edition;
    // Set here as well as in classic(), because the constructor hands over the edition before init
    // has chosen a theme.
    edition.theme.requirePath = kRequirePath;
    // One prefix for the three themes: a page seen in one is seen in all.
    edition.firstStartPrefix = "xmas18_first_start_";
    edition.readsSubTheme = false;
    edition.readsWorldEvent = false;
    edition.readsSecondary = false;
    edition.readsHideAndSeek = false;
    edition.readsRanking = false;
    edition.readsSwitches = false;
    edition.donationByTheme = true;
    edition.chipsInCalendarRow = false;
    edition.drawRowsInGamesList = true;
    edition.liveRowNeedsRealPrizes = true;
    edition.liveBannerPath = DbcLivestreamNotification::kClassicModule;
    return edition;
}

ClassicManager::ClassicManager() : CalendarCore(classicEdition()) { hookLiveDrawBanner(*this); }

void ClassicManager::init(const json& outputData) {
    // Once the calendar is running, further data passed here changes nothing, not even the theme.
    if (isInited()) return;
    const std::string slug = jr::getString(outputData, "theme", "", "dbc");
    const auto* theme = classicTheme(slug);
    if (!theme) {
        // Pack, text and sound names come only from the compiled table; a
        // theme outside it has nothing to show.
        if (slug != refusedTheme_) {
            engine::log::warn("dbc: the calendar theme \"" + slug + "\" is not known; the calendar stays off");
        }
        refusedTheme_ = slug;
        // Leaves a configuration without slug or asset pack. CalendarCore::init is not reached on
        // this path, so a later call with a known theme can still start the calendar.
        chooseTheme(ThemeConfig{.requirePath = kRequirePath});
        return;
    }
    refusedTheme_.clear();
    chooseTheme(*theme);
    CalendarCore::init(outputData);
}

void ClassicManager::showAddon(const std::string& path, const json& params) {
    const std::string overlay = kAddonPrefix + path;
    // The checks run from the caller's mistake to the passing state: an unknown name warns, a
    // screen already shown or queued is silently left alone, and a missing theme is only logged as
    // information.
    if (!uiManager->overlays().contains(overlay)) {
        return engine::log::warn("dbc: \"" + path + "\" is no add-on screen of the calendar");
    }
    if (uiManager->isOverlayInQueueOrShow(overlay)) return;
    if (!themeUsable()) return engine::log::info("dbc: no calendar theme; " + overlay + " does not open");
    // The callback keeps its own copies of the name and the parameters, so it does not depend on
    // the caller's objects. Null parameters become an empty object.
    withPack([overlay, params] {
        uiManager->showOverlayOrQueue(overlay, OverlayParams(params.is_null() ? json::object() : params));
    });
}

void registerClassic() {
    registerClassicModules();
    // Only the factory is handed over here; the manager itself is made when that factory is
    // called.
    dbcManager->registerGeneration(kClassicKey, [] { return std::make_unique<ClassicManager>(); });
}

}  // namespace dbc
