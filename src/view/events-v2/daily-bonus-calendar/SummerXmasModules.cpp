// The summer19 and xmas18 themes' standing pieces: the generic menu and
// info layer of the generation, the halloween booster and alternative
// button in their own pictures and texts, their confirm buttons, star
// wallets, headlines and door tables.
#include <memory>

#include <nlohmann/json.hpp>

#include "engine/display/Group.h"
#include "src/manager/fontManager.h"
#include "src/view/events-v2/daily-bonus-calendar-core/CalendarCore.h"
#include "src/view/events-v2/daily-bonus-calendar-core/CalendarModules.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/CalendarViewModules.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/calendar/theme/FieldPositionConfig.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/components/MessageLayer.h"
#include "src/view/events-v2/daily-bonus-calendar/ClassicViewModules.h"
#include "src/view/events-v2/daily-bonus-calendar/calendar/theme/summer19/SummerCard.h"
#include "src/view/events-v2/daily-bonus-calendar/calendar/theme/summer19/SummerScenery.h"
#include "src/view/events-v2/daily-bonus-calendar/calendar/theme/xmas18/XmasDoor.h"
#include "src/view/events-v2/daily-bonus-calendar/calendar/theme/xmas18/XmasScenery.h"
#include "src/view/events-v2/daily-bonus-calendar/components/theme/ClassicThemePieces.h"
#include "src/view/events-v2/daily-bonus-calendar/components/theme/halloween19/ElixirBoosterClass.h"
#include "src/view/events-v2/daily-bonus-calendar/components/theme/summer19/AirportNumber.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/overlays/raffle/RaffleTickets.h"
#include "utils/kit/Globals.h"
#include "utils/kit/TextKit.h"

namespace dbc {

namespace {

// Both values go to zigzagPosition through the FieldPositionConfig entries further down. They are
// fixed per theme: those entries leave their second argument unnamed and unused, so a calendar of
// another length does not change them.
constexpr std::int64_t kSummerLastEntry = 56, kXmasLastEntry = 33;

// What both themes take alike under their own slug.
void registerShared(const std::string& path, const std::string& slug) {
    auto& registry = calendarModules();
    // With the slug "summer19" a menu ends up as "components.theme.summer19.MenuClass". The
    // trailing dot belongs to the prefix, so the names appended below must not bring one.
    const std::string components = "components.theme." + slug + ".";
    // The generic menu is looked up here, while registering, and not when a menu is built. What
    // the registry holds under this path at that moment is what the theme gets, so the generic
    // modules have to be registered first; a later replacement of "components.MenuClass" does not
    // reach the theme's entry. The info layer below depends on the same order.
    registry.add<modules::MenuMake>(path, components + "MenuClass",
                                    registry.find<modules::MenuMake>(path, "components.MenuClass"));
    registry.add<modules::LayerMake>(path, components + "InfoLayerClass",
                                     registry.find<modules::LayerMake>(path, "components.InfoLayerClass"));
    // Unlike the menu and info layer, this is a maker of its own: the themes share the halloween
    // booster class. The host travels as a weak_ptr, so this argument does not keep the calendar
    // alive.
    registry.add<modules::BoosterButtonMake>(path, components + "ElixirBoosterBtnClass",
                                             [](std::weak_ptr<CalendarHost> parent) {
                                                 return std::make_unique<ElixirBoosterClass>(std::move(parent));
                                             });
    registry.add<modules::ThemedButtonMake>(path, components + "AlternativeButtonClass",
                                            themeButton({"btn_cancel", "05143b", 2, 0, false}));
}

// Turns a look into a badge maker. The look is taken and captured by value because the maker stays
// in the registry long after the caller's local look is gone; a reference capture would dangle.
std::function<modules::BroadcastDateMake> dateBadge(BroadcastDate::Look look) {
    return [look](const std::shared_ptr<TweenGroup>& tweenGroup, std::int64_t time, std::function<void()> onTap) {
        return std::make_unique<BroadcastDate>(tweenGroup, time, std::move(onTap), look);
    };
}

}  // namespace

// Covers halloween19, summer19 and xmas18 in one call. The two theme functions below do not call
// it, so the raffle badges need this call besides theirs.
void registerDateBadges(const std::string& path) {
    // The raffle strip of these themes sets its badges 55 apart, closer than they are wide.
    constexpr double kStripStep = 55;
    auto& registry = calendarModules();
    const std::string name = ".components.BroadcastDateSelectClass";
    // The name starts with a dot because it is appended to the theme's path, giving
    // "overlays.raffle.theme.halloween19.components.BroadcastDateSelectClass". This look leaves
    // comingLift at its default, while the other two set it to 0.
    registry.add<modules::BroadcastDateMake>(
        path, "overlays.raffle.theme.halloween19" + name,
        dateBadge({.pastArt = true, .dayColour = "FFFF44:E76125", .monthColour = "FFFF44:E76125",
                   .labelWidth = kStripStep}));
    // Built as a named variable, since showDay is filled in afterwards; dateBadge then copies the
    // finished look, so showDay must be set before that call.
    BroadcastDate::Look summer{.pastArt = true, .comingLift = 0, .labelWidth = kStripStep};
    summer.showDay = [](engine::Group& into, const std::string& day) -> std::shared_ptr<void> {
        // The two flip tiles of the day, the second 100 ms after the first.
        auto tiles = std::make_shared<AirportNumberArray>(day, nullptr);
        tiles->view()->setY(22);
        into.insert(tiles->view());
        // Returning the array gives the caller a share in it. Otherwise the array object would end
        // with this function and leave behind just the view held by the group. As shared_ptr<void>
        // it hides its type but is still destroyed as an AirportNumberArray.
        return tiles;
    };
    registry.add<modules::BroadcastDateMake>(path, "overlays.raffle.theme.summer19" + name, dateBadge(summer));
    // Here the day stays plain text with its own size and colour, as no showDay is set.
    registry.add<modules::BroadcastDateMake>(
        path, "overlays.raffle.theme.xmas18" + name,
        dateBadge({.pastArt = true, .comingLift = 0, .daySize = 24, .dayColour = "4b2e00", .monthColour = "4b2e00",
                   .shadow = "ffffff", .labelWidth = kStripStep}));
}

// Needs the generic menu and info layer under the same path beforehand, because registerShared
// copies them at once.
void registerSummer19Modules(const std::string& path) {
    auto& registry = calendarModules();
    registerShared(path, "summer19");
    registry.add<modules::ThemedButtonMake>(path, "components.theme.summer19.ConfirmButtonClass",
                                            themeButton({"btn_cta", "205d15", 2, 0, true}));
    registry.add<modules::StarWalletMake>(path, "components.theme.summer19.StarWalletClass", starIconWallet(21));
    // The entry is stored as a FieldPositionTable, the type a reader has to ask for. Index and
    // last entry are what decide a summer position; the size passed in plays no part.
    registry.add<FieldPositionTable>(path, "calendar.theme.summer19.FieldPositionConfig",
                                     [](std::int64_t index, std::size_t) {
                                         return zigzagPosition(index, kSummerLastEntry);
                                     });
    registry.add<modules::BackgroundMake>(path, "calendar.theme.summer19.Background",
                                          [](std::shared_ptr<TweenGroup> tweenGroup, double width) {
                                              return std::make_unique<SummerBackground>(std::move(tweenGroup), width);
                                          });
    // The setup is moved through to the card, so a maker call uses its setup up.
    registry.add<DoorContent::Make>(path, "calendar.theme.summer19.ContentClass", [](DoorContent::Setup setup) {
        return std::make_unique<SummerCard>(std::move(setup));
    });
    registry.add<GiftFieldMake>(path, "calendar.theme.summer19.GiftFieldClass", &makeSummerGiftField);
    // Picture name, theme and locale are worked out when a headline is built, not while
    // registering. A change of language before that is therefore still picked up. The tween group
    // is unused, as the logo does not move by itself here.
    registry.add<modules::HeadlineMake>(path, "calendar.theme.summer19.Headline",
                                        [](const std::shared_ptr<TweenGroup>&) {
                                            return std::static_pointer_cast<engine::DisplayObject>(
                                                kit::_newImg(themeImage("calendar/logo_wide" + kit::_locale())));
                                        });
}

// Follows the same steps as the summer function, with the same precondition on the generic
// modules.
void registerXmas18Modules(const std::string& path) {
    auto& registry = calendarModules();
    registerShared(path, "xmas18");
    registry.add<modules::ThemedButtonMake>(path, "components.theme.xmas18.ConfirmButtonClass",
                                            themeButton({"btn_cta", "c15200", 1, 7, true}));
    registry.add<modules::StarWalletMake>(path, "components.theme.xmas18.StarWalletClass", starIconWallet(24));
    registry.add<FieldPositionTable>(path, "calendar.theme.xmas18.FieldPositionConfig",
                                     [](std::int64_t index, std::size_t) {
                                         return zigzagPosition(index, kXmasLastEntry);
                                     });
    registry.add<modules::BackgroundMake>(path, "calendar.theme.xmas18.Background",
                                          [](std::shared_ptr<TweenGroup> tweenGroup, double width) {
                                              return std::make_unique<XmasBackground>(std::move(tweenGroup), width);
                                          });
    registry.add<DoorContent::Make>(path, "calendar.theme.xmas18.ContentClass", [](DoorContent::Setup setup) {
        return std::make_unique<XmasDoor>(std::move(setup));
    });
    // No function of its own as in summer: the shared theme gift field is given the lock badge
    // picture instead.
    registry.add<GiftFieldMake>(path, "calendar.theme.xmas18.GiftFieldClass", [](Calendar& owner) {
        return makeThemeGiftField(owner, {0, 0}, "calendar/doors/door_badge_lock");
    });
    // There is no logo per locale here; the headline is a banner with a translated text on it, put
    // together at build time.
    registry.add<modules::HeadlineMake>(path, "calendar.theme.xmas18.Headline",
                                        [](const std::shared_ptr<TweenGroup>&) {
                                            auto group = kit::_newGrp();
                                            // The picture goes in before the text, so that the
                                            // text lies on top of it.
                                            kit::_newImg(group, themeImage("headline_banner"));
                                            kit::TextOption title;
                                            const auto* calendar = runningCalendar();
                                            // Without a running calendar the banner still appears,
                                            // with an empty text and the default font of
                                            // TextOption.
                                            title.text = calendar ? calendar->getLocaText("calendar") : "";
                                            title.font = calendar ? calendar->getThemeFont() : title.font;
                                            title.size = 22;
                                            title.maxWidth = 146;  // inside the banner
                                            title.y = -8;
                                            title.color = "4a2d01";
                                            title.shadowColor = "ffffff";
                                            kit::Utils::createTextOption(group.get(), title);
                                            return std::static_pointer_cast<engine::DisplayObject>(group);
                                        });
}

}  // namespace dbc
