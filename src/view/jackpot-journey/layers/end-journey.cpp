/*
 * Shows the end of a journey in one of two windows: with all stars collected the chest can only be
 * opened or the layer closed, otherwise the player chooses between going on and opening it.
 * Opening asks the server for the last node's reward; the answer starts the reveal, after which a
 * tap refreshes the journey, closes the layer and tells the map to reset. Three flags, opened_,
 * continuing_ and closing_, keep each step from running twice. Server answers and taps pass
 * through whileShown(), so those that come after the layer has gone do nothing.
 */
#include "src/view/jackpot-journey/layers/end-journey.h"

#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/display/DisplayObject.h"
#include "engine/display/FillEffect.h"
#include "engine/display/Group.h"
#include "engine/json/JsonRead.h"
#include "engine/scene/DisplayMetrics.h"
#include "engine/transition/Easing.h"
#include "src/manager/connectionmanager/ServiceAlerts.h"
#include "src/manager/assetManager.h"
#include "src/manager/localizationManager.h"
#include "src/manager/tweenManager.h"
#include "src/manager/uiManager.h"
#include "src/view/bookedrewards/components/rewardIcon.h"
#include "src/view/jackpot-journey/jackpotJourneyManager2.h"
#include "src/view/jackpot-journey/layers/JourneyText.h"
#include "src/view/jackpot-journey/subviews/JourneyViewKit.h"
#include "utils/kit/Globals.h"
#include "utils/kit/Interface.h"
#include "utils/kit/TextKit.h"

using nlohmann::json;
namespace ease = engine::easing;

namespace {

std::string part(const char* name) { return std::string(JourneyEndLayer::kName) + "." + name; }

// A float cast beyond the 64-bit range is undefined (in practice the minimum).
std::string countText(double value) { return std::to_string(engine::json::wholeNumber(value)); }

}  // namespace

void JourneyEndLayer::init(const OverlayParams& params) {
    BaseOverlay::init(params);
    present();
}

// Wraps a callback so that it runs only during the showing in which it was made. The weak pointer
// watches showing_, which present() replaces and destroy() drops, so callbacks from an earlier
// showing expire too. The token is tested first: when it is gone, the test stops there and the
// layer behind the raw pointer is not touched.
std::function<void()> JourneyEndLayer::whileShown(std::function<void(JourneyEndLayer&)> fn) {
    std::weak_ptr<int> showing = showing_;
    return [this, showing, fn = std::move(fn)] {
        if (showing.lock() && !isDestroyed()) fn(*this);
    };
}

std::shared_ptr<engine::Group> JourneyEndLayer::textButton(engine::Group& parent, const char* key,
                                                           std::function<void()> onTap) {
    kit::TextOption label;
    label.text = kit::S_(key);
    label.font = UiManager::getBoldFont();
    label.size = 12;
    return kit::Interface::createTextButton(&parent, label, journeyviews::image("startview/btn"), std::move(onTap))
        .view;
}

void JourneyEndLayer::present() {
    BaseOverlay::present();
    // Made before any button or request, because whileShown() takes its weak pointer at the moment
    // of wrapping; a callback wrapped earlier would be dead from the start.
    showing_ = std::make_shared<int>(0);
    opened_ = continuing_ = closing_ = false;
    rewards_.clear();
    // The two windows fill different members, and reveal() and closeLayer() tell by null which
    // parts exist, so leftovers of an earlier showing must go.
    title_ = stars_ = left_ = right_ = allStarsTexts_ = prompt_ = nullptr;
    auto& journey = *jackpotJourneyManager;
    starsCollected_ = journey.getStarsCollected();
    starsTotal_ = journey.getStarsTotal();
    // 30 of 30 stars, or more than the total, gives the chest window; 29 of 30 gives the choice.
    // Both counts are kept, so the texts match this decision even if the manager's numbers change
    // later.
    allStars_ = starsTotal_ <= starsCollected_;
    const auto& metrics = engine::displayMetrics();
    auto* group = content().get();

    window_ = kit::_newGrp(group);
    window_->setName(part(allStars_ ? "allstars" : "choice"));
    auto background = kit::_newImg(window_, journeyviews::image("end_layer/background"));
    const double bgH = background->height();
    if (auto mask = assetManager->getAssetMask(journeyviews::image("end_layer/bg_mask"))) mask->applyTo(*window_);
    // The chest stands in the window's upper part, resting on the star
    // counter, so nothing of it reaches past the window or the screen.
    constexpr double kChestY = -90;
    // Both chests are children of the content and not of the window, so they neither rise with it
    // nor fade with it. They start transparent and must exist before the build calls below, as
    // buildAllStars() makes the closed one visible.
    closedChest_ = kit::_newImg(group, journeyviews::image("end_layer/chest2"));
    closedChest_->setY(kChestY);
    closedChest_->setAlpha(0);
    openChest_ = kit::_newImg(group, journeyviews::image("end_layer/chest3"));
    openChest_->setY(kChestY);
    openChest_->setAlpha(0);
    if (allStars_) {
        buildAllStars(*window_);
    } else {
        buildChoice(*window_);
    }
    // Starts half a screen below its resting place and rises to the centre as it fades in.
    window_->setY(metrics.actualContentHeight / 2);
    window_->setAlpha(0);
    tweenGroup()->to(window_, {.y = 0, .alpha = 1, .timeMs = 500, .easing = ease::outBack});

    auto close = kit::Interface::createCloseButton(group, whileShown([](JourneyEndLayer& self) { self.closeLayer(); }),
                                                   journeyviews::image("btn_close"));
    closeButton_ = close.view;
    closeButton_->setName(part("close"));
    // On the window's own corner: the in-game panel's close stands at the screen's corner, and two
    // closes one above the other would leave the player guessing which one ends what.
    closeButton_->setPosition(background->width() / 2 - 12, -bgH / 2 + 12);
}

void JourneyEndLayer::buildAllStars(engine::Group& window) {
    // The count stands just under the chest, which rests on its top edge.
    stars_ = kit::_newGrp(&window);
    stars_->setY(-45);
    kit::_newImg(stars_, journeyviews::image("end_layer/bg_overlay"));
    journeyText(stars_.get(), countText(starsCollected_) + "/" + countText(starsTotal_), 18, -10, 0)->group()->setName(
        part("stars"));
    kit::_newImg(stars_, journeyviews::image("end_layer/star_icon"))->setX(30);
    allStarsTexts_ = kit::_newGrp(&window);
    journeyText(allStarsTexts_.get(), kit::S_("jackpotjourney.endlayer_congratulations"), 16, 0, -5);
    journeyText(allStarsTexts_.get(), kit::S_("jackpotjourney.endlayer_end_reached"), 12, 0, 17);
    journeyText(allStarsTexts_.get(), kit::S_("jackpotjourney.endlayer_desc1"), 10, 0, 46, 220);
    // The button goes with the texts at the reveal.
    auto open = textButton(*allStarsTexts_, "jackpotjourney.endlayer_open_chest",
                           whileShown([](JourneyEndLayer& self) { self.openChest(); }));
    open->setName(part("open"));
    open->setY(100);
    closedChest_->setAlpha(1);
}

// Builds the title, the star count and two columns, one to go on and one to open the chest. The
// closed chest stays transparent here, which reveal() later takes as the sign that it still has to
// appear.
void JourneyEndLayer::buildChoice(engine::Group& window) {
    const auto& metrics = engine::displayMetrics();
    title_ = journeyText(content().get(), kit::S_("jackpotjourney.endlayer_title1"), 24, 0,
                         -metrics.actualContentHeight / 2)
                 ->group();
    title_->setAlpha(0);
    tweenGroup()->to(title_, {.y = -115, .alpha = 1, .timeMs = 500, .easing = ease::outBack});
    stars_ = kit::_newGrp(&window);
    stars_->setY(-78);
    auto count = journeyText(stars_.get(),
                             kit::S_("jackpotjourney.endlayer_you_have") + " " + countText(starsCollected_) + "/" +
                                 countText(starsTotal_),
                             14, 0, 0)
                     ->group();
    count->setName(part("stars"));
    auto icon = kit::_newImg(stars_, journeyviews::image("end_layer/star_icon"));
    // The icon is drawn at 0.7 of its size, so its width is multiplied by the same factor below;
    // the two numbers must change together.
    icon->setScale(0.7, 0.7);
    // The star follows the count closely, the pair centred, whatever the count's length.
    const double textW = count->width(), iconW = icon->width() * 0.7, gap = 4;
    // With a text 80 wide, an icon 14 wide and the gap of 4, the count is centred at -9 and spans
    // -49 to 31, while the icon is centred at 42 and spans 35 to 49. The pair then reaches from
    // -49 to 49.
    count->setX(-(gap + iconW) / 2);
    icon->setX((textW + gap) / 2);
    // Each row describes one column; the pointer names the member that receives the finished
    // group, so that reveal() can slide the two apart.
    struct Side {
        std::shared_ptr<engine::Group>* group;
        double x;
        const char *picture, *text, *button, *name;
        bool opens;
    };
    for (const Side& s : {Side{&left_, -80, "end_layer/star", "jackpotjourney.endlayer_desc2",
                               "jackpotjourney.endlayer_continue", "continue", false},
                          Side{&right_, 80, "end_layer/chest1", "jackpotjourney.endlayer_desc3",
                               "jackpotjourney.endlayer_open_chest", "open", true}}) {
        auto side = kit::_newGrp(&window);
        side->setX(s.x);
        kit::_newImg(side, journeyviews::image(s.picture))->setY(-20);
        journeyText(side.get(), kit::S_(s.text), 8, 0, 30, 140);
        auto button = textButton(*side, s.button, s.opens ? whileShown([](JourneyEndLayer& self) { self.openChest(); })
                                                          : whileShown([](JourneyEndLayer& self) { self.closeLayer(); }));
        button->setName(part(s.name));
        button->setY(95);
        *s.group = side;
    }
}

// Asks for the last node's reward. The flag is set before the request, so a second tap while
// waiting sends nothing, and it stays set after success because the chest opens once per showing.
void JourneyEndLayer::openChest() {
    if (opened_ || closing_) return;
    opened_ = true;
    closeButton_->setVisible(false);
    // The number of nodes doubles as the last node's slug; reveal() finds the rewards to show by
    // the same number.
    const auto slug = static_cast<long long>(jackpotJourneyManager->getNodeTotal());
    // A failed collect brings the close button back and lets the chest be
    // asked again, so the layer never sticks.
    jackpotJourneyManager->serverJourneyNodeRewardCollect(
        json(slug), whileShown([](JourneyEndLayer& self) { self.reveal(); }),
        whileShown([](JourneyEndLayer& self) {
            self.opened_ = false;
            self.closeButton_->setVisible(true);
        }));
}

// Runs when the reward has been collected: clears the window's parts away, swaps the closed chest
// for the open one in a flash, then brings in the rewards and the prompt. The steps are separate
// tweens tied together only by their delays, so a change to one time has to be matched in the
// others.
void JourneyEndLayer::reveal() {
    auto& tweens = *tweenGroup();
    const auto& metrics = engine::displayMetrics();
    const double top = -metrics.actualContentHeight / 2, halfW = metrics.actualContentWidth / 2;
    if (title_) tweens.to(title_, {.y = top, .alpha = 0, .timeMs = 250});
    if (allStarsTexts_) tweens.to(allStarsTexts_, {.alpha = 0, .timeMs = 400, .easing = ease::inBack});
    if (stars_) tweens.to(stars_, {.y = top, .timeMs = 400});
    if (left_) tweens.to(left_, {.x = left_->x() - halfW, .alpha = 0, .timeMs = 400, .easing = ease::outSine});
    if (right_) tweens.to(right_, {.x = right_->x() + halfW, .alpha = 0, .timeMs = 400, .easing = ease::outSine});

    // Only the choice window comes here with the chest still transparent. It grows in within 250
    // ms, exactly the delay before the flash begins; in the other window the chest already stands
    // there.
    if (closedChest_->alpha() == 0) {
        closedChest_->setScale(0.2, 0.2);
        tweens.to(closedChest_, {.alpha = 1, .xScale = 1, .yScale = 1, .timeMs = 250, .easing = ease::inSine});
    }
    if (engine::setFillEffect(*closedChest_, "exposure")) engine::setEffectParam(*closedChest_, "intensity", 0);
    // The flash rises from 250 to 550 ms and falls from 800 to 1400 ms, while the chest fades out
    // from 600 to 1600 ms. The open chest comes in from 750 to 1250 ms, starting overexposed at 4
    // and settling by 1750 ms, so the change of pictures happens in the glare.
    tweens.to(closedChest_, {.effect = {{"intensity", 2}}, .timeMs = 300, .delayMs = 250, .easing = ease::inQuart});
    tweens.to(closedChest_, {.effect = {{"intensity", 0}}, .timeMs = 600, .delayMs = 800, .easing = ease::inQuart});
    tweens.to(closedChest_, {.alpha = 0, .timeMs = 1000, .delayMs = 600, .easing = ease::outSine});
    openChest_->toFront();
    if (engine::setFillEffect(*openChest_, "exposure")) engine::setEffectParam(*openChest_, "intensity", 4);
    tweens.to(openChest_, {.alpha = 1, .timeMs = 500, .delayMs = 750, .easing = ease::inSine});
    tweens.to(openChest_, {.effect = {{"intensity", 0}}, .timeMs = 1000, .delayMs = 750, .easing = ease::outSine});

    const auto* final = jackpotJourneyManager->getNodeBySlug(json(static_cast<long long>(
        jackpotJourneyManager->getNodeTotal())));
    // If the node is not found, no icons are made, but the prompt and the way out still follow.
    if (final) {
        json style = rewardIcon::getDefaultStyle();
        style["iconScale"] = 0.75;
        style["descSize"] = 11;
        for (const auto& reward : final->rewards) {
            auto icon = rewardIcon::createItem(reward, false, &style);
            // Invalid icons are dropped before the row is laid out, so they leave no gap in it.
            if (!icon->isValidItem()) {
                icon->destroy();
                continue;
            }
            rewards_.push_back(icon);
        }
    }
    const double n = static_cast<double>(rewards_.size());
    for (std::size_t i = 0; i < rewards_.size(); ++i) {
        auto& icon = rewards_[i];
        addToContent(icon->getView());
        // Centres the row at steps of 100: one icon stands at 0, two at -50 and 50, three at -100,
        // 0 and 100. The first number given to showAnimation grows with the index, 1400, 1800 and
        // 2200 for three icons.
        icon->getView()->setPosition(-(n - 1) * 50 + 100 * static_cast<double>(i), 10);
        icon->showAnimation(1000 + 400 * static_cast<std::int64_t>(i + 1), -30);
    }

    kit::TextOption o;
    o.text = kit::Utils::toUpper(kit::S_("ftue.tap_continue"));
    o.size = 14;
    o.y = 120;
    prompt_ = kit::Utils::createTextOption(content().get(), o)->group();
    prompt_->setName(part("prompt"));
    prompt_->setAlpha(0);
    auto prompt = prompt_;
    // One cycle fills the 3000 ms period: in by 1000, held until 2000, out by 3000. A longer fade
    // would run into the next cycle.
    tweens.timer(
        3000,
        [this, prompt] {
            tweenGroup()->to(prompt, {.alpha = 1, .timeMs = 1000, .easing = ease::outQuad});
            tweenGroup()->to(prompt, {.alpha = 0, .timeMs = 1000, .delayMs = 2000, .easing = ease::outQuad});
        },
        -1, true);
    // The background tap is armed late, so an early tap does not end the reveal before the rewards
    // are seen. Since openChest() has hidden the close button, this tap is what leads on. The
    // inner callback is wrapped again because it outlives the timer's.
    tweens.timer(kArmContinueMs, whileShown([](JourneyEndLayer& self) {
                     self.setAlternativeBGTapEvent(
                         self.whileShown([](JourneyEndLayer& layer) { layer.continueAfterReveal(); }));
                 }));
}

void JourneyEndLayer::continueAfterReveal() {
    // One refresh until its answer; a failure lets the next tap ask again.
    if (closing_ || continuing_) return;
    continuing_ = true;
    // The layer closes only once the fresh journey is there, so the map is reset from new records.
    // closeLayer() merely starts the tweens, which leaves the layer valid while the two listener
    // calls run.
    jackpotJourneyManager->serverJourneyGet(whileShown([](JourneyEndLayer& self) {
                                                if (self.closing_) return;
                                                self.closeLayer();
                                                auto& journey = *jackpotJourneyManager;
                                                journey.updateListenerCallBack("showStart", nullptr);
                                                journey.updateListenerCallBack("resetMap", nullptr);
                                            }),
                                            whileShown([](JourneyEndLayer& self) {
                                                // The player tapped to go on: say why nothing happened;
                                                // the next tap asks again. The message stands alone,
                                                // the window comes back once it is closed.
                                                self.continuing_ = false;
                                                // Remembers just the parts that were visible, so
                                                // closing the message does not bring back the close
                                                // button, hidden since openChest().
                                                std::vector<std::shared_ptr<engine::Group>> hidden;
                                                for (const auto& part : {self.window_, self.title_, self.closeButton_, self.stars_,
                                                                         self.left_, self.right_, self.allStarsTexts_, self.prompt_}) {
                                                    if (!part || !part->isVisible()) continue;
                                                    part->setVisible(false);
                                                    hidden.push_back(part);
                                                }
                                                servicealerts::showRefusedRequest(self.whileShown([hidden](JourneyEndLayer&) {
                                                    for (const auto& part : hidden) part->setVisible(true);
                                                }));
                                            }));
}

// Slides the window out and closes the overlay when that tween ends. Setting closing_ first turns
// away later taps on the chest, on the background or on close itself.
void JourneyEndLayer::closeLayer() {
    if (closing_) return;
    closing_ = true;
    auto& tweens = *tweenGroup();
    const double h = engine::displayMetrics().actualContentHeight;
    // Hidden rather than faded, because the prompt's timer goes on tweening its alpha and would
    // make it visible again.
    if (prompt_) prompt_->setVisible(false);
    if (title_) tweens.to(title_, {.y = -h / 2, .alpha = 0, .timeMs = 250});
    tweens.to(closeButton_, {.alpha = 0, .timeMs = 250});
    // At 500 ms this outlasts the 250 ms fades of the title and the close button, so its end can
    // stand for the end of all three.
    tweens.to(window_, {.y = -h / 2, .alpha = 0, .timeMs = 500, .easing = ease::inBack,
                        .onComplete = [done = whileShown([](JourneyEndLayer& self) { self.close(); })](
                                           engine::DisplayObject&) { done(); }});
}

void JourneyEndLayer::destroy() {
    // The icons are objects of their own beside the views placed in the content, so they are
    // destroyed here, ahead of the base overlay.
    for (const auto& icon : rewards_) icon->destroy();
    rewards_.clear();
    // Dropped before the base class tears down, so a callback set off by the teardown already
    // finds the showing over.
    showing_.reset();
    BaseOverlay::destroy();
}
