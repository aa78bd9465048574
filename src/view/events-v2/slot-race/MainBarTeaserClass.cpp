/*
 * Fills the slot race teaser with a symbol and a flag count. onBuilt() sets up both and registers
 * with the linked race under listenerTag(), so that the count follows the race's updates.
 * refresh() draws the count, and destroy() takes the listener off before the base class tears
 * down.
 */
#include "src/view/events-v2/slot-race/MainBarTeaserClass.h"

#include <utility>

#include "engine/display/Group.h"
#include "src/manager/assetManager/BulkRemoteImages.h"
#include "src/manager/tweenManager.h"
#include "src/view/events-v2/slot-race/slotraceManager.h"
#include "utils/kit/MotionKit.h"
#include "utils/kit/NumberKit.h"
#include "utils/kit/TextKit.h"

namespace channelrace::slot {

namespace {
constexpr double kSymbolX = 8, kCountX = 34, kFlashAlpha = 0.4, kBounce = 0.8;
}

std::shared_ptr<MainBarTeaserSlotRace> MainBarTeaserSlotRace::create(const std::string& slug) {
    auto teaser = std::make_shared<MainBarTeaserSlotRace>(slug);
    teaser->start();
    return teaser;
}

// The symbol changes with the event: never the stored copy.
void MainBarTeaserSlotRace::addPictures(BulkImageList& list) const {
    list["icon"].url = mainbarPicture("icon");
    list["icon"].cache = false;
}

void MainBarTeaserSlotRace::onBuilt() {
    if (auto* icon = picture("icon"); icon && icon->group) {
        symbol_ = icon->group;
        content()->insert(symbol_);
        symbol_->setX(kSymbolX);
        // The timer holds the symbol weakly, so it does not keep the group alive, and a tick that
        // finds it gone or removed does nothing.
        std::weak_ptr<engine::Group> weak = symbol_;
        tweenGroup()->timer(
            kSymbolEveryMs,
            [weak] {
                auto symbol = weak.lock();
                if (!symbol || symbol->isRemoved()) return;
                kit::Utils::flash(symbol, kFlashAlpha, kFlashMs);
                kit::Utils::bounce(symbol, kBounce);
            },
            0);
    }
    auto label = makeValueLabel();
    label->group()->setX(label->group()->x() + kCountX);
    label->group()->setName("mainbar.slot-race.count");
    setAmountLabel(std::move(label));
    if (SlotRace* race = linkedSlotRace()) {
        race->addUpdateListener(listenerTag(), refreshWhileBuilt([tag = listenerTag()] {
                                    // This step captures only the tag and looks the race up again,
                                    // so it depends on neither the teaser nor an old race pointer.
                                    if (SlotRace* r = linkedSlotRace()) r->removeUpdateListener(tag);
                                }));
        listening_ = true;
    }
    // The first count is drawn here, since the listener only brings later changes. The label must
    // be set by now, as refresh() returns without one.
    refresh();
}

void MainBarTeaserSlotRace::refresh() {
    if (!amountLabel()) return;
    const SlotRace* race = linkedSlotRace();
    // Without a linked race the count shows 0.
    amountLabel()->setText(kit::Utils::formatNumber(race ? race->getFlagCount() : 0));
}

void MainBarTeaserSlotRace::destroy() {
    if (listening_) {
        if (SlotRace* race = linkedSlotRace()) race->removeUpdateListener(listenerTag());
    }
    listening_ = false;
    symbol_.reset();
    MainBarTeaserBase::destroy();
}

}  // namespace channelrace::slot
