#include "app/script/TeaserDisplayHosting.h"

#include <cmath>
#include <functional>

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/script/LegacyTeaserHosting.h"
#include "engine/core/Trace.h"
#include "engine/display/Group.h"
#include "engine/display/Shapes.h"
#include "engine/display/Text.h"
#include "engine/json/JsonRead.h"
#include "src/manager/tweenManager.h"
#include "src/view/scenes/lobby/bigTeaserDisplay.h"
#include "src/view/scenes/lobby/flipTeaserDisplay.h"

namespace {

constexpr double kPanelWidth = 120, kPanelHeight = 160, kStripWidth = 240, kStripHeight = 60;
// The upper end of the clamp in itemCount; a larger "items" is cut to this without an error.
constexpr int kMostItems = 12;
// Where a player would meet them: the carousel's place in the lobby, and the
// main bar's teaser window for the top-bar display.
constexpr const char* kCarouselPlace = "src.view.events-v2.components.LobbyTeaserComponentClass";
constexpr const char* kTopBarPlace = "mainbar.teasers";

// The emblem of a stand-in teaser, centred at (x, y) with radius r: a gift,
// a cup, a star or a coin.
void emblem(engine::Group& group, int kind, double x, double y, double r) {
    // All shapes are placed in the group's coordinates around (x, y) and sized by r, so one
    // drawing serves both the upright panel and the low strip.
    const engine::Color gold{0.98, 0.78, 0.24, 1}, deepGold{0.78, 0.5, 0.08, 1}, white{1, 1, 1, 1};
    switch (kind) {
        case 0: {
            auto body = engine::Rect::create(&group, x, y + r * 0.2, r * 1.6, r * 1.2);
            body->setFill(engine::LinearGradient{{0.9, 0.25, 0.3, 1}, {0.55, 0.08, 0.12, 1}});
            // The lid and the ribbon come after the body because later children of the group are
            // drawn over earlier ones.
            engine::Rect::create(&group, x, y - r * 0.55, r * 1.8, r * 0.35)->setFill(engine::Paint{gold});
            engine::Rect::create(&group, x, y, r * 0.3, r * 1.6)->setFill(engine::Paint{gold});
            break;
        }
        case 1: {
            auto cup = engine::Polygon::create(&group, x, y - r * 0.2,
                                               {{-r, -r * 0.6}, {r, -r * 0.6}, {r * 0.5, r * 0.6}, {-r * 0.5, r * 0.6}});
            cup->setFill(engine::LinearGradient{gold, deepGold});
            engine::Rect::create(&group, x, y + r * 0.6, r * 0.25, r * 0.5)->setFill(engine::Paint{deepGold});
            engine::Rect::create(&group, x, y + r * 0.9, r * 1.1, r * 0.2)->setFill(engine::Paint{gold});
            break;
        }
        case 2: {
            std::vector<engine::Point> points;
            for (int k = 0; k < 10; ++k) {
                // Ten points 36 degrees apart, starting at -90 degrees: k = 0 gives (0, -r), a
                // tip, and odd k fall on the inner radius of 0.45 r, which makes five tips.
                const double a = k * 3.14159265358979 / 5 - 3.14159265358979 / 2, radius = k % 2 ? r * 0.45 : r;
                points.push_back({std::cos(a) * radius, std::sin(a) * radius});
            }
            auto star = engine::Polygon::create(&group, x, y, std::move(points));
            star->setFill(engine::LinearGradient{gold, deepGold});
            star->setStrokeColor(1, 1, 1);
            star->setStrokeWidth(2);
            break;
        }
        // Kind 3 of panel() lands here, as would any other number.
        default: {
            auto coin = engine::Circle::create(&group, x, y, r);
            coin->setFill(engine::LinearGradient{gold, deepGold});
            coin->setStrokeColor(white.r, white.g, white.b);
            coin->setStrokeWidth(2);
            auto ring = engine::Circle::create(&group, x, y, r * 0.6);
            // A clear fill leaves just the ring's outline, so the coin's gradient shows through.
            ring->setFillColor(0, 0, 0, 0);
            ring->setStrokeColor(white.r, white.g, white.b);
            ring->setStrokeWidth(2);
            break;
        }
    }
}

// A teaser panel the host stands in for a feature's teaser view: a plate in
// its own colour with a title and an emblem, as a teaser of the lobby
// shows, and its number in a corner, so a picture tells the panels apart.
std::shared_ptr<engine::DisplayObject> panel(int number, double width, double height) {
    static const engine::Color tops[] = {{0.36, 0.55, 0.95, 1}, {0.85, 0.35, 0.55, 1}, {0.3, 0.75, 0.45, 1},
                                         {0.9, 0.62, 0.2, 1}};
    static const char* const titles[] = {"Tagesbonus", "Turnier", "Neue Slots", "Jackpot"};
    // Numbers start at 1: panels 1 to 4 take kinds 0 to 3 and panel 5 is kind 0 again. The kind
    // indexes both tables and picks the emblem, so a new look needs an entry in each table and a
    // case in emblem().
    const int kind = (number - 1) % 4;
    const auto& top = tops[kind];
    auto group = engine::Group::create();
    group->setName("teaserDisplay.item." + std::to_string(number));
    auto plate = engine::RoundedRect::create(group.get(), 0, 0, width, height, 14);
    // The gradient ends at 45 % of the top colour, so a red of 0.36 falls to 0.162.
    plate->setFill(engine::LinearGradient{top, {top.r * 0.45, top.g * 0.45, top.b * 0.45, 1}});
    plate->setStrokeColor(0.98, 0.78, 0.24);
    plate->setStrokeWidth(3);
    // A strip (wider than tall) has its emblem at the left and its title
    // beside it; a panel has the emblem above the title.
    const bool strip = width > height;
    // Taken from the shorter side so that the emblem fits: 60 * 0.3 = 18 for the 240x60 strip, 120
    // * 0.22 = 26.4 for the 120x160 panel.
    const double r = std::min(width, height) * (strip ? 0.3 : 0.22);
    // The group's origin is the plate's centre, so the left edge is -width / 2. On the 240x60
    // strip the emblem sits at x = -120 + 18 + 10 = -92, 10 units in from the edge; on the 120x160
    // panel it sits at y = -19.2.
    emblem(*group, kind, strip ? -width / 2 + r + 10 : 0, strip ? 0 : -height * 0.12, r);
    // The strip's title moves right by r to make room for the emblem: x = 18 on the 240x60 strip,
    // while a 120x160 panel has its title at y = 38.4.
    auto title = engine::Text::create(group.get(), {.text = titles[kind], .x = strip ? r : 0, .y = strip ? 0 : height * 0.24,
                                                    .font = "Lato-Bold", .fontSize = strip ? height * 0.3 : width * 0.14,
                                                    .align = engine::TextAlign::Center});
    title->setFill(engine::Paint{engine::Color{1, 1, 1, 1}});
    if (!strip) {
        engine::Text::create(group.get(), {.text = std::to_string(number), .x = width / 2 - 10, .y = -height / 2 + 10,
                                           .font = "Lato-Bold", .fontSize = std::min(width, height) * 0.12,
                                           .align = engine::TextAlign::Center});
        return group;
    }
    // A strip is too low for a corner number: it sits in a dark disc at the
    // strip's right end, as large as the title.
    const double badge = height * 0.26;
    // On the 240x60 strip the radius is 15.6 and the centre 120 - 15.6 - 10 = 94.4, so the disc
    // ends 10 units inside the plate.
    const double badgeX = width / 2 - badge - 10;
    auto disc = engine::Circle::create(group.get(), badgeX, 0, badge);
    disc->setFillColor(0, 0, 0, 0.45);
    disc->setStrokeColor(0.98, 0.78, 0.24);
    disc->setStrokeWidth(2);
    engine::Text::create(group.get(), {.text = std::to_string(number), .x = badgeX, .y = 0, .font = "Lato-Bold",
                                       .fontSize = height * 0.3, .align = engine::TextAlign::Center});
    return group;
}

int itemCount(const nlohmann::json& params) {
    const auto n = engine::json::getInt(params, "items", 3, "teaser display host");
    // At least 1, since flipDisplay takes items.front() and divides by the list's size. The clamp
    // runs on 64 bits, before the cast can cut anything off.
    return static_cast<int>(std::clamp<std::int64_t>(n, 1, kMostItems));
}

std::int64_t everyMs(const nlohmann::json& params, const char* key) {
    // A negative period becomes 0, which the callers read as no timer.
    return std::max<std::int64_t>(0, engine::json::getInt(params, key, 0, "teaser display host"));
}

ScriptOpener::Built bigDisplay(const nlohmann::json& params) {
    const int n = itemCount(params);
    // Used as given, for the panels and the carousel alike. A height under 120 makes a panel wider
    // than tall, and panel() then lays it out as a strip.
    const double height = engine::json::getNumber(params, "height", kPanelHeight, "teaser display host");
    std::vector<std::shared_ptr<engine::DisplayObject>> items;
    for (int i = 1; i <= n; ++i) items.push_back(panel(i, kPanelWidth, height));
    // The callback puts each position the carousel reports into the trace, so a run can be checked
    // without looking at pictures.
    auto group = bigTeaserDisplay->init(height, 1, std::move(items), [](int position) {
        engine::trace::emit("teaserDisplay", {{"display", BigTeaserDisplay::kModule}, {"position", position}});
    });
    auto tweens = TWEEN->createTweenGroup();
    // The last argument, 0, lets the timer repeat until the group is cancelled.
    if (const auto ms = everyMs(params, "turnEveryMs"); ms > 0) tweens->timer(ms, [] { bigTeaserDisplay->next(); }, 0);
    // The callback owns the tween group and the view, which keeps both within reach until the
    // close. The timer goes first, so that no next() comes after the view is removed.
    return hostedInPlayersPlace(group, [tweens, group] {
                tweens->cancelAll();
                group->removeSelf();
            }, kCarouselPlace);
}

// Serves both flip displays: `display` is the shared object to drive, and `module` names it in the
// trace and decides between strip and panel.
ScriptOpener::Built flipDisplay(FlipTeaserDisplay& display, const char* module, const nlohmann::json& params) {
    const int n = itemCount(params);
    std::vector<std::shared_ptr<engine::DisplayObject>> items;
    // The top bar's window is a wide strip.
    const bool strip = std::string_view(module) == FlipTeaserDisplay::kTopbarModule;
    for (int i = 1; i <= n; ++i)
        items.push_back(strip ? panel(i, kStripWidth, kStripHeight) : panel(i, kPanelWidth, kPanelHeight));
    // The first item shows at once; each later one flips in.
    auto group = display.init(items.front(), true);
    auto tweens = TWEEN->createTweenGroup();
    // The index of the panel now showing, from 0, kept on the heap so that it lasts from one tick
    // to the next after this function returns.
    auto shown = std::make_shared<int>(0);
    if (const auto ms = everyMs(params, "flipEveryMs"); ms > 0) {
        // The callback holds its own copy of the list, so the panels waiting for their turn stay
        // alive. With 3 items the index goes 0, 1, 2, 0 and the trace names items 2, 3, 1; a
        // single item is shown anew at each tick.
        tweens->timer(
            ms,
            [&display, module, items, shown] {
                *shown = (*shown + 1) % static_cast<int>(items.size());
                display.init(items[static_cast<std::size_t>(*shown)], true);
                engine::trace::emit("teaserDisplay", {{"display", module}, {"item", *shown + 1}});
            },
            0);
    }
    // The timer is cancelled before destroy(), or a later tick would call init() on the closed
    // display and bring it back.
    return hostedInPlayersPlace(group, [tweens, group, &display] {
                tweens->cancelAll();
                display.destroy();
                group->removeSelf();
            }, strip ? kTopBarPlace : kCarouselPlace);
}

}  // namespace

std::optional<ScriptOpener::Built> teaserDisplayLookup(const std::string& path, const nlohmann::json& params,
                                                       std::string& error) {
    // Parameters that are not an object, such as null or a list, count as none given, so the
    // defaults apply.
    const nlohmann::json p = params.is_object() ? params : nlohmann::json::object();
    if (path == BigTeaserDisplay::kModule) return bigDisplay(p);
    if (path == FlipTeaserDisplay::kSmallModule) return flipDisplay(*smallTeaserDisplay, FlipTeaserDisplay::kSmallModule, p);
    if (path == FlipTeaserDisplay::kTopbarModule)
        return flipDisplay(*topbarTeaserDisplay, FlipTeaserDisplay::kTopbarModule, p);
    (void)error;
    // An unknown path is no error here: `error` stays as it was and the empty result alone says
    // that this host has no such teaser.
    return std::nullopt;
}
