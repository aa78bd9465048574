/*
 * Builds the slot's side panel for the raffles and keeps it in step with goldenHourManager.
 * loadAssets() queues the pictures; onAssetsComplete() then builds the task box, the timer and the
 * button, and only after that registers update() as a listener, so the members update() touches
 * already exist. Progress and ticket changes arrive through update(), while the clock runs on its
 * own timer. The listener holds a bare this, so destroy() or the destructor has to take the panel
 * off the manager's list; listening_ records whether it is on it.
 */
#include "src/view/events-v2/golden-hour/GameViewTeaserClass.h"

#include <algorithm>
#include <utility>

#include "engine/display/Group.h"
#include "engine/display/Mask.h"
#include "engine/input/TouchEvent.h"
#include "src/manager/assetManager.h"
#include "src/manager/assetManager/BulkRemoteImages.h"
#include "src/manager/localizationManager.h"
#include "src/manager/teaserManager.h"
#include "src/manager/tweenManager.h"
#include "src/manager/uiManager.h"
#include "src/view/events-v2/golden-hour/goldenHourManager.h"
#include "utils/kit/Anim.h"
#include "utils/kit/Globals.h"
#include "utils/kit/TextKit.h"
#include "utils/kit/TimeKit.h"
#include "utils/kit/TouchGroupButton.h"

using namespace kit;

namespace {

// From the top of the side bar's card down: logo, task box, timer, button.
constexpr double kLogoY = -95, kTaskY = -5, kTimerY = 80, kButtonY = 122;

// The timer texts: a yellow gradient over a dark red shadow.
TextOption timerText(std::string value, double size, double y) {
    // Callers choose only text, size and height, so the three lines of the timer keep one look.
    return {.text = std::move(value), .size = size, .font = UiManager::getBoldFont(),
            .color = GradientPaint{"ffff86", "FCB645"}, .y = y, .shadowColor = std::string("771000")};
}

}  // namespace

GameViewTeaserGoldenHour::GameViewTeaserGoldenHour(std::string teaserSlug, GameViewFrameClass* frame)
    : GameViewBaseClass(std::move(teaserSlug), frame) {
    // Every new panel brings a fresh list.
    if (goldenHourManager.exists()) goldenHourManager->getRafflesData();
}

// A panel dropped without its destroy still leaves the manager's list.
GameViewTeaserGoldenHour::~GameViewTeaserGoldenHour() {
    // destroy() clears listening_, so a panel that was destroyed properly is not removed a second
    // time, and one that was never built was never on the list.
    if (listening_ && goldenHourManager.exists()) goldenHourManager->removeListenerCallback(this);
}

void GameViewTeaserGoldenHour::loadAssets() {
    // With an unsafe folder nothing is queued and the base loadAssets() is not reached.
    if (!ingameFolderIsSafe("golden-hour teaser")) return;
    auto list = BulkImageList::create();
    addIngame(*list, "logo", logoFile());
    addIngame(*list, "bar_bg", "quest_bar_bg.png");
    // The two pictures loaded with cache off, this one and the ticket icon, are the ones update()
    // flashes.
    addIngame(*list, "bar_fill", "quest_bar_fill.png").cache = false;
    addIngame(*list, "bar_icon", "quest_bar_icon.png");
    addIngame(*list, "bar_reflection", "quest_bar_reflection.png");
    // Marked as a mask because buildTaskBox() does not draw it: it looks the entry up by this name
    // and asks it for its mask file.
    addIngame(*list, "bar_fill_mask", "quest_bar_mask.png").isMask = true;
    addIngame(*list, "quest_bg", "quest_bg.png");
    addIngame(*list, "ticket_icon", "ticket_icon.png").cache = false;
    addIngame(*list, "cta_btn", "cta_btn.png");
    addIngame(*list, "info_btn", "info_btn.png");
    GameViewBaseClass::loadAssets(ingamePath("bg.png"), std::move(list));
}

void GameViewTeaserGoldenHour::onAssetsComplete(BulkImageList& list) {
    GameViewBaseClass::onAssetsComplete(list);
    const auto content = this->content();
    // Leaving here keeps the panel unbuilt: fill_ stays null, which makes update() return early,
    // and the text getters give empty strings.
    if (!content || !goldenHourManager.exists()) return;
    content->setName("gameview.goldenhour." + slug);
    // A tap on the card where no control stands opens the raffles.
    std::weak_ptr<Teaser> weak = weak_from_this();
    // The handler holds the panel weakly, so a listener stored in the panel's own content does not
    // keep the panel alive.
    content->addTapListener([weak](const engine::TapEvent&) {
        auto self = weak.lock();
        if (self && !self->isDestroyed()) self->onTouch();
        return true;
    });

    // The logo opens the event's help teaser; the tap goes no further.
    logo_ = _newGrp(content);
    logo_->setName("goldenhour.teaser.logo");
    logo_->setY(kLogoY);
    const auto logoPicture = placePicture(list, "logo", *logo_);
    logo_->setHitTestable(true);
    // The slug is copied into the handler, which therefore needs nothing from the panel when the
    // tap comes.
    logo_->addTapListener([slug = slug](const engine::TapEvent&) {
        teaserManager->touchOnTeaserSimple("infoteaser", slug);
        return true;
    });
    auto infoGroup = _newGrp();
    placePicture(list, "info_btn", *infoGroup);
    auto info = TouchGroupButton::create(infoGroup, [] { goldenHourManager->showInfo(); });
    info->view()->setName("goldenhour.teaser.info");
    // On the logo's upper right corner, clear of the frame's rim beside it.
    info->view()->setPosition(logoPicture->width() / 2 - 14, kLogoY - logoPicture->height() / 2 + 15);
    // The button goes into content and not into logo_, so its position has to include kLogoY. A
    // logo of 100 by 60 gives x = 50 - 14 = 36 and y = -95 - 30 + 15 = -110.
    content->insert(info->view());

    buildTaskBox(list, *content);
    buildTimer(*content);
    buildButton(list, *content);

    goldenHourManager->addListenerCallback(this, [this](const std::string&) { update(); });
    listening_ = true;
    // Called once by hand so that the panel shows the current progress and tickets without waiting
    // for the next notice.
    update();
}

// Sets fill_, fillHeight_, tickets_, ticketIcon_ and count_ together; update() tests only fill_
// and relies on the others being there with it.
void GameViewTeaserGoldenHour::buildTaskBox(BulkImageList& list, engine::Group& content) {
    auto box = _newGrp(&content);
    box->setY(kTaskY);
    placePicture(list, "quest_bg", *box);
    Utils::createTextOption(box.get(), {.text = S_("golden-hour.info_desc2"), .size = 9.5,
                                        .font = UiManager::getBoldFont(), .color = "ffffff", .x = -13, .y = -30,
                                        .maxAreaWidth = 62.0});
    // The text left of the bar, both inside the plate, clear of its frame on the left.
    auto bar = _newGrp(box);
    bar->setX(34);
    placePicture(list, "bar_bg", *bar);
    // The mask sits on a group of its own, so the fill can slide up and down while the window it
    // shows through stays in place. Background, reflection and icon are outside this group and are
    // not cut.
    auto masked = _newGrp(bar);
    if (auto* mask = list.find("bar_fill_mask")) {
        // If the file or the mask cannot be had, the bar is still built, with its fill uncut.
        if (auto file = mask->getMaskAsset(); file && engine::setMask(*masked, file->fileName, file->directory)) {
            engine::setMaskScale(*masked, assetManager->getMaskSize(), assetManager->getMaskSize());
        }
    }
    fill_ = placePicture(list, "bar_fill", *masked);
    fillHeight_ = fill_->height();
    // One full height down is the empty position, from which the first update() lets the fill
    // rise.
    fill_->setY(fillHeight_);
    placePicture(list, "bar_reflection", *bar);
    // On the bar's cap, below the plate's frame line.
    placePicture(list, "bar_icon", *bar)->setY(-46);

    tickets_ = _newGrp(box);
    tickets_->setPosition(-20, 30);
    ticketIcon_ = placePicture(list, "ticket_icon", *tickets_);
    // The text stays empty here; update() writes the number.
    count_ = Utils::createGlowTextOption({.text = "", .size = 15, .font = UiManager::getBoldFont(), .y = 22},
                                         "FFFFFF", "ff00d2");
    count_->group()->setName("goldenhour.teaser.tickets");
    tickets_->insert(count_->group());
}

void GameViewTeaserGoldenHour::buildTimer(engine::Group& content) {
    auto timer = _newGrp(&content);
    timer->setY(kTimerY);
    // The placeholder is filled with nothing, which leaves the bare label; the digits are in
    // clock_ below it, where they can change without a new label.
    Utils::createTextOption(timer.get(), timerText(S_("golden-hour.main_time_remaining", {{"hh:mm:ss", ""}}), 9, -14));
    clock_ = Utils::createTextOption(timer.get(), timerText("", 14, 0));
    const std::string time = goldenHourManager->getActiveRaffleVo().time;
    raffleAt_ = Utils::createTextOption(timer.get(), timerText(S_("golden-hour.main_raffle_at", {{"hh:mm", time}}), 9, 15));
    // The callback uses a bare this, so it runs on the panel's own tween group and returns before
    // touching clock_ once the panel is destroyed.
    auto tick = [this] {
        if (isDestroyed() || !goldenHourManager.exists()) return;
        clock_->setText(Utils::timeToClock(goldenHourManager->getTimeLeft(), true));
    };
    // The first call fills the clock at once; the timer's own first call comes only after kTickMs.
    tick();
    tweenGroup()->timer(kTickMs, tick, 0);
}

void GameViewTeaserGoldenHour::buildButton(BulkImageList& list, engine::Group& content) {
    auto group = _newGrp();
    const auto picture = placePicture(list, "cta_btn", *group);
    // The label's limit follows the picture: a button 120 wide leaves 110 for the text, so longer
    // translations do not reach its edges.
    Utils::createTextOption(group.get(), {.text = S_("vivudadarevent.to_event_btn"), .size = 14,
                                          .font = UiManager::getBoldFont(), .color = "771000",
                                          .shadowColor = std::string("ffff86"), .maxWidth = picture->width() - 10});
    auto button = TouchGroupButton::create(group, [] { goldenHourManager->showOverlay(); });
    button->view()->setName("goldenhour.teaser.cta");
    button->view()->setY(kButtonY);
    content.insert(button->view());
}

// The fill rises from empty at 0 to full at 100; a new ticket count pops.
void GameViewTeaserGoldenHour::update() {
    if (isDestroyed() || !fill_ || !goldenHourManager.exists()) return;
    // Progress comes in percent, and values outside 0 to 100 are held at the ends. With a fill 80
    // high, 25 percent gives y = 80 * 0.75 - 3.5 = 56.5, and 100 percent gives -3.5.
    const double p = std::clamp(goldenHourManager->getProgress() / 100, 0.0, 1.0);
    tweenGroup()->to(fill_, {.y = fillHeight_ * (1 - p) - kFillRest});
    Anim::flash(fill_, 0.4);
    const std::int64_t tickets = goldenHourManager->getActiveRaffleVo().ticketAmount;
    // Notices that leave the ticket count as it was move and flash the bar but do not pop the
    // tickets. shownTickets_ starts at -1, so a first count of 0 is still written.
    if (tickets == shownTickets_) return;
    shownTickets_ = tickets;
    count_->setText(std::to_string(tickets));
    Anim::hover(tickets_);
    Anim::flash(ticketIcon_);
}

// Reached by a tap on the card itself; the button calls showOverlay() on the manager directly.
void GameViewTeaserGoldenHour::onTouch() { teaserManager->touchOnTeaserSimple("goldenhour", ""); }

// The three getters can be called before the pictures have arrived, when the text objects are
// still null.
std::string GameViewTeaserGoldenHour::teaserTicketText() const { return count_ ? count_->text() : std::string(); }
std::string GameViewTeaserGoldenHour::teaserClockText() const { return clock_ ? clock_->text() : std::string(); }
std::string GameViewTeaserGoldenHour::raffleAtText() const { return raffleAt_ ? raffleAt_->text() : std::string(); }

void GameViewTeaserGoldenHour::destroy() {
    if (isDestroyed()) return;
    if (goldenHourManager.exists()) {
        goldenHourManager->stopRefreshTimer();
        // The listener goes before the base class takes the panel down, so no notice can reach a
        // half-destroyed panel.
        if (listening_) goldenHourManager->removeListenerCallback(this);
    }
    // Cleared even when the manager is gone, so that the destructor has nothing left to do.
    listening_ = false;
    GameViewBaseClass::destroy();
}
