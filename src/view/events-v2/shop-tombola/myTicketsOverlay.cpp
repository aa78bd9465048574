/*
 * Builds the tombola's two-sided screen from the manager's state at the moment it opens. present()
 * settles left_ and right_ first; then each side's builder branches on its own string and hangs
 * pictures, timers and tweens on the content and the shared tween group. Delays are counted from
 * that build, so the halves keep in step without calling each other. A winner with an unclaimed
 * prize gets a second stage, in which the right-hand ticket shrinks away and the claim form takes
 * its place. Parts built later by a timer check that the screen still stands, and destroy()
 * releases them before the base overlay.
 */
#include "src/view/events-v2/shop-tombola/myTicketsOverlay.h"

#include <algorithm>

#include "engine/display/Group.h"
#include "engine/display/Text.h"
#include "engine/transition/Easing.h"
#include "engine/widgets/ScrollView.h"
#include "src/manager/fontManager.h"
#include "src/manager/localizationManager.h"
#include "src/manager/soundManager.h"
#include "src/manager/tweenManager.h"
#include "src/manager/uiManager.h"
#include "src/view/events-v2/shop-tombola/components/claimForm.h"
#include "src/view/events-v2/shop-tombola/components/conditions.h"
#include "src/view/events-v2/shop-tombola/components/termsLink.h"
#include "src/view/events-v2/shop-tombola/components/ticketList.h"
#include "src/view/events-v2/shop-tombola/components/tombolaStyles.h"
#include "src/view/events-v2/shop-tombola/shopTombolaManager.h"
#include "src/view/ui/effects/ParticleEffects.h"
#include "src/view/ui/effects/fireWorkEffect.h"
#include "utils/kit/Globals.h"
#include "utils/kit/Interface.h"
#include "utils/kit/TextKit.h"

using namespace shoptombola;

namespace {

namespace ease = engine::easing;

// At a width of 480 the quarter rule gives 480 / 4 - 10 = 110 and is used as it is; at 700 it
// would give 165, so this cap holds each half at 134.
constexpr double kMostApart = 134;  // a quarter of a 16:9 screen, less 10
// Takes effect in the losing title only once that is more than 78 high, because (45 - 6) * 2 = 78.
constexpr double kTitleTopGap = 6;

// Names are relative to the folder of the theme set at the time of the call, so a picture used
// here has to exist in that theme.
std::shared_ptr<engine::DisplayObject> image(engine::Group& parent, const std::string& name) {
    return kit::_newImg(&parent, shopTombolaManager->getAssetTheme() + name);
}

// The colour may be a flat hex value or a gradient, while the glow stays the same for every
// caller. The text object is returned so that a caller can fade or move its group afterwards.
std::shared_ptr<kit::TextObject> glowText(engine::Group& parent, const std::string& text, double size, double wrap,
                                          double y, const kit::ColorSpec& color = "FFCC99") {
    kit::TextOption o;
    o.text = text;
    o.font = FNT->bold();
    o.size = size;
    o.color = color;
    o.glowColor = "45050B";
    o.glowSize = 3;
    o.maxAreaWidth = wrap;
    o.y = y;
    return kit::Utils::createTextOption(&parent, o);
}

// Ticket and captions both take the number from here, so they show it in the same upper-case
// spelling.
std::string winnerNumber() { return kit::Utils::toUpper(shopTombolaManager->getWinnerLotNumber()); }

}  // namespace

// Constructor and destructor are defined here because the header only forward-declares TicketList,
// and the unique_ptr that holds it needs the complete type to delete it.
ShopTombolaMyTicketsOverlay::ShopTombolaMyTicketsOverlay() = default;
ShopTombolaMyTicketsOverlay::~ShopTombolaMyTicketsOverlay() = default;

// The base class goes first: present() works on the content group and the tween group straight
// away.
void ShopTombolaMyTicketsOverlay::init(const OverlayParams& params) {
    BaseOverlay::init(params);
    present();
}

// Both states have to be set before the halves are built. The builders end in a plain else for the
// winner, so a state left empty would show the winner's screen.
void ShopTombolaMyTicketsOverlay::present() {
    BaseOverlay::present();
    auto& m = *shopTombolaManager;
    // After the draw both halves share one state. Before it the left half is the same for
    // everybody, and only the right one depends on the number of tickets.
    if (m.isTombolaDone()) {
        left_ = right_ = m.isUserLooser() ? IS_LOOSER : IS_WINNER;
    } else {
        left_ = COLLECT_AND_WIN;
        right_ = m.getLotAmount() == 0 ? NO_TICKETS : HAS_TICKETS;
    }
    auto& group = *content();
    const double w = kit::_screenWidth(), h = kit::_screenHeight();
    image(group, "mytickets/main_bg");
    // The halves stand a quarter of the screen from its middle, but on a
    // wide screen no further apart than on a 16:9 one, so they read as one page.
    const double apart = std::min(w / 4 - 10, kMostApart);
    auto right = kit::_newGrp(&group);
    right->setX(apart);
    auto left = kit::_newGrp(&group);
    left->setX(-apart);
    initRightSide(*right);
    initLeftSide(*left);
    // The local variable is already in scope inside its own initialiser and hides the method of
    // the same name, hence the explicit this->.
    auto close = kit::Interface::createCloseButton(&group, [this] { this->close(); });
    close.view->setName(kCloseName);
    close.view->setPosition(w / 2 - 25, -h / 2 + 25);
    (void)h;
}

// Larger headings wrap earlier: size 16 breaks at 180, size 15 at 210.
std::shared_ptr<engine::DisplayObject> ShopTombolaMyTicketsOverlay::header(engine::Group& half,
                                                                            const std::string& text, double size,
                                                                            double y) {
    return glowText(half, text, size, size > 15 ? 180 : 210, y)->group();
}

// Fills the left half for one of three states. Coordinates count from the middle of the screen, so
// the top edge is minus half the height, and the titles hang from it while the rest keeps fixed
// offsets from the centre.
void ShopTombolaMyTicketsOverlay::initLeftSide(engine::Group& half) {
    auto& t = *tweenGroup();
    auto& m = *shopTombolaManager;
    const double top = -kit::_screenHeight() / 2;
    // The lambda holds half by reference and is only called while this method runs; the button's
    // own callback captures nothing and can therefore outlive it.
    auto infoButton = [&half](double x, double y) {
        auto info = kit::Interface::createImageButton(&half, shopTombolaManager->getAssetTheme() + "mytickets/info_btn",
                                                      [] { shopTombolaManager->showInfoOverlay(true); });
        info.view->setScale(0.7, 0.7);
        info.view->setPosition(x, y);
        info.view->setName(kInfoName);
    };
    if (left_ == COLLECT_AND_WIN) {
        auto title = createTitle(half, kit::S_("shoptombola.collect_tickets_and_win"));
        title->setY(top + 45);
        popIn(t, title, 200, 500);
        infoButton(120, top + 45);
        // Case, gloss, shine and badge share one group, so the single popIn below moves them
        // together and the badge keeps its place on the lid.
        auto suitcase = kit::_newGrp(&half);
        suitcase->setY(-10);
        auto bag = image(*suitcase, "mytickets/suitcase");
        addGloss(*suitcase, "mytickets/suitcase", "mytickets/suitcase_mask");
        // The shine gets the size of the bag picture itself, matching the mask, and not that of
        // the group.
        addShine(*suitcase, t, bag->width(), bag->height(), "mytickets/suitcase_mask");
        kit::TextOption badge;
        badge.text = kit::Utils::toUpper(kit::S_("shoptombola.guarantee_winner"));
        badge.font = FNT->bold();
        badge.size = 11.5;
        badge.maxAreaWidth = 77;
        badge.color = "FFFFFF";
        badge.glowColor = "600900";
        badge.glowSize = 3;
        badge.rotation = -10;
        // Right of the handle, above the lid: clear of the case's corner
        // studs and of the title above.
        badge.x = 52;
        badge.y = -56;
        kit::Utils::createTextOption(suitcase.get(), badge);
        popIn(t, suitcase, 450, 1000);
        // Uses the same 450 ms as the suitcase's popIn, so sound and picture have to be changed
        // together.
        t.timer(450, [] { shopTombolaManager->playSound("shring"); });
        createPrizeValueImage(half, 50);
        const std::string footer =
            kit::Utils::toUpper(kit::S_("shoptombola.raffle_anouncement", {{"date", m.getRaffleDate()}}));
        glowText(half, footer, 11, 250, 95);
        createConditions(half, 120);
    } else if (left_ == IS_LOOSER) {
        m.playSound("blingblingshine");
        // The timer may fire after the half is gone. A weak pointer avoids keeping it alive, and
        // the callback gives up if the lock fails or the overlay was destroyed.
        std::weak_ptr<engine::Group> weakHalf = std::static_pointer_cast<engine::Group>(half.shared_from_this());
        t.timer(1300, [this, weakHalf] {
            auto h = weakHalf.lock();
            if (!h || isDestroyed()) return;
            sparkleStream_ = createNewSparkels(*h, tweenGroup());
            sparkleStream_->view()->toBack();
        });
        // A title 60 high stays at top + 45. One 100 high gets top + 6 + 50 = top + 56, which
        // leaves its upper edge 6 below the screen's.
        auto title = createTitle(half, kit::S_("shoptombola.we_have_a"), 28, 175);
        // A title wrapped to three lines keeps its top clear of the screen's edge.
        title->setY(std::max(top + 45, top + kTitleTopGap + title->height() / 2));
        popIn(t, title, 200, 500);
        infoButton(110, top + 45);
        auto banner = kit::_newGrp(&half);
        // Banner, ticket and caption share the room between the three-line
        // title and the terms link, each with a clear gap to its neighbours.
        banner->setY(-38);
        exposureEffect(t, image(*banner, "mytickets/gewinner_sliced_" + localizationManager->getLocaleShort()), 800 - 500,
                       0.5);
        addSparkles(*banner, t, 15, banner->width(), banner->height());
        popIn(t, banner, 700, 500);
        t.timer(700, [] { shopTombolaManager->playSound("shring"); });
        // A delay of 600 puts the ticket's entrance and its sound at 600 + 800 = 1400 ms, after
        // the banner's start at 700 ms.
        drawWinnerTicket(half, 600)->setY(30);
        // Its two lines stand clear of the ticket above and the terms below.
        auto sub = glowText(half, kit::Utils::toUpper(kit::S_("shoptombola.ticket_winner", {{"number", winnerNumber()}})),
                            18, 210, 87, kit::Utils::gradient("e9a058", "FFFFFF"));
        // Starts invisible so that the tween has something to fade in; the caption is fully shown
        // after 1000 + 500 = 1500 ms.
        sub->group()->setAlpha(0);
        t.to(sub->group(), {.alpha = 1, .timeMs = 500, .delayMs = 1000});
        createConditions(half, 120);
    } else {
        auto congrats = createTitle(half, kit::S_("shoptombola.congrats"), 28);
        congrats->setY(top + 35);
        auto youWon = createTitle(half, kit::S_("shoptombola.you_won"), 22);
        youWon->setY(top + 80);
        auto rays = kit::_newGrp(&half);
        rays->setY(0);
        struct Ray {
            double turn, timeMs, scale;
            std::int64_t delayMs;
        };
        // Each ray carries two independent tweens: one grows it once, the other turns it without
        // end. They touch different properties, so neither disturbs the other.
        for (const Ray& r : {Ray{160, 12000, 0.8, 850}, Ray{80, 10000, 0.6, 750}}) {
            auto ray = image(*rays, "mytickets/win_ray2");
            ray->setScale(0.01, 0.01);
            t.to(ray, {.xScale = r.scale, .yScale = r.scale, .timeMs = 500, .delayMs = r.delayMs});
            // The turn is relative to the ray's present angle, and -1 repeats it until the tween
            // group stops. The cast is needed because a double may not narrow to an integer inside
            // braces.
            t.to(ray, {.rotation = r.turn, .relative = true, .timeMs = static_cast<std::int64_t>(r.timeMs),
                       .iterations = -1});
        }
        auto firework = image(half, "mytickets/firework");
        firework->setY(-20);
        popIn(t, firework, 1200, 1000, 0.01);
        auto openCase = image(half, "mytickets/suitcase_open");
        openCase->setY(10);
        popIn(t, congrats, 600, 1000, 0.01);
        popIn(t, openCase, 600, 1000, 0.01);
        createPrizeValueImage(half, 70);
        // The fireworks start two seconds in and run longer for a claimed prize.
        const std::int64_t fireMs = m.isPrizeBooked() ? 6000 : 4000;
        // The outer timer creates the fireworks at 2000 ms and the inner one ends them, at 6000 ms
        // for an open prize and 8000 ms for a booked one.
        t.timer(2000, [this, fireMs] {
            if (isDestroyed()) return;
            fireWorkComp_ = FireWorkEffect::init(tweenGroup());
            content()->insert(fireWorkComp_->view());
            // The pointer is tested again because destroy() may have cleared it in the meantime.
            tweenGroup()->timer(fireMs, [this] {
                if (fireWorkComp_) fireWorkComp_->destroy();
            });
        });
        // Takes over from the large ticket on the right: that one shrinks from 5000 to 5800 ms,
        // and this one's entrance is set to 5000 + 800 = 5800 ms. With a booked prize the large
        // ticket stays, so no second one is drawn.
        if (!m.isPrizeBooked()) {
            auto small = drawWinnerTicket(half, kWinnerTicketMs);
            small->setScale(0.7, 0.7);
            small->setY(10);
        }
        createConditions(half, 120);
    }
}

// Fills the right half for one of four states. Players with tickets before the draw and losers
// after it share a branch, which differs in the list's look and in what stands at the bottom.
void ShopTombolaMyTicketsOverlay::initRightSide(engine::Group& half) {
    auto& t = *tweenGroup();
    auto& m = *shopTombolaManager;
    const double top = -kit::_screenHeight() / 2, bottom = kit::_screenHeight() / 2;
    // Captures by reference, so it must not be kept beyond this call.
    auto shopButton = [&] {
        auto button = createBottomButton(half, t, kit::S_("shoptombola.to_shop"), [] { uiManager->openShop(); });
        button->setName(kShopName);
        button->setY(bottom - 40);
    };
    const std::string amount = kit::S_("shoptombola.you_have_amout_tickts", {{"amount", m.getLotAmount()}});
    if (right_ == NO_TICKETS) {
        header(half, kit::S_("shoptombola.no_tickets_yet"), 16, top + 40);
        image(half, "mytickets/ticket_none")->setY(-20);
        createTitle(half, kit::S_("shoptombola.buy_chip_get_ticket"), 18, 175)->setY(50);
        shopButton();
    } else if (right_ == HAS_TICKETS || right_ == IS_LOOSER) {
        header(half, amount, 16, top + 40);
        // Decides both the look of the list and the bottom line: a shop button while tickets still
        // count, otherwise the message that none of them won.
        const bool active = right_ == HAS_TICKETS;
        list_ = std::make_unique<TicketList>(half, active ? TicketList::Look::Active : TicketList::Look::Inactive, t);
        list_->scrollView()->setY(-5);
        if (active) shopButton();
        else header(half, kit::S_("shoptombola.not_win"), 15, bottom - 45);
    } else {
        m.playSound("winwin");
        auto ticket = drawWinnerTicket(half, 0);
        ticket->setY(-40);
        auto caption = createTitle(half, kit::S_("shoptombola.ticket_winner", {{"number", winnerNumber()}}), 20, 175);
        caption->setY(30);
        popIn(t, caption, 600, 500);
        // A claimed prize ends here with a thank-you text. The early return is what keeps the
        // ticket on screen and the form from appearing.
        if (m.isPrizeBooked()) {
            glowText(half, kit::S_("shoptombola.input_thx") + " " + kit::S_("shoptombola.input_send"), 10, 210, 80,
                     "FFFFFF");
            return;
        }
        // The ticket and caption make room for the form after five seconds.
        std::weak_ptr<engine::DisplayObject> weakTicket = ticket, weakCaption = caption;
        // The explicit common pointer type is needed because all elements of a braced list must
        // have the same type.
        for (const auto& part : {std::shared_ptr<engine::DisplayObject>(ticket), std::shared_ptr<engine::DisplayObject>(caption)}) {
            // Each part removes itself once it has shrunk, so no tiny transparent leftovers lie
            // under the form.
            t.to(part, {.alpha = 0, .xScale = 0.1, .yScale = 0.1, .timeMs = kShrinkMs, .delayMs = kWinnerTicketMs,
                        .easing = ease::inBack, .onComplete = [](engine::DisplayObject& o) { o.removeSelf(); }});
        }
        std::weak_ptr<engine::Group> weakHalf = std::static_pointer_cast<engine::Group>(half.shared_from_this());
        // Fires at 5000 + 800 = 5800 ms, when the shrinking ends. Changing either constant moves
        // the form along with it.
        t.timer(kWinnerTicketMs + kShrinkMs, [this, weakHalf] {
            if (auto h = weakHalf.lock()) showForm(*h);
        });
    }
}

// Does nothing when a form is already there, so at most one is made for each opening of the
// screen.
void ShopTombolaMyTicketsOverlay::showForm(engine::Group& half) {
    if (isDestroyed() || form_) return;
    shopTombolaManager->playSound("shring");
    form_ = ClaimForm::create(half, *tweenGroup());
}

// Draws the winning ticket and schedules its effects relative to delayMs. With 0 the entrance and
// its sound come at 800 ms, the flash of the picture at 700 and that of the number at 1500; a
// caller shifts them all by passing a larger delay.
std::shared_ptr<engine::Group> ShopTombolaMyTicketsOverlay::drawWinnerTicket(engine::Group& parent,
                                                                              std::int64_t delayMs) {
    auto ticket = kit::_newGrp(&parent);
    auto& t = *tweenGroup();
    exposureEffect(t, image(*ticket, "mytickets/ticket_winner"), delayMs + 1200 - 500, 0.1);
    // The gloss can be absent, and then its flash is skipped.
    if (auto gloss = addGloss(*ticket, "mytickets/ticket_winner", "mytickets/winner_mask")) {
        exposureEffect(t, gloss, delayMs + 1200 - 500, 2);
    }
    // The number in three layers: the outline, a soft glow over it and a
    // plain top whose brightness pulses.
    kit::TextOption o;
    // One set of options serves all three layers, so number, font, size and width limit agree and
    // the layers lie exactly on each other.
    o.text = winnerNumber();
    o.font = FNT->bold();
    o.size = 36;
    o.maxWidth = 118;  // inside the ticket's rim with room on both sides
    auto outline = kit::Utils::createBorderTextOption(o, kit::Utils::gradient("FFFFFF", "FFD6A3"), "DA7A3C", 1, 0.3);
    ticket->insert(outline->group());
    kit::TextOption glow = o;
    glow.color = "FFD6A3";
    glow.glowColor = "DA7A3C";
    glow.glowSize = 4;
    kit::Utils::createTextOption(ticket.get(), glow)->group()->setAlpha(0.5);
    kit::TextOption top = o;
    top.color = kit::Utils::gradient("FFFFFF", "FFD6A3");
    auto number = kit::Utils::createTextOption(ticket.get(), top);
    exposureEffect(t, number->field(), delayMs + 2000 - 500, 0.5);
    // The group is measured only now, with picture and number already in it, because shine and
    // sparkles are spread over that size.
    addShine(*ticket, *tweenGroup(), ticket->width(), ticket->height(), "mytickets/winner_mask");
    addSparkles(*ticket, *tweenGroup(), 15, ticket->width(), ticket->height());
    animateButton(*tweenGroup(), ticket, delayMs + 800, ticket->xScale());
    tweenGroup()->timer(delayMs + 800, [] { shopTombolaManager->playSound("bling"); });
    return ticket;
}

// Used by the collecting and the winning left half, which differ only in y. The entrance and its
// sound share the delay of 1000 ms.
void ShopTombolaMyTicketsOverlay::createPrizeValueImage(engine::Group& parent, double y) {
    auto prize = kit::_newGrp(&parent);
    prize->setY(y);
    image(*prize, "mytickets/price_text");
    if (auto gloss = addGloss(*prize, "mytickets/price_text", "mytickets/price_text_mask")) {
        saturateEffect(*tweenGroup(), gloss, 1200 - 500, 3);
    }
    addShine(*prize, *tweenGroup(), prize->width(), prize->height(), "mytickets/price_text_mask");
    addSparkles(*prize, *tweenGroup(), 20, prize->width(), prize->height());
    animateButton(*tweenGroup(), prize, 1000);
    tweenGroup()->timer(1000, [] { shopTombolaManager->playSound("piff"); });
}

// The link rises 50 into place while it fades in: for y = 120 it starts at 170, waits a second and
// has arrived after 1800 ms.
void ShopTombolaMyTicketsOverlay::createConditions(engine::Group& parent, double y) {
    auto link = makeTermsLink(&parent, "D347FF", [this] { pressConditions(); });
    link->setY(y + 50);
    link->setAlpha(0);
    tweenGroup()->to(link, {.y = y, .alpha = 1, .timeMs = 800, .delayMs = 1000});
}

// The terms are added to this overlay's own content, and the member keeps them alive for as long
// as they are shown.
void ShopTombolaMyTicketsOverlay::pressConditions() {
    if (isDestroyed()) return;
    conditions_ = Conditions::init();
    addToContent(conditions_->getView());
}

// Sounds stop first, delayed ones included, so none plays on after the screen has closed. The
// parts follow while the base overlay still stands, and each pointer is cleared so that a late
// callback finds it empty.
void ShopTombolaMyTicketsOverlay::destroy() {
    soundManager->stopAll();
    soundManager->stopAllDelayedSounds();
    if (fireWorkComp_) fireWorkComp_->destroy();
    fireWorkComp_.reset();
    if (sparkleStream_) sparkleStream_->destroy();
    sparkleStream_.reset();
    // A form not yet sent goes with the screen.
    if (form_) form_->destroy();
    form_.reset();
    if (list_) list_->destroy();
    list_.reset();
    if (conditions_) conditions_->destroy();
    conditions_.reset();
    BaseOverlay::destroy();
}

// The registry receives a factory, so each opening starts with a new overlay and newly read
// states.
void registerShopTombolaMyTicketsOverlay(OverlayRegistry& registry) {
    registry.add(ShopTombolaManager::kMyTicketsOverlay, [] { return std::make_shared<ShopTombolaMyTicketsOverlay>(); });
}
