/*
 * Builds the treasure chest panel beside the slot: one of three tasks at a time with its text and
 * bar, arrows to page between them, and a chest with lights, a gloss and the count of finished
 * tasks. The figures come from revarevsTreasureManager. onAssetsComplete builds the fixed parts,
 * picks the first task and registers update, which then redraws progress, count and chest.
 * buildTask replaces task_ as a whole, and both it and update pass the progress to setProgress,
 * which turns it into bar, percent and colours.
 */
#include "src/view/events-v2/revarevs-treasure/GameViewTeaserClass.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/display/FillEffect.h"
#include "engine/display/Group.h"
#include "engine/display/Mask.h"
#include "engine/display/Shapes.h"
#include "engine/display/Text.h"
#include "engine/input/TouchEvent.h"
#include "engine/json/JsonRead.h"
#include "engine/transition/Easing.h"
#include "src/manager/assetManager.h"
#include "src/manager/gameManager.h"
#include "src/manager/localizationManager.h"
#include "src/manager/tweenManager.h"
#include "src/manager/uiManager.h"
#include "src/view/revarevs-treasure/revarevsTreasureManager.h"
#include "src/view/ui/effects/ParticleEffects.h"
#include "utils/kit/Anim.h"
#include "utils/kit/Globals.h"
#include "utils/kit/NumberKit.h"
#include "utils/kit/TextKit.h"
#include "utils/kit/TouchGroupButton.h"

using namespace kit;
using nlohmann::json;

namespace {
constexpr const char* kContext = "TaskRecord";
constexpr int kTasks = 3;

// An unseen rectangle that still takes taps: an invisible object normally gets none, and
// setHitTestable keeps it in the hit test. This lets a touch area be larger than the picture it
// belongs to.
std::shared_ptr<engine::Rect> tapArea(engine::Group& parent, double x, double y, double w, double h) {
    auto area = engine::Rect::create(&parent, x, y, w, h);
    area->setVisible(false);
    area->setHitTestable(true);
    return area;
}

void setTextColor(TextObject& text, std::string_view hex) {
    const auto rgb = Utils::hex2rgb(hex);
    text.field()->setFillColor(rgb.r, rgb.g, rgb.b);
}
}  // namespace

void GameViewTeaserRevarev::loadAssets() {
    // The chest's pictures always lie in the slug's folder, whatever the theme.
    const std::string base = "events/" + slug + "/ingame/";
    const std::string locale = _locale();
    auto list = BulkImageList::create();
    auto add = [&](const char* key, const std::string& file) -> ImageBufferItem& {
        auto& entry = (*list)[key];
        entry.url = base + file;
        return entry;
    };
    add("logo", "logo/logo_" + locale + ".png");
    // The bar's picture is only preloaded here, because buildTask clones a copy of its own for
    // every task it shows.
    auto& fill = add("bar_fill", "bar_fill.png");
    fill.onlyPreload = true;
    fill.cache = false;
    add("quest_bg", "bg_amount.png");
    add("btn_arrow_l", "btn_arrow_l.png");
    // Both arrows use the same file; the right one is mirrored later by an x scale of -1.
    add("btn_arrow_r", "btn_arrow_l.png");
    add("btn_info", "btn_info.png");
    add("chest_spark1", "chest_spark1.png");
    add("chest_spark2", "chest_spark2.png");
    add("ico_complete", "ico_complete.png").cache = false;
    // One file under three keys makes three pictures, so update can show or hide each light by
    // itself.
    for (const char* light : {"chestlight1", "chestlight2", "chestlight3"}) add(light, "chestlight.png").cache = false;
    add("chestmask", "chestmask.png").isMask = true;
    add("open", "open_" + locale + ".png").cache = false;
    GameViewBaseClass::loadAssets(base + "bg.png", std::move(list));
}

void GameViewTeaserRevarev::onAssetsComplete(BulkImageList& list) {
    GameViewBaseClass::onAssetsComplete(list);
    auto content = this->content();
    // Without content nothing is built and listening_ stays false, so destroy has no listener to
    // remove.
    if (!content) return;

    auto logo = _newGrp(content);
    logo->setPosition(0, -89);
    placePicture(list, "logo", *logo);
    logo->setName("gameview.revarev.logo");
    logo->setHitTestable(true);
    logo->addTapListener([](const engine::TapEvent&) {
        revarevsTreasureManager->showOverlay();
        return true;
    });

    auto infoGroup = _newGrp();
    placePicture(list, "btn_info", *infoGroup);
    info_ = TouchGroupButton::create(infoGroup, [] { revarevsTreasureManager->showOverlay(nullptr, true); });
    content->insert(info_->view());
    info_->view()->setName("gameview.revarev.info");
    info_->view()->setPosition(40, -111);

    // The arrows' touch areas reach past their pictures.
    auto arrows = _newGrp(content);
    // step is -1 for the left arrow and 1 for the right. It chooses the name and is what page adds
    // to the index.
    auto makeArrow = [&](const char* key, double x, double xScale, int step) {
        auto group = _newGrp();
        placePicture(list, key, *group);
        tapArea(*group, 0, 20, 45, 70);
        auto button = Interface::createTouchButton(arrows.get(), group, [this, step] { page(step); });
        button.view->setName(step < 0 ? "gameview.revarev.arrowLeft" : "gameview.revarev.arrowRight");
        button.view->setPosition(x, -50.5);
        button.view->setXScale(xScale);
        return button;
    };
    arrowLeft_ = makeArrow("btn_arrow_l", -25, 1, -1);
    arrowRight_ = makeArrow("btn_arrow_r", 22, -1, 1);

    buildChest(list);

    // First task: the first bound to the running game, else the unfinished
    // one with the highest place, else the first.
    json chosen = revarevsTreasureManager->getTaskBySort(1);
    const json lastGame = gameManager->getLastPlayedGame();
    const std::string running = engine::json::getString(lastGame, "slug", "", "GameRecord");
    for (int sort = 1; sort <= kTasks; ++sort) {
        json task = revarevsTreasureManager->getTaskBySort(sort);
        if (task.is_null()) continue;
        const auto& options = engine::json::getObject(task, "options", kContext);
        // An empty running slug must not count as a match, since a task without a gameSlug reads
        // as empty too.
        if (!running.empty() && engine::json::getString(options, "gameSlug", "", kContext) == running) {
            chosen = task;
            break;
        }
        // There is no break here, so a later unfinished task replaces an earlier one: with
        // progress 100, 40 and 20 the third is chosen. A task of the running game still wins, as
        // it ends the loop.
        if (engine::json::getNumber(task, "progress", 0, kContext) < 100) chosen = task;
    }
    if (!chosen.is_null()) {
        // index_ has to name the task on show, because page counts on from it.
        index_ = static_cast<int>(engine::json::getInt(chosen, "sort", 1, kContext, engine::json::range::kIndex));
        buildTask(chosen);
    }
    // Gives lights, count and open picture their first state. update uses them without a check, so
    // it may run only after buildChest.
    update();
    revarevsTreasureManager->addUpdateListener(kListenerTag, [this] { update(); });
    listening_ = true;
}

// Lays the chest from back to front, since what is inserted later is drawn on top: lights, gloss,
// sparks, the open picture, the count and at last the tap areas.
void GameViewTeaserRevarev::buildChest(BulkImageList& list) {
    auto content = this->content();
    auto lights = _newGrp(content);
    lights->setPosition(-2, 83.5);
    const double lightX[] = {-18.2, 0, 17};
    const char* lightKeys[] = {"chestlight1", "chestlight2", "chestlight3"};
    for (std::size_t i = 0; i < lights_.size(); ++i) {
        lights_[i] = placePicture(list, lightKeys[i], *lights);
        lights_[i]->setScale(2, 2);
        lights_[i]->setX(lightX[i]);
        // Added to the colours beneath, the light brightens the chest instead of covering it.
        engine::setBlendMode(*lights_[i], engine::BlendMode::Add);
    }

    gloss_ = _newGrp(content);
    gloss_->setPosition(-13, 81);
    // The group carries the mask, so glossImage_ can sweep through while the outline stands still.
    // Without a mask file this step is left out and the gloss is still built.
    if (auto* mask = list.find("chestmask")) {
        if (auto file = mask->getMaskAsset();
            file && engine::setMask(*gloss_, file->fileName, file->directory)) {
            engine::setMaskScale(*gloss_, assetManager->getMaskSize(), assetManager->getMaskSize());
        }
    }
    glossImage_ = _newImg(gloss_, kGloss);
    glossImage_->setScale(3, 3);
    glossImage_->setAlpha(0);
    engine::setBlendMode(*glossImage_, engine::BlendMode::Add);

    auto sparkle = _newGrp(content);
    sparkle->setPosition(-2, 82);
    auto sparks = _newGrp(sparkle);
    sparks->setY(-10);
    glimmer_ = std::make_shared<ParticleEffects>(tweenGroup());
    sparks->insert(glimmer_->view());
    // The sparks go into glimmer_'s own view, and glimmer_ is kept as a member so that destroy can
    // end it.
    auto spark1 = _newGrp(glimmer_->view());
    auto spark2 = _newGrp(glimmer_->view());
    placePicture(list, "chest_spark1", *spark1);
    placePicture(list, "chest_spark2", *spark2);
    glimmer_->glim(3000, 0.8, {spark1, spark2}, true);

    openGroup_ = _newGrp(content);
    openGroup_->setPosition(-2, 82);
    openImage_ = placePicture(list, "open", *openGroup_);
    // The alpha doubles as a flag: update sets it to 1 while the chest can be collected, and
    // sweepGloss animates the open picture only when it is above 0.
    openGroup_->setAlpha(0);

    auto countGroup = _newGrp(content);
    countGroup->setPosition(-2, 112);
    placePicture(list, "quest_bg", *countGroup);
    count_ = Utils::createTextOption(countGroup.get(), {.text = "0/3", .size = 14, .font = UiManager::getBoldFont(),
                                                        .color = "FFFFFF", .y = -2.5, .shadowColor = "000000"});

    // Either area opens the chest screen once per tap.
    chestAreas_[0] = tapArea(*content, 0, 80, 100, 70);
    chestAreas_[1] = tapArea(*content, -2, 82, 100, 75);
    chestAreas_[0]->setName("gameview.revarev.chest");
    for (auto& area : chestAreas_) {
        area->addTapListener([](const engine::TapEvent&) {
            revarevsTreasureManager->showOverlay(nullptr, false);
            return true;
        });
    }
    // Comes last because it needs glossImage_ and the open picture; from here on the gloss keeps
    // itself going.
    sweepGloss();
}

// Runs the gloss from x -128 to 180 in 1.2 s and books its own next run after a random 3 to 8 s.
// The shortest pause is longer than a sweep, so one has ended before the next begins. Once the
// teaser is destroyed a late call returns without booking another.
void GameViewTeaserRevarev::sweepGloss() {
    if (isDestroyed() || !glossImage_) return;
    glossImage_->setX(-128);
    glossImage_->setAlpha(1);
    tweenGroup()->to(glossImage_, {.x = 180, .timeMs = 1200, .easing = engine::easing::inQuad});
    if (openGroup_ && openGroup_->alpha() > 0) {
        Anim::hover(openImage_);
        Anim::fadeInFlash(openImage_, 0.5);
    }
    tweenGroup()->timerId(kGlossTimer, _random(3000, 8000), [this] { sweepGloss(); });
}

void GameViewTeaserRevarev::update() {
    if (isDestroyed() || !content()) return;
    if (task_.view) {
        // Looked up by the sort the panel was built with and not by index_: page moves index_ on
        // at once, while the old task stays up until its text has slid out.
        json task = revarevsTreasureManager->getTaskBySort(task_.sort);
        if (!task.is_null()) setProgress(engine::json::getNumber(task, "progress", 0, kContext));
    }
    const int done = revarevsTreasureManager->getCompletedTaskCount();
    const bool collectable = revarevsTreasureManager->isCollectable();
    openGroup_->setAlpha(collectable ? 1 : 0);
    for (std::size_t i = 0; i < lights_.size(); ++i) {
        // Light i is on from i + 1 finished tasks, so with 2 done the first two shine. When the
        // chest can be collected all three go out and the open picture shows instead.
        lights_[i]->setVisible(!collectable && done >= static_cast<int>(i) + 1);
    }
    count_->setText(std::to_string(done) + "/3");
}

void GameViewTeaserRevarev::page(int step) {
    if (isDestroyed()) return;
    index_ += step;
    // The pages form a ring: from 3 a step of 1 gives 4 and so 1, from 1 a step of -1 gives 0 and
    // so 3.
    if (index_ < 1) index_ = kTasks;
    if (index_ > kTasks) index_ = 1;
    json task = revarevsTreasureManager->getTaskBySort(index_);
    // With no task at this place the panel stays as it is, but index_ keeps its new value, so the
    // next tap goes on past the gap.
    if (task.is_null()) return;
    if (!task_.view) {
        buildTask(task);
        return;
    }
    // The old text slides out the way the player paged, then the new panel.
    auto old = task_.texts;
    // With a step of 1 the text moves 15 to the left, with -1 to the right. The sort is captured
    // by value and the task is read again at the end, so the new panel starts with the progress of
    // that moment.
    tweenGroup()->to(old, {.x = old->x() - 15 * step, .alpha = 0, .timeMs = 200,
                           .onComplete = [this, sort = index_](engine::DisplayObject&) {
                               if (isDestroyed()) return;
                               json now = revarevsTreasureManager->getTaskBySort(sort);
                               if (!now.is_null()) buildTask(now);
                           }});
}

// Removes the old panel and starts from an empty task_, so that no label, bar or shown value of
// the last task is carried over. The removal has to come before the reset, which drops the pointer
// to the old view.
void GameViewTeaserRevarev::buildTask(const json& task) {
    if (task_.view) task_.view->removeSelf();
    task_ = {};
    task_.sort = static_cast<int>(engine::json::getInt(task, "sort", 0, kContext, engine::json::range::kIndex));
    task_.view = _newGrp(content());
    task_.view->setPosition(-3, -13);
    task_.texts = _newGrp(task_.view);
    addTaskTexts(task);

    auto* fill = assetList() ? assetList()->find("bar_fill") : nullptr;
    std::weak_ptr<Teaser> weak = weak_from_this();
    auto fillCopy = fill ? fill->cloneGroup([weak, this](const RemoteImageResult&) {
        // The teaser is locked first and held for the whole callback, as its members may be
        // touched only while it lives. task_ is read as it is when the picture arrives, so the bar
        // gets the progress then on show.
        if (auto alive = weak.lock(); !alive || isDestroyed() || !task_.bar.filler) return;
        // The bar had no size before its picture came.
        task_.bar.setProgress(task_.shown / 100);
        Anim::flash(task_.bar.filler, 0.5);
    })
                         : _newGrp();
    task_.bar = Interface::createProgressBar(fillCopy, 0);
    task_.view->insert(task_.bar.view);
    task_.bar.view->setPosition(1, 48.2);

    auto* icon = assetList() ? assetList()->find("ico_complete") : nullptr;
    // Without the icon an empty group stands in, so setProgress can use task_.complete without a
    // check.
    task_.complete = icon ? icon->cloneGroup() : _newGrp();
    task_.view->insert(task_.complete);
    task_.complete->setPosition(3, 45);
    // Hidden at first, because setProgress bounces the icon only when it turns from hidden to
    // visible. A task that is finished already therefore bounces when it is paged in.
    task_.complete->setVisible(false);

    // Centred on the bar and small enough to stay inside its rim.
    task_.percent = Utils::createTextOption(task_.view.get(), {.size = 11.5, .font = UiManager::getBoldFont(),
                                                               .color = "ffffff", .x = 1, .y = 48.5,
                                                               .shadowColor = "000000", .maxWidth = 40});
    // Has to come last: setProgress writes to the texts, the bar, the percent and the icon, which
    // must all exist by now.
    setProgress(engine::json::getNumber(task, "progress", 0, kContext));
}

// A task of type collect-symbols whose picture exists is shown as two lines of text with the
// amount and the symbol between them. Any other type, or a missing picture, falls through to the
// single text from the manager.
void GameViewTeaserRevarev::addTaskTexts(const json& task) {
    auto text = [this](std::string value, double x, double y, double size, std::optional<double> wrap,
                       const std::string& align = "center") {
        TextOption o{.text = std::move(value), .size = size, .font = UiManager::getBoldFont(), .color = "ffffff",
                     .x = x, .y = y, .shadowColor = "000000", .shadowAlpha = 0.5, .maxAreaWidth = wrap,
                     .align = align};
        // The right anchor pins the end of the text, so a longer amount grows to the left and away
        // from the symbol.
        if (align == "right") o.anchorX = 1;
        // The helper collects each label it makes, so setProgress can recolour them all.
        task_.labels.push_back(Utils::createTextOption(task_.texts.get(), o));
    };
    const auto& options = engine::json::getObject(task, "options", kContext);
    if (engine::json::getString(task, "type", "", kContext) == "collect-symbols") {
        const std::string picturePath = "revarevchest/symbols/" + RevarevsTreasureManager::symbolKey(options);
        if (assetManager->imageExits(picturePath)) {
            const std::string game = engine::json::getString(options, "gameSlug", "", kContext);
            text(S_("revarevstreasure.task_collectsymbols1"), 0, -15, 9, 82);
            text(Utils::formatNumber(engine::json::getNumber(options, "amount", 0, kContext)) + "x", 0, 5, 15,
                 std::nullopt, "right");
            task_.symbol = _newImg(task_.texts, picturePath);
            task_.symbol->setAnchor(0, 0.5);
            task_.symbol->setPosition(-5, 7);
            text(S_("revarevstreasure.task_collectsymbols2", {{"game", gameManager->getGameName(game)}}), 0, 29, 9, 82);
            return;
        }
    }
    text(revarevsTreasureManager->getTaskText(task), 0, 5, 9, 82);
}

void GameViewTeaserRevarev::setProgress(double progress) {
    if (isDestroyed() || !content() || !task_.view) return;
    // Rounded down and kept within 0 to 100: 99.7 shows as 99% and is not complete yet, while 120
    // counts as 100.
    const double p = std::clamp(std::floor(progress), 0.0, 100.0);
    // Kept in percent for the callback in buildTask, which sets the bar again when its picture
    // arrives late.
    task_.shown = p;
    task_.bar.setProgress(p / 100);
    task_.percent->setText(Utils::formatNumber(p) + "%");
    const bool complete = p >= 100;
    for (auto& label : task_.labels) setTextColor(*label, complete ? "ffe0a2" : "ffffff");
    task_.texts->setAlpha(complete ? 0.8 : 1);
    task_.percent->group()->setVisible(!complete);
    // The icon bounces only on the change to complete; further updates at 100 leave it still. If
    // the progress falls below 100 it is hidden, and the next completion bounces it again.
    if (complete && !task_.complete->isVisible()) {
        task_.complete->setVisible(true);
        Anim::bounce(task_.complete);
    } else if (!complete) {
        task_.complete->setVisible(false);
    }
}

void GameViewTeaserRevarev::destroy() {
    if (isDestroyed()) return;
    GameViewBaseClass::destroy();
    // The listener captured a plain this, so it has to be taken off here. The exists test covers a
    // manager that is gone already.
    if (listening_ && revarevsTreasureManager.exists()) revarevsTreasureManager->removeUpdateListener(kListenerTag);
    listening_ = false;
    // Null when the teaser is destroyed before buildChest has run.
    if (glimmer_) glimmer_->destroy();
}
