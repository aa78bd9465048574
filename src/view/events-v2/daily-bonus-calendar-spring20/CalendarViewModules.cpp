/*
 * Fills the calendar's module registry, which maps a folder path, a dotted name and a maker type
 * to the code that builds a view. `registerCalendarFrame` puts the common set under whatever path
 * it is given, and `registerSpring20Modules` calls it for the spring theme's path and then adds
 * that theme's door positions and overlays. Apart from the position table, which is built at once,
 * registering creates no view: the makers run when a caller looks them up. The names are plain
 * strings, so the compiler does not notice when a registered name and a looked-up one differ.
 */
#include "src/view/events-v2/daily-bonus-calendar-spring20/CalendarViewModules.h"

#include <nlohmann/json.hpp>

#include "src/view/events-v2/daily-bonus-calendar-core/CalendarModules.h"
#include "src/view/events-v2/daily-bonus-calendar-core/CalendarRecords.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/SnowFlakesClass.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/calendar/CalendarClass.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/calendar/fields/ContentClass.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/calendar/theme/PlusReward.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/calendar/theme/Background.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/calendar/theme/Decoration.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/calendar/theme/FieldPositionConfig.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/calendar/theme/SnowFlakesClass.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/components/meteor.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/components/theme/CookieWalletClass.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/components/theme/ElfFactoryClass.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/components/theme/LayerDeco.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/components/theme/MenuClass.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/components/theme/PlusMenu.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/components/theme/StarWalletClass.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/components/theme/SymbolNumber.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/worldevent/TargetReward.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/overlays/raffle/MiniGame.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/overlays/raffle/RaffleTickets.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/overlays/raffle/WinnerList.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/overlays/raffle/RaffleListBox.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/overlays/raffle/VideoClass.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/overlays/raffle/theme/BuyTicketOverlayClass.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/overlays/raffle/theme/RaffleOverlayClass.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/overlays/raffle/theme/VideoStreamOverlayClass.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/overlays/prizes/theme/PrizesOverlayClass.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/overlays/help/theme/HelpOverlayClass.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/overlays/hints/FieldHints.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/overlays/info/InfoPages.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/overlays/plus/PlusFeatureOverlay.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/overlays/jokerToElixir/JokerToElixirOverlay.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/overlays/donation/DonationOverlay.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/overlays/cookieFactory/CookieFactoryClass.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/overlays/buyField/BuyFieldOverlay.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/overlays/collectGift/CollectGiftOverlay.h"

namespace dbc {

namespace {

// Binds a style into a maker, so that several module names can share `MessageLayer::create` and
// differ in nothing but the style. The style is captured by value because the maker outlives this
// call.
std::function<modules::LayerMake> layerOf(LayerStyle style) {
    return [style](const std::shared_ptr<TweenGroup>& tweenGroup, LayerContent content) {
        return MessageLayer::create(style, tweenGroup, std::move(content));
    };
}

// Does for decorations what `layerOf` does for layers: the kind is fixed at registration, while
// parent, tween group and delays come from the caller. An empty `delayFrom` is handed on as it is,
// so its meaning is left to `createParachuteEgg`.
std::function<modules::DecorationMake> decorationOf(DecorationKind kind) {
    return [kind](engine::Group* parent, const std::shared_ptr<TweenGroup>& tweenGroup,
                  std::optional<std::int64_t> delayFrom, std::int64_t delayTo) {
        return createParachuteEgg(kind, parent, tweenGroup, delayFrom, delayTo);
    };
}

}  // namespace

// The path is a parameter so that the same set can be registered under another edition's folder.
// The type in angle brackets belongs to the registration as much as the name does: a lookup names
// both, as the one for `modules::CalendarMake` further down shows, so changing a maker's signature
// means changing its callers too.
void registerCalendarFrame(const std::string& path) {
    auto& registry = calendarModules();
    registry.add<modules::BackgroundMake>(path, "calendar.theme.Background",
                                          [](std::shared_ptr<TweenGroup> tweenGroup, double width) {
                                              return std::make_unique<Background>(std::move(tweenGroup), width);
                                          });
    // Three names lead to one function here and differ only in the kind bound to them, so a change
    // in `createParachuteEgg` reaches the Easter, carnival and spring decorations alike.
    registry.add<modules::DecorationMake>(path, "calendar.theme.ParaEggClass", decorationOf(DecorationKind::Easter));
    registry.add<modules::DecorationMake>(path, "calendar.theme.CarnivalEffectClass",
                                          decorationOf(DecorationKind::Carnival));
    registry.add<modules::DecorationMake>(path, "calendar.theme.SpringEffectClass",
                                          decorationOf(DecorationKind::Spring));
    // Not to be confused with the plain "SnowFlakesClass" registered next. This one draws into two
    // groups supplied by the caller, a back and a front one, while the other is given a width, a
    // height, a wind and a density. The differing prefix and maker type keep the two apart.
    registry.add<modules::LayeredSnowMake>(
        path, "calendar.theme.SnowFlakesClass",
        [](const std::shared_ptr<TweenGroup>& tweenGroup, std::shared_ptr<engine::Group> back,
           std::shared_ptr<engine::Group> front) {
            return std::make_unique<LayeredSnow>(tweenGroup, std::move(back), std::move(front));
        });
    registry.add<modules::SnowMake>(path, "SnowFlakesClass",
                                    [](const std::shared_ptr<TweenGroup>& tweenGroup, double width, double height,
                                       double wind, int density) {
                                        return std::make_unique<SnowFlakes>(tweenGroup, width, height, wind, density);
                                    });
    registry.add<modules::MeteorMake>(path, "components.meteor",
                                      [](engine::Group* parent, std::shared_ptr<TweenGroup> tweenGroup) {
                                          return std::make_unique<Meteor>(parent, std::move(tweenGroup));
                                      });
    // Three layer names served by one class; the style is all that separates the plain info layer,
    // the themed one and the popup.
    registry.add<modules::LayerMake>(path, "components.InfoLayerClass", layerOf(LayerStyle::PlainInfo));
    registry.add<modules::LayerMake>(path, "components.theme.InfoLayerClass", layerOf(LayerStyle::ThemedInfo));
    registry.add<modules::LayerMake>(path, "components.theme.PopupLayerClass", layerOf(LayerStyle::Popup));
    // Makes a shared button, where most makers in this function hand over a unique pointer. The
    // background and look are passed on by reference and the callback is moved, so the maker
    // itself keeps nothing between calls.
    registry.add<modules::ButtonMake>(
        path, "components.buttons.ButtonClass",
        [](const std::shared_ptr<TweenGroup>& tweenGroup, engine::Group* parent, const ButtonBackground& background,
           const std::string& text, std::function<void()> callback, const ButtonLook& look) {
            return std::make_shared<CalendarButton>(tweenGroup, parent, background, text, std::move(callback), look);
        });
    // These makers are free functions whose parameters already fit the maker type, so their
    // addresses are registered without a lambda around them.
    registry.add<modules::ThemedButtonMake>(path, "components.theme.ConfirmButtonClass", &makeConfirmButton);
    registry.add<modules::ThemedButtonMake>(path, "components.theme.AlternativeButtonClass", &makeAlternativeButton);
    registry.add<modules::LayerDecoMake>(path, "components.theme.LayerDeco", &makeLayerDeco);
    // The path, colour and configuration arrive by value and are moved on, but `bg` and `textData`
    // are references to the caller's objects. They must stay valid at least until the list is
    // constructed.
    registry.add<modules::FAQMake>(
        path, "components.FAQScrollListClass",
        [](std::shared_ptr<TweenGroup> tweenGroup, const engine::DisplayObject& bg, const nlohmann::json& textData,
           std::string headerPath, std::string color, double rounding, double alpha, FAQConfig config) {
            return std::make_unique<FAQScrollList>(std::move(tweenGroup), bg, textData, std::move(headerPath),
                                                   std::move(color), rounding, alpha, std::move(config));
        });
    registry.add<modules::MenuMake>(path, "components.theme.MenuClass",
                                    [](const std::shared_ptr<TweenGroup>& tweenGroup,
                                       std::function<void(const std::string&)> onMenuChange) {
                                        return std::make_unique<Menu>(tweenGroup, std::move(onMenuChange));
                                    });
    // The host is passed as a weak pointer, here and in the other makers that take a
    // `CalendarHost`, so making a view does not by itself keep the overlay alive. Passing a shared
    // pointer instead could let a view and the host that holds it keep each other from being
    // freed.
    registry.add<modules::StarWalletMake>(path, "components.theme.StarWalletClass",
                                          [](std::weak_ptr<CalendarHost> parent) {
                                              return std::make_unique<StarWallet>(std::move(parent));
                                          });
    registry.add<modules::CookieWalletMake>(path, "components.theme.CookieWalletClass",
                                            [](const std::shared_ptr<TweenGroup>& tweenGroup) {
                                                return std::make_unique<CookieWallet>(tweenGroup);
                                            });
    registry.add<modules::PlusMenuMake>(path, "components.theme.PlusMenu", [](std::weak_ptr<CalendarHost> parent) {
        return std::make_unique<PlusMenu>(std::move(parent));
    });
    registry.add<modules::ElfFactoryMake>(path, "components.theme.ElfFactoryClass",
                                          [](std::weak_ptr<CalendarHost> parent) {
                                              return std::make_unique<ElfFactory>(std::move(parent));
                                          });
    registry.add<modules::SymbolNumberMake>(path, "components.theme.SymbolNumber",
                                            [](const std::shared_ptr<TweenGroup>& tweenGroup) {
                                                return std::make_unique<SymbolNumber>(tweenGroup);
                                            });
    // The milestone is one JSON record given by the caller, so each target reward is built from
    // its own record and not from a shared table.
    registry.add<modules::TargetRewardMake>(path, "worldevent.TargetReward",
                                            [](const nlohmann::json& milestone, std::shared_ptr<TweenGroup> tweenGroup) {
                                                return std::make_unique<worldevent::TargetReward>(milestone,
                                                                                                  std::move(tweenGroup));
                                            });
    // The raffle views from here on take a weak `SubViewOpener` or plain values instead of the
    // calendar host. The slug tells a view which draw it is for, so one maker serves every draw.
    registry.add<modules::SmallRaffleListMake>(path, "overlays.raffle.SmallRaffleListClass",
                                               [](std::weak_ptr<SubViewOpener> parent, std::string slug) {
                                                   return std::make_unique<SmallRaffleList>(std::move(parent),
                                                                                            std::move(slug));
                                               });
    registry.add<modules::BroadcastDateMake>(
        path, "overlays.raffle.BroadcastDate",
        [](const std::shared_ptr<TweenGroup>& tweenGroup, std::int64_t time, std::function<void()> onTap) {
            return std::make_unique<BroadcastDate>(tweenGroup, time, std::move(onTap));
        });
    registry.add<modules::MiniGameMake>(path, "overlays.raffle.MiniGame",
                                        [](std::string slug, double offsetX, double offsetY) {
                                            return std::make_unique<MiniGame>(std::move(slug), offsetX, offsetY);
                                        });
    registry.add<modules::WinnerListBoxMake>(path, "overlays.raffle.WinnerListBox",
                                             [](std::weak_ptr<SubViewOpener> parent, const std::string& slug) {
                                                 return std::make_unique<WinnerListBox>(std::move(parent), slug);
                                             });
    registry.add<modules::RaffleListBoxMake>(path, "overlays.raffle.RaffleListBox",
                                             [](std::weak_ptr<SubViewOpener> parent, const std::string& slug) {
                                                 return std::make_unique<RaffleListBox>(std::move(parent), slug);
                                             });
    registry.add<modules::VideoClassMake>(path, "overlays.raffle.VideoClass",
                                          [](std::weak_ptr<SubViewOpener> parent, const std::string& slug) {
                                              return std::make_unique<VideoClass>(std::move(parent), slug);
                                          });
    // Registered on its own as well as through the page maker below, which looks this name up. An
    // edition can therefore replace the door view under its own folder and still use the common
    // page.
    registry.add<modules::CalendarMake>(path, "calendar.CalendarClass", [](std::weak_ptr<CalendarHost> overlay) {
        return std::make_unique<Calendar>(std::move(overlay));
    });
    // The overlay holds the door view as a page of plain operations.
    registry.add<modules::DoorsMake>(path, "calendar.CalendarClass.page", [](std::weak_ptr<CalendarHost> overlay) {
        // The door view itself comes from the running calendar's folder.
        const auto make = calendarModules().find<modules::CalendarMake>("calendar.CalendarClass");
        // The overlay pointer is copied here, not moved, because the fallback on the next line may
        // still need it. The result is held as a shared pointer so that the page's operations can
        // refer to it weakly.
        std::shared_ptr<Calendar> doors = make ? make(overlay) : nullptr;
        // Covers both a lookup that finds no maker and a maker that returns null, so `doors` is
        // set from here on and may be used without a test.
        if (!doors) doors = std::make_unique<Calendar>(std::move(overlay));
        // The operations below hold the view weakly, which leaves `page.owner` as the page's only
        // strong hold on it. A copy of an operation kept after the owner is released does nothing
        // when called, and does not prolong the view's life.
        std::weak_ptr<Calendar> weak = doors;
        DoorsPage page;
        page.view = doors->view();
        page.activate = [weak] {
            if (auto d = weak.lock()) d->activate();
        };
        // The flag goes through unchanged; the page itself decides nothing about the darkener.
        page.deactivate = [weak](bool showDarkener) {
            if (auto d = weak.lock()) d->deactivate(showDarkener);
        };
        // Tears the view's content down but does not free the object, which lives until
        // `page.owner` lets go. The other operations can thus still reach the view after this
        // call.
        page.destroy = [weak] {
            if (auto d = weak.lock()) d->destroy();
        };
        // Has to come after `view()` is read and the weak pointer is taken, because the move
        // leaves `doors` empty.
        page.owner = std::move(doors);
        return page;
    });
    // The setup is taken by value and moved on, so the door content receives its own copy of
    // whatever the caller passed.
    registry.add<DoorContent::Make>(path, "calendar.fields.ContentClass", [](DoorContent::Setup setup) {
        return std::make_unique<DoorContent>(std::move(setup));
    });
    // The owner is a plain reference, so the `Calendar` has to be alive when this is called. The
    // field record, by contrast, is a copy moved into the view, and clearing the calendar's field
    // list on the next answer does not touch it.
    registry.add<PlusRewardView::Make>(path, "calendar.theme.PlusReward", [](Calendar& owner, FieldConfig record) {
        return std::make_shared<PlusRewardView>(owner, std::move(record));
    });
}

// Needs to run before the spring calendar's modules are looked up. The path comes from the theme
// table, so the registrations and the theme cannot name different folders.
void registerSpring20Modules() {
    auto& registry = calendarModules();
    const std::string path = spring20Theme().requirePath;
    registerCalendarFrame(path);
    // The one entry that is a finished value and not a maker: the table is computed once, now,
    // from the spring door heights. Readers look it up under the type `FieldPositionTable`.
    registry.add<FieldPositionTable>(path, "calendar.theme.FieldPositionConfig", fieldPositions(kSpringDoorY));
    // From here on nearly every entry has the type `modules::SubViewMake`, so a caller can open
    // any of these overlays by name with the same arguments. A new overlay needs a function of
    // that signature and a line here.
    registry.add<modules::SubViewMake>(path, "overlays.hints.CollectedFieldHintOverlayClass", &makeCollectedFieldHint);
    registry.add<modules::SubViewMake>(path, "overlays.hints.LockedFieldHintOverlayClass", &makeLockedFieldHint);
    registry.add<modules::SubViewMake>(path, "overlays.hints.IncompleteGiftFieldHintOverlayClass",
                                       &makeIncompleteGiftFieldHint);
    // The three info pages are registered under the folders of the features they explain
    // (calendar, raffle, cookie factory), although their makers do not follow that grouping in
    // their names. Search by the registered name to find where a page is opened.
    registry.add<modules::SubViewMake>(path, "overlays.calendar.theme.CalendarInfoOverlayClass", &makeCalendarInfo);
    registry.add<modules::SubViewMake>(path, "overlays.raffle.theme.info.RaffleInfoOverlayClass", &makeRaffleInfo);
    registry.add<modules::SubViewMake>(path, "overlays.cookieFactory.CookieInfoOverlayClass", &makeCookieInfo);
    registry.add<modules::SubViewMake>(path, "overlays.raffle.theme.RaffleOverlayClass", &makeRaffleOverlay);
    registry.add<modules::SubViewMake>(path, "overlays.raffle.theme.BuyTicketOverlayClass", &makeBuyTicketOverlay);
    registry.add<modules::SubViewMake>(path, "overlays.raffle.theme.VideoStreamOverlayClass", &makeVideoStreamOverlay);
    registry.add<modules::SubViewMake>(path, "overlays.prizes.theme.PrizesOverlayClass", &makePrizesOverlay);
    registry.add<modules::SubViewMake>(path, "overlays.help.theme.HelpOverlayClass", &makeHelpContent);
    // The registered name and the function differ here: "BuyPlusFeatureOverlayClass" is built by
    // `makePlusFeature`. Renaming the function is harmless, but the text must stay the same as the
    // one used for the lookup.
    registry.add<modules::SubViewMake>(path, "overlays.plus.BuyPlusFeatureOverlayClass", &makePlusFeature);
    registry.add<modules::SubViewMake>(path, "overlays.jokerToElixir.JokerToElixirOverlayClass", &makeJokerToElixir);
    // The donation and its thank-you are two separate entries, so either can be opened or replaced
    // without the other.
    registry.add<modules::SubViewMake>(path, "overlays.donation.DonationOverlayClass", &makeDonation);
    registry.add<modules::SubViewMake>(path, "overlays.donation.DonationThankYouOverlayClass", &makeDonationThankYou);
    registry.add<modules::SubViewMake>(path, "overlays.cookieFactory.CookieFactoryOverlayClass", &makeCookieFactory);
    registry.add<modules::SubViewMake>(path, "overlays.buyField.BuyFieldOverlayClass", &makeBuyFieldOverlay);
    // This entry has its own type, `DoorSceneMake`, and is no overlay to be opened by itself as a
    // sub-view. A lookup of this name as `modules::SubViewMake` would ask for the wrong type.
    registry.add<DoorSceneMake>(path, "overlays.buyField.DoorScene", &makeSpringDoorScene);
    registry.add<modules::SubViewMake>(path, "overlays.collectGift.CollectGiftOverlayClass", &makeCollectGiftOverlay);
}

}  // namespace dbc
