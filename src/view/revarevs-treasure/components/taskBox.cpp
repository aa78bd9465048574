/*
 * Builds one task box from a task record and handles its taps. Two faces lie on top of each other:
 * the task face with text and progress, and the switch face, where the task can be exchanged;
 * toggleSwitch fades from one to the other, and switchShown_ tells which one is wanted. Whether an
 * exchange is free, locked for a while or to be paid with jokers is asked of
 * revarevsTreasureManager. sendSwitch passes the request to it, and the host's callbacks then
 * rebuild the boxes or the screen. Button and tween callbacks hold the box weakly.
 */
#include "src/view/revarevs-treasure/components/taskBox.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <utility>

#include "engine/display/Group.h"
#include "engine/display/Shapes.h"
#include "engine/input/TouchEvent.h"
#include "engine/json/JsonRead.h"
#include "src/manager/FeatureConfigManager.h"
#include "src/manager/adManager.h"
#include "src/manager/assetManager.h"
#include "src/manager/dataManager.h"
#include "src/manager/gameManager.h"
#include "src/manager/localizationManager.h"
#include "src/manager/tweenManager.h"
#include "src/manager/uiManager.h"
#include "src/view/revarevs-treasure/revarevsTreasureManager.h"
#include "src/view/ui/effects/ParticleEffects.h"
#include "utils/kit/Anim.h"
#include "utils/kit/AssetPath.h"
#include "utils/kit/Globals.h"
#include "utils/kit/Interface.h"
#include "utils/kit/NumberKit.h"
#include "utils/kit/RemoteSourceImage.h"
#include "utils/kit/TextKit.h"
#include "utils/kit/TimeKit.h"

using nlohmann::json;
namespace jr = engine::json;

namespace {

constexpr const char* kContext = "ChestTaskRecord";
// Also used as the height: the box is laid out as a square around its centre, with its edges at
// -75 and 75.
constexpr double kBoxWidth = 150;
// Both faces fade over the same time, so one comes up as the other goes.
constexpr std::int64_t kFadeMs = 200;

bool revarevSetting(const char* key) { return FeatureConfigManager::isValue("revarev", key); }

// Makes a picture button with an optional caption and returns its view for the caller to place. An
// empty text leaves the caption out.
std::shared_ptr<engine::Group> hitButton(engine::Group* parent, const std::string& image, const std::string& text,
                                         std::function<void()> onTap) {
    auto group = kit::_newGrp();
    kit::_newImg(group, image);
    if (!text.empty()) {
        kit::Utils::createTextOption(group.get(), {.text = text, .size = 12, .font = UiManager::getBoldFont(),
                                                   .color = "ffffff", .maxWidth = 64});
    }
    // A nearly invisible rectangle gives the button a tap area of 70 by 30 that does not depend on
    // the picture's size.
    auto area = engine::Rect::create(group.get(), 0, 0, 70, 30);
    area->setAlpha(0.01);
    auto button = kit::Interface::createTouchButton(parent, group, std::move(onTap));
    return button.view;
}

}  // namespace

namespace treasureui {

std::shared_ptr<engine::Group> jokerButton(engine::Group* parent, const std::string& caption, int price,
                                           std::function<void()> onTap) {
    auto group = kit::_newGrp();
    auto bg = kit::_newImg(group, "revarevchest/joker/cta_button");
    // The lower limit of 60 keeps room for caption and price on a narrow picture; the picture
    // itself is not widened.
    const double w = std::max(bg->width(), 60.0);
    kit::Utils::createTextOption(group.get(), {.text = caption, .size = 9, .font = UiManager::getBoldFont(),
                                               .color = "ffffff", .y = -bg->height() / 4, .maxWidth = w - 10});
    constexpr double kPriceSize = 16;
    auto price_ = kit::Utils::createTextOption(group.get(), {.text = std::to_string(price), .size = kPriceSize,
                                                             .font = UiManager::getBoldFont(), .color = "ffffff",
                                                             .y = bg->height() / 6, .maxWidth = w / 2});
    price_->group()->setName("revarevstreasure.jokerPrice");
    auto joker = kit::_newImg(group, "mainbar-v3/wallet_joker");
    // A little taller than the digits, so the joker reads as the price's
    // currency, and clear of the button's lower rim; price and joker centred
    // as one pair.
    const double scale = joker->height() > 0 ? kPriceSize * 1.15 / joker->height() : 0.5;
    joker->setScale(scale, scale);
    constexpr double kGap = 3;
    const double textW = price_->getWidth(), jokerW = joker->width() * scale;
    // Left edge of the pair. With a price 20 wide and a joker 18 wide it is -(20 + 3 + 18) / 2 =
    // -20.5, so the price is centred at -10.5 and the joker at 11.5.
    const double left = -(textW + kGap + jokerW) / 2;
    price_->group()->setX(left + textW / 2);
    joker->setPosition(left + textW + kGap + jokerW / 2, bg->height() / 6);
    return kit::Interface::createTouchButton(parent, group, std::move(onTap)).view;
}

}  // namespace treasureui

// Building is a separate step after the constructor because build() uses weak_from_this(), which
// gives an empty pointer until a shared_ptr owns the box. Its callbacks would then do nothing.
std::shared_ptr<TaskBox> TaskBox::create(TaskBoxHost host, int place, const json& task) {
    std::shared_ptr<TaskBox> box(new TaskBox(std::move(host), place, task));
    box->build();
    return box;
}

// The task is taken by value, so the box keeps its own copy and later changes to the caller's
// record do not reach it.
TaskBox::TaskBox(TaskBoxHost host, int place, json task) : host_(std::move(host)), place_(place), task_(std::move(task)) {}

TaskBox::~TaskBox() = default;

// Dropping the last pointer to the box does not take its view off the screen; that needs this
// call. The glimmer goes first, as its view lies inside view_.
void TaskBox::destroy() {
    if (glimmer_) glimmer_->destroy();
    if (view_) view_->removeSelf();
}

void TaskBox::build() {
    view_ = kit::_newGrp();
    view_->setName("revarevstreasure.box" + std::to_string(place_));
    // Has to be read before the faces are built: buildTaskFace picks the done mark by it, and the
    // switch button is hidden by it further down.
    done_ = jr::getInt(task_, "state", 0, kContext) == 1;
    background_ = kit::_newImg(view_, "revarevchest/ft_challenge_box");
    // Lies over the background in the same place and stays hidden until toggleSwitch swaps the two
    // for the joker exchange.
    jokerCard_ = kit::_newImg(view_, "revarevchest/joker/task_card");
    jokerCard_->setVisible(false);
    glimmer_ = std::make_shared<ParticleEffects>(host_.tweens);
    // The same height as the icon's holder, so the sparks glimmer round the icon; being inserted
    // earlier, they lie behind it.
    glimmer_->view()->setY(-36);
    view_->insert(glimmer_->view());
    auto spark1 = kit::_newGrp(glimmer_->view());
    auto spark2 = kit::_newGrp(glimmer_->view());
    kit::_newImg(spark1, "revarevchest/ft_challenge_box_spark1");
    kit::_newImg(spark2, "revarevchest/ft_challenge_box_spark2");
    glimmer_->glim(3000, 0.2, {spark1, spark2}, true);
    // The icon belongs to view_ and not to a face, so it stays through a switch. It has to exist
    // before buildTaskFace, which dims it for a done task, and to lie below the switch face, whose
    // warning sign covers its corner.
    buildIcon();
    taskFace_ = kit::_newGrp(view_);
    taskFace_->setName("revarevstreasure.taskFace");
    buildTaskFace();
    buildSwitchFace();

    // The box owns the button and the button owns this callback; a shared pointer in it would
    // close a circle and keep the box alive for good.
    std::weak_ptr<TaskBox> weak = weak_from_this();
    auto switchGroup = kit::_newGrp();
    kit::_newImg(switchGroup, "revarevchest/ft_challenge_btn_switch");
    switchActive_ = kit::_newImg(switchGroup, "revarevchest/ft_challenge_btn_switch_active");
    switchButton_ = kit::Interface::createTouchButton(view_.get(), switchGroup, [weak] {
                        if (auto self = weak.lock()) self->toggleSwitch();
                    }).view;
    switchButton_->setName("revarevstreasure.switch");
    // The upper right corner, 14 units in from both edges: (61, -61).
    switchButton_->setPosition(kBoxWidth / 2 - 14, -kBoxWidth / 2 + 14);
    // The button is held back while the scripted sequence runs, but only if the setting asks for
    // it.
    const bool hidden = revarevSetting("task-switch-scripted-sequence") && revarevsTreasureManager->isScriptedSequenceRunning();
    if (hidden || done_) {
        // Visibility and hit testing are turned off together; code that brings the button back has
        // to undo both.
        switchButton_->setVisible(false);
        switchButton_->setHitTestable(false);
    }
}

// Picks the icon in three steps: the thumbnail of the task's game, else a picture named after the
// task's type, else the default icon. icon_ is set on each path, since the task face dims it
// later.
void TaskBox::buildIcon() {
    const auto& options = jr::getObject(task_, "options", kContext);
    const auto slug = jr::getString(options, "gameSlug", "", kContext);
    const auto type = jr::getString(task_, "type", "", kContext);
    auto holder = kit::_newGrp(view_);
    holder->setY(-36);  // a game's 65-high thumbnail stays inside the box's rim
    // The slug becomes part of the thumbnail's path, so one that fails the path check is treated
    // like a task without a game.
    if (!slug.empty() && kit::isSafeAssetPath(slug)) {
        const auto game = dataManager->getGameBySlug(slug);
        // A multilingual game has one thumbnail per locale: slug "abc" with locale "de" gives
        // games-live/abc/thumbnail_de.png, other games use games-live/abc/thumbnail.png.
        const bool multilingual = jr::getInt(jr::getObject(game, "mobile"), "multilingual", 0) == 1;
        auto image = kit::RemoteSourceImage::create({.url = "games-live/" + slug + "/thumbnail" +
                                                            (multilingual ? "_" + kit::_locale() : "") + ".png",
                                                     .placeholder = "revarevchest/icons/icon_default",
                                                     .width = 65, .height = 65, .fromContentServer = true});
        icon_ = image->getDisplayGroup();
        // The callback keeps a copy of the slug and needs nothing from the box.
        auto button = kit::Interface::createTouchButton(holder.get(), icon_, [slug] { gameManager->startGame(slug); });
        button.view->setName("revarevstreasure.gameIcon");
        return;
    }
    std::string path = "revarevchest/icons/icon_" + type;
    // The type comes from the record, so its picture has to pass the path check and also be
    // present.
    if (!kit::isSafeAssetPath(path) || !assetManager->imageExits(path)) path = "revarevchest/icons/icon_default";
    // Made without a parent: depending on the type it goes into the holder inside a touch button
    // or directly.
    icon_ = kit::_newImg(path);
    icon_->setName("revarevstreasure.icon");
    // Only the video tasks have a type icon that can be tapped; it starts the ad.
    if (type == "watch-video" || type == "watch-videos") {
        kit::Interface::createTouchButton(holder.get(), icon_, [] { adManager->startVideoAd(false, "teaser-rewardedvideo"); });
    } else {
        holder->insert(icon_);
    }
}

// Fills the face with the task's text and at most one thing in the bottom row: the progress bar,
// the done mark or the play button. A task at 0 or 100 that is neither done nor tied to a game
// leaves the row empty.
void TaskBox::buildTaskFace() {
    const auto& options = jr::getObject(task_, "options", kContext);
    const auto type = jr::getString(task_, "type", "", kContext);
    const double progress = jr::getNumber(task_, "progress", 0, kContext);
    auto texts = kit::_newGrp(taskFace_);
    texts->setY(15);
    const std::string symbol = "revarevchest/symbols/" + RevarevsTreasureManager::symbolKey(options);
    // The three-line layout needs the symbol's picture; without it the task falls back to the
    // plain text below.
    if (type == "collect-symbols" && kit::isSafeAssetPath(symbol) && assetManager->imageExits(symbol)) {
        kit::Utils::createTextOption(texts.get(), {.text = kit::S_("revarevstreasure.task_collectsymbols1"), .size = 11,
                                                   .font = UiManager::getBoldFont(), .color = "ffffff", .y = -12});
        // Anchored at its right end, the number grows to the left and keeps clear of the symbol:
        // 5x and 5000x both end at -12. An amount out of range is shown as 0.
        kit::Utils::createTextOption(
            texts.get(), {.text = kit::Utils::formatNumber(jr::numberInRange(jr::getNumber(options, "amount", 0, kContext), jr::range::kAmount, "treasure:task amount").value_or(0)) + "x", .size = 11,
                          .font = UiManager::getBoldFont(), .color = "ffffff", .x = -12, .anchorX = 1});
        auto image = kit::_newImg(texts, symbol);
        image->setScale(0.4, 0.4);
        image->setX(4);
        const auto game = gameManager->getGameName(jr::getString(options, "gameSlug", "", kContext));
        kit::Utils::createTextOption(texts.get(), {.text = kit::S_("revarevstreasure.task_collectsymbols2", {{"game", game}}),
                                                   .size = 11, .font = UiManager::getBoldFont(), .color = "ffffff", .y = 12});
    } else {
        auto text = kit::Utils::createTextOption(texts.get(), {.text = revarevsTreasureManager->getTaskText(task_),
                                                               .size = 11, .font = UiManager::getBoldFont(),
                                                               .color = "ffffff", .maxHeight = 50,
                                                               .maxAreaWidth = kBoxWidth - 20});
        text->group()->setName("revarevstreasure.taskText");
    }
    const double bottom = kBoxWidth / 2 - 22;
    // Both limits are excluded, and the bar comes before the done state: any progress between them
    // shows the bar.
    if (progress > 0 && progress < 100) {
        auto bar = kit::_newGrp(taskFace_);
        bar->setPosition(-12, bottom);
        kit::_newImg(bar, "revarevchest/ft_challenge_box_barbg");
        auto fill = kit::_newImg("revarevchest/ft_challenge_box_bar_fill");
        // The bar takes a share from 0 to 1, the record holds percent: 40 becomes 0.4.
        auto progressBar = kit::Interface::createProgressBar(fill, progress / 100);
        bar->insert(progressBar.view);
        // Rounded down, so 99.7 reads 99% and the label does not claim 100% while the bar is still
        // shown.
        percent_ = kit::Utils::createTextOption(taskFace_.get(), {.text = std::to_string(engine::json::wholeNumber(std::floor(progress), 0, engine::json::range::kProgress)) + "%",
                                                                  .size = 11, .font = UiManager::getBoldFont(),
                                                                  .color = "ffffff", .x = 52, .y = bottom});
        percent_->group()->setName("revarevstreasure.percent");
    } else if (done_) {
        texts->setAlpha(0.8);
        if (icon_) icon_->setAlpha(0.8);
        background_->setAlpha(0.5);
        // The mark is created only here; onFinalPosition uses its presence to tell whether there
        // is something to animate.
        doneMark_ = kit::_newImg(taskFace_, "revarevchest/ft_challenge_ico_complete");
        doneMark_->setName("revarevstreasure.done");
        doneMark_->setY(bottom);
    } else if (!jr::getString(options, "gameSlug", "", kContext).empty()) {
        const auto slug = jr::getString(options, "gameSlug", "", kContext);
        playButton_ = hitButton(taskFace_.get(), "revarevchest/ft_challenge_box_btn", kit::S_("revarevstreasure.playbutton"),
                                [slug] { gameManager->startGame(slug); });
        playButton_->setName("revarevstreasure.play");
        playButton_->setY(bottom);
    }
}

// Builds every control the face may need, one over the other, and leaves the choice to
// toggleSwitch: the bar with no and yes for a free exchange, the ok button while it is locked, and
// the joker button if jokers may pay for it.
void TaskBox::buildSwitchFace() {
    switchFace_ = kit::_newGrp(view_);
    switchFace_->setName("revarevstreasure.switchFace");
    switchFace_->setAlpha(0);
    // Alpha 0 and invisible is the closed state; toggleSwitch makes the face visible before it
    // fades it in.
    switchFace_->setVisible(false);
    // On the icon's lower right corner: the icon stays on this face, and the
    // game's name runs across its upper part.
    warning_ = kit::_newImg(switchFace_, "revarevchest/ft_challenge_ico_warning");
    warning_->setPosition(24, -22);
    exchangeText_ = kit::Utils::createTextOption(switchFace_.get(), {.text = kit::S_("revarevstreasure.exchange_task"),
                                                                     .size = 11, .font = UiManager::getBoldFont(),
                                                                     .color = "ffffff", .y = 10,
                                                                     .maxAreaWidth = kBoxWidth - 20});
    std::weak_ptr<TaskBox> weak = weak_from_this();
    // The confirm bar's foot keeps clear of the box's lower frame line.
    const double bottom = kBoxWidth / 2 - 24;
    // Both ok and no call toggleSwitch, which closes the face because they can only be tapped
    // while it is open.
    okButton_ = hitButton(switchFace_.get(), "revarevchest/ft_challenge_box_btn", kit::S_("revarevstreasure.ok_btn"), [weak] {
        if (auto self = weak.lock()) self->toggleSwitch();
    });
    okButton_->setName("revarevstreasure.ok");
    okButton_->setY(bottom);
    okButton_->setVisible(false);
    confirmBar_ = kit::_newGrp(switchFace_);
    confirmBar_->setY(bottom - 2);
    kit::_newImg(confirmBar_, "revarevchest/ft_challenge_box_btn2");
    auto no = hitButton(confirmBar_.get(), "revarevchest/ft_challenge_box_btn", kit::S_("revarevstreasure.no_btn"), [weak] {
        if (auto self = weak.lock()) self->toggleSwitch();
    });
    no->setName("revarevstreasure.no");
    // Both buttons inside the bar's rim, with air between them and round them.
    no->setX(-31);
    no->setScale(0.9, 0.9);
    yesButton_ = hitButton(confirmBar_.get(), "revarevchest/ft_challenge_box_btn", kit::S_("revarevstreasure.yes_btn"), [weak] {
        if (auto self = weak.lock()) self->sendSwitch(false);
    });
    yesButton_->setName("revarevstreasure.yes");
    yesButton_->setX(31);
    yesButton_->setScale(0.9, 0.9);

    // Decided once per build: the joker controls exist only if the setting is on and the free
    // exchange was locked at this moment. Otherwise jokerText_ and jokerButton_ stay null, so
    // later code has to test them.
    jokerVariant_ = revarevSetting("joker-currency") && !revarevsTreasureManager->canChangeTask();
    if (!jokerVariant_) return;
    jokerText_ = kit::Utils::createTextOption(switchFace_.get(), {.text = kit::S_("revarevstreasure.joker_taskswitch_1"),
                                                                  .size = 11, .font = UiManager::getBoldFont(),
                                                                  .color = "ffffff", .y = 6,
                                                                  .maxAreaWidth = kBoxWidth - 20});
    // The price is read now and stays as it is until the box is built again.
    jokerButton_ = treasureui::jokerButton(switchFace_.get(), kit::S_("revarevstreasure.joker_taskswitch_2"),
                                           revarevsTreasureManager->getJokerTaskSwitchCost(), [weak] {
                                               if (auto self = weak.lock()) self->sendSwitch(true);
                                           });
    jokerButton_->setName("revarevstreasure.jokerSwitch");
    jokerButton_->setY(bottom - 4);
}

void TaskBox::sendSwitch(bool useJoker) {
    // One request until its answer.
    if (sending_) return;
    sending_ = true;
    std::weak_ptr<TaskBox> weak = weak_from_this();
    // Copied out of the host together with the place, so the boxes are rebuilt on the answer even
    // if this one is gone by then.
    auto rebuild = host_.rebuildBoxes;
    const int place = place_;
    revarevsTreasureManager->changeTask(jr::field(task_, "id"), useJoker, [weak, rebuild, place] {
        // Cleared before the rebuild, so that a box that outlives the answer can send again.
        if (auto self = weak.lock()) self->sending_ = false;
        if (rebuild) rebuild(place);
    });
}

// Opens the switch face when it is closed and closes it when it is open. The manager is asked on
// each opening, so the controls match the lock at that moment and not at build time.
void TaskBox::toggleSwitch() {
    if (done_) return;
    auto& tw = *host_.tweens;
    std::weak_ptr<TaskBox> weak = weak_from_this();
    if (switchShown_) {
        // Set before the tweens start, because their end callbacks compare against it to notice a
        // tap that came during the fade.
        switchShown_ = false;
        tw.to(switchFace_, {.alpha = 0, .timeMs = kFadeMs, .onComplete = [weak](engine::DisplayObject& face) {
                                face.setVisible(false);
                                auto self = weak.lock();
                                // The controls are put back only if the face is still meant to be
                                // closed; otherwise a newer opening has already arranged them.
                                if (!self || self->switchShown_) return;
                                self->okButton_->setVisible(false);
                                self->confirmBar_->setVisible(!self->jokerVariant_ || revarevsTreasureManager->canChangeTask());
                            }});
        // Made visible again first, as the end of the opening fade has hidden it.
        taskFace_->setVisible(true);
        tw.to(taskFace_, {.alpha = 1, .timeMs = kFadeMs});
        return;
    }
    switchShown_ = true;
    kit::Anim::bounce(warning_);
    kit::Anim::flash(warning_);
    tw.to(taskFace_, {.alpha = 0, .timeMs = kFadeMs, .onComplete = [weak](engine::DisplayObject& face) {
                          // With an opening tap at 0 ms and a closing one at 100 ms, switchShown_
                          // is false by the time this fade would end at 200 ms, and the task face
                          // stays visible.
                          if (auto self = weak.lock(); self && self->switchShown_) face.setVisible(false);
                      }});
    switchFace_->setVisible(true);
    tw.to(switchFace_, {.alpha = 1, .timeMs = kFadeMs});
    if (revarevsTreasureManager->canChangeTask()) {
        // The cool-down passed since the build: the free switch alone.
        confirmBar_->setVisible(true);
        okButton_->setVisible(false);
        // The lines from here on undo what an earlier opening under the lock has left: the
        // countdown in the text, the joker controls and the card in place of the background.
        exchangeText_->group()->setVisible(true);
        exchangeText_->setText(kit::S_("revarevstreasure.exchange_task"));
        if (jokerText_) jokerText_->group()->setVisible(false);
        if (jokerButton_) jokerButton_->setVisible(false);
        jokerCard_->setVisible(false);
        background_->setVisible(true);
        return;
    }
    // Still locked: plain boxes show the countdown with an ok button that just closes the face.
    confirmBar_->setVisible(false);
    okButton_->setVisible(true);
    // The joker button takes the place of ok, and jokerText_ shows the countdown instead of
    // exchangeText_.
    if (jokerVariant_) {
        okButton_->setVisible(false);
        jokerCard_->setVisible(true);
        background_->setVisible(false);
        exchangeText_->group()->setVisible(false);
    }
    // Called once directly, since the timer first fires after a second and the text would be out
    // of date until then.
    showCountdown();
    std::weak_ptr<TaskBox> box = weak;
    // The lock is the manager's and not this box's, so its end calls for a rebuild of the whole
    // screen. The callback is copied because the timer can outlive the box.
    auto rebuildScreen = host_.rebuildScreen;
    tw.timerId(kCountdownTimer, 1000, [box, rebuildScreen] {
        if (revarevsTreasureManager->getChangeTaskCountDown() <= 0) {
            if (rebuildScreen) rebuildScreen();
            return;
        }
        if (auto self = box.lock()) self->showCountdown();
    }, -1);
}

void TaskBox::showCountdown() {
    // The count can already be past its end when this runs; the lower limit of 0 keeps a negative
    // time off the label.
    const auto left = kit::Utils::timeleftToReadable(std::max<std::int64_t>(0, revarevsTreasureManager->getChangeTaskCountDown()));
    // Writes to the label that toggleSwitch leaves visible under the lock: jokerText_ in the joker
    // variant, otherwise exchangeText_.
    if (jokerVariant_ && jokerText_) {
        jokerText_->setText(kit::S_("revarevstreasure.joker_taskswitch_1") + "\n" + left);
    } else {
        exchangeText_->setText(kit::S_("revarevstreasure.locked") + "\n" + left);
    }
}

// Draws the eye to a finished task once its box is in place; without a done mark there is nothing
// to do.
void TaskBox::onFinalPosition() {
    if (!doneMark_) return;
    kit::Anim::flash(doneMark_, 0.6);
    kit::Anim::bounce(doneMark_, 1.2);
}

void TaskBox::refreshActiveSwitchBtn() {
    // The picture exists only after build(), hence the test.
    if (switchActive_) switchActive_->setVisible(true);
}
