#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/display/Forward.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/components/MessageLayer.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/components/buttons/ButtonClass.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/components/FAQScrollListClass.h"

class TweenGroup;

// How each calendar view module is made, by its name in the calendar's
// module registry; every edition that brings a module of that name makes it
// with the same arguments.
namespace dbc {

class Background;
class DecorationItem;
class LayeredSnow;
class SnowFlakes;
class Meteor;
class Menu;
class StarWallet;
class SymbolNumber;
class SymbolNumberArray;
class CalendarHost;
class CookieWallet;
class ElfFactory;
class ElixirBoosterClass;
class PlusMenu;
namespace worldevent {
class TargetReward;
}
class Calendar;
class CalendarSubView;

// The door view as the overlay drives it; the module wraps its own class.
struct DoorsPage {
    std::shared_ptr<engine::Group> view;
    std::function<void()> activate;
    std::function<void(bool showDarkener)> deactivate;
    std::function<void()> destroy;
    std::shared_ptr<void> owner;  // keeps the door view alive with the page
};

namespace modules {

using BackgroundMake = std::unique_ptr<Background>(std::shared_ptr<TweenGroup> tweenGroup, double maxScrollWidth);
using DecorationMake = std::shared_ptr<DecorationItem>(engine::Group* parent,
                                                       const std::shared_ptr<TweenGroup>& tweenGroup,
                                                       std::optional<std::int64_t> delayFrom, std::int64_t delayTo);
using LayeredSnowMake = std::unique_ptr<LayeredSnow>(const std::shared_ptr<TweenGroup>& tweenGroup,
                                                     std::shared_ptr<engine::Group> backLayer,
                                                     std::shared_ptr<engine::Group> frontLayer);
using SnowMake = std::unique_ptr<SnowFlakes>(const std::shared_ptr<TweenGroup>& tweenGroup, double width,
                                             double height, double wind, int density);
using MeteorMake = std::unique_ptr<Meteor>(engine::Group* parentView, std::shared_ptr<TweenGroup> tweenGroup);
using LayerMake = std::shared_ptr<MessageLayer>(const std::shared_ptr<TweenGroup>& tweenGroup, LayerContent content);
using ButtonMake = std::shared_ptr<CalendarButton>(const std::shared_ptr<TweenGroup>& tweenGroup,
                                                   engine::Group* parent, const ButtonBackground& background,
                                                   const std::string& text, std::function<void()> callback,
                                                   const ButtonLook& look);
using ThemedButtonMake = std::shared_ptr<CalendarButton>(const std::shared_ptr<TweenGroup>& tweenGroup,
                                                         engine::Group* parent, const std::string& text,
                                                         std::function<void()> callback, ButtonLook look,
                                                         std::optional<ButtonBackground> background);
using LayerDecoMake = std::shared_ptr<engine::Group>(const std::shared_ptr<TweenGroup>& tweenGroup, double size);
using FAQMake = std::unique_ptr<FAQScrollList>(std::shared_ptr<TweenGroup> tweenGroup, const engine::DisplayObject& bg,
                                               const nlohmann::json& textData, std::string headerPath,
                                               std::string color, double rounding, double alpha, FAQConfig config);
using MenuMake = std::unique_ptr<Menu>(const std::shared_ptr<TweenGroup>& tweenGroup,
                                       std::function<void(const std::string&)> onMenuChange);
using StarWalletMake = std::unique_ptr<StarWallet>(std::weak_ptr<CalendarHost> parent);
using CookieWalletMake = std::unique_ptr<CookieWallet>(const std::shared_ptr<TweenGroup>& tweenGroup);
using PlusMenuMake = std::unique_ptr<PlusMenu>(std::weak_ptr<CalendarHost> parent);
using ElfFactoryMake = std::unique_ptr<ElfFactory>(std::weak_ptr<CalendarHost> parent);
using BoosterButtonMake = std::unique_ptr<ElixirBoosterClass>(std::weak_ptr<CalendarHost> parent);
using SymbolNumberMake = std::unique_ptr<SymbolNumber>(const std::shared_ptr<TweenGroup>& tweenGroup);
using SymbolNumberArrayMake = std::unique_ptr<SymbolNumberArray>(const nlohmann::json& numberStr,
                                                                 const std::shared_ptr<TweenGroup>& tweenGroup,
                                                                 double extraPadding, bool noDelay,
                                                                 const std::string& ticketImage);
using TargetRewardMake = std::unique_ptr<worldevent::TargetReward>(const nlohmann::json& milestone,
                                                                  std::shared_ptr<TweenGroup> tweenGroup);

// A theme's headline above the doors.
using HeadlineMake = std::shared_ptr<engine::DisplayObject>(const std::shared_ptr<TweenGroup>& tweenGroup);

// The door view, the calendar overlay's main page.
using CalendarMake = std::unique_ptr<Calendar>(std::weak_ptr<CalendarHost> overlay);

// The door view, "calendar.CalendarClass".
using DoorsMake = DoorsPage(std::weak_ptr<CalendarHost> overlay);
// Every sub-view of the overlay, by the module its option names.
using SubViewMake = std::shared_ptr<CalendarSubView>(std::weak_ptr<CalendarHost> main, const nlohmann::json& params);

}  // namespace modules

// Registers the calendar frame's classes every edition draws with (the
// scenery, the components, the door view, its pieces and its contents)
// under `path`; an edition registers its door table and sub-views itself and
// replaces what it draws otherwise.
void registerCalendarFrame(const std::string& path);
// Registers the spring edition's view modules under its require path.
void registerSpring20Modules();

}  // namespace dbc
