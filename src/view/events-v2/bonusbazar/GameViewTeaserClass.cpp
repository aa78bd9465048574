/*
 * Lays out the bazar's panel beside the slot and keeps its bar and item count current. Once the
 * pictures are there, onAssetsComplete builds the parts, sets the bar to the present progress and
 * then starts listening to bonusBazarManager; each notification runs update, which moves the bar
 * and rewrites the count. destroy ends the listening before the base class takes the panel down.
 */
#include "src/view/events-v2/bonusbazar/GameViewTeaserClass.h"

#include <utility>

#include "engine/display/Group.h"
#include "src/manager/assetManager/BulkRemoteImages.h"
#include "src/manager/fontManager.h"
#include "src/manager/localizationManager.h"
#include "src/manager/tweenManager.h"
#include "src/view/events-v2/bonusbazar/bonusBazarManager.h"
#include "utils/kit/Anim.h"
#include "utils/kit/Globals.h"
#include "utils/kit/TextKit.h"
#include "utils/kit/TouchGroupButton.h"

namespace {
// Top to bottom below the bar over the slot: logo, count, texts, bar, button.
// From below the top bar to above the screen's bottom edge, the bar clear of
// the button.
// The task text wraps to two lines of a readable size within its width.
constexpr double kLogoY = -95, kCountY = -54, kItemNameY = -30, kPlayCollectY = -15, kBarY = 59, kButtonY = 128;
constexpr double kInfoX = 39, kPlayCollectSize = 8, kPlayCollectHeight = 20;
}  // namespace

GameViewTeaserBonusBazar::GameViewTeaserBonusBazar(std::string teaserSlug, GameViewFrameClass* frame)
    : GameViewBaseClass(std::move(teaserSlug), frame), tag_("ingamebar" + newInstanceTag()) {}

std::string GameViewTeaserBonusBazar::text(const std::string& key) const {
    // The theme follows the prefix without a separator: theme "2" and key "btn_text" look up
    // "bonusbazar2.btn_text".
    return kit::S_("bonusbazar" + bonusBazarManager->getTheme() + "." + key);
}

void GameViewTeaserBonusBazar::loadAssets() {
    if (!ingameFolderIsSafe("bonus bazar panel")) return;
    auto list = BulkImageList::create();
    addIngame(*list, "logo", logoFile());
    addIngame(*list, "btn_info", "bg_info_btn.png");
    // Several of the bar's keys are not looked up by name in this class: addFillBar receives the
    // whole list, so a key renamed here must still match what it expects.
    for (const char* key : {"bar_bg", "bar_fill_end", "bar_reflection", "quest_bg_icon", "bg_item_icon", "event_btn"}) {
        addIngame(*list, key, std::string(key) + ".png");
    }
    addIngame(*list, "bar_fill", "bar_fill.png").cache = false;
    addIngame(*list, "bar_mask", "bar_mask.png").isMask = true;
    GameViewBaseClass::loadAssets(ingamePath("bg.png"), std::move(list));
}

void GameViewTeaserBonusBazar::onAssetsComplete(BulkImageList& list) {
    GameViewBaseClass::onAssetsComplete(list);
    if (!content()) return;
    content()->setName("gameview.bonusbazar." + slug);
    auto head = addLogoAndInfo(list, content(), kLogoY);
    // The info button sits 12 above the logo's line, at y = -107, and to the right of the middle.
    head.info->view()->setPosition(kInfoX, kLogoY - 12);

    countGroup_ = kit::_newGrp(content());
    countGroup_->setY(kCountY);
    placePicture(list, "bg_item_icon", *countGroup_);
    // Needs countGroup_, which was set just above; without that group showCount draws nothing.
    showCount();
    kit::Utils::createTextOption(content().get(), {.text = text("item_name"), .size = 10, .font = FNT->bold(),
                                                   .color = "FFFFFF", .y = kItemNameY, .maxWidth = 110});
    kit::Utils::createTextOption(content().get(), {.text = text("play_collect"), .size = kPlayCollectSize,
                                                   .font = FNT->bold(), .color = "FFFFFF", .y = kPlayCollectY,
                                                   .maxHeight = kPlayCollectHeight,
                                                   .maxAreaWidth = kPlayCollectWidth});
    buildBar(list, *content());
    buildEventButton(list);

    kit::Anim::flash(bar_.fill, 0.4);
    // The first value goes through place; later ones go through moveTo with the panel's tween
    // group.
    bar_.place(bonusBazarManager->getProgress());
    std::weak_ptr<Teaser> weak = weak_from_this();
    bonusBazarManager->addUpdateListener(tag_, [weak] {
        auto self = std::static_pointer_cast<GameViewTeaserBonusBazar>(weak.lock());
        if (self && !self->isDestroyed()) self->update();
    });
    // Stays false when there was no content, and destroy then has no listener to remove.
    listening_ = true;
}

void GameViewTeaserBonusBazar::buildBar(BulkImageList& list, engine::Group& parent) {
    auto bar = kit::_newGrp(&parent);
    bar->setY(kBarY);
    placePicture(list, "bar_bg", *bar);
    bar_ = addFillBar(list, *bar, 0);
    // Uses the height addFillBar has just returned, so the bar must come first: a bar 100 high
    // puts the icon at y = -55.
    placePicture(list, "quest_bg_icon", *bar)->setY(-bar_.height / 2 - 5);
}

void GameViewTeaserBonusBazar::buildEventButton(BulkImageList& list) {
    auto picture = kit::_newGrp();
    placePicture(list, "event_btn", *picture);
    kit::Utils::createTextOption(picture.get(), {.text = text("btn_text"), .size = 11, .font = FNT->bold(),
                                                 .color = "FFFFFF", .maxWidth = 96});
    // The press captures nothing of the panel, so it needs no check that the panel is still alive;
    // showBazarOverlay itself decides whether the bazar can open.
    auto button = kit::TouchGroupButton::create(picture, [] { bonusBazarManager->showBazarOverlay(); });
    button->view()->setName("gameview.bonusbazar.event");
    button->view()->setY(kButtonY);
    content()->insert(button->view());
}

void GameViewTeaserBonusBazar::showCount() {
    if (!countGroup_) return;
    // The text is made anew for each value, so the old one must leave the group first or the two
    // numbers would overlap. Unlike the games-list cell, this one also shows a zero.
    if (itemTextField_) itemTextField_->group()->removeSelf();
    itemTextField_ = kit::Utils::createTextOption(
        countGroup_.get(), {.text = std::to_string(bonusBazarManager->getCollectedItems()), .size = 16,
                            .font = FNT->bold(), .color = "FFFFFF", .y = 2, .shadowColor = "000000"});
    itemTextField_->group()->setName("gameview.bonusbazar.count");
}

void GameViewTeaserBonusBazar::update() {
    // Without a built bar nothing is redrawn, the count included.
    if (!bar_.built()) return;
    kit::Anim::flash(bar_.fill, 0.5);
    bar_.moveTo(bonusBazarManager->getProgress(), *tweenGroup());
    showCount();
}

void GameViewTeaserBonusBazar::destroy() {
    if (isDestroyed()) return;
    // The listener goes before the base teardown, so no update can reach a panel that is half
    // taken down.
    if (listening_ && bonusBazarManager.exists()) bonusBazarManager->removeUpdateListener(tag_);
    listening_ = false;
    GameViewBaseClass::destroy();
}
