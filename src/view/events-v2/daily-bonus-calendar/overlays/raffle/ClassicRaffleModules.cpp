// The first generation's raffle page: the spring's raffle view in this
// generation's geometry, and each theme's ticket list, winner list and
// introduction under the theme's own names.
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "src/view/events-v2/daily-bonus-calendar-core/CalendarModules.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/CalendarViewModules.h"
#include "engine/display/Group.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/overlays/raffle/theme/BuyTicketOverlayClass.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/overlays/raffle/theme/RaffleOverlayClass.h"
#include "src/view/events-v2/daily-bonus-calendar/components/theme/xmas18/DecoStar.h"
#include "src/view/events-v2/daily-bonus-calendar/ClassicViewModules.h"
#include "src/view/events-v2/daily-bonus-calendar/overlays/raffle/components/rafflelist/RaffleListClass.h"
#include "src/view/events-v2/daily-bonus-calendar/overlays/raffle/components/winnerlist/WinnerListClass.h"
#include "src/view/events-v2/daily-bonus-calendar/overlays/raffle/theme/info/RaffleInfoOverlayClass.h"
#include "src/view/events-v2/daily-bonus-calendar/overlays/raffle/theme/video/VideoStreamOverlayClass.h"
#include "src/view/events-v2/daily-bonus-calendar/overlays/raffle/theme/xmas18/newticket/NewRaffleTicketOverlayClass.h"

namespace dbc {

namespace {

constexpr const char* kTicketList = "overlays.raffle.theme.components.rafflelist.RaffleListClass";
constexpr const char* kWinnerList = "overlays.raffle.theme.components.winnerlist.WinnerListClass";

RaffleOverlay::Layout classicRaffleLayout() {
    RaffleOverlay::Layout layout;
    layout.stripWidth = 296;
    layout.badgeStep = 55;
    layout.badgeModule = "overlays.raffle.theme.components.BroadcastDateSelectClass";
    // Every broadcast shows its tickets left and its winners right.
    layout.boxes = [](const std::shared_ptr<SubViewOpener>& parent, const std::string& slug) {
        return std::pair{makeRaffleBox<classic::RaffleListMake>(kTicketList, parent, slug),
                         makeRaffleBox<classic::WinnerListMake>(kWinnerList, parent, slug)};
    };
    layout.leftAt = {-80, 30};
    layout.rightAt = {138, 30};
    layout.openingSqueeze = 0.5;
    return layout;
}

// The buy-ticket page of a theme: halloween19 glows, summer19 writes plain,
// xmas18 stands its headline on a banner and leads on to the ticket sheet.
BuyTicketOverlay::Look buyTicketLook(const std::string& theme) {
    BuyTicketOverlay::Look look;
    look.background = "lotterie/buy_layer/layer_bg";
    look.ticketIcon = "lotterie/buy_layer/layer_bg_los_ico";
    look.badgeModule = "overlays.raffle.theme.components.BroadcastDateSelectClass";
    look.lift = 0;  // the wallets stand at the top in these themes
    look.decoBesideTicket = true;
    if (theme == "halloween19") {
        look.costGround = "count_bg";
        look.headline = BuyTicketOverlay::Look::Headline::Glowing;
        look.notEnoughTitle = "not_enought_stars_raffle";
        return look;
    }
    look.costGround = "starcount_bg";
    look.currencyIcon = "ico_star";
    look.glowingText = false;
    look.layerModule = "components.InfoLayerClass";
    look.notEnoughTitle = "not_enought_stars";
    look.headline = BuyTicketOverlay::Look::Headline::Plain;
    if (theme == "summer19") return look;
    look.openSound = "clear_bling";
    look.amountInText = false;
    look.headline = BuyTicketOverlay::Look::Headline::Banner;
    look.headlineSize = 25;
    look.lift = -32;  // lower, so the banner on its top edge clears the booster button in the corner
    look.notEnoughSound = "attention_bling";
    look.sheetOption = "newrafflesheet";
    look.sheetSound = "multi_bling";
    look.decorate = [](CalendarSubView& page, const engine::DisplayObject& bg) {
        struct Star {
            double size, x, y;
        };
        // The two on the left stand on its edge below the date badge, which
        // would hide a star behind it, and in the corner beside the no
        // button, clear of its end.
        const double w = bg.width() / 2, h = bg.height() / 2;
        for (const auto& star : {Star{1, -w + 15, 22}, Star{0.6, -w + 12, h - 18}, Star{0.9, w - 25, -h + 40}}) {
            auto shown = makeDecoStar(page.tweenGroup(), star.size);
            page.view()->insert(shown);
            shown->setPosition(star.x, star.y);
        }
    };
    return look;
}

}  // namespace

void registerClassicRaffle(const std::string& path) {
    auto& registry = calendarModules();
    registry.add<modules::SubViewMake>(path, "overlays.raffle.RaffleOverlayClass",
                                       [](std::weak_ptr<CalendarHost> main, const nlohmann::json& params) {
                                           return CalendarSubView::make<RaffleOverlay>(std::move(main), params,
                                                                                       classicRaffleLayout());
                                       });
    // Only xmas18 tickets hold six numbers of 49 chosen by the player.
    registry.add<modules::SubViewMake>(path, "overlays.raffle.theme.xmas18.newticket.NewRaffleTicketOverlayClass",
                                       &classic::makeNewRaffleSheet);
    for (const std::string theme : {"halloween19", "summer19", "xmas18"}) {
        const std::string raffle = "overlays.raffle.theme." + theme + ".";
        registry.add<modules::SubViewMake>(path, raffle + "info.RaffleInfoOverlayClass", &classic::makeRaffleInfo);
        registry.add<modules::SubViewMake>(path, raffle + "video.VideoStreamOverlayClass", &classic::makeLiveDraw);
        registry.add<modules::SubViewMake>(path, raffle + "buyticket.BuyTicketOverlayClass",
                                           [theme](std::weak_ptr<CalendarHost> main, const nlohmann::json& params) {
                                               return makeBuyTicketOverlayWith(std::move(main), params,
                                                                               buyTicketLook(theme));
                                           });
        registry.add<classic::RaffleListMake>(path, raffle + "components.rafflelist.RaffleListClass",
                                              [](std::weak_ptr<SubViewOpener> parent, const std::string& slug) {
                                                  return std::make_unique<classic::RaffleListBox>(std::move(parent),
                                                                                                  slug);
                                              });
        registry.add<classic::WinnerListMake>(path, raffle + "components.winnerlist.WinnerListClass",
                                              [](std::weak_ptr<SubViewOpener> parent, const std::string& slug) {
                                                  return std::make_unique<classic::WinnerListBox>(std::move(parent),
                                                                                                  slug);
                                              });
    }
}

}  // namespace dbc
