/*
 * Writes the number of collected items on the cell and rewrites it whenever bonusBazarManager
 * notifies. drawExtras starts listening and destroy stops it, both under a tag numbered by a
 * counter that all cells of this class share.
 */
#include "src/view/events-v2/bonusbazar/GameListTeaserClass.h"

#include <utility>

#include "engine/display/Group.h"
#include "src/manager/fontManager.h"
#include "src/view/events-v2/bonusbazar/bonusBazarManager.h"
#include "src/view/events-v2/components/TeaserClasses.h"
#include "utils/kit/TextKit.h"

namespace {
int gMade = 0;
}  // namespace

GameListTeaserBonusBazar::GameListTeaserBonusBazar(std::string slug, ImageTeaserLook look)
    : ImageTeaser(std::move(slug), look), tag_("gamelistteaser#" + std::to_string(++gMade)) {}

void GameListTeaserBonusBazar::drawExtras(engine::Group& content) {
    content_ = std::static_pointer_cast<engine::Group>(content.shared_from_this());
    // Let go first, or updateCount would take a text left from an earlier draw off its group.
    itemCountText_.reset();
    updateCount();
    std::weak_ptr<Teaser> weak = weak_from_this();
    // The manager keeps one listener per tag, so drawing again replaces this cell's listener
    // instead of adding a second.
    bonusBazarManager->addUpdateListener(tag_, [weak] {
        auto self = std::static_pointer_cast<GameListTeaserBonusBazar>(weak.lock());
        if (self && !self->isDestroyed()) self->updateCount();
    });
}

void GameListTeaserBonusBazar::updateCount() {
    // The old text goes before the checks below, so a count that falls from 3 to 0 leaves no
    // number behind.
    if (itemCountText_) itemCountText_->group()->removeSelf();
    itemCountText_.reset();
    const auto content = content_.lock();
    const auto items = bonusBazarManager->getCollectedItems();
    if (!content || content->isRemoved() || items <= 0) return;
    itemCountText_ = kit::Utils::createTextOption(content.get(), {.text = std::to_string(items), .size = 18,
                                                                  .font = FNT->bold(), .color = "FFFFFF",
                                                                  .y = kCountY, .shadowColor = "000000"});
    itemCountText_->group()->setName("gamelistteaser.bonusbazar.count");
}

void GameListTeaserBonusBazar::destroy() {
    // The manager may already be gone when a cell ends.
    if (bonusBazarManager.exists()) bonusBazarManager->removeUpdateListener(tag_);
    ImageTeaser::destroy();
}

void registerBonusBazarGameListTeaser(TeaserClassRegistry& registry) {
    registry.add(GameListTeaserBonusBazar::kFolder, TeaserKind::GameList, [](const std::string& slug) {
        return ImageTeaser::create<GameListTeaserBonusBazar>(
            slug, {.kind = TeaserKind::GameList, .stripY = 72, .textY = 72, .retry = true});
    });
}
