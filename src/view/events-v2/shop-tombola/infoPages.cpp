/*
 * Builds the four pages of the introduction and schedules what happens on them. Each constructor
 * creates all of a page's pictures, reset puts them into the starting state, and animate queues
 * the whole timeline at once as delays counted from its own start. The timelines rely on that
 * starting state, so reset has to come before every run, after the tween group's old work is
 * cancelled. The first three pages end by calling the slideOut hook; the summary stays and calls
 * allowClose.
 */
#include "src/view/events-v2/shop-tombola/infoPages.h"

#include <algorithm>
#include <array>
#include <string>

#include "engine/display/Group.h"
#include "engine/display/Text.h"
#include "engine/transition/Easing.h"
#include "src/manager/fontManager.h"
#include "src/manager/localizationManager.h"
#include "src/manager/soundManager.h"
#include "src/manager/tweenManager.h"
#include "src/view/events-v2/shop-tombola/components/termsLink.h"
#include "src/view/events-v2/shop-tombola/shopTombolaManager.h"
#include "utils/kit/Globals.h"
#include "utils/kit/NumberKit.h"
#include "utils/kit/TextKit.h"

namespace shoptombola {

namespace {

using Obj = std::shared_ptr<engine::DisplayObject>;
namespace ease = engine::easing;

// Pages wait this far to the right of their place, unseen, until the overlay slides them to x 0.
constexpr double kOffPlaceX = 300;

Obj packImage(engine::Group& parent, const std::string& name) {
    return kit::_newImg(&parent, shopTombolaManager->getAssetTheme() + name);
}

// Sounds of the timeline run on the overlay's timers, so a reset silences
// the ones still to come.
void packSound(TweenGroup& tween, std::int64_t atMs, const char* name) {
    // Only the pointer is captured, so the name must still exist when the timer fires; the callers
    // pass string literals. The same holds for appSound, which plays through the sound manager
    // instead of the tombola's manager.
    tween.timer(atMs, [name] { shopTombolaManager->playSound(name); });
}
void appSound(TweenGroup& tween, std::int64_t atMs, const char* name) {
    tween.timer(atMs, [name] { soundManager->playSFX(name); });
}

// The object stays as it is until the timer fires, and only then is it shown and shrunk to grow
// from 0.1. The timer holds it strongly, so it lives at least until the timer has fired or is
// dropped.
void popIn(TweenGroup& tween, const Obj& object, std::int64_t atMs) {
    tween.timer(atMs, [&tween, object] {
        object->setVisible(true);
        object->setScale(0.1, 0.1);
        tween.to(object, {.xScale = 1, .yScale = 1, .timeMs = 400, .easing = ease::outBack});
    });
}

// The calendar and its sheets all use this one placement, so the numbers lie exactly over each
// other until a sheet flies off.
std::shared_ptr<kit::TextObject> dayNumber(engine::Group& parent, int day, const char* colorHex) {
    kit::TextOption o;
    o.text = std::to_string(day);
    o.font = FNT->numberCondensed();
    o.size = 36;
    o.color = colorHex;
    o.rotation = -14;
    o.y = 8;
    return kit::Utils::createTextOption(&parent, o);
}

// --- Page one: buy in the shop and get tickets --------------------------------------------

class BuyPage : public InfoPage {
public:
    explicit BuyPage(engine::Group& parent) {
        // The least purchase as money reads in the player's language ("4,99 €").
        const std::string euro = kit::Utils::formatPriceText(shopTombolaManager->getMinPurchase());
        // The price is passed under two names, so a translation may use either placeholder. The
        // draw page does the same with its amount.
        makeFrame(parent, kit::S_("shoptombola.info_descText1", {{"amount", euro}, {"euro", euro}}));
        for (int i = 0; i < 3; ++i) {
            auto item = kit::_newGrp(view_.get());
            // The three items stand at x -120, 0 and 120, the same places the hand visits in
            // animate.
            item->setX(-120 + i * 120);
            auto bg = packImage(*item, "intro/step1_shop_bg");
            auto picture = packImage(*item, "intro/step1_shop_item" + std::to_string(i + 1));
            // Anchored at its bottom edge and set on the background's lower edge, so pictures of
            // different heights all stand on the same line.
            picture->setAnchorY(1);
            picture->setY(bg->height() / 2);
            // The check mark sits on the item's upper corner, clear of its price.
            auto check = packImage(*item, "intro/checkmark");
            // On a background 90 by 120, a check mark 30 by 30 gets its centre at 35, -50: its
            // right edge is at 50 and its top at -65, so it sticks out 5 on both sides.
            check->setPosition(bg->width() / 2 - check->width() / 3, -bg->height() / 2 + check->height() / 3);
            checks_.push_back(check);
        }
        hand_ = kit::_newImg(view_.get(), "welcome-flow/duv/duv_hand_point2");
        hand_->setRotation(45);
        reset();
    }
    int button() const override { return 1; }
    // The scale is restored too, because a cancelled run may have stopped in the middle of a
    // press.
    void reset() override {
        putOffPlace();
        for (const auto& check : checks_) check->setVisible(false);
        hand_->setPosition(-180, 70);
        hand_->setAlpha(0);
        hand_->setScale(1, 1);
    }
    // The hand reaches the first item at 400 ms and presses it until 1200; the check pops at 800,
    // when the hand is smallest. It is over the second item at 1400, presses from 1800 to 2600
    // with the check at 2200, and is gone by 3000. The third item is never ticked. The page leaves
    // at 4500.
    void animate(PageHooks& h) override {
        auto& t = h.tween;
        t.to(hand_, {.x = -120, .y = 70, .alpha = 1, .timeMs = 400});
        press(t, 400);
        popIn(t, checks_[0], 800);
        packSound(t, 800, "newCard");
        t.to(hand_, {.x = 0, .y = 70, .timeMs = 600, .delayMs = 800});
        press(t, 1800);
        popIn(t, checks_[1], 2200);
        packSound(t, 2200, "newCard");
        t.to(hand_, {.x = 50, .y = 120, .alpha = 0, .timeMs = 400, .delayMs = 2600});
        t.timer(4500, h.slideOut);
    }

private:
    // Shrinks for 400 ms and grows back for 400 ms. The second delay must equal the first one's
    // end, since both change the same scale.
    void press(TweenGroup& t, std::int64_t atMs) {
        t.to(hand_, {.xScale = 0.8, .yScale = 0.8, .timeMs = 400, .delayMs = atMs});
        t.to(hand_, {.xScale = 1, .yScale = 1, .timeMs = 400, .delayMs = atMs + 400});
    }

    std::vector<Obj> checks_;
    Obj hand_;
};

// --- Page two: the draw date --------------------------------------------------------------

class DatePage : public InfoPage {
public:
    explicit DatePage(engine::Group& parent) {
        auto& m = *shopTombolaManager;
        makeFrame(parent, kit::S_("shoptombola.info_descText2", {{"date", m.getRaffleDate()}}));
        auto calendar = kit::_newGrp(view_.get());
        packImage(*calendar, "intro/step2_calendar");
        dayNumber(*calendar, m.getFinalDay(), "D5216B");
        // The sheet for 2 is made last and so covers the sheet for 1, which covers the calendar.
        // As the sheets leave from the top, the calendar's own number is the last to appear.
        for (int minus : {1, 2}) {
            auto sheet = kit::_newGrp(view_.get());
            packImage(*sheet, "intro/step2_calendar_page");
            dayNumber(*sheet, m.getFinalDay(minus), "584747");
            sheets_.push_back(sheet);  // the lower sheet first, the upper on top
        }
        reset();
    }
    int button() const override { return 2; }
    // A cancelled flight can leave a sheet moved, turned and half faded, so all three are
    // restored.
    void reset() override {
        putOffPlace();
        for (const auto& sheet : sheets_) {
            sheet->setPosition(0, 0);
            sheet->setRotation(0);
            sheet->setAlpha(1);
        }
    }
    void animate(PageHooks& h) override {
        auto& t = h.tween;
        // The upper sheet is sheets_[1], so it must go first. It flies from 500 to 1300 ms, the
        // lower one from 1300 to 2100, and the closing sound comes as the second flight ends.
        fly(t, sheets_[1], 500, 900);
        fly(t, sheets_[0], 1300, 1560);
        appSound(t, 2100, "mark2");
        t.timer(3600, h.slideOut);
    }
    // What tests read: the days on the calendar and the two sheets.
    const std::vector<std::shared_ptr<engine::Group>>& sheets() const { return sheets_; }

private:
    // Both times count from the start of the timeline, not from each other: 500 and 900 mean that
    // the fade begins 400 ms into the flight.
    static void fly(TweenGroup& t, const std::shared_ptr<engine::Group>& sheet, std::int64_t atMs, std::int64_t fadeMs) {
        appSound(t, atMs, "slide_small5");
        t.to(sheet, {.x = 30, .y = 100, .rotation = -10, .timeMs = 800, .delayMs = atMs});
        t.to(sheet, {.alpha = 0, .timeMs = 400, .delayMs = fadeMs});
    }

    std::vector<std::shared_ptr<engine::Group>> sheets_;
};

// --- Page three: the draw and the prize ---------------------------------------------------

class DrawPage : public InfoPage {
public:
    explicit DrawPage(engine::Group& parent) {
        const std::string amount = shopTombolaManager->getWinAmountReadable();
        makeFrame(parent, kit::S_("shoptombola.info_descText3", {{"amount", amount}, {"euro", amount}}));
        // Made before the case and the tickets so that the rays lie behind them.
        flare_ = kit::_newGrp(view_.get());
        for (int i = 0; i < 2; ++i) {
            auto ray = packImage(*flare_, "getticket/sunflare");
            ray->setAlpha(0.6);
            rays_.push_back(ray);
        }
        case_ = packImage(*view_, "intro/step3_case");
        for (int i = 0; i < 3; ++i) {
            // Every ticket carries both marks, hidden by reset; animate decides which one shows.
            // The outer two get a cross, the middle one the check mark.
            Ticket ticket;
            ticket.group = kit::_newGrp(view_.get());
            packImage(*ticket.group, "intro/step3_lot");
            ticket.cross = packImage(*ticket.group, "intro/step3_x");
            ticket.check = packImage(*ticket.group, "intro/checkmark");
            tickets_.push_back(ticket);
        }
        reset();
    }
    int button() const override { return 3; }
    // Sets the tickets back to x -130, 0 and 130. Their y has to return to 0 as well, because the
    // drop in animate is relative and would otherwise add up with each run.
    void reset() override {
        putOffPlace();
        for (std::size_t i = 0; i < tickets_.size(); ++i) {
            auto& ticket = tickets_[i];
            ticket.group->setPosition(-130 + 130.0 * static_cast<double>(i), 0);
            ticket.group->setAlpha(1);
            ticket.group->setScale(1, 1);
            ticket.cross->setVisible(false);
            ticket.check->setVisible(false);
        }
        for (const Obj& hidden : {Obj(case_), Obj(flare_)}) {
            hidden->setAlpha(0);
            hidden->setScale(0.01, 0.01);
        }
        for (const auto& ray : rays_) ray->setRotation(0);
    }
    // The outer tickets swap places from 400 to 800 ms, then the marks appear at 800, 1200 and
    // 1600. From 2000 the outer two drop 130 and fade, gone by 2400, when the middle one starts to
    // shrink away. At 2800 the case and its rays grow in its place, and the page leaves at 4700.
    void animate(PageHooks& h) override {
        auto& t = h.tween;
        auto &first = tickets_[0], &middle = tickets_[1], &third = tickets_[2];
        t.to(first.group, {.x = 130, .timeMs = 400, .delayMs = 400});
        t.to(third.group, {.x = -130, .timeMs = 400, .delayMs = 400});
        show(t, first.cross, 800);
        packSound(t, 800, "bing");
        show(t, third.cross, 1200);
        packSound(t, 1200, "bing");
        show(t, middle.check, 1600);
        packSound(t, 1600, "bling");
        for (const Ticket* side : {&first, &third}) {
            t.to(side->group, {.y = 130, .relative = true, .timeMs = 400, .delayMs = 2000});
            t.to(side->group, {.alpha = 0, .timeMs = 200, .delayMs = 2200});
        }
        t.to(middle.group, {.alpha = 0, .xScale = 0.1, .yScale = 0.1, .timeMs = 400, .delayMs = 2400});
        for (const Obj& shown : {Obj(case_), Obj(flare_)}) {
            t.to(shown, {.alpha = 1, .xScale = 1, .yScale = 1, .timeMs = 400, .delayMs = 2800});
        }
        // Both rays turn the same way but at different speeds, 260 degrees in 12000 ms against 180
        // in 16000, so they keep shifting against each other. The vector is copied into the timer,
        // which keeps the rays alive for it.
        t.timer(2800, [&t, rays = rays_] {
            t.to(rays[0], {.rotation = 260, .relative = true, .timeMs = 12000, .iterations = -1});
            t.to(rays[1], {.rotation = 180, .relative = true, .timeMs = 16000, .iterations = -1});
        });
        packSound(t, 2800, "shring");
        packSound(t, 2850, "piff");
        t.timer(4700, h.slideOut);
    }

private:
    // The marks are children of the group, so they move, shrink and fade with the ticket; only
    // their visibility is switched separately.
    struct Ticket {
        std::shared_ptr<engine::Group> group;
        Obj cross, check;
    };
    static void show(TweenGroup& t, const Obj& object, std::int64_t atMs) {
        t.timer(atMs, [object] { object->setVisible(true); });
    }

    std::vector<Ticket> tickets_;
    Obj case_;
    std::shared_ptr<engine::Group> flare_;
    std::vector<Obj> rays_;
};

// --- Page four: the summary -------------------------------------------------------------------

class SummaryPage : public InfoPage {
public:
    SummaryPage(engine::Group& parent, PageHooks& hooks) {
        // Skips makeFrame: this page has no description and is built at its final place, which
        // fits slides() being false. Its parts are hidden one by one instead of through the view.
        view_ = kit::_newGrp(&parent);
        const double top = -kit::_screenHeight() / 2;
        const std::string date = shopTombolaManager->getRaffleDate();
        double y = top + 85;
        // The left-aligned lines share a box as wide as the widest of them,
        // centred, so the list stands under the title rather than left of it.
        constexpr double kMostWide = 380;
        std::array<std::string, 3> texts;
        double widest = 0;
        for (int n = 1; n <= 3; ++n) {
            texts[n - 1] = std::to_string(n) + ". " +
                           kit::S_("shoptombola.info_desc4_text" + std::to_string(n), {{"date", date}});
            // The probe has no parent and no width limit and serves only to measure the line. Its
            // font and size must match those of the real lines below, or the shared width would be
            // wrong.
            kit::TextOption probe;
            probe.text = texts[n - 1];
            probe.font = FNT->bold();
            probe.size = 18;
            widest = std::max(widest, kit::Utils::createTextOption(nullptr, probe)->field()->width());
        }
        // The 2 extra units keep the widest line from filling its box exactly. A widest line of
        // 250 gives a box of 252, one of 420 is held to 380.
        widest = std::min(kMostWide, widest + 2);
        for (const auto& text : texts) {
            kit::TextOption o;
            o.text = text;
            o.font = FNT->bold();
            o.size = 18;
            o.color = kit::Utils::gradient("FFFFFF", "EE9DF9");
            o.shadowColor = "45050B";
            o.shadowSizeX = 0;
            o.shadowSizeY = 2;
            o.align = "left";
            o.maxAreaWidth = widest;
            // On a screen 320 high the lines stand at -75, -45 and -15. y is then 15, which puts
            // the question at 35 and the link at 60.
            o.y = y;
            lines_.push_back(kit::Utils::createTextOption(view_.get(), o)->group());
            y += 30;
        }
        kit::TextOption q;
        q.text = kit::S_("shoptombola.info_desc4_questions");
        q.font = FNT->bold();
        q.size = 20;
        q.color = "FFFFFF";
        q.y = y + 20;
        questions_ = kit::Utils::createTextOption(view_.get(), q)->group();
        // The link captures the hooks by reference and uses them at the tap, so they must outlive
        // this page.
        link_ = makeTermsLink(view_.get(), "F9A605", [&hooks] { hooks.openTerms(); });
        link_->setY(q.y + 25);
        kit::TextOption c;
        c.text = kit::Utils::toUpper(kit::S_("shoptombola.rewardtabcontinue"));
        c.font = FNT->bold();
        c.size = 10;
        c.color = "FFFFFF";
        c.y = kit::_screenHeight() / 2 - 40;
        continue_ = kit::Utils::createTextOption(view_.get(), c)->group();
        reset();
    }
    int button() const override { return 3; }
    bool slides() const override { return false; }
    // Since the view itself is never moved or faded, alpha 0 on each part is what keeps the
    // summary unseen while other pages play.
    void reset() override {
        for (const Obj& o : shown()) {
            o->setScale(0.2, 0.2);
            o->setAlpha(0);
        }
    }
    void animate(PageHooks& h) override {
        auto& t = h.tween;
        // The three lines pop at 200, 400 and 600 ms, before the question at 1200 and the link at
        // 1500.
        for (std::size_t n = 0; n < lines_.size(); ++n) pop(t, lines_[n], static_cast<std::int64_t>(n + 1) * 200, "pop2");
        pop(t, questions_, 1200, "pop4");
        pop(t, link_, 1500, "pop4");
        // The overlay becomes closable by a background tap at the moment the hint starts to
        // appear, not before. allowClose is copied into the timer, and the hint starts from 0.01
        // instead of the 0.2 that reset gave it.
        t.timer(3000, [&t, hint = continue_, allow = h.allowClose] {
            hint->setScale(0.01, 0.01);
            t.to(hint, {.alpha = 1, .xScale = 0.95, .yScale = 0.95, .timeMs = 1000, .easing = ease::outBack,
                        .onComplete = [&t, hint](engine::DisplayObject&) { breathe(t, hint, 1); }});
            soundManager->playSFX("pop3");
            allow();
        });
    }

private:
    // Reset goes through this list alone, so any part added to the page has to be listed here to
    // be hidden again.
    std::vector<Obj> shown() const {
        std::vector<Obj> all(lines_.begin(), lines_.end());
        all.insert(all.end(), {questions_, link_, continue_});
        return all;
    }
    // The fade takes 100 ms and the growth 300, so most of the growth can be seen.
    static void pop(TweenGroup& t, const Obj& object, std::int64_t atMs, const char* sound) {
        t.to(object, {.alpha = 1, .timeMs = 100, .delayMs = atMs});
        t.to(object, {.xScale = 1, .yScale = 1, .timeMs = 300, .delayMs = atMs});
        appSound(t, atMs, sound);
    }
    // Between 1 and 0.95, 2000 ms each way, while the page shows.
    static void breathe(TweenGroup& t, const Obj& hint, double to) {
        // The exact comparison with 1 works because the only values ever passed are the literals 1
        // and 0.95. The chain has no end of its own and stops when the group is cancelled.
        t.to(hint, {.xScale = to, .yScale = to, .timeMs = 2000,
                    .onComplete = [&t, hint, to](engine::DisplayObject&) { breathe(t, hint, to == 1 ? 0.95 : 1); }});
    }

    std::vector<Obj> lines_;
    Obj questions_, link_, continue_;
};

}  // namespace

// The sliding pages call this first, since it creates the view_ that their pictures go into. The
// description is a child of that view and slides with it, at y 110 on a screen 320 high.
void InfoPage::makeFrame(engine::Group& parent, const std::string& text) {
    view_ = kit::_newGrp(&parent);
    kit::TextOption o;
    o.text = text;
    o.font = FNT->bold();
    o.size = 14;
    o.color = "FFFFFF";
    o.maxAreaWidth = 345;
    o.y = kit::_screenHeight() / 2 - 50;
    description_ = kit::Utils::createTextOption(view_.get(), o);
}

// The description's own alpha is cleared besides the view's because the overlay fades the two in
// with separate tweens.
void InfoPage::putOffPlace() {
    view_->setX(kOffPlaceX);
    view_->setAlpha(0);
    if (description_) description_->group()->setAlpha(0);
}

// The order here is the playing order: the overlay's page n is element n - 1. It must also agree
// with the number each page returns from button(). Only the summary needs the hooks while being
// built; the others get them in animate.
std::vector<std::unique_ptr<InfoPage>> makeInfoPages(engine::Group& parent, PageHooks& hooks) {
    std::vector<std::unique_ptr<InfoPage>> pages;
    pages.push_back(std::make_unique<BuyPage>(parent));
    pages.push_back(std::make_unique<DatePage>(parent));
    pages.push_back(std::make_unique<DrawPage>(parent));
    pages.push_back(std::make_unique<SummaryPage>(parent, hooks));
    return pages;
}

}  // namespace shoptombola
