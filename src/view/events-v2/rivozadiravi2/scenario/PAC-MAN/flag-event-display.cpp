/*
 * Builds a small charge and clock view for a flag and keeps it current by polling the service.
 * makeFlagDisplay() creates the parts and runs the first tick(); a tick updates or hides the view
 * and books its successor through next(). The chain ends when a tick finds the owner gone or
 * destroyed, or when the view is finalized and cancels the timers.
 */
#include "src/view/events-v2/rivozadiravi2/scenario/PAC-MAN/flag-event-display.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/display/Group.h"
#include "engine/display/Text.h"
#include "engine/json/JsonRead.h"
#include "src/manager/assetFeatureLoadManager.h"
#include "src/manager/tweenManager.h"
#include "src/manager/uimanager/UiBlockers.h"
#include "src/view/events-v2/components/GameViewMiniBaseClass.h"
#include "src/view/events-v2/rivozadiravi2/rivozadiravi2-service.h"
#include "src/view/events-v2/rivozadiravi2/scenario/PAC-MAN/components/pacmanKit.h"
#include "utils/kit/Globals.h"
#include "utils/kit/ShapeKit.h"
#include "utils/kit/TextKit.h"
#include "utils/kit/TimeKit.h"

namespace pacman {

namespace {

// Over the lower part of the flag (44 high), so the next flag of the column
// (50 below) covers neither.
constexpr double kBarY = 6, kTimeY = 16, kTimeSize = 9;

struct FlagDisplay : std::enable_shared_from_this<FlagDisplay> {
    std::weak_ptr<Teaser> owner;
    // The same object as `owner`, as a raw pointer: use it only while `owner` is locked, as tick()
    // does.
    GameViewMiniBaseClass* flag = nullptr;
    std::shared_ptr<TweenGroup> tweens;
    std::shared_ptr<engine::Group> view;  // only while it is made
    std::weak_ptr<engine::Group> viewHolder;
    std::array<std::shared_ptr<engine::DisplayObject>, 5> bars;
    std::shared_ptr<kit::TextObject> time;

    void tick() {
        const auto teaser = owner.lock();
        // Returning without next() is what ends the polling for good.
        if (!teaser || teaser->isDestroyed()) return;
        const auto state = assetFeatureLoadManager->checkFeatureInfoState(Rivozadiravi2->getScenarioAssetPath());
        if (engine::json::field(state, "ready") != true) return next(kFlagIdleTickMs);
        const double left = Rivozadiravi2->getSecondsTillGameEnd();
        if (left > 0) {
            refresh(left);
            return next(kFlagRunningTickMs);
        }
        // The idle pace also sets how late a new game can appear here: up to kFlagIdleTickMs after
        // it starts.
        setShown(false);
        const auto status = Rivozadiravi2->getCurrentUserStatus();
        if (flag->badge() && status && *status == Rivozadiravi2Service::kPending) flag->badge()->setCount(1);
        next(kFlagIdleTickMs);
    }
    void refresh(double left) {
        setShown(true);
        const auto user = Rivozadiravi2->getCurrentGameUser();
        if (!user) return;
        const int level = chargeLevel(user->ocoins);
        // One picture stands for each level, so at most one shows: level 3 shows bars[2] alone,
        // and a level outside 1 to 5 shows none.
        for (std::size_t i = 0; i < bars.size(); ++i) bars[i]->setVisible(static_cast<int>(i) + 1 == level);
        time->setText(kit::Utils::timeToClock(engine::json::wholeNumber(std::floor(left), 0, engine::json::range::kSeconds), true));
    }
    void setShown(bool shown) {
        if (auto shownView = viewHolder.lock()) shownView->setVisible(shown);
    }
    void next(std::int64_t ms) {
        // The timer holds the display weakly, so a waiting tick does not keep it alive.
        tweens->timer(ms, [self = weak_from_this()] {
            if (auto me = self.lock()) me->tick();
        });
    }
};

}  // namespace

std::shared_ptr<engine::DisplayObject> makeFlagDisplay(GameViewMiniBaseClass& owner,
                                                       const std::shared_ptr<TweenGroup>& tweenGroup) {
    auto display = std::make_shared<FlagDisplay>();
    // The owner must already be held by a shared_ptr; otherwise this stays empty and the first
    // tick stops the chain.
    display->owner = owner.weak_from_this();
    display->flag = &owner;
    display->tweens = TWEEN->createSubTweenGroup(tweenGroup);
    display->view = kit::_newGrp();
    display->view->setName("pacman.flag");
    auto bar = kit::_newGrp(display->view);
    bar->setY(kBarY);
    // Mirrors the bars only: the time text goes into the outer group and stays readable.
    bar->setXScale(-1);
    for (std::size_t i = 0; i < display->bars.size(); ++i) {
        display->bars[i] = kit::_newImg(bar, asset(std::string("db_eventflag_bar") + kChargeSuffixes[i]));
        display->bars[i]->setVisible(i == 0);
    }
    display->time = kit::Utils::createTextOption(
        display->view.get(), {.text = "00:00", .size = kTimeSize, .font = UiBlockers::getBoldFont(), .y = kTimeY});
    display->time->field()->setName("time");
    // The view keeps its display (the display holds only the view's parts),
    // so the ticks end with the view as well as with the owner.
    auto view = display->view;
    // The listener below owns the display, so a strong pointer back to the view would form a cycle
    // and neither would be freed.
    display->view.reset();
    view->addFinalizeListener([display] { display->tweens->cancelAll(); });
    display->viewHolder = view;
    // Runs last, since tick() reaches the view through viewHolder.
    display->tick();
    return view;
}

}  // namespace pacman
