/*
 * Keeps a small text block on a games-list tile in step with the next raffle. Drawing the tile's
 * extras starts a one-second timer; each tick rereads the event's settings, works out the raffle
 * for the current server time and rebuilds the block only when the result differs from the one
 * shown. A tap works out the raffle anew, so its action does not hang on the last tick. The group,
 * the labels and the shown raffle are always reset together, and the content pointer must be set
 * before anything can be drawn.
 */
#include "src/view/events-v2/carnival2019-raffletime/GameListTeaserClass.h"

#include <utility>
#include <vector>

#include "engine/core/TimeFormat.h"
#include "engine/display/Group.h"
#include "engine/json/JsonRead.h"
#include "src/manager/dataManager.h"
#include "src/manager/eventManager.h"
#include "src/manager/fontManager.h"
#include "src/manager/localizationManager.h"
#include "src/manager/teaserManager.h"
#include "src/manager/tweenManager.h"
#include "utils/kit/Globals.h"
#include "utils/kit/TextKit.h"

namespace jr = engine::json;

namespace {

constexpr const char* kGameListContext = "TeaserRecord";
constexpr const char* kTickTimer = "raffletime";
// The block over the lower part of the picture, a line each, kept clear of
// the picture's rounded frame.
constexpr double kFirstLineY = 58, kLineStep = 14, kBlockWidth = 90;

// Device local time, without zero padding: day 5 and month value 3 give "5.3".
std::string dayAndMonth(std::int64_t start) {
    const auto local = engine::toLocalTime(start);
    return std::to_string(local.day) + "." + std::to_string(local.month);
}

}  // namespace

std::shared_ptr<ImageTeaser> GameListTeaserCarnivalRaffleTime::create(const std::string& slug) {
    return ImageTeaser::create<GameListTeaserCarnivalRaffleTime>(
        slug, {.kind = TeaserKind::GameList, .prizePart = false, .countdown = ImageTeaserLook::Countdown::Never});
}

GameListTeaserCarnivalRaffleTime::GameListTeaserCarnivalRaffleTime(std::string slug, ImageTeaserLook look)
    : ImageTeaser(std::move(slug), look) {}

// The event's settings: its `outputData`, read anew each time.
nlohmann::json GameListTeaserCarnivalRaffleTime::settings() const {
    // The tile's record only names the event. An unknown slug gives an empty object, which has no
    // `dates`: tick then leaves the block alone, and a tap falls to the first action.
    const auto event = eventManager->getEventBySlug(jr::getString(params(), "eventSlug", "", kGameListContext));
    return event ? jr::field(*event, "outputData") : nlohmann::json::object();
}

void GameListTeaserCarnivalRaffleTime::drawExtras(engine::Group& content) {
    // A new content after a failed picture: the block is built afresh in it.
    content_ = &content;
    // Clearing `shown_` along with the drawing makes the next raffle found count as a change. If
    // the old value stayed, tick would see no difference and the new content would remain without
    // its block.
    status_.reset();
    labels_.clear();
    shown_.reset();
    // The timer holds a weak reference only, so it does not keep the tile alive, and a tick that
    // comes after destruction does nothing.
    std::weak_ptr<Teaser> weak = weak_from_this();
    tweenGroup()->timerId(
        kTickTimer, kTickMs,
        [weak] {
            if (auto self = weak.lock(); self && !self->isDestroyed()) {
                static_cast<GameListTeaserCarnivalRaffleTime*>(self.get())->tick();
            }
        },
        0, true);
}

void GameListTeaserCarnivalRaffleTime::tick() {
    refreshRecord();
    const auto current = settings();
    // Settings without `dates` end the tick before the comparison, so a block already drawn stays
    // instead of being wiped.
    if (!jr::has(current, "dates")) return;
    const auto raffle = carnival::nextRaffle(current, dataManager->getServerTime());
    // The comparison covers the start and both flags, so the block is also rebuilt when the date
    // becomes today or its pre-start time begins, although the start itself is unchanged.
    if (raffle == shown_) return;
    shown_ = raffle;
    // The group is taken off the display through the pointer, so this has to come before the
    // reset. The labels go with it, or statusLines would report text that is no longer shown.
    if (status_) status_->removeSelf();
    status_.reset();
    labels_.clear();
    if (raffle) drawStatus(*raffle);
}

void GameListTeaserCarnivalRaffleTime::drawStatus(const carnival::NextRaffle& raffle) {
    if (!content_) return;
    status_ = kit::_newGrp(content_);
    const std::string locale = localizationManager->getLocaleShort();
    std::vector<std::string> lines;
    // A running raffle needs one text only, set at the height of the middle line, 58 + 14 = 72.
    // The other cases fill three lines at 58, 72 and 86.
    if (raffle.today && raffle.started) {
        labels_.push_back(kit::Utils::createTextOption(status_.get(), {.text = kit::S_("carnival2019_sb.next_raffle_sub3"),
                                                     .size = 10,
                                                     .font = FNT->bold(),
                                                     .color = "FFFFFF",
                                                     .y = kFirstLineY + kLineStep,
                                                     .maxAreaWidth = kBlockWidth}));
        return;
    }
    lines.push_back(kit::S_("carnival2019_sb.next_raffle") + ":");
    lines.push_back(raffle.today ? kit::S_("carnival2019_sb.next_raffle_sub2")
                                 : kit::S_("carnival2019_sb.next_raffle_sub", {{"date", dayAndMonth(raffle.start)}}));
    lines.push_back(carnival::raffleTime(raffle.start, locale));
    double y = kFirstLineY;
    for (const auto& line : lines) {
        labels_.push_back(kit::Utils::createTextOption(status_.get(), {.text = line,
                                                                       .size = 10,
                                                                       .font = FNT->bold(),
                                                                       .color = "FFFFFF",
                                                                       .y = y,
                                                                       .maxWidth = kBlockWidth}));
        y += kLineStep;
    }
}

std::vector<std::string> GameListTeaserCarnivalRaffleTime::statusLines() const {
    std::vector<std::string> lines;
    for (const auto& label : labels_) lines.push_back(label->text());
    return lines;
}

void GameListTeaserCarnivalRaffleTime::onTouch() {
    if (isDestroyed()) return;
    refreshRecord();
    // Computed afresh rather than read from `shown_`: a raffle that has entered its pre-start time
    // since the last tick already picks "action2" and "param2". Without a raffle the first pair is
    // used.
    const auto raffle = carnival::nextRaffle(settings(), dataManager->getServerTime());
    const bool started = raffle && raffle->started;
    teaserManager->touchOnTeaserSimple(jr::getString(params(), started ? "action2" : "action", "", kGameListContext),
                                       jr::getString(params(), started ? "param2" : "param", "", kGameListContext));
}
