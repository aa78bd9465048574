/*
 * Builds the board game's panel from a list of pictures and keeps its fill, die and dice count in
 * step with boardgameManager. loadAssets names the pictures, onAssetsComplete builds the groups
 * from them, and refresh redraws from the manager's current numbers whenever the manager calls
 * back. Those callbacks hold the teaser weakly and do nothing once it is gone or destroyed. The
 * mini teaser draws no progress of its own: it compares the new value with the last one and flags
 * a change.
 */
#include "src/view/events-v2/boardgame/GameViewTeaserClass.h"

#include <optional>
#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/display/Group.h"
#include "engine/display/Mask.h"
#include "engine/json/JsonRead.h"
#include "src/manager/assetManager.h"
#include "src/manager/assetManager/BulkRemoteImages.h"
#include "src/manager/boardgameManager.h"
#include "src/manager/fontManager.h"
#include "src/manager/localizationManager.h"
#include "src/manager/teaserManager.h"
#include "src/manager/tweenManager.h"
#include "utils/kit/Anim.h"
#include "utils/kit/AssetPath.h"
#include "utils/kit/Globals.h"
#include "utils/kit/ShapeKit.h"
#include "utils/kit/TextKit.h"
#include "utils/kit/TouchGroupButton.h"

namespace {

// The record's asset folder, its theme or else its slug, is a name from the
// server: only a plain one may enter a picture's path.
bool safeFolder(const std::shared_ptr<nlohmann::json>& params, const std::string& slug) {
    // A theme in the record wins even when it is unusable: theme "a/b" with slug "board" is
    // refused for its slash, without falling back to the slug.
    const std::string folder =
        params && engine::json::has(*params, "theme") ? engine::json::getString(*params, "theme") : slug;
    if (kit::isSafeAssetPath(folder) && folder.find('/') == std::string::npos) return true;
    engine::log::warn("board teaser folder \"" + folder + "\" refused; nothing loads");
    return false;
}

// A cached file of the list as the mask of target, at the asset manager's mask scale.
void maskWith(BulkImageList& list, const char* key, engine::DisplayObject& target) {
    auto* entry = list.find(key);
    auto file = entry ? entry->getMaskAsset() : std::nullopt;
    // A missing entry, an entry without a file and a mask the engine will not set all end here:
    // the target keeps its scale and the key is logged.
    if (!file || !engine::setMask(target, file->fileName, file->directory)) {
        return engine::log::warn(std::string("board teaser without its mask ") + key);
    }
    const double scale = assetManager->getMaskSize();
    engine::setMaskScale(target, scale, scale);
}

}  // namespace

GameViewTeaserBoardgame::GameViewTeaserBoardgame(std::string teaserSlug, GameViewFrameClass* frame)
    : GameViewBaseClass(std::move(teaserSlug), frame) {}

void GameViewTeaserBoardgame::loadAssets() {
    // Leaving before the base call means that nothing is requested from a refused folder.
    if (!safeFolder(getConfig(), slug)) return;
    auto list = BulkImageList::create();
    addIngame(*list, "logo", logoFile());
    for (const char* key : {"bg_count", "icon_bg_count", "icon_dicecup", "btn_buy", "btn_info", "btn_event"}) {
        addIngame(*list, key, std::string(key) + ".png");
    }
    // The fill and the die are later taken as ready groups straight from their list entries, not
    // through placePicture; the two entries marked isMask are read through getMaskAsset in
    // maskWith.
    addIngame(*list, "bar_fill", "bar_fill.png").cache = false;
    addIngame(*list, "icon_dice", "icon_dice.png").cache = false;
    addIngame(*list, "bar_mask", "bar_mask.png").isMask = true;
    addIngame(*list, "mask_dicecup", "mask_dicecup.png").isMask = true;
    GameViewBaseClass::loadAssets(ingamePath("bg.png"), std::move(list));
}

void GameViewTeaserBoardgame::onAssetsComplete(BulkImageList& list) {
    GameViewBaseClass::onAssetsComplete(list);
    // There may be no content even after the base call; then nothing is built and no refresher is
    // registered.
    if (!content()) return;
    content()->setName("gameview.boardgame." + slug);
    auto logoAndInfo = addLogoAndInfo(list, content(), -85);
    // On the logo's right end, clear of the panel's rim beside it.
    logoAndInfo.info->view()->setPosition(38, -92);
    buildDiceGroup(list);
    buildEventButton(list);
    buildProgressBox(list);
    content()->insert(box_);  // in front of everything else

    std::weak_ptr<Teaser> weak = weak_from_this();
    // Registered only after the parts exist, as refresh works on them. weak_from_this yields a
    // Teaser, hence the cast back before the call.
    boardgameManager->superTeaserRefresher([weak] {
        auto self = std::static_pointer_cast<GameViewTeaserBoardgame>(weak.lock());
        if (self && !self->isDestroyed()) self->refresh();
    });
    // Data that came before the pictures is drawn now; otherwise the panel waits in its empty
    // state for the manager's call.
    if (boardgameManager->hasBoardgameData()) refresh();
}

void GameViewTeaserBoardgame::buildProgressBox(BulkImageList& list) {
    box_ = kit::_newGrp(content());
    box_->setY(-35);
    auto bg = placePicture(list, "bg_count", *box_);
    // The text area follows the picture's width: a box 120 wide leaves 106 for the task text.
    kit::Utils::createTextOption(box_.get(), {.text = kit::S_("boardgame.task"),
                                              .size = 9.5,
                                              .font = FNT->numberCondensed(),
                                              .color = "FFFFFF",
                                              .y = -8,
                                              .shadowColor = "000000",
                                              .maxHeight = 30,
                                              .maxAreaWidth = bg->width() - 14});
    auto bar = kit::_newGrp(box_);
    bar->setY(14);
    if (auto* fill = list.find("bar_fill"); fill && fill->group) {
        fill_ = fill->group;
        bar->insert(fill_);
        // The fill slides inside the masked bar, so its x alone decides how much of it shows. For
        // a width of 120 this sets -120, while fillX gives -100 at 0 %, -50 at 50 % and 0 at 100
        // %; even 0 % therefore looks different from a bar not refreshed yet.
        fill_->setX(-fill_->width());  // empty until the first refresh
    }
    maskWith(list, "bar_mask", *bar);
    auto icon = placePicture(list, "icon_bg_count", *box_);
    // On the bar's left end, inside the box.
    icon->setPosition(-(fill_ ? fill_->width() : 0) / 2 + 8, 14);
}

void GameViewTeaserBoardgame::buildDiceGroup(BulkImageList& list) {
    auto group = kit::_newGrp();
    cup_ = placePicture(list, "icon_dicecup", *group);
    // A group of its own for the die, so that the mask set below cuts the die alone and leaves the
    // cup, the label and the count plate whole.
    auto inside = kit::_newGrp(group);
    if (auto* dice = list.find("icon_dice"); dice && dice->group) {
        dice_ = dice->group;
        inside->insert(dice_);
        dice_->setVisible(false);
    }
    maskWith(list, "mask_dicecup", *inside);
    playNow_ = kit::Utils::createTextOption(group.get(), {.text = kit::S_("boardgame.button_playnow"),
                                                          .size = 9.5,
                                                          .font = FNT->bold(),
                                                          .color = "FFFFFF",
                                                          .y = 28,
                                                          .glowColor = "000000"});
    // The label and the die start hidden; refresh shows both once the dice count is above zero.
    playNow_->group()->setVisible(false);
    auto plate = kit::_newGrp(group);
    plate->setPosition(28, -20);
    placePicture(list, "btn_buy", *plate);
    count_ = kit::Utils::createTextOption(plate.get(), {.text = "0", .size = 12, .font = FNT->bold(), .color = "FFFFFF"});
    std::weak_ptr<Teaser> weak = weak_from_this();
    // diceGroup_ keeps the button's view rather than the group built above, so naming and moving
    // it affects the whole button.
    diceGroup_ = kit::TouchGroupButton::create(group, [weak] {
                     auto self = weak.lock();
                     if (self && !self->isDestroyed()) boardgameManager->openBoardgame();
                 })->view();
    diceGroup_->setName("gameview.boardgame.dice");
    content()->insert(diceGroup_);
    diceGroup_->setY(30);
}

void GameViewTeaserBoardgame::buildEventButton(BulkImageList& list) {
    auto group = kit::_newGrp();
    auto button = placePicture(list, "btn_event", *group);
    kit::Utils::createTextOption(group.get(), {.text = kit::S_("oktoberfest2018_sb.menu_event"),
                                               .size = 12,
                                               .font = FNT->bold(),
                                               .color = "FFFFFF",
                                               .maxWidth = button->width() - 10});
    std::weak_ptr<Teaser> weak = weak_from_this();
    // This button goes through teaserManager, whereas the dice cup opens the board directly
    // through boardgameManager.
    eventButton_ = kit::TouchGroupButton::create(group, [weak] {
                       auto self = weak.lock();
                       if (self && !self->isDestroyed()) teaserManager->touchOnTeaserSimple("boardgame", "");
                   })->view();
    eventButton_->setName("gameview.boardgame.event");
    content()->insert(eventButton_);
    eventButton_->setY(88);
}

// Can run any number of times: it reads everything from the manager anew, and the parts that were
// never built are skipped.
void GameViewTeaserBoardgame::refresh() {
    if (isDestroyed()) return;
    const bool hasDice = boardgameManager->getDiceCount() > 0;
    if (dice_) dice_->setVisible(hasDice);
    if (playNow_) playNow_->group()->setVisible(hasDice);
    if (hasDice) {
        std::weak_ptr<Teaser> weak = weak_from_this();
        // The timer runs under a fixed id so that a later refresh without dice can stop it by that
        // id.
        tweenGroup()->timerId(kShakeTimer, kShakeMs, [weak] {
            auto self = std::static_pointer_cast<GameViewTeaserBoardgame>(weak.lock());
            // Out of view the run ends before the counter, so shakes_ counts only the runs that
            // happened in view.
            if (!self || self->isDestroyed() || !self->isInView()) return;
            ++self->shakes_;
            if (self->dice_) kit::Anim::fadeInFlash(self->dice_, 0.2);
            if (self->cup_) kit::Anim::rotaShake(self->cup_);
        }, 0);
    } else {
        tweenGroup()->stopIdTimer(kShakeTimer);
    }
    if (fill_) {
        // The end of the tween holds the fill weakly too: if the picture has gone by then, the
        // flash is skipped.
        std::weak_ptr<engine::DisplayObject> fill = fill_;
        tweenGroup()->to(fill_, {.x = fillX(fill_->width(), boardgameManager->getRollProgress()),
                                 .easing = engine::easing::inQuad,
                                 .onComplete = [fill](engine::DisplayObject&) {
                                     if (auto f = fill.lock()) kit::Anim::flash(f, 0.4);
                                 }});
    }
    // The number is written at zero as well, so the plate reads "0" while the die and the label
    // are hidden.
    if (count_) count_->setText(std::to_string(boardgameManager->getDiceCount()));
}

void GameViewMiniTeaserBoardgame::onAssetsComplete(BulkImageList& list) {
    GameViewMiniBaseClass::onAssetsComplete(list);
    // The starting value is taken before the refresher is registered, so progress made before the
    // flag was built raises no badge.
    progress_ = boardgameManager->getRollProgress();
    std::weak_ptr<Teaser> weak = weak_from_this();
    boardgameManager->addSideTeaserRefresher([weak] {
        auto self = std::static_pointer_cast<GameViewMiniTeaserBoardgame>(weak.lock());
        if (!self || self->isDestroyed()) return;
        const double progress = boardgameManager->getRollProgress();
        // A move from 40 to 55 while the flag is not active sets the badge to 1 and flashes the
        // background. A further move to 70 sets it to 1 again: the badge marks a change and does
        // not add changes up.
        if (!self->isActive() && progress != self->progress_) {
            if (self->badge()) self->badge()->setCount(1);
            if (self->bg()) kit::Anim::flash(self->bg(), 0.4);
            ++self->flashes_;
        }
        // Stored even while the flag is active, so a change that came during that time is not
        // reported afterwards.
        self->progress_ = progress;
    });
}
