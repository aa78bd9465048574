/*
 * Shows tickets just won, in two separate overlays. The first takes an array of tickets, lays a
 * limited stack and throws the front ones off the top one by one; the end of each throw calls for
 * the next ticket, until the last one stays lying. The second takes a list of lots and only
 * announces their number, over light rays and a ticket that keeps bending. Its endless movements
 * are chains in which each finished tween starts the next, and they end when the overlay is
 * destroyed.
 */
#include "src/view/events-v2/shop-tombola/newTicketOverlay.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/display/DisplayExtras.h"
#include "engine/display/Group.h"
#include "engine/display/Property.h"
#include "engine/display/Text.h"
#include "engine/display/Shapes.h"
#include "engine/render/Snapshot.h"
#include "engine/transition/Easing.h"
#include "src/manager/fontManager.h"
#include "src/manager/localizationManager.h"
#include "src/manager/soundManager.h"
#include "src/manager/tweenManager.h"
#include "src/manager/uiManager.h"
#include "src/view/events-v2/shop-tombola/components/tombolaStyles.h"
#include "src/view/events-v2/shop-tombola/shopTombolaManager.h"
#include "src/view/ui/effects/ParticleEffects.h"
#include "utils/kit/Anim.h"
#include "utils/kit/Globals.h"
#include "utils/kit/Interface.h"
#include "utils/kit/TableKit.h"
#include "utils/kit/TextKit.h"

using nlohmann::json;

namespace {

namespace ease = engine::easing;
// The key under which the second overlay is registered below; whoever opens it has to use the same
// string.
constexpr const char* kNewLotsOverlay = "src.view.events-v2.shop-tombola.newLotsOverlay";
// Room kept between a wrapped title and the top of the screen.
constexpr double kLotsTitleTopGap = 6;
// The dormant announcement keeps its own fixed theme, whatever the tombola's.
std::string lotsPicture(std::string_view name) {
    // The folder is fixed here, whereas ticketImage() below follows the theme currently set.
    std::string path = "shoptombola10000/";
    path += name;
    return path;
}

double ticketRandomBetween(double low, double high) { return low + (high - low) * engine::runtime().random().fraction(); }

std::shared_ptr<engine::DisplayObject> ticketImage(engine::Group& parent, const std::string& name) {
    return kit::_newImg(&parent, shopTombolaManager->getAssetTheme() + name);
}

// Two turning flares behind the tickets, each growing in after its delay.
void turningFlares(TweenGroup& t, engine::Group& parent, const std::string& picture) {
    // The values below are matched to the fields by position, so the order matters: the delay
    // stands before the growing time.
    struct Flare {
        double turn;
        std::int64_t turnMs, delayMs, growMs;
        double scale, alpha;
    };
    // The larger flare is fully grown after 200 + 750 = 950 ms, the smaller one after 100 + 650 =
    // 750 ms. Turning and growing are separate tweens because one repeats without end and the
    // other runs once.
    for (const Flare& f : {Flare{160, 12000, 200, 750, 1, 0.8}, Flare{80, 10000, 100, 650, 0.8, 0.7}}) {
        auto flare = kit::_newImg(&parent, picture);
        flare->setAlpha(0.6);
        flare->setScale(0.01, 0.01);
        t.to(flare, {.rotation = f.turn, .relative = true, .timeMs = f.turnMs, .iterations = -1});
        t.to(flare, {.alpha = f.alpha, .xScale = f.scale, .yScale = f.scale, .timeMs = f.growMs, .delayMs = f.delayMs,
                     .easing = ease::outBack});
    }
}

}  // namespace

ShopTombolaNewTicketOverlay::ShopTombolaNewTicketOverlay() = default;
ShopTombolaNewTicketOverlay::~ShopTombolaNewTicketOverlay() = default;

// Data that isn't an array counts as no tickets, so the later code can rely on tickets_ being an
// array.
void ShopTombolaNewTicketOverlay::init(const OverlayParams& params) {
    BaseOverlay::init(params);
    tickets_ = params.data().is_array() ? params.data() : json::array();
    present();
}

// Builds the screen from back to front, with the ticket group above the shade and flares and the
// button after it.
void ShopTombolaNewTicketOverlay::present() {
    BaseOverlay::present();
    // The total has to be taken before drawTickets() removes entries from tickets_; it feeds the
    // title and tells createTicket() which ticket is the last.
    maxDrawTickets_ = getTicketAmount();
    ticketNr_ = 0;
    shopTombolaManager->playSound("newCard");
    auto& group = *content();
    auto& t = *tweenGroup();
    const double w = kit::_screenWidth(), h = kit::_screenHeight();
    // The shade itself swallows the touches, so it is what blocks the screen
    // below, not a group around it.
    auto shade = engine::Rect::create(&group, 0, 0, w, h);
    shade->setFillColor(0, 0, 0, 0.5);
    kit::Utils::stopPropagation(*shade);
    ticketImage(group, "getticket/backglow");
    sparkleStream_ = shoptombola::createNewSparkels(group, tweenGroup());
    sparkleStream_->view()->setX(-80);
    auto close = kit::Interface::createCloseButton(&group, [this] { this->close(); });
    close.view->setName(kCloseName);
    close.view->setPosition(w / 2 - 25, -h / 2 + 25);
    sunFlare(group);
    const std::string title = maxDrawTickets_ == 1
                                  ? kit::S_("shoptombola.got_ticket")
                                  : kit::S_("shoptombola.collected_amount", {{"amount", maxDrawTickets_}});
    shoptombola::placeTitle(*shoptombola::createTitle(group, title, 28, 300), -h / 2 + 30, -h / 2, kLotsTitleTopGap);
    // Must exist before drawTickets(), which puts the tickets into it.
    ticketGrp_ = kit::_newGrp(&group);
    drawTickets(kAppearGapMs, kTurnGapMs);
    auto button = shoptombola::createBottomButton(group, t, kit::S_("shoptombola.my_raffle_tickets"),
                                                  [] { shopTombolaManager->showMyTicketsOverlay(); }, 500);
    button->setName(kMyTicketsName);
    button->setY(h / 2 - 40);
}

void ShopTombolaNewTicketOverlay::sunFlare(engine::Group& parent) {
    turningFlares(*tweenGroup(), parent, shopTombolaManager->getAssetTheme() + "getticket/sunflare");
}

// Takes tickets from the end of the array, so the last entry is shown first. The entry is copied
// before it is erased, and an empty array gives a null value.
json ShopTombolaNewTicketOverlay::getNextTicketData() {
    if (tickets_.empty()) return nullptr;
    json last = tickets_.back();
    tickets_.erase(tickets_.end() - 1);
    return last;
}

// Deals the opening stack. The i-th ticket waits i times each gap, so the tickets appear and leave
// in the order they were made.
void ShopTombolaNewTicketOverlay::drawTickets(double inputDelay, double inputFlyOutDelay) {
    // Fixed before the loop, because every round shortens tickets_ and a limit read anew would
    // stop the loop too early.
    const int first = std::min(kMaxShown, getTicketAmount());
    for (int i = 1; i <= first; ++i) {
        createTicket(getNextTicketData(), static_cast<std::int64_t>(i * inputDelay),
                     static_cast<std::int64_t>(i * inputFlyOutDelay));
    }
}

// Replaces one thrown ticket by one new one, so the stack never grows beyond its opening size. Its
// delays count from the end of the throw and not from the opening of the screen.
void ShopTombolaNewTicketOverlay::nextAfterThrow() {
    if (isDestroyed() || getTicketAmount() == 0) return;
    // The new one joins at the back of the stack.
    createTicket(getNextTicketData(), static_cast<std::int64_t>((kMaxShown - 0.5) * kAppearGapMs),
                 static_cast<std::int64_t>((kMaxShown - 0.5) * kTurnGapMs));
}

// Counts tickets still waiting to grow in as well, since they join the group as soon as they are
// made. Before present() and after destroy() there is no group and the answer is 0.
int ShopTombolaNewTicketOverlay::shownTickets() const {
    return ticketGrp_ ? static_cast<int>(ticketGrp_->numChildren()) : 0;
}

// Makes one ticket and schedules its whole life: growing in, coming forward, and being thrown
// unless it is the last. flyOutDelayMs should be at least 300, as the steps before the throw start
// that much earlier.
void ShopTombolaNewTicketOverlay::createTicket(const json& dataVo, std::int64_t delayMs, std::int64_t flyOutDelayMs) {
    auto& t = *tweenGroup();
    auto ticket = kit::_newGrp(nullptr);
    // Index 0 is the back of the group, so older tickets stay in front and are the first to fly
    // off.
    ticketGrp_->insert(0, ticket);
    auto picture = ticketImage(*ticket, "getticket/ticket_big");
    shoptombola::addGloss(*ticket, "getticket/ticket_big", "getticket/ticket_mask_big");
    kit::TextOption o;
    // The type is tested first because value() throws on something that isn't an object, and also
    // when the stored value isn't a string. In those cases the ticket stays without a number.
    o.text = kit::Utils::toUpper(dataVo.is_object() && dataVo.value("lot", json()).is_string()
                                     ? dataVo.value("lot", std::string())
                                     : std::string());
    o.font = FNT->bold();
    o.size = 28;
    o.maxAreaWidth = 260;
    o.color = kit::Utils::gradient("F7EFEA", "F4C964");
    o.glowColor = "45050B";
    o.glowSize = 4;
    auto number = kit::Utils::createTextOption(ticket.get(), o);
    shoptombola::flash(t, picture, 0.4, flyOutDelayMs - 300);
    shoptombola::flash(t, number->field(), 1, flyOutDelayMs - 300);
    shoptombola::addSparkles(*ticket, t, 10, picture->width(), picture->height());
    // Counts tickets made, not thrown. Of five tickets the fifth brings the count to five and is
    // the one that stays.
    ++ticketNr_;
    const bool last = ticketNr_ >= maxDrawTickets_;

    ticket->setScale(0.01, 0.01);
    // The ticket first settles at 0.9 with a random tilt; the next tween brings it to full size
    // shortly before its turn.
    t.to(ticket, {.xScale = 0.9, .yScale = 0.9, .rotation = ticketRandomBetween(-15, 15), .timeMs = 600,
                  .delayMs = delayMs, .easing = ease::outBack});
    t.to(ticket, {.xScale = 1, .yScale = 1, .timeMs = 600, .delayMs = flyOutDelayMs - 300, .easing = ease::outBack});
    t.timer(flyOutDelayMs - 300, [] { shopTombolaManager->playSound("wimp"); });
    // Leaving here keeps the last ticket on screen: it gets no throw and therefore calls for no
    // successor.
    if (last) return;
    // A full screen plus the picture's height carries the ticket well past the edge from the
    // middle. On a screen 320 high a picture of 100 travels 420, where 210 would just hide it.
    const double height = kit::_screenHeight() + picture->height();
    t.to(ticket, {.y = -height, .rotation = ticketRandomBetween(-30, 30), .timeMs = kThrowMs,
                  .delayMs = delayMs + flyOutDelayMs, .easing = ease::inBack,
                  .onComplete = [this](engine::DisplayObject& thrown) {
                      // The thrown ticket leaves the group before its successor is made, so the
                      // count doesn't rise in between.
                      thrown.removeSelf();
                      nextAfterThrow();
                  }});
    // Points to a string literal, which lives as long as the program, so the timer may keep the
    // bare pointer.
    const char* slide = engine::runtime().random().integer(1, 2) == 1 ? "slide_small2" : "slide_small3";
    t.timer(flyOutDelayMs + 700, [slide] { soundManager->playSFX(slide); });
}

// The group pointer is dropped last, after the base overlay has been taken down; from then on
// shownTickets() reports 0.
void ShopTombolaNewTicketOverlay::destroy() {
    soundManager->stopAll();
    soundManager->stopAllDelayedSounds();
    if (sparkleStream_) sparkleStream_->destroy();
    sparkleStream_.reset();
    BaseOverlay::destroy();
    ticketGrp_.reset();
}

// Expects an object with an array under "lots" and uses only its length. An empty array passes the
// check and is announced as 0.
void ShopTombolaNewLotsOverlay::init(const OverlayParams& params) {
    BaseOverlay::init(params);
    const json& lots = params.data().is_object() ? params.data().value("lots", json()) : json();
    if (!lots.is_array()) {
        engine::log::warn("shop tombola: the new-lots overlay opened without lots; it closes");
        // Closing goes through a timer instead of a direct call, so it is not done from within
        // init().
        tweenGroup()->timer(0, [this] { close(); });
        return;
    }
    present();
    auto& group = *content();
    auto& t = *tweenGroup();
    const double w = kit::_screenWidth(), h = kit::_screenHeight();
    kit::_newImg(&group, lotsPicture("intro/bg"));
    auto shade = engine::Rect::create(&group, 0, 0, w, h);
    shade->setFillColor(0, 0, 0, 0.7);
    auto flare = kit::_newImg(&group, lotsPicture("getticket/sunflare"));
    flare->setScale(1.3, 1.3);
    // A full turn ends where it began, so the endless repetition shows no jump.
    t.to(flare, {.rotation = 360, .relative = true, .timeMs = 20000, .iterations = -1});
    lightRays(group);
    ring_ = std::make_shared<ParticleEffects>(tweenGroup());
    group.insert(ring_->view());
    ring_->spawnRing(70, 0, 0, {"welcome-flow/spark3", "welcome-flow/spark4", "welcome-flow/spark1", "welcome-flow/spark2"},
                     "bloom", 1.5);
    ring_->startAnimations();
    bendingTicket(group);
    // As wide as the first announcement's title; a wrapped one keeps its top on the screen.
    shoptombola::placeTitle(
        *shoptombola::createTitle(group, kit::S_("shoptombola.collected_amount", {{"amount", static_cast<int>(lots.size())}}),
                                  28, 300),
        -h / 2 + 30, -h / 2, kLotsTitleTopGap);
    // Comes last so that the whole finished content bounces as one.
    kit::Anim::bounce(content());
}

// Integer division pairs the rays: i = 0 and 1 both give 0°, 2 and 3 give 36°, and 18 and 19 give
// 324°.
void ShopTombolaNewLotsOverlay::lightRays(engine::Group& parent) {
    auto& random = engine::runtime().random();
    // Two rays to each of ten directions 36° apart, each a little off.
    for (int i = 0; i < 20; ++i) {
        auto ray = kit::_newImg(&parent, "common-v2/fx/light_small2");
        engine::setBlendMode(*ray, engine::BlendMode::Add);
        // The anchor at the middle of the left edge makes each ray turn about its inner end, so
        // all of them spread from one point; the horizontal scale then varies their length.
        ray->setAnchor(0, 0.5);
        ray->setRotation((i / 2) * 36.0 + ticketRandomBetween(-0.3, 0.3));
        ray->setXScale(ticketRandomBetween(2, 4));
        ray->setYScale(3);
        // A random first wait of 500 to 5000 puts the rays out of step, so they don't flicker
        // together.
        fadeRay(ray, false, static_cast<std::int64_t>(random.integer(500, 5000)));
    }
}

// Fades one way and, when done, starts itself the other way without a pause, so a ray swings
// between 0.2 and 1 in two seconds. A destroyed overlay breaks the chain.
void ShopTombolaNewLotsOverlay::fadeRay(const std::shared_ptr<engine::DisplayObject>& ray, bool up,
                                        std::int64_t delayMs) {
    tweenGroup()->to(ray, {.alpha = up ? 1.0 : 0.2, .timeMs = 1000, .delayMs = delayMs,
                           .onComplete = [this, up](engine::DisplayObject& done) {
                               if (!isDestroyed()) fadeRay(done.shared_from_this(), !up, 0);
                           }});
}

// Picture and text are put into one snapshot because the bending works on the corners of a single
// object; that way both bend together.
void ShopTombolaNewLotsOverlay::bendingTicket(engine::Group& parent) {
    auto ticket = kit::_newGrp(nullptr);
    kit::_newImg(ticket, lotsPicture("getticket/ticket_big"));
    kit::TextOption o;
    o.text = "5x";
    o.font = FNT->bold();
    o.size = 50;
    o.color = kit::Utils::gradient("ffffff", "f0c560");
    o.shadowColor = "600900";
    o.glowColor = "600900";
    kit::Utils::createTextOption(ticket.get(), o);
    // Measured after the text is in; the extra 20 leaves a margin of 10 on each side.
    const double w = ticket->width() + 20, h = ticket->height() + 20;
    snapshot_ = engine::Snapshot::create(&parent, w, h);
    snapshot_->group()->insert(ticket);
    bendCorners(true);
}

// Alternates between a random bend and the flat shape. Outward, the strength of 0.7 to 1.3 gives
// 5.6 to 10.4; on the way back it is 0, so all corners return to rest.
void ShopTombolaNewLotsOverlay::bendCorners(bool out) {
    if (isDestroyed() || !snapshot_) return;
    auto& random = engine::runtime().random();
    const double strength = out ? ticketRandomBetween(0.7, 1.3) : 0;
    const auto stepMs = static_cast<std::int64_t>(random.integer(800, 1000));
    // The corners bend back and forth: the top pair in, the bottom pair out.
    const double bend = 8 * strength;
    using engine::Prop;
    // At strength 1 the first corner moves by 8 and the fourth by -8, while the second and third
    // shift only sideways, by -4 and 4.
    tweenGroup()->to(snapshot_,
                     {.more = {{Prop::CornerX1, bend}, {Prop::CornerY1, bend}, {Prop::CornerX4, -bend},
                               {Prop::CornerY4, bend}, {Prop::CornerX2, -bend / 2}, {Prop::CornerX3, bend / 2}},
                      .timeMs = stepMs, .easing = ease::inOutQuad,
                      .onComplete = [this, out](engine::DisplayObject&) { bendCorners(!out); }});
}

// Clearing snapshot_ also ends the bending, since bendCorners() stops when it finds none.
void ShopTombolaNewLotsOverlay::destroy() {
    if (ring_) ring_->destroy();
    ring_.reset();
    snapshot_.reset();
    BaseOverlay::destroy();
}

// Both overlays are registered together, each with a factory that makes a new one per opening.
void registerShopTombolaNewTicketOverlays(OverlayRegistry& registry) {
    registry.add(ShopTombolaManager::kNewTicketOverlay, [] { return std::make_shared<ShopTombolaNewTicketOverlay>(); });
    registry.add(kNewLotsOverlay, [] { return std::make_shared<ShopTombolaNewLotsOverlay>(); });
}
