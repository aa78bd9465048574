#include "app/script/LegacyTeaserHosting.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/display/ScreenKinds.h"
#include "engine/core/Trace.h"
#include "engine/display/Group.h"
#include "engine/json/JsonRead.h"
#include "app/checks/MaskBox.h"
#include "app/checks/ShownBox.h"
#include "app/checks/ShownObjects.h"
#include "engine/core/Runtime.h"
#include "engine/display/Mask.h"
#include "engine/scene/DisplayMetrics.h"
#include "src/manager/eventManager.h"
#include "src/manager/uiManager.h"
#include "engine/display/Shapes.h"
#include "src/view/events-v2/components/LegacyTeasers.h"
#include "src/view/ui/mainbar-v2/MainBarClass.h"
#include "src/view/eventsystem/generic/superteaserBase.h"
#include "utils/kit/Interface.h"
#include "utils/kit/TableKit.h"

namespace {

// What the last step hosted, ended by the next one.
std::function<void()>& previousTeaser() {
    static std::function<void()> end;
    return end;
}

std::function<void()> traced(const std::string& call, const std::string& path) {
    return [call, path] { engine::trace::emit("legacy", {{"call", call}, {"module", path}}); };
}

bool endsWith(const std::string& text, std::string_view tail) { return text.ends_with(tail); }

// How long the fit follows a hosted teaser: its pictures and its own
// entrance are in by then.
constexpr std::int64_t kRefitEveryMs = 50;
constexpr int kRefits = 60;
constexpr int kMaskDepth = 2;
constexpr std::int64_t kKeepHiddenEveryMs = 250;
// A place with less of it on the screen is scrolled away; a side bar whose
// cards reach a little past the screen's edge leaves more than this.
constexpr double kOnScreenShare = 0.25;
constexpr const char* kMainBar = "src.view.ui.mainbar-v2.MainBarClass";
constexpr const char* kTopBarTeasers = "mainbar.teasers";

constexpr const char* kLobbyTeasers = "src.view.events-v2.components.LobbyTeaserComponentClass";

// Where a player sees a kind, best first: the main bar's teaser window for
// the top teasers, the lobby carousel's place for the super teasers and the
// slot view's side bar for the small and in-game ones. A small teaser shown
// in the lobby (the VIP ones only act there) takes the carousel's place, so
// it lies on no game tile. Empty for a kind shown on its own (splash, info).
std::vector<std::string> placesOf(const std::string& path) {
    if (endsWith(path, "topteaser") || endsWith(path, "topteaser-sp") || endsWith(path, "dealteaser"))
        return {kTopBarTeasers};
    if (endsWith(path, "superteaser") || endsWith(path, "superteaser-sp")) return {kLobbyTeasers};
    if (endsWith(path, "smallteaser")) return {"gameview.teasers", kLobbyTeasers};
    if (endsWith(path, "ingameteaser")) return {"gameview.teasers"};
    return {};
}

using shownbox::hasArea;
using shownbox::shownBox;

// The part of the content area the device shows.
engine::Bounds visibleArea() {
    const auto& m = engine::displayMetrics();
    return {m.screenOriginX, m.screenOriginY, m.screenOriginX + m.actualContentWidth,
            m.screenOriginY + m.actualContentHeight};
}

// The window of a place's mask: a teaser window shows its teasers through a
// mask on it or just under it, and shows nothing at all while it holds none.
// Masks deeper down belong to what the place shows, not to the place.
std::optional<engine::Bounds> maskWindow(const engine::DisplayObject& object, int depth = kMaskDepth) {
    if (!object.isVisible()) return std::nullopt;
    if (const auto* m = engine::mask(object)) return object.worldTransform().apply(maskBox(*m));
    if (depth == 0 || !engine::isGroupKind(object.kind())) return std::nullopt;
    for (const auto& child : static_cast<const engine::Group&>(object).children())
        if (auto window = maskWindow(*child, depth - 1)) return window;
    return std::nullopt;
}

// The room a place offers a player: its mask's window or, without one, what
// it shows, cut to the visible screen. None when too little of it is on the
// screen (the carousel scrolled away with the games list).
std::optional<engine::Bounds> roomOf(const engine::DisplayObject& place) {
    const auto window = maskWindow(place);
    const auto shown = window ? window : shownBox(place);
    if (!shown || !hasArea(*shown)) return std::nullopt;
    const engine::Bounds whole = *shown;
    const engine::Bounds room = whole.intersection(visibleArea());
    const double share = hasArea(room) ? room.width() * room.height() / (whole.width() * whole.height()) : 0;
    if (share < kOnScreenShare) return std::nullopt;
    return room;
}

// Centres the frame's teaser in the room, shrunk (never grown) to fit it.
// Measured afresh each time: a teaser's pictures come in after it was built.
void fitInto(engine::Group& frame, const engine::Bounds& room) {
    frame.setScale(1, 1);
    frame.setPosition(0, 0);
    const auto natural = frame.contentBounds();
    if (!hasArea(natural)) {
        frame.setPosition((room.xMin + room.xMax) / 2, (room.yMin + room.yMax) / 2);
        return;
    }
    const double fit = std::min({1.0, room.width() / natural.width(), room.height() / natural.height()});
    frame.setScale(fit, fit);
    frame.setPosition((room.xMin + room.xMax - fit * (natural.xMin + natural.xMax)) / 2,
                      (room.yMin + room.yMax - fit * (natural.yMin + natural.yMax)) / 2);
}

// Keeps fitting the frame's teaser into the room while its pictures load
// and it settles; `each` runs with every fit.
void followFit(engine::Group& frame, const engine::Bounds& room, std::function<void()> each = {}) {
    fitInto(frame, room);
    std::weak_ptr<engine::DisplayObject> weakFrame = frame.shared_from_this();
    engine::runtime().performWithDelay(
        frame, kRefitEveryMs,
        [weakFrame, room, each = std::move(each)](const engine::TimerEvent&) {
            auto shown = std::dynamic_pointer_cast<engine::Group>(weakFrame.lock());
            if (!shown) return;
            fitInto(*shown, room);
            if (each) each();
        },
        kRefits);
}

// Hides the shown objects named `place` for as long as the frame stands
// there and sets `restore` to give them back; the hide it returns runs again
// with each fit that follows the teaser's settling.
std::function<void()> keepPlaceHidden(engine::Group& frame, const std::string& place, std::function<void()>& restore) {
    auto hidden = std::make_shared<std::vector<std::weak_ptr<engine::DisplayObject>>>();
    // Once given back, the place stays the player's: the fit that follows
    // the teaser's settling must not hide it again.
    auto givenBack = std::make_shared<bool>(false);
    auto hide = [hidden, place, givenBack] {
        if (*givenBack) return;
        while (auto shown = findShownNamed(place)) {
            shown->setVisible(false);
            hidden->push_back(shown);
        }
    };
    hide();
    // A teaser standing in the top bar's window needs the room the bar keeps beside its balance.
    const bool topBarWindow = place == kTopBarTeasers;
    if (topBarWindow && mainBar.exists()) mainBar->setTeaserPlaceTaken(true);
    // The screen may rebuild its place long after the teaser has settled (a
    // tap on a small teaser switches the lobby's filter): keep it hidden for
    // as long as the teaser stands there.
    engine::runtime().performWithDelay(
        frame, kKeepHiddenEveryMs, [hide](const engine::TimerEvent&) { hide(); }, 0);
    restore = [hidden, givenBack, topBarWindow] {
        *givenBack = true;
        for (const auto& weak : *hidden)
            if (auto object = weak.lock()) object->setVisible(true);
        if (topBarWindow && mainBar.exists()) mainBar->setTeaserPlaceTaken(false);
    };
    return hide;
}

// Puts the frame's teaser over the shown object named `place`, centred and
// shrunk to fit its room, and hides that object's own content until
// `restore` runs; a place its screen shows again meanwhile (a lobby filter
// rebuilds the carousel) is hidden again. False when no such object is
// shown now.
bool placeInto(engine::Group& frame, const std::string& place, std::function<void()>& restore) {
    auto target = findShownNamed(place);
    if (!target) return false;
    const auto room = roomOf(*target);
    if (!room) return false;
    followFit(frame, *room, keepPlaceHidden(frame, place, restore));
    return true;
}

// Stands the frame's content at its own size on the origin of the shown
// object `place`, as a bar stands each of its entries on its slot, and
// hides that object as placeInto does. False when no such object is shown.
bool standOnPlace(engine::Group& frame, const std::string& place, std::function<void()>& restore) {
    auto target = findShownNamed(place);
    if (!target || !frame.parent()) return false;
    const auto origin = frame.parent()->contentToLocal(target->localToContent({0, 0}));
    frame.setScale(1, 1);
    frame.setPosition(origin.x, origin.y);
    keepPlaceHidden(frame, place, restore);
    return true;
}

// Without its place on the screen a teaser stands centred in what the
// screen shows under the main bar, shrunk to fit it.
void centreUnderMainBar(engine::Group& frame) {
    engine::Bounds room = visibleArea();
    if (auto bar = findShownNamed(kMainBar)) {
        const auto box = bar->contentBounds();
        if (hasArea(box) && box.yMax < room.yMax) room.yMin = std::max(room.yMin, box.yMax);
    }
    followFit(frame, room);
}

// A splash covers what lies at the top of the screen, and nothing of its
// own lets the player away from it: the frame dims the screen under it,
// swallowing touches there, and gives it a close button at its top right
// corner. The close ends the showing (`close`), and with it these two.
constexpr double kSplashDim = 0.6;
constexpr double kSplashCloseInset = 4;

void hostSplash(engine::Group& frame, const std::shared_ptr<engine::Group>& view, std::function<void()> close) {
    const auto& m = engine::displayMetrics();
    const double width = m.actualContentWidth, height = m.actualContentHeight;
    // The frame stands at the content centre; the device's visible part may
    // be wider than the content area.
    auto backdrop = engine::Rect::create(&frame, m.screenOriginX + width / 2 - frame.x(),
                                         m.screenOriginY + height / 2 - frame.y(), width, height);
    backdrop->setName("legacy.splash.backdrop");
    backdrop->setFill(engine::Color{0, 0, 0, kSplashDim});
    kit::Utils::stopPropagation(*backdrop);
    backdrop->toBack();
    auto button = kit::Interface::createCloseButton(&frame, close);
    button.view->setName("legacy.splash.close");
    // Hidden until the splash has come to rest, then held at its corner.
    button.view->setVisible(false);
    std::weak_ptr<engine::Group> weakView = view, weakClose = button.view;
    std::weak_ptr<engine::DisplayObject> weakFrame = frame.shared_from_this();
    engine::runtime().performWithDelay(
        frame, kRefitEveryMs,
        [weakView, weakClose, weakFrame](const engine::TimerEvent&) {
            auto shown = weakView.lock();
            auto closeButton = weakClose.lock();
            auto host = weakFrame.lock();
            if (!shown || !closeButton || !host || shown->isRemoved() || shown->alpha() <= 0) return;
            // Bounds are on the screen; the button stands in the frame.
            const auto box = shown->contentBounds();
            if (!hasArea(box)) return;
            const double half = closeButton->width() / 2;
            closeButton->setPosition(box.xMax - half - kSplashCloseInset - host->x(),
                                     box.yMin + half + kSplashCloseInset - host->y());
            closeButton->setVisible(true);
        },
        kRefits);
}

}  // namespace

std::optional<ScriptOpener::Built> legacyTeaserLookup(const std::string& path, const nlohmann::json& params,
                                                      std::string& error) {
    if (!legacyTeasers->contains(path)) return std::nullopt;
    const std::string slug = engine::json::getString(params, "event", {}, "open");
    const std::string kind = engine::json::getString(params, "kind", {}, "open");
    const auto event = eventManager->getEventBySlug(slug);
    const nlohmann::json& record =
        event ? engine::json::getObject(engine::json::getObject(*event, "mobileTeasers"), kind) : nlohmann::json();
    if (!record.is_object()) {
        error = "the event \"" + slug + "\" lists no \"" + kind + "\" record";
        return std::nullopt;
    }
    if (auto end = std::exchange(previousTeaser(), {})) end();

    if (legacyTeasers->isOverlay(path)) {
        OverlayParams overlay(nlohmann::json{{"teaserData", record}, {"eventId", slug}});
        overlay.with("callBack", traced("callBack", path));
        uiManager->showOverlay(path, std::move(overlay));
        return ScriptOpener::Built{nullptr, {}};
    }
    auto teaser = legacyTeasers->make(path);
    if (!teaser) {
        error = "its kind made no teaser";
        return std::nullopt;
    }
    // What the teaser's place showed before it, given back at its end or
    // when the teaser asks its frame to take it away before it ever showed
    // (it has nothing to show: the place must not stand empty).
    auto restore = std::make_shared<std::function<void()>>();
    auto hosted = std::make_shared<std::weak_ptr<engine::Group>>();
    LegacyTeaserFrame frame{
        .show = [path](std::function<void()> shown) {
            traced("show", path)();
            if (shown) shown();
        },
        .hide = [path, restore, hosted] {
            traced("hide", path)();
            auto shown = hosted->lock();
            if (*restore && (!shown || !shown->isVisible())) (*restore)();
        },
        .killCloseTimer = traced("killCloseTimer", path),
        .callback = [path](const std::shared_ptr<engine::Group>&, bool) { traced("callback", path)(); }};
    auto view = teaser->init(record, slug, std::move(frame));
    if (!view) {
        error = "its init gave no view";
        return std::nullopt;
    }
    view->setName("legacy." + path);
    *hosted = view;
    // Nothing but this frame hosts the older view kinds, so the tag is set here.
    engine::screenkinds::tag(view, "legacy-teaser", path);
    // Placed in the runner's frame, which stands at the screen's centre.
    const auto& metrics = engine::displayMetrics();
    const double halfWidth = metrics.contentWidth / 2, halfHeight = metrics.contentHeight / 2;
    if (endsWith(path, "superteaser") || endsWith(path, "superteaser-sp")) {
        view->setPosition(halfWidth - teaser->getTeaserWidth() / 2, 0);
    } else if (endsWith(path, "topteaser") || endsWith(path, "dealteaser") || endsWith(path, "topteaser-sp")) {
        view->setPosition(-halfWidth + teaser->getTeaserWidth() / 2, -halfHeight + 30);
    } else if (endsWith(path, "smallteaser")) {
        view->setPosition(-halfWidth + teaser->getTeaserWidth() / 2, halfHeight - 40);
    }
    std::weak_ptr<LegacyTeaser> weak = teaser;
    std::weak_ptr<engine::Group> weakView = view;
    // Once: a single-view module hosted again must not lose its new
    // showing when the runner ends the old frame at quit.
    auto ended = std::make_shared<bool>(false);
    auto end = [weak, weakView, ended, restore] {
        if (std::exchange(*ended, true)) return;
        if (auto hosted = weak.lock()) {
            // A card's frame hides it when it is to go and destroys it once
            // gone; one never shown has nothing to hide.
            auto shown = weakView.lock();
            if (auto* card = dynamic_cast<SuperTeaserBase*>(hosted.get()); card && shown && shown->isVisible())
                card->hide();
            hosted->destroy();
        }
        if (auto shown = weakView.lock()) shown->removeSelf();
        if (*restore) (*restore)();
    };
    previousTeaser() = end;
    const std::vector<std::string> places = placesOf(path);
    if (endsWith(path, "splashteaser")) {
        return ScriptOpener::Built{view, [teaser, end] { end(); },
                                   [view, end](engine::Group& host) {
                                       std::weak_ptr<engine::Group> weakHost =
                                           std::static_pointer_cast<engine::Group>(host.shared_from_this());
                                       hostSplash(host, view, [end, weakHost] {
                                           end();
                                           // The backdrop and the close go with the splash.
                                           if (auto frame = weakHost.lock())
                                               while (frame->numChildren() > 0) {
                                                   const auto part = frame->child(0);
                                                   part->removeSelf();
                                               }
                                       });
                                       return true;
                                   }};
    }
    // The registry keeps single-view kinds; a button kind lives with its view.
    return ScriptOpener::Built{view, [teaser, end] { end(); },
                               [places, restore](engine::Group& host) {
                                   if (places.empty()) return false;
                                   for (const auto& place : places)
                                       if (placeInto(host, place, *restore)) return true;
                                   centreUnderMainBar(host);
                                   return true;
                               }};
}

void placeInPlayersPlace(engine::Group& frame, const std::string& place, std::function<void()>& restore) {
    if (!placeInto(frame, place, restore)) centreUnderMainBar(frame);
}

ScriptOpener::Built hostedInPlayersPlace(std::shared_ptr<engine::Group> content, std::function<void()> end,
                                         std::string place, bool atOwnSize) {
    auto restore = std::make_shared<std::function<void()>>();
    return {std::move(content),
            [end = std::move(end), restore] {
                end();
                if (*restore) (*restore)();
            },
            [place = std::move(place), restore, atOwnSize](engine::Group& frame) {
                if (atOwnSize) return standOnPlace(frame, place, *restore);
                placeInPlayersPlace(frame, place, *restore);
                return true;
            }};
}
