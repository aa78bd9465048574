/*
 * Builds the card of a waiting map and keeps its state in a LockedCard shared by the timer and the
 * tap handlers. The card opens with a countdown; when that runs out, the journey is fetched and
 * the whole selection is rebuilt. With a joker price above zero, a tap swaps the countdown for a
 * confirmation, whose button sends the unlock and, once granted, takes the same refetch and
 * rebuild. confirm() therefore stops the timer first, so that the two ways do not meet.
 */
#include "src/view/jackpot-journey/layers/MapCardLocked.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>

#include "engine/display/DisplayObject.h"
#include "engine/display/Group.h"
#include "engine/json/JsonRead.h"
#include "src/manager/localizationManager.h"
#include "src/manager/tweenManager.h"
#include "src/manager/uiManager.h"
#include "src/view/jackpot-journey/jackpotJourneyManager2.h"
#include "src/view/jackpot-journey/layers/JourneyText.h"
#include "utils/kit/Globals.h"
#include "utils/kit/Interface.h"
#include "utils/kit/NumberKit.h"
#include "utils/kit/TextKit.h"
#include "utils/kit/TimeKit.h"

namespace {

using journeymaps::image;

std::string lockedName(const char* part) { return std::string(MapCardLocked::kName) + "." + part; }

// Rounds to the nearest whole joker before formatting, so 4.6 shows as 5; confirm() rounds the
// same way, which keeps both prices equal.
std::string costText(double jokerCost) {
    return kit::Utils::formatNumber(
        engine::json::wholeNumber(std::round(jokerCost), 0, engine::json::range::kAmount, "journey map:cost"));
}

// Closes the selection and opens it again from a fresh journey, so a wait
// that has run out or was bought is not shown again.
void reopenFresh(std::function<void()> onError) {
    // The old overlay is hidden before the new one is shown, and only after the fetch has
    // succeeded; on failure the present card stays and onError decides what happens to it.
    jackpotJourneyManager->serverJourneyGet(
        [] {
            uiManager->hideOverlay();
            jackpotJourneyManager->showMapSelectionOverlay();
        },
        std::move(onError));
}

struct LockedCard : std::enable_shared_from_this<LockedCard> {
    JourneyMapEntry entry;
    double left = 0;
    double halfH = 0, halfW = 0;
    // Weak, because the view's background handler holds this state; a strong pointer back would
    // keep both alive for good.
    std::weak_ptr<engine::Group> card;
    std::shared_ptr<engine::Group> content, confirmation;
    std::shared_ptr<kit::TextObject> time;
    std::shared_ptr<TweenGroup> tweens;
    bool buying = false;

    // Counts first and shows afterwards: from 2 the first call shows 1, and the second reaches 0
    // and ends the wait. A fraction such as 0.5 ends it on the next call.
    void tick() {
        left -= 1;
        if (left > 0) {
            if (time) time->setText(kit::Utils::timeToClockAndDay(engine::json::wholeNumber(std::round(left), 0, engine::json::range::kSeconds)));
            return;
        }
        // Stopped before the fetch, as further ticks would find left below zero and send another
        // request each second.
        tweens->stopIdTimer(MapCardLocked::kTickTimer);
        reopenFresh({});
    }

    // Replaces the countdown by the confirmation. It can run again through a tap on the
    // background, so it removes an earlier confirmation before building the new one; buying is
    // left alone, and a running unlock still blocks a second.
    void confirm() {
        auto view = card.lock();
        if (!view) return;
        // Without this the wait could run out while the player is reading, and the rebuilt
        // selection would take the confirmation away.
        tweens->stopIdTimer(MapCardLocked::kTickTimer);
        if (content) content->removeSelf();
        content.reset();
        time.reset();
        if (confirmation) confirmation->removeSelf();
        confirmation = kit::_newGrp(view);
        confirmation->setName(lockedName("confirmation"));
        kit::_newImg(confirmation, image("reward_joker"))->setY(-halfH / 2);
        // The price stays on one line with the word after it ("5 Joker"):
        // it is filled in at a mark, whose following space becomes a
        // non-breaking one.
        const std::string cost = std::to_string(engine::json::wholeNumber(std::round(entry.jokerCost), 0, engine::json::range::kAmount, "journey map:cost"));
        std::string text = kit::S_("jackpotjourney.mapselection_unlock_next_map", {{"amount", "\x1f"}});
        // With a cost of 5, "for \x1f Joker" has its mark at 4 and a space after it, so two
        // characters give way to "5" and the non-breaking space. The search goes on behind the
        // inserted digits. A mark without a following space is replaced alone, and a text with no
        // mark stays as it is.
        for (auto at = text.find('\x1f'); at != std::string::npos; at = text.find('\x1f', at)) {
            const bool spaced = at + 1 < text.size() && text[at + 1] == ' ';
            text.replace(at, spaced ? 2 : 1, spaced ? cost + "\u00a0" : cost);
            at += cost.size();
        }
        // Wrapped inside the card's rim.
        journeyText(confirmation.get(), text, 11, 0, 0, std::max(2 * halfW - 24, 60.0))
            ->group()
            ->setName(lockedName("confirmation.text"));
        kit::TextOption o;
        o.text = kit::S_("jackpotjourney.mapselection_buy_now");
        o.font = UiManager::getBoldFont();
        o.size = 14;
        auto button = kit::Interface::createTextButton(confirmation.get(), o, image("joker_btn"),
                                                       [self = weak_from_this()] {
                                                           if (auto card = self.lock()) card->buy();
                                                       });
        button.view->setY(halfH - 25);
        button.view->setName(lockedName("buy"));
    }

    // One unlock until its answer; the manager answers a lack of jokers with the bail-out.
    void buy() {
        if (buying) return;
        // Cleared by a refused unlock or by a failed refetch after a granted one. When both
        // succeed it stays set, as the selection is rebuilt with new cards.
        buying = true;
        auto self = weak_from_this();
        auto failed = [self] {
            if (auto card = self.lock()) card->buying = false;
        };
        jackpotJourneyManager->serverJourneyExpireUnlock([failed] { reopenFresh(failed); }, failed);
    }
};

}  // namespace

std::shared_ptr<engine::Group> MapCardLocked::create(const JourneyMapEntry& entry,
                                                     const std::shared_ptr<TweenGroup>& tweenGroup) {
    auto view = kit::_newGrp();
    view->setName(kName);
    auto state = std::make_shared<LockedCard>();
    state->entry = entry;
    state->left = entry.lockedTill;
    state->card = view;
    // The tick is started and stopped through this one subgroup, which is why the state keeps it.
    state->tweens = tweenGroup->createSubTweenGroup();
    // The card's tick and its background hold its state (the tick until the
    // overlay's tween group cancels it); the other buttons lie in groups the
    // state holds and reach it weakly.
    std::function<void()> onTap = [weak = std::weak_ptr<LockedCard>(state)] {
        if (auto card = weak.lock()) card->confirm();
    };

    auto background = kit::_newImg(image("jj_bg_map_inactive"));
    state->halfH = background->height() / 2;
    state->halfW = background->width() / 2;
    if (entry.jokerCost > 0) {
        // This strong hold matters once confirm() has stopped the tick: the buy button reaches the
        // state weakly, and its tap would do nothing if the background did not keep the state
        // alive. Without a price there is no confirmation to open, so the background is then a
        // plain picture.
        kit::Interface::createTouchButton(view.get(), background, [state] { state->confirm(); })
            .view->setName(lockedName("background"));
    } else {
        view->insert(background);
    }
    journeymaps::addMapPicture(*view, entry.name, 0.3);

    // Everything that confirm() takes away goes into this group: the lock, both texts and the
    // price button. The map picture and the background stay outside it and remain behind the
    // confirmation.
    state->content = kit::_newGrp(view);
    kit::_newImg(state->content, image("jj_lock"))->setY(-state->halfH / 2);
    journeyText(state->content.get(), kit::S_("jackpotjourney.mapselection_next_in"), 12, 0, -10, 140);
    // Created empty; tick() writes the time into it.
    state->time = journeyText(state->content.get(), "", 14, 0, 12, 140);
    state->time->group()->setName(lockedName("time"));
    if (entry.jokerCost > 0) {
        auto button = kit::Interface::createTouchButton(state->content.get(), kit::_newImg(image("joker_btn")), onTap);
        // The button tells its price: the unlock, the number of jokers and
        // the joker, side by side.
        kit::_newImg(button.view, image("jj_ico_unlockmap"))->setX(-26);
        kit::TextOption cost;
        cost.text = costText(entry.jokerCost);
        cost.font = UiManager::getBoldFont();
        cost.size = 14;
        // The icons on either side have their centres at -26 and 26, so a long price has to be
        // held to the room between them.
        cost.maxWidth = 30;
        kit::Utils::createTextOption(button.view.get(), cost)->group()->setName(lockedName("joker.cost"));
        auto joker = kit::_newImg(button.view, image("reward_joker"));
        joker->setScale(0.45, 0.45);
        joker->setX(26);
        button.view->setY(state->halfH - 25);
        button.view->setName(lockedName("joker"));
    }
    // The repeats are ended by tick() at zero or by confirm(), both through the same id.
    state->tweens->timerId(
        kTickTimer, 1000, [state] { state->tick(); }, -1, true);
    return view;
}
