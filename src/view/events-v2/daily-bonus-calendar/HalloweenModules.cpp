// The halloween19 theme's own entries: its landscape, pumpkins, headline,
// door-tap sounds and standing pieces.
#include <memory>

#include <nlohmann/json.hpp>

#include "engine/display/Group.h"
#include "src/view/events-v2/daily-bonus-calendar-core/CalendarCore.h"
#include "src/view/events-v2/daily-bonus-calendar-core/CalendarModules.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/CalendarViewModules.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/calendar/fields/ContentClass.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/components/MessageLayer.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/components/buttons/ButtonClass.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/components/theme/MenuClass.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/components/theme/PlusMenu.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/components/theme/StarWalletClass.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/components/theme/SymbolNumber.h"
#include "src/view/events-v2/daily-bonus-calendar/ClassicViewModules.h"
#include "src/view/events-v2/daily-bonus-calendar/calendar/theme/halloween19/HalloweenBackground.h"
#include "src/view/events-v2/daily-bonus-calendar/calendar/theme/halloween19/PumpkinContent.h"
#include "src/view/events-v2/daily-bonus-calendar/calendar/theme/halloween19/PumpkinPositions.h"
#include "src/view/events-v2/daily-bonus-calendar/components/theme/ClassicThemePieces.h"
#include "src/view/events-v2/daily-bonus-calendar/components/theme/halloween19/ElixirBoosterClass.h"
#include "utils/kit/Globals.h"

namespace dbc {

namespace {

// Made afresh for each menu. The places are not evenly spaced as in the shared classic menu: the
// first three lie 62 and 63 apart, and the last stands 90 below the third.
Menu::Layout halloweenMenu() {
    Menu::Layout layout;
    layout.background = "navigation/bg_menu";
    layout.names = {"calendar", "raffle", "prizes"};
    layout.backgroundAt = std::pair<double, double>{60, -66};
    layout.places = {{75, -115}, {75, -53}, {75, 10}, {75, 100}};
    layout.labelY = 17;
    return layout;
}

}  // namespace

// Runs as part of registerClassicModules, with the classic require path. The slug "halloween19"
// stands in each name, which lets a lookup choose these entries for this theme and keeps them
// apart from the other themes' entries. Nothing is drawn here; the views are made later, when an
// entry is called. The lambdas capture nothing, so they do not depend on the path or the registry
// reference outliving this call.
void registerHalloween19Modules(const std::string& path) {
    auto& registry = calendarModules();
    registry.add<modules::BackgroundMake>(path, "calendar.theme.halloween19.Background",
                                          [](std::shared_ptr<TweenGroup> tweenGroup, double width) {
                                              // The group arrives by value and is moved on, so the
                                              // background takes over that share of it.
                                              return std::make_unique<HalloweenBackground>(std::move(tweenGroup),
                                                                                           width);
                                          });
    // Registers the position function itself and not a maker, so a lookup yields something to ask
    // for positions and no object is created.
    registry.add<FieldPositionTable>(path, "calendar.theme.halloween19.FieldPositionConfig", &pumpkinPosition);
    // The shared themeDoor asks for "calendar.theme.ContentClass" and gets this entry while
    // halloween19 runs; without it the doors would fall back to the plain DoorContent.
    registry.add<DoorContent::Make>(path, "calendar.theme.halloween19.ContentClass", [](DoorContent::Setup setup) {
        return std::make_unique<PumpkinContent>(std::move(setup));
    });
    registry.add<modules::HeadlineMake>(path, "calendar.theme.halloween19.Headline",
                                        [](const std::shared_ptr<TweenGroup>&) {
                                            // The picture name ends in the locale, so a locale
                                            // "de" loads "calendar/logo_wide-de" and each language
                                            // needs a picture of its own. The cast gives the
                                            // lambda the general display type as its return type.
                                            return std::static_pointer_cast<engine::DisplayObject>(kit::_newImg(
                                                themeImage("calendar/logo_wide-" + kit::_locale())));
                                        });
    // The menu is one of the pieces that registerClassicModules removes from the frame, so the
    // theme has to bring it. The star wallet and the Plus menu below are here for the same reason.
    registry.add<modules::MenuMake>(path, "components.theme.halloween19.MenuClass",
                                    [](const std::shared_ptr<TweenGroup>& tweenGroup,
                                       std::function<void(const std::string&)> onMenuChange) {
                                        return std::make_unique<Menu>(tweenGroup, std::move(onMenuChange),
                                                                      halloweenMenu());
                                    });
    registry.add<modules::StarWalletMake>(path, "components.theme.halloween19.StarWalletClass",
                                          [](std::weak_ptr<CalendarHost> parent) {
                                              // Asked for when the wallet is made and not at
                                              // registration, when there may be no calendar yet.
                                              // Without a running calendar the colour becomes a
                                              // JSON null.
                                              const auto* calendar = runningCalendar();
                                              const auto colour = calendar ? calendar->getThemeValue("currencyColor")
                                                                           : nlohmann::json();
                                              // The named fields must stay in the order in which
                                              // StarWallet::Look declares them, or the code does
                                              // not compile.
                                              StarWallet::Look look{.background = "count_bg_plus",
                                                                    .textY = 24,
                                                                    .size = 19,
                                                                    .maxWidth = 50};
                                              // Only a JSON string replaces the look's default
                                              // colour. A null or another type leaves the default,
                                              // and the check is needed because get<std::string>()
                                              // throws on a value that is not a string.
                                              if (colour.is_string()) look.color = colour.get<std::string>();
                                              return std::make_unique<StarWallet>(std::move(parent), look);
                                          });
    registry.add<modules::PlusMenuMake>(path, "components.theme.halloween19.PlusMenu",
                                        [](std::weak_ptr<CalendarHost> parent) {
                                            // The hidden height is taken from PlusMenu::kCreatedY,
                                            // so it follows that constant if it changes. The
                                            // parent is passed on as a weak pointer, so the menu
                                            // does not keep its host alive.
                                            return std::make_unique<PlusMenu>(
                                                std::move(parent),
                                                PlusMenu::Look{.sign = "plus_feature/plus_sign",
                                                               .button = "plus_feature/plus_sign_button",
                                                               .hiddenY = PlusMenu::kCreatedY,
                                                               .activateSound = "dbchalloween19/sounds/raven01",
                                                               // Below the Plus prizes' captions, clear of
                                                               // every prize that scrolls through the corner.
                                                               .buttonX = 6,
                                                               .buttonY = 19});
                                        });
    registry.add<modules::BoosterButtonMake>(path, "components.theme.halloween19.ElixirBoosterBtnClass",
                                             [](std::weak_ptr<CalendarHost> parent) {
                                                 return std::make_unique<ElixirBoosterClass>(std::move(parent));
                                             });
    // themeButton runs once, here at registration, and its result is kept as the maker. The
    // confirm and alternative buttons differ in picture, colour and the last flag; the two numbers
    // between are the same.
    registry.add<modules::ThemedButtonMake>(path, "components.theme.halloween19.ConfirmButtonClass",
                                            themeButton({"btn_cta", "F3540B", 2, 0, true}));
    registry.add<modules::ThemedButtonMake>(path, "components.theme.halloween19.AlternativeButtonClass",
                                            themeButton({"btn_cancel", "05143b", 2, 0, false}));
    // Uses the same MessageLayer as the shared info layer; only the style differs, HalloweenInfo
    // in place of ClassicInfo.
    registry.add<modules::LayerMake>(path, "components.theme.halloween19.InfoLayerClass",
                                     [](const std::shared_ptr<TweenGroup>& tweenGroup, LayerContent content) {
                                         return MessageLayer::create(LayerStyle::HalloweenInfo, tweenGroup,
                                                                     std::move(content));
                                     });
    // The unnamed last string is part of the maker's signature but is ignored here.
    registry.add<modules::SymbolNumberArrayMake>(
        path, "components.theme.halloween19.SymbolNumberArray",
        [](const nlohmann::json& numberStr, const std::shared_ptr<TweenGroup>& tweenGroup, double extraPadding,
           bool noDelay, const std::string&) {
            // The picture is fixed for this theme, whatever the caller asks for; the other
            // arguments go through unchanged.
            return std::make_unique<SymbolNumberArray>(numberStr, tweenGroup, extraPadding, noDelay,
                                                       "lotterie/lottery_main/ticket_active_win");
        });
}

}  // namespace dbc
