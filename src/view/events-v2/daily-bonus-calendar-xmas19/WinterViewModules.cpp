/*
 * Fills the calendar's module registry with the winter edition's entries and registers the overlay
 * that shows it. Each entry joins a require path, a module name and a maker or table, stored under
 * a type that fixes the maker's signature. Many makers are the spring calendar's own functions,
 * registered unchanged; the others are small wrappers that add a winter look or option and pass
 * the remaining arguments through. The modules and the overlay are registered by separate
 * functions, and neither calls the other.
 */
#include "src/view/events-v2/daily-bonus-calendar-xmas19/WinterViewModules.h"

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "src/manager/uimanager/OverlayRegistry.h"
#include "src/view/events-v2/daily-bonus-calendar-core/CalendarModules.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/CalendarViewModules.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/calendar/DoorRules.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/calendar/theme/FieldPositionConfig.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/calendar/theme/PlusReward.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/components/MessageLayer.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/components/buttons/ButtonClass.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/components/theme/ElfFactoryClass.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/overlay/CalendarOverlay.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/overlays/buyField/BuyFieldOverlay.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/overlays/collectGift/CollectGiftOverlay.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/overlays/cookieFactory/CookieFactoryClass.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/overlays/donation/DonationOverlay.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/overlays/help/theme/HelpOverlayClass.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/overlays/hints/FieldHints.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/overlays/info/InfoPages.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/overlays/jokerToElixir/JokerToElixirOverlay.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/overlays/plus/PlusFeatureOverlay.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/overlays/prizes/theme/PrizesOverlayClass.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/overlays/raffle/RaffleTickets.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/overlays/raffle/theme/BuyTicketOverlayClass.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/overlays/raffle/theme/RaffleOverlayClass.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/overlays/raffle/theme/VideoStreamOverlayClass.h"
#include "src/view/events-v2/daily-bonus-calendar-xmas19/calendar/WinterBackground.h"
#include "src/view/events-v2/daily-bonus-calendar-xmas19/calendar/WinterDoorContent.h"
#include "src/view/events-v2/daily-bonus-calendar-xmas19/dbcManager.h"
#include "src/view/events-v2/daily-bonus-calendar-xmas19/overlay/WinterOverlayEdition.h"
#include "src/view/events-v2/daily-bonus-calendar-xmas19/overlays/WinterCookieFactory.h"
#include "src/view/events-v2/daily-bonus-calendar-xmas19/overlays/WinterDoorScene.h"

namespace dbc {

namespace {
// Handed to fieldPositions together with the last entry when the door table is built.
constexpr double kWinterDoorY = 50;
constexpr const char* kWinterConfirmLabel = "17005B";
// The winter door look has 32 as its highestNumber too, so a change to the range of doors concerns
// both places.
constexpr std::int64_t kWinterLastEntry = 32;  // day 31's; later records get no door

// Serves two routes: it is registered as the exchange page itself, and the cookie factory receives
// it as its makeExchange. A colour changed here therefore shows on both.
std::shared_ptr<CalendarSubView> makeWinterJokerExchange(std::weak_ptr<CalendarHost> main,
                                                         const nlohmann::json& params) {
    return makeJokerToElixirWith(std::move(main), params,
                             JokerExchangeLook{.amountTop = "83ff6e",
                                               .amountBottom = "2e981f",
                                               .amountShadow = "2c1f18",
                                               .amountShadowAlpha = 1});
}

// Starts from the winter factory look and replaces just the exchange maker, so an exchange made
// through the factory gets the winter ink instead of whatever that look held before.
std::shared_ptr<CalendarSubView> makeWinterCookieFactory(std::weak_ptr<CalendarHost> main,
                                                         const nlohmann::json& params) {
    auto look = winterCookieFactoryLook();
    look.makeExchange = &makeWinterJokerExchange;
    return makeCookieFactoryWith(std::move(main), params, std::move(look));
}

// Builds a new set of options on each call, so no two factory views share one. Options not set
// here keep the defaults of ElfFactory.
ElfFactory::Options winterFactory() {
    ElfFactory::Options options;
    options.elfCounter = true;
    options.boxTextMaxWidth = 32;
    options.tiledFill = true;
    options.countdown = true;
    options.smallCookie = true;
    return options;
}
// The winter Plus menu stands at the view's left edge, just clear of the
// overlay's side menu (its tabs 58 wide from that edge) so it takes its taps.
constexpr double kPlusMenuLeftInset = 58 + 10;

// Starts from the default rules and changes only the Plus menu's inset, which comes to 58 + 10 =
// 68 from the left edge.
DoorRules winterRules() {
    DoorRules rules;
    rules.plusMenuLeftInset = kPlusMenuLeftInset;
    return rules;
}
}  // namespace

// Puts every entry under the one path taken from the edition's theme. The names are plain strings
// and the template argument states the stored type, so the compiler cannot notice a misspelt name;
// a lookup has to use the same name and type as the entry here.
void registerXmas19Modules() {
    auto& registry = calendarModules();
    // Read once and kept as a copy, so all the entries below share exactly the same path.
    const std::string path = xmas19Edition().theme.requirePath;
    // The calendar frame registers itself under this path before the winter entries are added.
    registerCalendarFrame(path);
    // Stores the function, not its result, so the rules are built when the maker is called.
    registry.add<DoorRulesMake>(path, "calendar.DoorRules", &winterRules);
    // Unlike the makers around it this is a finished table, worked out once during registration
    // from the door height of 50 and the last entry of 32.
    registry.add<FieldPositionTable>(path, "calendar.theme.FieldPositionConfig",
                                     fieldPositions(kWinterDoorY, kWinterLastEntry));
    // The width is passed on because the maker's signature carries it, but WinterBackground's
    // constructor leaves it unused. The tween group matters more: the background's snow and star
    // timers run in it.
    registry.add<modules::BackgroundMake>(path, "calendar.theme.Background",
                                          [](std::shared_ptr<TweenGroup> tweenGroup, double width) {
                                              return std::make_unique<WinterBackground>(std::move(tweenGroup), width);
                                          });
    registry.add<DoorContent::Make>(path, "calendar.fields.ContentClass", &makeWinterDoorContent);
    registry.add<PlusRewardView::Make>(path, "calendar.theme.PlusReward", [](Calendar& owner, FieldConfig record) {
        // The record is taken by value and moved on, while the calendar goes through by reference
        // and so has to outlive any use the view makes of it.
        return std::make_shared<PlusRewardView>(owner, std::move(record),
                                                PlusRewardView::Look{.sideStars = true, .takenIsInert = true});
    });
    // The maker's signature has no place for a label, so the lambda puts the winter one in front
    // and forwards the rest. The text and tween group are only borrowed for the call; the
    // callback, look and background are moved into it.
    registry.add<modules::ThemedButtonMake>(
        path, "components.theme.ConfirmButtonClass",
        [](const std::shared_ptr<TweenGroup>& tweenGroup, engine::Group* parent, const std::string& text,
           std::function<void()> callback, ButtonLook look, std::optional<ButtonBackground> background) {
            return makeInkedConfirmButton(kWinterConfirmLabel, tweenGroup, parent, text, std::move(callback),
                                          std::move(look), std::move(background));
        });
    // Fixes the layer style to GlowingInfo, so code asking for an info layer supplies only its
    // content and never has to know the edition.
    registry.add<modules::LayerMake>(path, "components.theme.InfoLayerClass",
                                     [](const std::shared_ptr<TweenGroup>& tweenGroup, LayerContent content) {
                                         return MessageLayer::create(LayerStyle::GlowingInfo, tweenGroup,
                                                                     std::move(content));
                                     });
    registry.add<DoorSceneMake>(path, "overlays.buyField.DoorScene", &makeWinterDoorScene);
    // The options are made inside the lambda, once for each factory view, and the host is passed
    // as a weak pointer, so this maker does not keep it alive.
    registry.add<modules::ElfFactoryMake>(path, "components.theme.ElfFactoryClass",
                                          [](std::weak_ptr<CalendarHost> parent) {
                                              return std::make_unique<ElfFactory>(std::move(parent), winterFactory());
                                          });
    // The sub-views from here on share one signature, a weak host and JSON parameters. A function
    // that already has this shape is registered directly; a wrapper is needed only where the
    // winter adds an argument.
    registry.add<modules::SubViewMake>(path, "overlays.calendar.theme.CalendarInfoOverlayClass", &makeCalendarInfo);
    registry.add<modules::SubViewMake>(path, "overlays.raffle.theme.info.RaffleInfoOverlayClass", &makeRaffleInfo);
    registry.add<modules::SubViewMake>(path, "overlays.cookieFactory.CookieInfoOverlayClass", &makeCookieInfo);
    registry.add<modules::SubViewMake>(path, "overlays.calendar.theme.BuyFieldOverlayClass", &makeBuyFieldOverlay);
    registry.add<modules::SubViewMake>(path, "overlays.calendar.LockedFieldHintOverlayClass", &makeLockedFieldHint);
    registry.add<modules::SubViewMake>(path, "overlays.calendar.CollectedFieldHintOverlayClass",
                                       &makeCollectedFieldHint);
    registry.add<modules::SubViewMake>(path, "overlays.calendar.theme.CollectGiftOverlayClass",
                                       &makeCollectGiftOverlay);
    registry.add<modules::SubViewMake>(path, "overlays.calendar.IncompleteGiftFieldHintOverlayClass",
                                       &makeIncompleteGiftFieldHint);
    registry.add<modules::SubViewMake>(path, "overlays.help.theme.HelpOverlayClass", &makeHelpContent);
    // The pages: the frame's, with the winter's own factory and exchange ink.
    registry.add<modules::SubViewMake>(path, "overlays.cookieFactory.CookieFactoryClass", &makeWinterCookieFactory);
    registry.add<modules::SubViewMake>(path, "overlays.joker.JokerToElixirOverlayClass", &makeWinterJokerExchange);
    registry.add<modules::SubViewMake>(path, "overlays.plus-feature.PlusFeatureOverlayClass", &makePlusFeature);
    registry.add<modules::SubViewMake>(path, "overlays.donation.DonationOverlayClass", &makeDonation);
    registry.add<modules::SubViewMake>(path, "overlays.donation.ThankYouOverlayClass", &makeDonationThankYou);
    registry.add<modules::SubViewMake>(path, "overlays.prizes.theme.PrizesOverlayClass", &makePrizesOverlay);
    registry.add<modules::SubViewMake>(path, "overlays.raffle.RaffleOverlayClass", &makeRaffleOverlay);
    registry.add<modules::SubViewMake>(path, "overlays.raffle.theme.buyticket.BuyTicketOverlayClass",
                                       [](std::weak_ptr<CalendarHost> main, const nlohmann::json& params) {
                                           // The cost stands on the winter's counter plate.
                                           return makeBuyTicketOverlayWith(std::move(main), params, "count_bg");
                                       });
    registry.add<modules::SubViewMake>(path, "overlays.raffle.theme.video.VideoStreamOverlayClass",
                                       &makeVideoStreamOverlay);
    // One look for every date badge, past or ahead.
    registry.add<modules::BroadcastDateMake>(
        path, "overlays.raffle.BroadcastDate",
        [](const std::shared_ptr<TweenGroup>& tweenGroup, std::int64_t time, std::function<void()> onTap) {
            return std::make_unique<BroadcastDate>(tweenGroup, time, std::move(onTap),
                                                   BroadcastDate::Look{.comingLift = 0});
        });
}

// Stores a maker, so the edition is read and a new overlay built each time the maker runs. It adds
// no modules; registerXmas19Modules has to be called as well for the winter entries to exist.
void registerXmas19Overlay(OverlayRegistry& overlays) {
    overlays.add(kXmas19OverlayPath, [] { return std::make_shared<CalendarOverlay>(xmas19OverlayEdition()); });
}

}  // namespace dbc
