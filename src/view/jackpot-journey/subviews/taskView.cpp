/*
 * Builds the sliding window for one journey node: a video button or game thumbnail on top, up to
 * three task rows, and the buttons below. An empty gameSlug_ marks a video task and decides which
 * of these are made. Rows come at once if the manager already has the node's tasks, otherwise when
 * the server answers. hideView() starts the way out and sets hiding_, which keeps a late answer
 * from adding rows; destroy() then releases rows and thumbnail before the base class.
 */
#include "src/view/jackpot-journey/subviews/taskView.h"

#include <utility>

#include "engine/display/DisplayObject.h"
#include "engine/display/Group.h"
#include "engine/json/JsonRead.h"
#include "engine/scene/DisplayMetrics.h"
#include "engine/transition/Easing.h"
#include "src/manager/adManager.h"
#include "src/manager/gameManager.h"
#include "src/manager/localizationManager.h"
#include "src/manager/tweenManager.h"
#include "src/manager/uiManager.h"
#include "src/view/jackpot-journey/jackpotJourneyManager2.h"
#include "src/view/jackpot-journey/subviews/smallTaskView.h"
#include "utils/kit/Globals.h"
#include "utils/kit/Interface.h"
#include "utils/kit/RemoteSourceImage.h"
#include "utils/kit/TextKit.h"

using journeyviews::image;
using nlohmann::json;
namespace jr = engine::json;

namespace {

// Slots lie at y -35, 15 and 65. kTaskRowX matches the x at which a row's own entry animation
// ends.
constexpr double kTaskRowX = 35, kFirstSlot = -35, kSlotStep = 50;

// Announces the wish to close to the manager's listeners; it does not call hideView() itself.
void hideTasks() { jackpotJourneyManager->updateListenerCallBack("hideTasks", nullptr); }

}  // namespace

// build() runs after construction because it needs a weak pointer to the view.
std::shared_ptr<JourneyTaskView> JourneyTaskView::create(engine::Group* parent,
                                                         const std::shared_ptr<TweenGroup>& tweens, const json& data) {
    auto view = std::make_shared<JourneyTaskView>(parent, tweens, data);
    view->build();
    return view;
}

JourneyTaskView::JourneyTaskView(engine::Group* parent, const std::shared_ptr<TweenGroup>& tweens, const json& data)
    : SideView(parent, tweens, kName),
      nodeSlug_(jr::has(data, "nodeSlug") ? jr::field(data, "nodeSlug") : json("")),
      gameSlug_(jr::getString(data, "gameSlug", "", "JourneyTaskView")) {}

// Animates y and alpha but not x, so callers may still set x after this call, as the back button
// does.
void JourneyTaskView::rise(const std::shared_ptr<engine::DisplayObject>& object, double toY) {
    object->setAlpha(0);
    tweens_->to(object, {.y = toY, .alpha = 1, .timeMs = 600, .delayMs = 450, .easing = engine::easing::outBack});
}

void JourneyTaskView::build() {
    auto* window = container().get();
    windowBackground(hideTasks)->setAlpha(0.8);
    auto compass = kit::_newImg(window, image("taskview/mainlayer_compass"));
    compass->setAlpha(0.6);
    compass->setX(centreX());
    tweens_->to(compass, {.rotation = 360, .relative = true, .timeMs = 120000, .iterations = -1});
    journeyviews::maskWith(*container(), centreX());
    slideIn(-200, journeyviews::windowX());

    // Video tasks are not tied to a game, so they get neither a thumbnail nor a button to the
    // slot.
    const bool video = gameSlug_.empty();
    if (video) {
        auto icon = kit::Interface::createImageButton(window, image("taskview/video"), [] {
            adManager->startVideoAd(false);
        });
        icon.view->setName(std::string(kName) + ".video");
        icon.view->setX(centreX());
        rise(icon.view, -90);
    } else {
        const std::string slug = gameSlug_;
        auto holder = kit::_newGrp(window);
        holder->setName(std::string(kName) + ".thumbnail");
        holder->setX(centreX());
        // Without a thumbnail path the holder stays empty and there is nothing to tap.
        if (const std::string path = journeyviews::thumbnailPath(slug); !path.empty()) {
            thumbnail_ = kit::RemoteSourceImage::create(
                {.url = path, .placeholder = "games/game_empty", .width = 60, .height = 60, .fromContentServer = true});
            kit::Interface::createTouchButton(holder.get(), thumbnail_->getDisplayGroup(),
                                              [slug] { jackpotJourneyManager->startSlot(slug); });
        }
        rise(holder, -90);
    }
    const double bottom = engine::displayMetrics().actualContentHeight / 2 - 50;
    auto back = kit::Interface::createImageButton(window, image("taskview/btn_back"), hideTasks);
    back.view->setName(std::string(kName) + ".back");
    back.view->setX(centreX());
    rise(back.view, bottom);
    const std::string lastPlayed = jr::getString(gameManager->getLastPlayedGame(), "slug", "", "JourneyTaskView");
    // The button is left out if the node's game is the one played last.
    if (!video && gameSlug_ != lastPlayed) {
        kit::TextOption label;
        label.text = kit::S_("jackpotjourney.taskview_to_slot");
        label.font = UiManager::getBoldFont();
        label.size = 10;
        const std::string slug = gameSlug_;
        auto toSlot = kit::Interface::createTextButton(window, label, image("taskview/btn_to_slot"),
                                                       [slug] { jackpotJourneyManager->startSlot(slug); });
        toSlot.view->setName(std::string(kName) + ".toslot");
        // Centres the pair with a gap of 8. With widths of 40 and 80 the back button goes to -44
        // and the other to 24 from the centre, so they span -64 to -24 and -16 to 64.
        back.view->setX(centreX() - toSlot.view->width() / 2 - 4);
        toSlot.view->setX(centreX() + back.view->width() / 2 + 4);
        rise(toSlot.view, bottom);
        hasToSlot_ = true;
    }

    if (const auto* tasks = jackpotJourneyManager->getTasksByNodeSlug(nodeSlug_)) {
        buildRows(*tasks);
        return;
    }
    std::weak_ptr<SideView> weak = weak_from_this();
    jackpotJourneyManager->serverJourneyNodeTasksGet(nodeSlug_, [weak](const std::vector<journey::TaskVO>& tasks) {
        // The answer can arrive after the view is gone, is on its way out or already has rows; in
        // each case it is ignored.
        auto self = std::static_pointer_cast<JourneyTaskView>(weak.lock());
        // Tasks that come after the view was hidden are dropped.
        if (self && !self->isDestroyed() && !self->hiding_ && self->rows_.empty()) self->buildRows(tasks);
    });
}

// A row's slot comes from the rows made so far, its delay from its place in the list. For A, an
// empty entry and C, row A goes to -35 after 180 ms and C to 15 after 240, with no gap between
// them.
void JourneyTaskView::buildRows(const std::vector<journey::TaskVO>& tasks) {
    const double start = engine::displayMetrics().actualContentHeight;
    const bool video = gameSlug_.empty();
    // Tasks 1 to 3 of the list (an empty entry has no row); the rows fill
    // the slots in order.
    for (std::size_t index = 0; index < tasks.size() && index < 3; ++index) {
        if (tasks[index].id.empty()) continue;
        auto row = JourneyTaskRow::create(container().get(), tweens_, nodeSlug_, tasks[index], video);
        const double slot = kFirstSlot + kSlotStep * static_cast<double>(rows_.size());
        row->getView()->setPosition(kTaskRowX, start);
        // Uses the view's tween group, since a row cancels its own group whenever it changes
        // state.
        tweens_->to(row->getView(), {.y = slot,
                                     .timeMs = 600,
                                     .delayMs = 150 + 30 * static_cast<std::int64_t>(index + 1),
                                     .easing = engine::easing::outBack});
        rows_.push_back(std::move(row));
    }
}

void JourneyTaskView::hideView() {
    hiding_ = true;
    // The rows stay on screen for the first 350 ms of the slide. They remain in rows_ afterwards,
    // which is fine because a row's destroy() can be repeated.
    tweens_->timer(350, whileAlive([](SideView& self) {
                       for (const auto& row : static_cast<JourneyTaskView&>(self).rows_) row->destroy();
                   }));
    slideOut();
}

// Rows and thumbnail are cleared as they are released, so a second call finds nothing of this
// class left to do.
void JourneyTaskView::destroy() {
    for (const auto& row : rows_) row->destroy();
    rows_.clear();
    if (thumbnail_) thumbnail_->destroy();
    thumbnail_.reset();
    SideView::destroy();
}
