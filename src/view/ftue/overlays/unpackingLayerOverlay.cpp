/*
 * Plays a pack opening as a chain of timers and tweens in which each step starts the next. init()
 * clears the state and calls present(), which builds the stage and sets the time of the tear;
 * startDealing() then plans the slots before the first card moves. From there dealNext() raises a
 * card, turn() shows its face and flies it to its slot, and the landing calls dealNext() again, so
 * one card is under way at a time. slotOf_[i] is the slot of dealt card i, and next_ counts the
 * cards already out.
 */
#include "src/view/ftue/overlays/unpackingLayerOverlay.h"

#include <algorithm>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/display/Group.h"
#include "engine/transition/Easing.h"
#include "src/manager/soundManager.h"
#include "src/manager/treasureCardManager.h"
#include "src/manager/tweenManager.h"
#include "src/manager/uimanager/OverlayRegistry.h"
#include "src/view/treasurecards/components/collectioncard.h"
#include "src/view/ui/effects/ParticleEffects.h"
#include "utils/kit/Anim.h"
#include "utils/kit/Globals.h"
#include "utils/kit/Interface.h"

using namespace kit;
namespace ease = engine::easing;
using nlohmann::json;

namespace {
// Holds the fields that both drawings of a card share. dealNext() and turn() add coveredCard, and
// turn() also adds the amount.
json recordOf(const TreasureCardManager::DealtCard& card) {
    return {{"card", card.card}, {"title", card.title}, {"slug", card.slug}, {"rarity", card.rarity},
            {"compilationId", card.compilationId}};
}
// Slug "rome" with rarity 2 gives "rome_r2", so cards that differ only in their other fields share
// one slot.
std::string kindOf(const TreasureCardManager::DealtCard& card) {
    return card.slug + "_r" + std::to_string(card.rarity);
}
}  // namespace

void registerTreasureCardLayers(OverlayRegistry& overlays) {
    overlays.add(UnpackingLayerOverlay::kModule, [] { return std::make_shared<UnpackingLayerOverlay>(); });
}

void UnpackingLayerOverlay::init(const OverlayParams& params) {
    BaseOverlay::init(params);
    // next_ and slotOf_ have to start afresh together: dealNext() compares them, and a next_ left
    // from an earlier run would skip the first cards of the new deal or end it at once.
    slots_.clear();
    slotOf_.clear();
    faces_.clear();
    next_ = 0;
    dealing_ = ending_ = false;
    present();
}

void UnpackingLayerOverlay::present() {
    BaseOverlay::present();
    const double halfW = _screenWidth() / 2, halfH = _screenHeight() / 2;
    _newImg(content(), std::string(kFolder) + "bg");
    // The first row's cards stand inside the backdrop, well below the
    // headline, so the rows fill the backdrop's middle rather than its top.
    firstRowY_ = -halfH + 140;
    // Children of content draw in the order they were added, so the rows and cards_ are made
    // before the pack and a card starts out behind it.
    row1_ = _newGrp(content());
    row1_->setY(firstRowY_);
    row2_ = _newGrp(content());
    row2_->setY(firstRowY_ + kSecondRowBelow);
    cards_ = _newGrp(content());
    pack_ = CardPack::build(*content(), kFolder, tweenGroup());
    pack_.group->setY(30);
    header_ = _newGrp(content());
    header_->setY(-halfH + 35);
    Anim::bounce(_newImg(header_, std::string(kFolder) + "headers/header_1_" + _locale()));
    // The callbacks hold the layer weakly, so a pending timer does not keep it in memory. They
    // also check for destruction after locking, since a destroyed layer may still have an owner.
    std::weak_ptr<Overlay> weak = weak_from_this();
    auto close = Interface::createCloseButton(content().get(), [weak] {
        if (auto self = std::static_pointer_cast<BaseOverlay>(weak.lock()); self && !self->isDestroyed()) {
            self->close();
        }
    });
    close_ = close.view;
    close_->setName("unpacking.close");
    close_->setPosition(halfW - 30, -halfH + 30);

    CardPack::wobble(tweenGroup(), pack_.closedPack, 0.7, 1.3);
    Anim::flash(pack_.closedPack, 0.6);
    Anim::bounce(pack_.closedPack, 0.2);
    soundManager->playSFX("treasurecards/sounds/cardcomplete");
    auto self = [weak] { return std::static_pointer_cast<UnpackingLayerOverlay>(weak.lock()); };
    tweenGroup()->timer(kHintEveryMs, [self] {
        if (auto s = self(); s && s->alive()) s->pack_.showHint();
    }, -1);
    tweenGroup()->timer(kTearAtMs, [self] {
        if (auto s = self(); s && s->alive()) s->tearPack();
    });
}

void UnpackingLayerOverlay::tearPack() {
    // The pack makes way in steps: y is 30 at first, 100 from here, 200 when dealing starts, 40
    // lower when a card of the fourth kind has risen, and 300 as it fades out in ending().
    tweenGroup()->to(pack_.group, {.y = 100, .timeMs = 500, .easing = ease::outQuad});
    soundManager->playSFX("treasurecards/sounds/hitwinsound");
    std::weak_ptr<Overlay> weak = weak_from_this();
    pack_.tear([weak] {
        if (auto s = std::static_pointer_cast<UnpackingLayerOverlay>(weak.lock()); s && s->alive()) s->startDealing();
    });
}

void UnpackingLayerOverlay::startDealing() {
    // The second header replaces the first inside the same group, so it keeps the position set in
    // present().
    header_->removeChildren();
    auto second = _newImg(header_, std::string(kFolder) + "headers/header_2_" + _locale());
    Anim::flash(second, 0.5);
    Anim::bounce(second);
    std::weak_ptr<Overlay> weak = weak_from_this();
    tweenGroup()->to(pack_.group, {.y = 200, .timeMs = 500, .easing = ease::outQuad,
                                   .onComplete = [weak](engine::DisplayObject&) {
                                       auto s = std::static_pointer_cast<UnpackingLayerOverlay>(weak.lock());
                                       if (!s || !s->alive()) return;
                                       // The slots follow the order in which the kinds first come.
                                       const auto& cards = treasureCardManager->getDealtCards();
                                       // Entry i of slotOf_ must belong to card i of the deal, so
                                       // the loop stops at the first card it cannot place instead
                                       // of skipping it. With eight kinds placed, another copy of
                                       // a known kind is still taken, but the first card of a
                                       // ninth kind ends the list, and the cards after it are left
                                       // out too.
                                       for (const auto& card : cards) {
                                           const auto kind = kindOf(card);
                                           auto it = std::find_if(s->slots_.begin(), s->slots_.end(),
                                                                  [&](const Slot& slot) { return slot.kind == kind; });
                                           // Two rows of four kinds, each card dealt in turn: a
                                           // longer deal shows what the rows and a short wait hold.
                                           if (s->slotOf_.size() == kMostDealt ||
                                               (it == s->slots_.end() && s->slots_.size() == 2 * kSlotsPerRow)) {
                                               engine::log::warn("unpacking: " + std::to_string(cards.size()) +
                                                                 " cards dealt; the first " +
                                                                 std::to_string(s->slotOf_.size()) + " are shown");
                                               break;
                                           }
                                           if (it == s->slots_.end()) {
                                               Slot slot{.kind = kind, .number = static_cast<int>(s->slots_.size()) + 1};
                                               const bool first = slot.number <= kSlotsPerRow;
                                               slot.group = _newGrp(first ? s->row1_ : s->row2_);
                                               // Slot 6 is the second place of the second row, at x
                                               // 200 within that row; centreRows() later shifts the
                                               // row as a whole.
                                               slot.group->setX((first ? slot.number : slot.number - 4) * kSlotGap);
                                               s->slots_.push_back(std::move(slot));
                                               // push_back may move the vector's storage, which
                                               // makes the old iterator invalid, so it is taken
                                               // anew. slotOf_ stores an index for the same reason.
                                               it = s->slots_.end() - 1;
                                           }
                                           s->slotOf_.push_back(static_cast<std::size_t>(it - s->slots_.begin()));
                                       }
                                       s->dealing_ = true;
                                       s->dealNext();
                                   }});
}

// With 3 kinds the first row goes to x -200, and its slots at 100, 200 and 300 appear at -100, 0
// and 100. With 5 kinds the second row goes to -100, which puts its one slot at 0. The first row
// then stays where 4 kinds left it, at -250, because kinds grows by at most one per card.
void UnpackingLayerOverlay::centreRows(int kinds) {
    // Used slots stand kSlotGap apart around the centre line.
    if (kinds <= 4) {
        tweenGroup()->to(row1_, {.x = -(kinds + 1) * kSlotGap / 2, .timeMs = 200, .easing = ease::outQuad});
    } else {
        tweenGroup()->to(row2_, {.x = -(kinds - 4 + 1) * kSlotGap / 2, .timeMs = 200, .easing = ease::outQuad});
    }
}

void UnpackingLayerOverlay::dealNext() {
    const auto& cards = treasureCardManager->getDealtCards();
    // This is also how a deal ends: the landing of the last card calls in here once more and finds
    // nothing left. With no cards dealt it returns on the first call, so ending() does not run and
    // the layer stays until its close button is used.
    if (next_ >= cards.size() || next_ >= slotOf_.size()) {
        dealing_ = false;
        return;
    }
    const std::size_t index = next_++;
    auto& slot = slots_[slotOf_[index]];
    ++slot.amount;
    json record = recordOf(cards[index]);
    record["coveredCard"] = true;
    auto covered = CollectionCard::init(record);
    auto holder = _newGrp(cards_);
    holder->setName("unpacking.card");
    holder->insert(covered->getView());
    holder->setScale(1.2, 1.2);
    holder->setY(100);
    std::weak_ptr<Overlay> weak = weak_from_this();
    auto self = [weak] { return std::static_pointer_cast<UnpackingLayerOverlay>(weak.lock()); };
    // Halfway through the 400 ms rise the card moves from cards_, behind the pack, to the top of
    // content, so it seems to slide out of the pack. cards_ sits at the origin of content, so the
    // position stays the same.
    tweenGroup()->timer(200, [self, holder] {
        if (auto s = self(); s && s->alive()) s->content()->insert(holder);  // in front of everything
    });
    soundManager->playSFX("treasurecards/sounds/carddeal0" + std::to_string(_random(1, 3)));
    // The slots all exist from the start, so only those with a card out are counted: after kinds
    // A, B, A this is 2. Slots are numbered by first occurrence, so the ones in use are always the
    // first ones.
    int kinds = 0;
    for (const auto& s : slots_) kinds += s.amount > 0;
    centreRows(kinds);
    Anim::flash(pack_.glow, 0.6);
    Anim::flash(covered->getBackground(), 0.3);
    const int number = slot.number;
    // next_ has already moved past this card: for the third of three cards index is 2 and next_ is
    // 3, so last is true.
    const bool last = next_ >= slotOf_.size();
    tweenGroup()->to(holder, {.y = -20, .xScale = 1.6, .yScale = 1.6, .timeMs = 400, .easing = ease::outQuad,
                              .onComplete = [self, holder, index, number, last](engine::DisplayObject&) {
                                  auto s = self();
                                  if (!s || !s->alive()) return;
                                  // number is the slot of the card's kind, not its place in the
                                  // deal, so these moves depend on how many kinds have come out.
                                  if (number == 4) {
                                      s->tweenGroup()->to(s->pack_.group, {.y = 40, .relative = true, .timeMs = 500,
                                                                           .easing = ease::inQuad});
                                  } else if (number == 5) {
                                      // The target is an absolute y, so another card of the fifth
                                      // kind does not lift the first row a second time.
                                      s->tweenGroup()->to(s->row1_, {.y = s->firstRowY_ - 30, .timeMs = 300,
                                                                     .easing = ease::outBack});
                                  }
                                  // The closing time counts from this moment, while the last card
                                  // still has to turn and fly. That takes 100 + 500 + 400 ms, so
                                  // it lands at about the time the slots begin to bounce.
                                  if (last) s->ending();
                                  s->turn(index, holder);
                              }});
}

void UnpackingLayerOverlay::turn(std::size_t index, const std::shared_ptr<engine::Group>& holder) {
    std::weak_ptr<Overlay> weak = weak_from_this();
    auto self = [weak] { return std::static_pointer_cast<UnpackingLayerOverlay>(weak.lock()); };
    // The flip is a squeeze to zero width: the contents are swapped while nothing can be seen,
    // then the width returns to the 1.6 the rise ended with. The height does not change.
    tweenGroup()->to(holder, {.xScale = 0, .timeMs = 100, .onComplete = [self, holder, index](engine::DisplayObject&) {
        auto s = self();
        if (!s || !s->alive()) return;
        int shown = 0;  // copies of this kind out so far, this one included
        // Each match adds 1. For slotOf_ 0, 1, 0 and index 2 the count is 2, so the face shows the
        // copies out so far and not the total of the deal.
        for (std::size_t i = 0; i <= index; ++i) shown += s->slotOf_[i] == s->slotOf_[index];
        json record = recordOf(treasureCardManager->getDealtCards()[index]);
        record["coveredCard"] = false;
        record["amount"] = shown;
        holder->removeChildren();
        // The glow goes in before the face, so it shines from behind the card. It grows for 300 ms
        // and then shrinks for 400 ms, the delay keeping the two tweens apart.
        auto glow = _newImg(holder, std::string(kFolder) + "card_glow");
        glow->setScale(0.015, 0.015);
        s->tweenGroup()->to(glow, {.xScale = 0.65, .yScale = 0.65, .timeMs = 300, .easing = ease::outQuad});
        s->tweenGroup()->to(glow, {.xScale = 0.015, .yScale = 0.015, .timeMs = 400, .delayMs = 300,
                                   .easing = ease::inQuad});
        auto face = CollectionCard::init(record);
        holder->insert(face->getView());
        s->faces_.push_back(face);
        soundManager->playSFX("treasurecards/sounds/sparklingcollecting");
        s->tweenGroup()->to(holder, {.xScale = 1.6, .timeMs = 100});
        // The wait includes the 100 ms in which the card opens. By its end the row moves begun
        // during and after the rise, 200 and 300 ms long, are over, so the slot position read
        // below is final.
        s->tweenGroup()->timer(500, [self, holder, face, slotIndex = s->slotOf_[index]] {
            auto s2 = self();
            if (!s2 || !s2->alive()) return;
            auto& target = s2->slots_[slotIndex];
            auto* row = target.group->parent();
            // The holder is a child of content, so the row's offset has to be added: a row at -200
            // with a slot at 300 gives x 100.
            const double x = (row ? row->x() : 0) + target.group->x();
            const double y = (row ? row->y() : 0) + target.group->y();
            s2->tweenGroup()->to(holder, {.x = x, .y = y, .xScale = 1, .yScale = 1, .timeMs = 400,
                                          .easing = ease::outBack,
                                          .onComplete = [self, holder, face, slotIndex](engine::DisplayObject&) {
                                              auto s3 = self();
                                              if (!s3 || !s3->alive()) return;
                                              auto& arrived = s3->slots_[slotIndex];
                                              // An earlier copy of the kind is dropped, so the
                                              // slot shows one card, the one with the newest
                                              // amount.
                                              arrived.group->removeChildren();
                                              arrived.group->insert(holder);
                                              // Positions now count from the slot's group, so zero
                                              // is the very place the card flew to.
                                              holder->setPosition(0, 0);
                                              arrived.card = face;
                                              s3->dealNext();
                                          }});
        });
    }});
}

void UnpackingLayerOverlay::ending() {
    ending_ = true;
    tweenGroup()->to(pack_.group, {.y = 300, .alpha = 0, .timeMs = 500, .delayMs = 600, .easing = ease::inQuad});
    std::weak_ptr<Overlay> weak = weak_from_this();
    auto self = [weak] { return std::static_pointer_cast<UnpackingLayerOverlay>(weak.lock()); };
    tweenGroup()->timer(1000, [self] {
        auto s = self();
        if (!s || !s->alive()) return;
        for (std::size_t i = 0; i < s->slots_.size(); ++i) {
            const auto slot = s->slots_[i].group;
            // The slots bounce in a wave, 150 ms apart. With eight slots the last one starts at
            // 1000 + 1050 = 2050 ms, before the layer closes at 3000 ms.
            s->tweenGroup()->timer(static_cast<std::int64_t>(150 * i), [self, slot] {
                auto s2 = self();
                if (!s2 || !s2->alive()) return;
                Anim::bounce(slot);
            });
        }
    });
    tweenGroup()->timer(kCloseAfterLastMs, [self] {
        if (auto s = self(); s && s->alive()) s->close();
    });
}

void UnpackingLayerOverlay::destroy() {
    // A layer closed in the middle of a deal does not reach the end of dealNext(), so the flag is
    // cleared here.
    dealing_ = false;
    if (pack_.ring) pack_.ring->destroy();  // the sparkle ring ends with the layer
    pack_.ring.reset();
    BaseOverlay::destroy();
}
