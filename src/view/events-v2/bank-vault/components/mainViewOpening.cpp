// The vault opening of the main view: the door opens, the raffle ticket
// comes out with its number, flowers burst and the ticket flies off to the
// raffle section, trailing sparkles.
#include <cmath>

#include "engine/display/CornerOffsets.h"
#include "engine/display/Group.h"
#include "engine/display/Property.h"
#include "engine/json/JsonRead.h"
#include "engine/skeletal/AnimationState.h"
#include "src/manager/soundManager.h"
#include "src/manager/spineManager.h"
#include "src/manager/tweenManager.h"
#include "src/manager/uiManager.h"
#include "src/view/events-v2/bank-vault/bankVaultManager.h"
#include "src/view/events-v2/bank-vault/vaultTheme.h"
#include "src/view/events-v2/bank-vault/components/mainView.h"
#include "src/view/events-v2/bank-vault/components/tileComp.h"
#include "src/view/events-v2/bank-vault/vaultOverlayLink.h"
#include "utils/kit/Globals.h"
#include "utils/kit/TextKit.h"

namespace ease = engine::easing;
namespace jr = engine::json;
using engine::Prop;
using nlohmann::json;

namespace {

// Each flower moves for up to 300 steps of 30 ms, 9 seconds in all. The trail's 100 ticks of 50 ms
// would last 5 seconds, but the ticket is away 1600 + 1200 = 2800 ms after the trail starts, so
// sendTicketOff stops it early. A flight delay raised past 3800 ms would outlast the sparkles.
constexpr int kFlowers = 15;
constexpr int kFlowerSteps = 300;
constexpr std::int64_t kFlowerStepMs = 30;
constexpr int kTrailSparkles = 100;
constexpr std::int64_t kTrailStepMs = 50;
constexpr std::int64_t kFlightDelayMs = 1600;

using bankvault::theme;

}  // namespace

// Plays the opening as a chain of timed steps: door and tile effects now, the ticket's growth
// after 2 seconds, then onTicketGrown and sendTicketOff. opened_ is set before anything else, so a
// second call cannot start the chain again.
void MainView::openVault(const json& data) {
    if (opened_) return;
    opened_ = true;
    // The open vault has no hint to give: its ticket, grown over the tiles
    // with its flowers and trail, lets their taps through.
    if (ticketTap_) ticket_->removeListener(ticketTap_);
    // Cleared so that the handle no longer stands for a listener that has been removed.
    ticketTap_ = {};
    soundManager->playSFX("oktober_open_tresor");
    if (door_) door_->animationState().setAnimation(0, "opening", false);
    for (int i = 1; i <= 4; ++i) tile(i)->completeEffect(i * 100);

    // The callbacks below hold a bare this. alive_ dies with the view, so an expired token means
    // that no member may be touched.
    std::weak_ptr<int> alive = alive_;
    // The data is captured by value, because the caller's reference may be gone when the timer
    // fires 2 seconds later.
    tweens_->timer(2000, [this, alive, data] {
        if (alive.expired()) return;
        soundManager->playSFX("betlayer_wush3");
        ticket_->toFront();
        std::weak_ptr<TweenGroup> weak = tweens_;
        // Bends two corners of the ticket image for 300 ms and straightens them for another 300,
        // which together match the 600 ms growth of the ticket started below. The follow-up needs
        // just the tween group, so it holds that weakly instead of keeping it alive from inside
        // its own callback.
        tweens_->to(ticketImage_, {.more = {{Prop::CornerX2, -20}, {Prop::CornerX4, -30}}, .timeMs = 300,
                                   .onComplete = [weak](engine::DisplayObject& image) {
                                       auto tweens = weak.lock();
                                       if (!tweens) return;
                                       soundManager->playSFX("betlayer_wush3");
                                       tweens->to(image.shared_from_this(),
                                                  {.more = {{Prop::CornerX2, 0}, {Prop::CornerX4, 0}}, .timeMs = 300});
                                   }});
        tweens_->to(ticket_, {.xScale = 1, .yScale = 1, .timeMs = 600, .easing = ease::inOutBack,
                              .onComplete = [this, alive, data](engine::DisplayObject&) {
                                  if (!alive.expired()) onTicketGrown(data);
                              }});
    });
}

// The flowers, and the sparkles added later, are children of the effects layer, so fading that one
// layer in brings them up together. A ticket number may come as text or as an integer; for other
// values four dashes fill the four digit places.
void MainView::onTicketGrown(const json& data) {
    burstFlowers();
    ticketEffects_->setAlpha(0);
    tweens_->to(ticketEffects_, {.alpha = 1, .timeMs = 700});
    const json& number = jr::field(data, "ticketNumber");
    addRaffleNumbers(*ticketImageLayer_, number.is_string() ? number.get<std::string>()
                                         : number.is_number_integer() ? number.dump()
                                                                      : "----");
    createTail(*ticketEffects_);
    std::weak_ptr<int> alive = alive_;
    // By this time the last digit (240 + 300 = 540 ms) and the 700 ms fade of the effects are
    // done, so the ticket can be read before it leaves.
    tweens_->timer(kFlightDelayMs, [this, alive] {
        if (!alive.expired()) sendTicketOff();
    });
}

void MainView::burstFlowers() {
    soundManager->playSFX("oktober_flower");
    for (int i = 0; i < kFlowers; ++i) {
        auto flower = kit::_newImg(ticketEffects_, theme("/raffle/imgFlower"));
        const double scale = static_cast<double>(kit::_random(15, 20)) / 20;
        flower->setScale(scale, scale);
        flower->setRotation(static_cast<double>(kit::_random(0, 360)));
        // Speed and angle are split into a sideways and a downward part. The angles run from 10 to
        // 30 radians, a span of a little over three full turns, which spreads the flowers to all
        // sides.
        const double speed = static_cast<double>(kit::_random(50, 200));
        const double angle = static_cast<double>(kit::_random(10, 30));  // whole radians
        struct Motion {
            double vx, vy, clock = 0.1, increment;
        };
        // Shared, so that clock and fall speed carry over from one timer step to the next.
        auto motion = std::make_shared<Motion>(
            Motion{speed * std::cos(angle), speed * std::sin(angle), 0.1, 0.01 * static_cast<double>(kit::_random(2, 4))});
        std::weak_ptr<engine::DisplayObject> weak = flower;
        tweens_->timer(
            kFlowerStepMs,
            [weak, motion] {
                auto shown = weak.lock();
                // flowers_ also holds the flower, so the weak pointer can still lock after the
                // flower has left the display; the second test covers that case.
                if (!shown || shown->isRemoved()) return;
                // The clock advances first, then the fall speed grows, and the position is worked
                // out anew from the layer's origin. With an increment of 0.02 the first step has
                // clock 0.12, so a vx of 100 puts the flower at x = 12.
                motion->clock += motion->increment;
                motion->vy += 9.8 * motion->clock;
                shown->setPosition(motion->vx * motion->clock, motion->vy * motion->clock);
            },
            kFlowerSteps);
        flowers_.push_back(flower);
    }
}

// Sets one character per slot from the left. A longer text is cut after four characters, and a
// shorter one leaves the right-hand slots empty: "42" fills -30 and -10. The cut is by byte, so
// the text must be plain ASCII.
void MainView::addRaffleNumbers(engine::Group& parent, const std::string& raffleNumbers) {
    static constexpr double kSlots[] = {-30, -10, 10, 30};
    for (std::size_t i = 0; i < 4 && i < raffleNumbers.size(); ++i) {
        kit::TextOption option;
        option.text = raffleNumbers.substr(i, 1);
        option.font = UiManager::getBoldFont();
        option.size = 18;
        option.color = "FFFFFF";
        option.shadowColor = "000000";
        option.x = kSlots[i];
        auto digit = kit::Utils::createTextOption(&parent, option);
        digit->group()->setName("bankvault.ticket.digit");
        digit->group()->setYScale(0.2);
        digit->group()->setAlpha(0);
        // The digits unfold one after another, starting at 0, 80, 160 and 240 ms.
        tweens_->to(digit->group(), {.alpha = 1, .yScale = 1, .timeMs = 300,
                                     .delayMs = 80 * static_cast<std::int64_t>(i)});
    }
}

// Drops sparkles into parent on a repeating timer whose handle stays in trail_ for sendTicketOff
// to stop.
void MainView::createTail(engine::Group& parent) {
    std::weak_ptr<int> alive = alive_;
    engine::Group* into = &parent;
    trail_ = tweens_->timer(
        kTrailStepMs,
        [this, alive, into] {
            // The token must be tested first: into is a bare pointer and may dangle once the view
            // is gone.
            if (alive.expired() || into->isRemoved()) return;
            auto sparkle = kit::_newImg(into, "common/fill_sparkle3blue");
            const double side = kit::_random(0, 1) == 0 ? -1 : 1;
            // The ticket's position is read anew at each tick, so the sparkles follow it while it
            // flies.
            sparkle->setPosition(ticketImageLayer_->x() + side * static_cast<double>(kit::_random(10, 30)),
                                 ticketImageLayer_->y());
            // Each sparkle removes itself after at most 450 ms, so about nine exist at once
            // instead of a hundred piling up.
            tweens_->to(sparkle, {.y = sparkle->y() + 200, .alpha = 0, .timeMs = kit::_random(300, 450),
                                  .onComplete = [](engine::DisplayObject& s) { s.removeSelf(); }});
        },
        kTrailSparkles);
}

void MainView::sendTicketOff() {
    soundManager->playSFX("betlayer_wush3");
    // With a screen 600 high and the container at y = 25, the target below is -300 - 25 - 300 =
    // -625.
    tweens_->to(ticketImage_, {.more = {{Prop::CornerX1, 20}, {Prop::CornerX4, -20}}, .timeMs = 300});
    // 300 above the screen's top edge, in the view's coordinates.
    const double above = -kit::_screenHeight() / 2 - container_->y() - 300;
    std::weak_ptr<int> alive = alive_;
    tweens_->to(ticketImageLayer_, {.y = above, .timeMs = 1200, .easing = ease::inOutBack,
                                    .onComplete = [this, alive](engine::DisplayObject&) {
                                        if (alive.expired()) return;
                                        // The trail ends before the view is handed over, as its
                                        // remaining ticks would still add sparkles.
                                        tweens_->stopTimer(trail_);
                                        trail_ = {};
                                        if (auto overlay = bankVaultManager->getVaultOverlay()) {
                                            // Uses the local overlay, and showMainView stays the
                                            // last call, because no member may be used after it.
                                            overlay->raffleAttention();
                                            // Replaces, and so destroys, this view.
                                            overlay->showMainView();
                                        }
                                    }});
}
