/*
 * Fills the sliding window with three kinds of content: a milestone's reward, the way to the map
 * selection, and a plain window that hides on a tap. Each create finishes make_shared before it
 * calls build, because callbacks wrapped by whileAlive need an owner already in place. The
 * milestone view does not hide itself but sends "hideMilestoneReward" through the manager. In the
 * milestone and start views windowBackground must run before anything is placed, since it sets the
 * centre they are laid out around.
 */
#include "src/view/jackpot-journey/subviews/sideViews.h"

#include <string>
#include <utility>

#include "engine/display/DisplayObject.h"
#include "engine/display/Group.h"
#include "engine/display/Shapes.h"
#include "engine/json/JsonRead.h"
#include "engine/transition/Easing.h"
#include "src/manager/localizationManager.h"
#include "src/manager/tweenManager.h"
#include "src/manager/uiManager.h"
#include "src/view/bookedrewards/components/rewardIcon.h"
#include "src/view/jackpot-journey/jackpotJourneyManager2.h"
#include "src/view/jackpot-journey/layers/JourneyText.h"
#include "utils/kit/Globals.h"
#include "utils/kit/Interface.h"
#include "utils/kit/TextKit.h"

using journeyviews::image;
using nlohmann::json;

namespace {

// Holds no pointer to a view, so it can serve as a callback that outlasts the one that passed it
// on.
void hideMilestone() { jackpotJourneyManager->updateListenerCallBack("hideMilestoneReward", nullptr); }

kit::Interface::TextButton textButton(engine::Group* parent, const char* key, const std::string& picture,
                                      std::function<void()> onTap) {
    kit::TextOption label;
    label.text = kit::S_(key);
    label.font = UiManager::getBoldFont();
    label.size = 12;
    return kit::Interface::createTextButton(parent, label, picture, std::move(onTap));
}

}  // namespace

// --- Milestone ---------------------------------------------------------------------------

std::shared_ptr<JourneyMilestoneView> JourneyMilestoneView::create(engine::Group* parent,
                                                                   const std::shared_ptr<TweenGroup>& tweens,
                                                                   const json& data) {
    auto view = std::make_shared<JourneyMilestoneView>(parent, tweens, data);
    view->build();
    return view;
}

JourneyMilestoneView::JourneyMilestoneView(engine::Group* parent, const std::shared_ptr<TweenGroup>& tweens,
                                           const json& data)
    : SideView(parent, tweens, kName), nodeSlug_(engine::json::field(data, "nodeSlug")) {}

void JourneyMilestoneView::build() {
    auto* window = container().get();
    // Comes in from x -200 and rests at -3 on a device with a notch, else at -17.
    slideIn(-200, journeyviews::windowX());
    // Moving the background afterwards does not change centreX(), which stays at half the
    // picture's width.
    windowBackground(hideMilestone)->setX(-2);
    auto compass = kit::_newImg(window, image("taskview/mainlayer_compass"));
    compass->setAlpha(0.6);
    compass->setX(centreX());
    // One turn takes two minutes and repeats without end, so it stops only when the view's tween
    // group is cancelled.
    tweens_->to(compass, {.rotation = 360, .relative = true, .timeMs = 120000, .iterations = -1});
    // The mask is put on the container, not on single pictures, so it also covers the children
    // added below.
    journeyviews::maskWith(*container(), centreX());
    const double x = centreX();

    auto titleGroup = kit::_newGrp(window);
    kit::_newImg(titleGroup, image("milestoneRewardView/text_bg"));
    journeyText(titleGroup.get(), kit::S_("jackpotjourney.milestoneview_your_reward"), 14, 0, 0);
    titleGroup->setPosition(x, -150);
    titleGroup->setAlpha(0);
    // The title drops 60 into place after the window has arrived: the slide ends at 400 ms, and
    // this runs from 450 to 850 ms. The easing carries it slightly past -90 before it settles.
    tweens_->to(titleGroup, {.y = -90, .alpha = 1, .timeMs = 400, .delayMs = 450, .easing = engine::easing::outBack});

    auto glow = kit::_newImg(window, image("milestoneRewardView/reward_glow"));
    glow->setPosition(x, 150);
    glow->setAlpha(0);
    // The reward below uses the same start, delay, time and easing, so the glow and the icon rise
    // as one.
    tweens_->to(glow, {.y = 0, .alpha = 1, .timeMs = 400, .delayMs = 300, .easing = engine::easing::outBack});
    // A slug that matches no node leaves the window without a reward, but the collect button is
    // still built.
    if (const auto* node = jackpotJourneyManager->getNodeBySlug(nodeSlug_)) {
        std::shared_ptr<RewardIcon> last;
        for (const auto& reward : node->rewards) {
            // Frees the icon that is about to be replaced: of three rewards, the first two icons
            // are destroyed and the third remains.
            if (last) last->destroy();
            last = rewardIcon::createItem(reward, false);
        }
        // The last reward is the one shown; an invalid one shows nothing.
        if (last && last->isValidItem()) {
            window->insert(last->getView());
            last->getView()->setPosition(x, 150);
            last->getView()->setAlpha(0);
            tweens_->to(last->getView(),
                        {.y = 0, .alpha = 1, .timeMs = 400, .delayMs = 300, .easing = engine::easing::outBack});
            // Kept so that destroy can dispose of the icon along with the view.
            shown_ = last;
        } else if (last) {
            // An invalid icon never reaches shown_, so it has to be destroyed here.
            last->destroy();
        }
    }
    auto collect = textButton(window, "jackpotjourney.milestoneview_collect", image("milestoneRewardView/btn"),
                              whileAlive([](SideView& self) {
                                  // The cast holds because build belongs to JourneyMilestoneView,
                                  // so the view passed in is of that type.
                                  auto& view = static_cast<JourneyMilestoneView&>(self);
                                  // One collect until its answer; a failure leaves the view as it is.
                                  if (view.collecting_) return;
                                  // Set before the request goes out, so a second tap meanwhile
                                  // stops at the check above. Only the failure callback clears it;
                                  // after a success it stays set, and the same reward is not
                                  // requested again while the view is still up.
                                  view.collecting_ = true;
                                  jackpotJourneyManager->serverJourneyNodeRewardCollect(
                                      view.nodeSlug_, hideMilestone,
                                      view.whileAlive([](SideView& s) {
                                          static_cast<JourneyMilestoneView&>(s).collecting_ = false;
                                      }));
                              }));
    collect.view->setName(std::string(kName) + ".collect");
    collect.view->setPosition(x, 150);
    collect.view->setAlpha(0);
    // The button rises from 150 to 90 with the title's delay and time, so both settle together,
    // 150 ms after the reward.
    tweens_->to(collect.view, {.y = 90, .alpha = 1, .timeMs = 400, .delayMs = 450, .easing = engine::easing::outBack});
}

void JourneyMilestoneView::destroy() {
    // The icon goes first, while the window it was inserted into still exists. Resetting the
    // pointer keeps a repeated call from destroying it twice.
    if (shown_) shown_->destroy();
    shown_.reset();
    SideView::destroy();
}

// --- Start -------------------------------------------------------------------------------

std::shared_ptr<JourneyStartView> JourneyStartView::create(engine::Group* parent,
                                                           const std::shared_ptr<TweenGroup>& tweens) {
    auto view = std::make_shared<JourneyStartView>(parent, tweens, kName);
    view->build();
    return view;
}

void JourneyStartView::build() {
    auto* window = container().get();
    // Starts at 0, not at -200, so the window is in view at once and shifts only by 3 or 17 to its
    // resting place.
    slideIn(0, journeyviews::windowX());
    // Shared by the background and the button, so a tap on either opens the map selection.
    auto open = [] { jackpotJourneyManager->showMapSelectionOverlay(); };
    windowBackground(open);
    const double x = centreX();
    kit::_newImg(window, image("logo"))->setPosition(x, -100);
    auto textBg = kit::_newImg(window, image("startview/text_bg"));
    textBg->setPosition(x, -45);
    kit::TextOption o;
    o.text = kit::S_("jackpotjourney.start_desc");
    o.font = UiManager::getBoldFont();
    o.size = 12;
    o.x = x;
    o.y = -45;
    // Ten less than the picture behind it, which leaves at least 5 free on each side of the
    // centred text.
    o.maxAreaWidth = textBg->width() - 10;
    o.maxHeight = 50;
    kit::Utils::createTextOption(window, o);
    kit::_newImg(window, image("startview/chest"))->setPosition(x, 25);
    auto button = textButton(window, "jackpotjourney.startview_to_maps", image("startview/btn"), open);
    button.view->setName(std::string(kName) + ".tomaps");
    button.view->setPosition(x, 100);
}

// --- Generic -----------------------------------------------------------------------------

std::shared_ptr<JourneyGenericView> JourneyGenericView::create(engine::Group* parent,
                                                               const std::shared_ptr<TweenGroup>& tweens) {
    auto view = std::make_shared<JourneyGenericView>(parent, tweens, kName);
    view->build();
    return view;
}

void JourneyGenericView::build() {
    // Wrapped, so a tap that arrives after the view was destroyed does nothing.
    auto background = windowBackground(whileAlive([](SideView& self) { self.hideView(); }));
    background->setYScale(5);
    engine::Rect::create(container().get(), 0, 0, 50, 50);
    // Rests at 0 whether or not the device has a notch, unlike the other two views, which rest at
    // windowX().
    slideIn(-200, 0);
}
