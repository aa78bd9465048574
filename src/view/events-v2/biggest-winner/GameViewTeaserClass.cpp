/*
 * Builds the event panel and keeps its amount and ring in step with bigWinnerManager. loadAssets
 * queues the pictures, onAssetsComplete lays them out and registers update as a listener, and
 * destroy takes that listener off again. Coming into view starts a repeating flash through
 * onInView. The inferno panel shares this layout and changes it through the virtual hooks, so the
 * order in which onAssetsComplete calls them matters to both. The function at the end registers
 * the panels and flags of both themes.
 */
#include "src/view/events-v2/biggest-winner/GameViewTeaserClass.h"

#include <utility>

#include "engine/display/Group.h"
#include "src/manager/assetManager/BulkRemoteImages.h"
#include "src/manager/fontManager.h"
#include "src/manager/localizationManager.h"
#include "src/manager/teaserManager.h"
#include "src/manager/tweenManager.h"
#include "src/view/events-v2/biggest-winner-inferno/GameViewTeaserClass.h"
#include "src/view/events-v2/biggest-winner/bigWinnerManager.h"
#include "src/view/events-v2/biggest-winner/progressRing.h"
#include "src/view/events-v2/components/TeaserClasses.h"
#include "utils/kit/Globals.h"
#include "utils/kit/NumberKit.h"
#include "utils/kit/TextKit.h"
#include "utils/kit/TouchGroupButton.h"

using namespace kit;

namespace {

constexpr const char* kFlashTimer = "flash";
// Heights inside the content group, from the logo at the top down to the event button.
constexpr double kLogoY = -94, kTaskY = -56, kTimerY = -2, kNextStepY = 54, kEventButtonY = 112;
// Without the timer the inferno's next step stands midway between the task
// box and the event button.
constexpr double kTimerlessNextStepY = 36;

}  // namespace

// The instance part of the tag keeps the listeners of two panels apart, so destroying one does not
// take off the listener of the other.
GameViewTeaserBiggestWinner::GameViewTeaserBiggestWinner(std::string teaserSlug, GameViewFrameClass* frame)
    : GameViewBaseClass(std::move(teaserSlug), frame),
      tag_(std::string(BigWinnerManager::kTopBarTag) + newInstanceTag()) {}

void GameViewTeaserBiggestWinner::loadAssets() {
    // Without a usable folder nothing is loaded from here, so no layout is built and no listener
    // is registered by this call.
    if (!ingameFolderIsSafe("biggest-winner teaser")) return;
    auto list = BulkImageList::create();
    addIngame(*list, "logo", logoFile());
    addIngame(*list, "bg_count", "bg_count.png");
    addIngame(*list, "btn_event", "btn_event.png");
    addIngame(*list, "btn_info", "btn_info.png");
    addOwnPictures(*list);
    // The list is moved away here, so every picture has to be added before this call.
    GameViewBaseClass::loadAssets(ingamePath("bg.png"), std::move(list));
}

// The inferno panel replaces this whole set: it has neither the flash nor the timer, so it does
// not fetch their pictures.
void GameViewTeaserBiggestWinner::addOwnPictures(BulkImageList& list) {
    addIngame(list, "blitz", "blitz.png").cache = false;
    addIngame(list, "timerbg", "timer-bg.png");
    addIngame(list, "timericon", "timer-icon.png");
}

void GameViewTeaserBiggestWinner::buildAboveBackground(BulkImageList& list) {
    flashImg_ = placePicture(list, "blitz", *content());
    // Invisible until flashAnimation raises the alpha for a moment.
    flashImg_->setAlpha(0);
}

void GameViewTeaserBiggestWinner::onAssetsComplete(BulkImageList& list) {
    GameViewBaseClass::onAssetsComplete(list);
    const auto content = this->content();
    // Without a content group there is nothing to build on; the members stay null, and update,
    // flashAnimation and destroy each check for that.
    if (!content) return;
    content->setName("gameview.biggestwinner." + slug);
    // Runs before the logo, task and buttons are added, so that what it places lies beneath them.
    buildAboveBackground(list);

    auto head = addLogoAndInfo(list, content, kLogoY);
    // On the logo's top right corner, clear of the top bar and inside the
    // card's rim.
    head.info->view()->setPosition(head.logoPicture->width() / 2 - 14, kLogoY - head.logoPicture->height() / 2 + 14);

    auto task = _newGrp(content);
    task->setY(kTaskY);
    const auto box = placePicture(list, "bg_count", *task);
    Utils::createTextOption(task.get(), {.text = S_("bigwinner.task"),
                                         .size = 9.5,
                                         .font = FNT->numberCondensed(),
                                         .maxWidth = box->width() - 14,
                                         .maxHeight = 30,
                                         .maxAreaWidth = box->width() - 14});

    // For the inferno panel ring_ stays null, which update and destroy allow for.
    if (!inferno()) buildTimer(list, *content);

    // The face is built before the next-step block because its picture's width limits the lines
    // there; the button itself joins the content only after that block.
    auto eventFace = _newGrp();
    const auto eventPicture = placePicture(list, "btn_event", *eventFace);
    Utils::createTextOption(
        eventFace.get(),
        {.text = S_("boardgame.eventbutton"), .size = 12, .font = FNT->bold(), .maxWidth = eventPicture->width() - 10});
    buildNextStep(list, *content, eventPicture->width() - 20);
    // Held weakly, because the button and the manager keep these callbacks and must not keep the
    // panel alive.
    std::weak_ptr<Teaser> weak = weak_from_this();
    auto eventButton = TouchGroupButton::create(eventFace, [weak] {
        auto self = weak.lock();
        if (self && !self->isDestroyed() && bigWinnerManager.exists()) bigWinnerManager->openWinInfoLayer();
    });
    content->insert(eventButton->view());
    eventButton->view()->setName(kEventButton);
    eventButton->view()->setY(kEventButtonY);
    // The task group was added before the timer, the next step and the button, and would otherwise
    // lie beneath them.
    task->toFront();

    if (bigWinnerManager.exists()) {
        bigWinnerManager->addUpdateListener(tag_, [weak] {
            if (auto self = std::static_pointer_cast<GameViewTeaserBiggestWinner>(weak.lock())) self->update();
        });
        listening_ = true;
        // The ladder may have arrived before this panel was built, and no notice of it would
        // follow; without this call the placeholder could stay.
        update();
    }
    afterBuild();
}

// The order of insertion is the stacking: backdrop, ring, then the icon over the ring. The ring
// draws with radius 100 + 25 = 125, which the scale of 0.13 brings down to 16.25.
void GameViewTeaserBiggestWinner::buildTimer(BulkImageList& list, engine::Group& content) {
    auto timer = _newGrp(&content);
    timer->setY(kTimerY);
    placePicture(list, "timerbg", *timer);
    ring_ = ProgressRing::init(100, 25);
    ring_->view()->setName(kRing);
    ring_->view()->setScale(0.13, 0.13);
    timer->insert(ring_->view());
    placePicture(list, "timericon", *timer);
}

void GameViewTeaserBiggestWinner::buildNextStep(BulkImageList& list, engine::Group& content, double width) {
    auto block = _newGrp(&content);
    block->setY(inferno() ? kTimerlessNextStepY : kNextStepY);
    if (inferno()) placePicture(list, "display", *block);
    auto line = [&block, width](const std::string& text, double size, double y) {
        return Utils::createTextOption(block.get(), {.text = text,
                                                     .size = size,
                                                     .font = FNT->bold(),
                                                     .y = y,
                                                     .shadowColor = "000000",
                                                     .shadowAlpha = 0.5,
                                                     .glowColor = "3bb3ff",
                                                     .maxWidth = width});
    };
    line(S_("bigwinner.winlayer_next_level"), 7.5, -14);
    // Only this line is kept, as the two around it do not change; it shows the placeholder until
    // update sets the amount.
    amount_ = line(kPlaceholder, 13.75, 0);
    line(Utils::toUpper(S_("rewards.reward_chips")), 11.25, 14);
}

void GameViewTeaserBiggestWinner::update() {
    if (isDestroyed() || !bigWinnerManager.exists()) return;
    const double next = bigWinnerManager->getNextWinStep();
    // Progress pushes call this too, so the text is set again only when the step differs from the
    // one shown.
    if (amount_ && next != shownStep_) {
        // The manager reports -1 when no step is active, which reads as a dash.
        amount_->setText(next == -1 ? std::string("-") : Utils::formatNumber(next));
        shownStep_ = next;
    }
    // Percent to degrees: 25 percent becomes 90. Missing progress counts as 0, which the ring
    // still draws as a sliver of one degree.
    if (ring_) ring_->update(3.6 * bigWinnerManager->getClimbProgress().value_or(0));
}

std::string GameViewTeaserBiggestWinner::stepAmountText() const { return amount_ ? amount_->text() : std::string(); }

void GameViewTeaserBiggestWinner::inView(bool state) {
    GameViewBaseClass::inView(state);
    // The base class runs first, and the hook is left out for a destroyed panel, so no timer is
    // started on it.
    if (!isDestroyed()) onInView(state);
}

void GameViewTeaserBiggestWinner::onInView(bool state) {
    if (!state) return tweenGroup()->stopIdTimer(kFlashTimer);
    std::weak_ptr<Teaser> weak = weak_from_this();
    tweenGroup()->timerId(
        kFlashTimer, kFlashEveryMs,
        [weak] {
            if (auto self = std::static_pointer_cast<GameViewTeaserBiggestWinner>(weak.lock())) self->flashAnimation();
        },
        0);
    // The timer's own first round comes only after kFlashEveryMs, so one flash is played at once.
    flashAnimation();
}

void GameViewTeaserBiggestWinner::flashAnimation() {
    if (isDestroyed() || !flashImg_) return;
    struct Flash {
        std::int64_t at, fadeMs;
        bool mirrored;
    };
    // Two strikes: the first appears at 100 ms and has faded by 400, the second, mirrored, appears
    // at 500 and has faded by 1000. They share one picture, so the first fade must end before the
    // second begins.
    for (const Flash flash : {Flash{100, 300, false}, Flash{500, 500, true}}) {
        tweenGroup()->timer(flash.at, [this, flash] {
            if (isDestroyed() || !flashImg_) return;
            flashImg_->setAlpha(1);
            flashImg_->setXScale(flash.mirrored ? -1 : 1);
            flashImg_->setRotation(static_cast<double>(_random(-10, 10)));
            flashImg_->setX(static_cast<double>(_random(-20, 20)));
            tweenGroup()->to(flashImg_, {.alpha = 0, .timeMs = flash.fadeMs});
        });
    }
}

void GameViewTeaserBiggestWinner::destroy() {
    if (isDestroyed()) return;
    // listening_ tells whether this panel ever registered; the manager may also be gone before the
    // panel is.
    if (listening_ && bigWinnerManager.exists()) bigWinnerManager->removeUpdateListener(tag_);
    listening_ = false;
    if (ring_) ring_->destroy();
    GameViewBaseClass::destroy();
}

// Each panel is created with its frame, while the flags of the minimised bar need only the slug.
void registerBigWinnerTeasers(TeaserClassRegistry& teasers) {
    teasers.addGameView("biggest-winner", [](const std::string& slug, GameViewFrameClass& frame) {
        return std::make_shared<GameViewTeaserBiggestWinner>(slug, &frame);
    });
    teasers.add("biggest-winner", TeaserKind::GameViewMini,
                [](const std::string& slug) { return std::make_shared<GameViewMiniTeaserBiggestWinner>(slug); });
    teasers.addGameView("biggest-winner-inferno", [](const std::string& slug, GameViewFrameClass& frame) {
        return std::make_shared<GameViewTeaserBiggestWinnerInferno>(slug, &frame);
    });
    teasers.add("biggest-winner-inferno", TeaserKind::GameViewMini,
                [](const std::string& slug) { return std::make_shared<GameViewMiniTeaserBiggestWinnerInferno>(slug); });
}
