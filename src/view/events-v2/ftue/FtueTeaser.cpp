/*
 * Shows one of three pictures, with up to two clocks, for the state the treasure-path manager
 * reports. create() starts the load; once the pictures are in, onLoaded() builds the labels and
 * asks the server, and the answer leads to updateTeaser(), which lays out the state and starts the
 * clock that runs updateTime(). A clock that reaches zero asks the server again, which closes the
 * circle. loading_ names the load whose callbacks still count, while list_ is set only once the
 * pictures are built, so manager events before that change nothing.
 */
#include "src/view/events-v2/ftue/FtueTeaser.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/display/Group.h"
#include "engine/display/Text.h"
#include "engine/json/JsonRead.h"
#include "src/manager/assetManager.h"
#include "src/manager/assetManager/BulkRemoteImages.h"
#include "src/manager/fontManager.h"
#include "src/manager/ftueManager.h"
#include "src/manager/tweenManager.h"
#include "src/view/events-v2/components/ImageTeaser.h"
#include "utils/kit/ColorKit.h"
#include "utils/kit/Globals.h"
#include "utils/kit/TextKit.h"
#include "utils/kit/TimeKit.h"

namespace {

std::shared_ptr<kit::TextObject> timerLabel(engine::Group& parent, const char* colour, double x, double y) {
    kit::TextOption o;
    o.font = FNT->bold();
    o.size = 10;
    o.color = colour;
    o.maxWidth = 40;
    o.x = x;
    o.y = y;
    return kit::Utils::createTextOption(&parent, o);
}

void paint(kit::TextObject& label, const char* hex) { label.field()->setFill(kit::Utils::toPaint(hex)); }

}  // namespace

// Starting is a step of its own because weak_from_this() yields nothing inside a constructor: the
// shared pointer must exist before start() hands out weak references.
std::shared_ptr<FtueTeaser> FtueTeaser::create(const std::string& slug, TeaserKind kind) {
    auto teaser = std::make_shared<FtueTeaser>(slug, kind);
    teaser->start();
    return teaser;
}

// The two kinds keep their pictures under different names. For "timeEnd" the lobby asks for
// "lobbyteaser/time_end/lobbyteaser" and the games list for "time_end2/lobbyteaser". A value of
// which that is neither "locked" nor "timeEnd" gives the timer picture.
std::string FtueTeaser::backgroundPath(const nlohmann::json& record, TeaserKind kind, const std::string& which) {
    const bool lobby = kind == TeaserKind::Lobby;
    std::string name = which == "locked" ? "locked" : which == "timeEnd" ? (lobby ? "time_end" : "time_end2") : "timer";
    if (lobby) name = "lobbyteaser/" + name;
    return ImageTeaser::picturePath(record, name + "/lobbyteaser", true);
}

void FtueTeaser::start() {
    // The record comes first, since load() builds the picture paths from it.
    refreshRecord();
    load();
    listenForOwnTaps();
    // The manager can call after the teaser is gone, so the callback holds it weakly and also
    // checks isDestroyed(), as a destroyed teaser may still be held by somebody.
    std::weak_ptr<Teaser> weak = weak_from_this();
    listener_ = ftueManager->addListenerCallback([weak](const std::string& name) {
        auto self = weak.lock();
        if (self && !self->isDestroyed() && name == FtueManager::CALLBACK_UPDATE_DATA) {
            static_cast<FtueTeaser*>(self.get())->updateTeaser();
        }
    });
}

void FtueTeaser::load() {
    // A standing content_ blocks a second load, also after a failure; inView() has to clear it
    // before it can try again.
    if (content_ || isDestroyed()) return;
    failed_ = false;
    content_ = kit::_newGrp(view());
    // Scripted runs find the path's teaser by this name among the others.
    content_->setName(kind() == TeaserKind::Lobby ? "ftue.lobbyteaser" : "ftue.teaser");
    ImageTeaser::makeSpinner(*content_, *tweenGroup(), rotator_);
    auto list = BulkImageList::create();
    for (const char* which : {"locked", "timeEnd", "timer"}) (*list)[which].url = backgroundPath(params(), kind(), which);
    loading_ = list;
    std::weak_ptr<Teaser> weak = weak_from_this();
    // Gives the teaser only if it is alive and still waiting for this very list. After a reload
    // loading_ points to a newer list, so a late answer for the old one gets null: its pictures
    // are then destroyed, and its failure does not mark the new load as failed.
    auto mine = [weak, list]() -> FtueTeaser* {
        auto self = weak.lock();
        auto* teaser = static_cast<FtueTeaser*>(self.get());
        return teaser && !teaser->isDestroyed() && teaser->loading_ == list ? teaser : nullptr;
    };
    assetManager->loadBulkRemoteImages(
        list,
        [mine, list](BulkImageList& loaded) {
            if (auto* self = mine()) {
                self->onLoaded(loaded);
            } else {
                assetManager->destroyBulkList(list);
            }
        },
        true,
        // Without this the spinner would turn for ever; the next time the
        // teaser comes into view it loads again.
        [mine](const std::optional<std::string>& address) {
            engine::log::warn("treasure-path teaser picture did not load: " + address.value_or("?"));
            if (auto* self = mine()) self->failed_ = true;
        });
}

void FtueTeaser::onLoaded(BulkImageList& list) {
    // From here on updateTeaser() no longer returns early, so the groups and labels it uses must
    // all be made before askServer() below.
    list_ = loading_;
    // Moves a loaded picture into content_, hidden until updateTeaser() picks it. A picture that
    // is missing from the list gives null, which the later code checks for.
    auto take = [&](const char* which) {
        std::shared_ptr<engine::Group> group;
        if (auto* item = list.find(which); item && item->group) {
            group = item->group;
            group->setPosition(0, 0);
            group->setVisible(false);
            content_->insert(group);
        }
        return group;
    };
    locked_ = take("locked");
    timeEnd_ = take("timeEnd");
    timer_ = take("timer");
    timerTxt_ = timerLabel(*content_, "ffffff", 1, -28);
    timerExtendTxt_ = timerLabel(*content_, "8337F0", 6, 57);
    askServer();
}

void FtueTeaser::askServer() {
    std::weak_ptr<Teaser> weak = weak_from_this();
    ftueManager->serverGetData([weak] {
        auto self = weak.lock();
        if (self && !self->isDestroyed()) static_cast<FtueTeaser*>(self.get())->updateTeaser();
    });
}

std::string FtueTeaser::shownBackground() const {
    if (locked_ && locked_->isVisible()) return "locked";
    if (timeEnd_ && timeEnd_->isVisible()) return "timeEnd";
    if (timer_ && timer_->isVisible()) return "timer";
    return "";
}

void FtueTeaser::updateTeaser() {
    if (isDestroyed() || !list_) return;
    // Kept in a member so that the clock's ticks follow the same state as the layout made here.
    state_ = ftueManager->getEventState();
    // Ends the clock and any waiting "reask" of the earlier state before the branches below start
    // a new clock; otherwise each manager event would add one more.
    tweenGroup()->cancelAll();
    // Undoes the shift made in the extend state, for a path that goes from there back to another
    // state.
    timerTxt_->group()->setY(-28);
    // Shows one picture and hides the other two. If the wanted one is null, all are hidden and
    // shownBackground() gives "".
    auto show = [&](const std::shared_ptr<engine::Group>& shown) {
        for (const auto& g : {locked_, timeEnd_, timer_}) {
            if (g) g->setVisible(g == shown);
        }
    };
    const bool lobby = kind() == TeaserKind::Lobby;
    std::weak_ptr<Teaser> weak = weak_from_this();
    auto clock = [this, weak] {
        tweenGroup()->timer(kClockMs, [weak] {
            auto self = weak.lock();
            if (self && !self->isDestroyed()) static_cast<FtueTeaser*>(self.get())->updateTime();
        }, 0, true);
    };
    if (state_ == FtueManager::STATUS_LOCKED) {
        show(locked_);
        timerTxt_->group()->setVisible(false);
        timerExtendTxt_->group()->setVisible(false);
    } else if (state_ == FtueManager::STATUS_UNLOCKED) {
        show(timer_);
        timerTxt_->group()->setVisible(true);
        paint(*timerTxt_, "ffffff");
        timerExtendTxt_->group()->setVisible(false);
        clock();
    } else if (state_ == FtueManager::STATUS_EXTEND) {
        // Two clocks here: the upper text stands at zero in red for the regular time, and the
        // lower one counts the extension. updateTime() fills in both.
        show(timeEnd_);
        timerTxt_->group()->setVisible(true);
        timerTxt_->group()->setY(lobby ? -5 : 16);
        timerExtendTxt_->group()->setVisible(true);
        timerExtendTxt_->group()->setY(lobby ? 34 : 57);
        clock();
    } else if (state_ == FtueManager::STATUS_COLLECTABLE) {
        show(timer_);
        // No clock runs in this state, so the text is set once.
        timerTxt_->setText(kit::Utils::timeToClockAndDay(0));
    }
}

void FtueTeaser::updateTime() {
    const auto left = ftueManager->getExpireIn();
    if (state_ == FtueManager::STATUS_UNLOCKED) {
        timerTxt_->setText(kit::Utils::timeToClockAndDay(left));
        paint(*timerTxt_, "ffffff");
    } else if (state_ == FtueManager::STATUS_EXTEND) {
        timerTxt_->setText(kit::Utils::timeToClockAndDay(0));
        paint(*timerTxt_, "ff2200");
        timerExtendTxt_->setText(kit::Utils::timeToClockAndDay(left));
    }
    if (left > 0) return;
    // Stops the clock, or it would come back here at each tick while the answer is under way. The
    // answer starts it again through updateTeaser().
    tweenGroup()->cancelAll();
    // No time left: ask once, then at most once per kReaskAtZeroMs. A server
    // whose answers swing between some time and none would otherwise be asked
    // again on every answer.
    const double now = engine::runtime().getTimer();
    // The rest of the pause since the last ask at zero. Asked at 100000 and now at 112000, it is
    // 100000 + 30000 - 112000 = 18000 ms; with no earlier ask it is 0 and the server is asked at
    // once.
    const double wait = askedAtZeroAt_ ? *askedAtZeroAt_ + kReaskAtZeroMs - now : 0;
    auto ask = [](FtueTeaser& self) {
        // Noted before asking, so that the answer, whenever it comes, already finds the new time.
        self.askedAtZeroAt_ = engine::runtime().getTimer();
        self.askServer();
    };
    if (wait <= 0) return ask(*this);
    std::weak_ptr<Teaser> weak = weak_from_this();
    // Rounded up, so that the whole-number delay is never shorter than the pause. An
    // updateTeaser() in between cancels this timer, but its clock comes back here and works out
    // what is left.
    tweenGroup()->timerId("reask", static_cast<std::int64_t>(std::ceil(wait)), [weak, ask] {
        auto self = weak.lock();
        if (self && !self->isDestroyed()) ask(static_cast<FtueTeaser&>(*self));
    });
}

void FtueTeaser::inView(bool state) {
    if (isDestroyed()) return;
    refreshRecord();
    // Only coming into view after a failed load, or without content, goes on to a reload. A load
    // still under way or finished is left alone.
    if (!state || (!failed_ && content_)) return;
    tweenGroup()->cancelAll();
    // The old list and all that was built from it go before load(), which returns at once while
    // content_ is set. Clearing list_ also keeps updateTeaser() off the old labels until the new
    // ones are made.
    if (loading_) assetManager->destroyBulkList(loading_);
    loading_.reset();
    list_.reset();
    locked_.reset();
    timeEnd_.reset();
    timer_.reset();
    if (content_) content_->removeSelf();
    content_.reset();
    load();
}

void FtueTeaser::destroy() {
    if (isDestroyed()) return;
    // At shutdown the managers may be gone before the teaser, hence the exists() checks here and
    // below.
    if (ftueManager.exists()) ftueManager->removeListenerCallback(listener_);
    if (loading_ && assetManager.exists()) assetManager->destroyBulkList(loading_);
    loading_.reset();
    list_.reset();
    Teaser::destroy();
}

void registerFtueTeasers(TeaserClassRegistry& registry) {
    for (auto kind : {TeaserKind::Lobby, TeaserKind::GameList}) {
        // kind is captured by value, since the factory runs after the loop variable has ended.
        registry.add("ftue", kind, [kind](const std::string& slug) { return FtueTeaser::create(slug, kind); });
    }
}
