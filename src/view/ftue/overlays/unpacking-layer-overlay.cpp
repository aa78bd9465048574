/*
 * Plays the opening of a card pack, one step starting the next from a timer or tween callback.
 * present() shows the closed pack, tear() opens it after two seconds, startDealing() takes the
 * cards from treasureCardManager, and deal() shows one card, flies it to the slot of its kind and
 * calls itself for the next. The last card also starts ending(), which closes the layer. Timer and
 * tween callbacks hold a plain this and test isDestroyed() before they act.
 */
#include "src/view/ftue/overlays/unpacking-layer-overlay.h"

#include <algorithm>

#include "engine/core/Runtime.h"
#include "engine/display/Group.h"
#include "engine/json/JsonRead.h"
#include "engine/transition/Easing.h"
#include "src/manager/layoutManager.h"
#include "src/manager/localizationManager.h"
#include "src/manager/soundManager.h"
#include "src/manager/treasureCardManager.h"
#include "src/manager/tweenManager.h"
#include "src/manager/uimanager/OverlayRegistry.h"
#include "src/view/ftue/components/cardPack.h"
#include "src/view/treasurecards/components/collectioncard.h"
#include "src/view/ui/effects/ParticleEffects.h"
#include "utils/kit/Anim.h"
#include "utils/kit/Globals.h"
#include "utils/kit/Interface.h"

using nlohmann::json;

namespace {

using engine::easing::inQuad;
using engine::easing::outBack;
using engine::easing::outQuad;

constexpr const char* kContext = "unpackingLayer";
constexpr double kPackY = 30, kFirstRowY = -100;
const std::vector<std::string> kSparks = {"welcome-flow/spark3", "welcome-flow/spark4", "welcome-flow/spark1",
                                          "welcome-flow/spark2"};

std::string img(const std::string& name) { return std::string(UnpackingLayerOverlay::kFolder) + name; }

// Cards with the same slug and rarity are one kind and share a slot: slug sun with rarity 2 gives
// sun_r2. A card that has neither field gives _r0.
std::string kindOf(const json& card) {
    return engine::json::getString(card, "slug", "", kContext) + "_r" +
           std::to_string(engine::json::getInt(card, "rarity", 0, kContext));
}

// A ParticleEffects on the overlay's destroy list.
struct RingEnd : Destroyable {
    std::shared_ptr<ParticleEffects> effect;
    void destroy() override { effect->destroy(); }
};

}  // namespace

void UnpackingLayerOverlay::init(const OverlayParams& params) {
    BaseOverlay::init(params);
    slots_.clear();
    dealt_.clear();
    shownAmounts_.clear();
    dealing_ = ended_ = false;
    present();
}


void UnpackingLayerOverlay::present() {
    BaseOverlay::present();
    const auto [w, h] = layoutManager->getActualSize();
    content()->setName(kModule);
    kit::_newImg(content(), img("bg"));
    // The creation order sets what covers what: slots at the back, then the cards being dealt,
    // then the pack with its ring, then the headline and close button.
    for (int i = 0; i < 2; ++i) {
        rows_[i] = kit::_newGrp(content());
        rows_[i]->setY(kFirstRowY + i * kSecondRowY);
    }
    cards_ = kit::_newGrp(content());
    auto holder = kit::_newGrp(content());
    holder->setY(kPackY);
    auto ring = std::make_shared<RingEnd>();
    ring->effect = std::make_shared<ParticleEffects>(tweenGroup());
    ring->effect->spawnRing(70, 0, 0, kSparks, "bloom", 1);
    ring->effect->startAnimations();
    holder->insert(ring->effect->view());
    addToDestroy(ring);
    pack_ = std::make_shared<CardPack>(*holder, kFolder);
    // The ring and the pack move as one.
    packHolder_ = holder;
    CardPack::wobble(*tweenGroup(), pack_->closed, 0.7, 1.3);
    kit::Anim::flash(pack_->closed, 0.6);
    kit::Anim::bounce(pack_->closed, 0.2);

    headline_ = kit::_newGrp(content());
    headline_->setY(-h / 2 + 35);
    kit::_newImg(headline_, img("headers/header_1_" + localizationManager->getLocaleShort()));
    kit::Anim::bounce(headline_);
    soundManager->playSFX("treasurecards/sounds/cardcomplete");

    close_ = kit::Interface::createCloseButton(content().get(), [this] { close(); }).view;
    close_->setName("unpacking.close");
    close_->setPosition(w / 2 - 30, -h / 2 + 30);

    tweenGroup()->timerId("hint", 2000, [this] { hint(); }, 0);
    tweenGroup()->timer(2000, [this] { tear(); });
}

void UnpackingLayerOverlay::hint() {
    if (!isDestroyed() && pack_) pack_->showHint(*tweenGroup());
}

void UnpackingLayerOverlay::tear() {
    if (isDestroyed()) return;
    tweenGroup()->to(packHolder_, {.y = 100, .timeMs = 500, .easing = outQuad});
    soundManager->playSFX("treasurecards/sounds/hitwinsound");
    pack_->tear(*tweenGroup(), [this] {
        if (!isDestroyed()) startDealing();
    });
}

void UnpackingLayerOverlay::startDealing() {
    headline_->removeChildren();
    kit::_newImg(headline_, img("headers/header_2_" + localizationManager->getLocaleShort()));
    kit::Anim::flash(headline_, 0.5);
    kit::Anim::bounce(headline_);
    tweenGroup()->to(packHolder_, {.y = 200, .timeMs = 500, .easing = outQuad,
                                    .onComplete = [this](engine::DisplayObject&) {
                                        if (isDestroyed()) return;
                                        for (const auto& card : treasureCardManager->getDealtCards()) {
                                            // Entries that aren't objects are left out, so
                                            // kindOf() and deal() get only cards they can read
                                            // fields from.
                                            if (card.is_object()) dealt_.push_back(card);
                                        }
                                        // Makes the slots in deal order with amount 0. Calls of
                                        // slotOf() for these cards later on only find slots, so
                                        // slots_ no longer grows while deal() holds a reference
                                        // into it.
                                        for (const auto& card : dealt_) slotOf(kindOf(card));
                                        // Without cards the open pack stays until the close button.
                                        if (!dealt_.empty()) deal(0);
                                    }});
}

// Finds the slot of a kind or makes the next one. Numbers count from 1; 1 to 4 go to the first row
// and the rest to the second, where the columns restart: slot 5 gets the same x as slot 1.
UnpackingLayerOverlay::Slot& UnpackingLayerOverlay::slotOf(const std::string& kind) {
    for (auto& slot : slots_)
        if (slot.kind == kind) return slot;
    Slot slot;
    slot.kind = kind;
    slot.number = static_cast<int>(slots_.size()) + 1;
    const int row = slot.number <= 4 ? 0 : 1;
    slot.group = kit::_newGrp(rows_[row]);
    slot.group->setName("unpacking.slot." + kind);
    slot.group->setX((row == 0 ? slot.number : slot.number - 4) * kSlotStep);
    slots_.push_back(std::move(slot));
    return slots_.back();
}

void UnpackingLayerOverlay::centreRows(int kinds) {
    // The used slots of the row being filled stand 100 apart around the centre.
    const int row = kinds <= 4 ? 0 : 1;
    const int used = row == 0 ? kinds : kinds - 4;
    // With three kinds the row moves to x = -200, and its slots at 100, 200 and 300 land at -100,
    // 0 and 100. With six, the second row uses two and moves to -150, giving -50 and 50.
    tweenGroup()->to(rows_[row], {.x = -(used + 1) * kSlotStep / 2, .timeMs = 200, .easing = outQuad});
}

void UnpackingLayerOverlay::deal(std::size_t index) {
    if (isDestroyed() || index >= dealt_.size()) return;
    dealing_ = true;
    json card = dealt_[index];
    Slot& slot = slotOf(kindOf(card));
    ++slot.amount;
    const int amount = slot.amount;
    const int number = slot.number;
    card["coveredCard"] = true;

    auto holder = kit::_newGrp(cards_);
    holder->setName("unpacking.card");
    holder->setY(100);
    holder->setScale(1.2, 1.2);
    auto glow = kit::_newImg(holder, img("card_glow"));
    glow->setScale(0.015, 0.015);
    auto covered = CollectionCard::init(card);
    holder->insert(covered->getView());
    // Behind the pack at first, in front of everything 200 ms later.
    tweenGroup()->timer(200, [this, holder] {
        if (!isDestroyed()) content()->insert(holder);
    });
    soundManager->playSFX("treasurecards/sounds/carddeal0" + std::to_string(engine::runtime().random().integer(1, 3)));
    int kinds = 0;
    // Slots still waiting for their first card have amount 0 and aren't counted. Since numbers
    // follow the deal order, the count is also the highest slot number in use: sun, moon, sun
    // gives 1, 2, 2.
    for (const auto& s : slots_) kinds += s.amount > 0 ? 1 : 0;
    centreRows(kinds);
    kit::Anim::flash(pack_->glow, 0.6);
    kit::Anim::flash(covered->getBackground(), 0.3);

    const bool last = index + 1 == dealt_.size();
    // One card takes 1400 ms: 400 to rise, 100 to narrow, then 500 of waiting and 400 of flight,
    // after which the next one starts.
    tweenGroup()->to(holder, {.y = -20, .xScale = 1.6, .yScale = 1.6, .timeMs = 400, .easing = outQuad,
                              .onComplete = [=, this](engine::DisplayObject&) {
        if (isDestroyed()) return;
        auto& tw = *tweenGroup();
        if (number == 4) tw.to(packHolder_, {.y = 40, .relative = true, .timeMs = 500, .easing = inQuad});
        if (number == 5) tw.to(rows_[0], {.y = kFirstRowY - 30, .timeMs = 300, .easing = outBack});
        if (last) ending();
        // Narrowing to 0 shows the card edge on, so the covered picture can be swapped for the
        // face unseen before it widens again.
        tw.to(holder, {.xScale = 0, .timeMs = 100, .onComplete = [=, this](engine::DisplayObject&) {
            if (isDestroyed()) return;
            covered->getView()->removeSelf();
            json face = card;
            face["coveredCard"] = false;
            face["amount"] = amount;
            shownAmounts_.push_back(amount);
            auto faceCard = CollectionCard::init(face);
            holder->insert(faceCard->getView());
            auto& t2 = *tweenGroup();
            t2.to(glow, {.xScale = 0.65, .yScale = 0.65, .timeMs = 300, .easing = outQuad});
            t2.to(glow, {.xScale = 0.015, .yScale = 0.015, .timeMs = 400, .delayMs = 300, .easing = inQuad});
            t2.to(holder, {.xScale = 1.6, .timeMs = 100});
            soundManager->playSFX("treasurecards/sounds/sparklingcollecting");
            Slot& target = slotOf(kindOf(card));
            const auto row = target.group->parent();
            // The rows and the flying card are both children of content(), so row plus slot gives
            // the target in the card's own coordinates. The row's 200 ms slide is over by now, 500
            // ms after deal() began.
            const double toX = row->x() + target.group->x(), toY = row->y() + target.group->y();
            t2.to(holder, {.x = toX, .y = toY, .xScale = 1, .yScale = 1, .timeMs = 400, .delayMs = 500,
                           .easing = outBack, .onComplete = [=, this](engine::DisplayObject&) {
                               if (isDestroyed()) return;
                               Slot& s = slotOf(kindOf(card));
                               // An earlier card of this kind is replaced, not stacked; the new
                               // one shows the higher amount. The position goes to 0 because it
                               // now counts from the slot's group.
                               s.group->removeChildren();
                               holder->setPosition(0, 0);
                               s.group->insert(holder);
                               s.card = faceCard;
                               deal(index + 1);
                           }});
        }});
    }});
}

void UnpackingLayerOverlay::ending() {
    ended_ = true;
    auto& t = *tweenGroup();
    t.to(packHolder_, {.y = 300, .alpha = 0, .timeMs = 500, .delayMs = 600, .easing = inQuad});
    // The last card lands at about this moment; the slots then bounce one after another, 150 ms
    // apart, the fifth 600 ms after the first.
    t.timer(1000, [this] {
        if (isDestroyed()) return;
        std::int64_t delay = 0;
        for (const auto& slot : slots_) {
            kit::Anim::bounce(slot.group, 1, delay);
            delay += 150;
        }
    });
    t.timer(3000, [this] {
        if (!isDestroyed()) close();
    });
}

// Lets go of the pack and the card objects but keeps the slots with their kinds and amounts until
// the next init().
void UnpackingLayerOverlay::destroy() {
    BaseOverlay::destroy();
    pack_.reset();
    packHolder_.reset();
    for (auto& slot : slots_) slot.card.reset();
    dealing_ = false;
}

void registerUnpackingLayer(OverlayRegistry& registry) {
    // The registry gets a factory, so each call of it makes a fresh overlay.
    registry.add(UnpackingLayerOverlay::kModule, [] { return std::make_shared<UnpackingLayerOverlay>(); });
}
