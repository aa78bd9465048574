/*
 * Turns the race result record into a timed banner. Building it reads the record once into members
 * and starts the headline, and timers then bring in the later steps. Every step draws into a fresh
 * group that replaces the one before, so only one is on screen at a time. The current step also
 * decides whether a tap closes the banner. Avatars are kept in members apart from the groups,
 * because they are destroyed explicitly when the banner ends.
 */
#include "src/view/events-v2/slot-race/raceResultNotification.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/display/Group.h"
#include "engine/json/JsonRead.h"
#include "engine/transition/Easing.h"
#include "src/manager/dataManager.h"
#include "src/manager/datamanager/JsonValues.h"
#include "src/manager/layoutManager.h"
#include "src/manager/leagueManager.h"
#include "src/manager/localizationManager.h"
#include "src/manager/themeManager.h"
#include "src/manager/tweenManager.h"
#include "src/manager/uimanager/UiBlockers.h"
#include "utils/kit/Globals.h"
#include "utils/kit/NumberKit.h"
#include "utils/kit/RemoteSourceImage.h"
#include "utils/kit/TextKit.h"

namespace jr = engine::json;
using nlohmann::json;

namespace {

constexpr const char* kRaceResultContext = "slot race result";
constexpr const char* kMask = "assets/masks/player_img_mask.png";
constexpr double kHeadlineAvatarX = -75, kHeadlineX = 25, kHeadlineWidth = 150, kResultStepY = 6;
constexpr double kBonusLeftX = -55, kBonusRightX = 55, kCaptionY = -12, kLineY = 3, kSecondLineY = 17;
constexpr double kRowAvatarX = -104, kRowPlaceX = -92, kRowNameX = -52, kRowChipX = 40, kRowAmountX = 84;
// High enough that the own highlighted row below the podium stays inside the frame.
constexpr double kRowFlagX = 92, kRowFlagsX = 99, kListingY = 4;

// A field that can't be read as a number counts as 0, which is outside the podium and so takes the
// plain branches below.
int number(const json& record, const char* key) {
    return static_cast<int>(jr::wholeNumber(jsonvalues::toNumber(jr::field(record, key)).value_or(0), 0, jr::range::kCount,
                                            "race result:number"));
}
double amount(const json& record, const char* key) { return jsonvalues::toNumber(jr::field(record, key)).value_or(0); }

// A racer's name; a text longer than any name is none.
std::string textOf(const json& value) {
    if (!value.is_string() || jr::charCount(value.get_ref<const std::string&>()) > jr::kTextLimit) return {};
    return value.get<std::string>();
}

// Gives the number of the league frame to draw. Without a status, or with a division outside 1 to
// 11, it is 10: 11 stays 11, but 12 becomes 10.
int ownDivision() {
    const auto& status = leagueManager->getUserStatusVO();
    const int division = status ? static_cast<int>(status->division) : 10;
    return division >= 1 && division <= 11 ? division : 10;
}

kit::ColorSpec chipsColor() {
    // The theme may leave either colour out; each has its own fallback, white at the top and
    // yellow at the bottom.
    return kit::Utils::gradient(themeManager->getDesignText("popup_chips_text_gradien_color_top").value_or("ffffff"),
                                themeManager->getDesignText("popup_chips_text_gradien_color_bottom").value_or("ffd200"));
}

}  // namespace

// The headline flag matters for the first place only; the other places read the same in every
// step. Any rank outside 1 to 3, 0 included, gets the numbered text.
std::string RaceResultNotification::placeText(int rank, bool headline) {
    switch (rank) {
    case 1: return kit::S_(headline ? "slotrace_event.winner" : "slotrace_event.first_place");
    case 2: return kit::S_("slotrace_event.second_place");
    case 3: return kit::S_("slotrace_event.third_place");
    default: return kit::S_("slotrace_event.place", {{"place", std::to_string(rank)}});
    }
}

kit::ColorSpec RaceResultNotification::placeColor(int rank) {
    static const char* const kPodium[] = {"fcd50a", "dad8d8", "da9434"};
    // Has to come before the table is read, as rank - 1 is its index.
    if (rank < 1 || rank > 3) return kit::ColorSpec("ffffff");
    return kit::Utils::gradient(kPodium[rank - 1], "ffffff");
}

double RaceResultNotification::startY() const { return layoutManager->getTop() + kHiddenY; }

void RaceResultNotification::build(Banner& banner) {
    const json& data = jr::field(*banner.record.p_notificationData, "data");
    rank_ = number(data, "rank");
    // A result without them shows none.
    flags_ = amount(data, "flags");
    winamount_ = amount(data, "winamount");
    const json& ranking = jr::field(data, "ranking");
    // The listing is drawn seconds later, so the standings are copied here and not referred to.
    // Anything but an array becomes an empty one, which lets showListing() take its size and index
    // it without asking again.
    ranking_ = std::make_shared<json>(ranking.is_array() ? ranking : json::array());
    // Whatever an earlier build left is dropped first, so that rows() and headline() speak of this
    // result only.
    rows_.clear();
    avatars_.clear();
    ownAvatar_.reset();
    headline_.reset();
    current_.reset();
    rowsGroup_.reset();
    step_ = Step::None;
    buildFrame(banner, "slotrace_event.winning");
    showHeadline(banner);
    // A podium place sees the bonus at 2000 ms and the standings at 4000; all others go straight
    // to the standings at 2000.
    if (rank_ >= 1 && rank_ <= 3) {
        later(banner, kStepMs, [this](Banner& b) { showBonus(b); });
        later(banner, 2 * kStepMs, [this](Banner& b) { showListing(b); });
    } else {
        later(banner, kStepMs, [this](Banner& b) { showListing(b); });
    }
}

// Each step takes the place of the one before.
std::shared_ptr<engine::Group> RaceResultNotification::stepGroup(Banner& banner) {
    // Removing the old group takes its whole content along, which is why each step must put its
    // texts and pictures into the group returned here.
    if (current_) current_->removeSelf();
    current_ = kit::_newGrp(banner.textGroup.get());
    current_->setY(kResultStepY);
    return current_;
}

void RaceResultNotification::showHeadline(Banner& banner) {
    step_ = Step::Headline;
    auto group = stepGroup(banner);
    auto avatar = kit::_newGrp(group.get());
    avatar->setX(kHeadlineAvatarX);
    ownAvatar_ = slotrace::addAvatar(*avatar, setup_, dataManager->shownAvatar(), 40, "", kRaceResultContext,
                                     {.scale = 0.8, .resourceMask = kMask, .maskScale = 0.25});
    resource(banner, "league/frame_ranking_" + std::to_string(ownDivision()), 0, 0, avatar.get())->setScale(0.8, 0.8);
    // The avatar grows from a tenth of its size while the headline shrinks from double, both for
    // the same time and with an overshoot at the end. The avatar and its frame share a group so
    // that they scale as one.
    avatar->setScale(0.1, 0.1);
    banner.tweens->to(avatar, {.xScale = 1, .yScale = 1, .timeMs = kPopMs, .easing = engine::easing::outBack});
    headline_ = text(banner, {.text = placeText(rank_, true) + "!", .size = 26, .font = UiBlockers::getItalicFont(),
                              .color = placeColor(rank_), .x = kHeadlineX, .maxWidth = kHeadlineWidth});
    // Puts the text into the step's group, so that it goes away with the headline when the next
    // step starts.
    group->insert(headline_->group());
    headline_->group()->setScale(2, 2);
    banner.tweens->to(headline_->group(), {.xScale = 1, .yScale = 1, .timeMs = kPopMs, .easing = engine::easing::outBack});
}

// Reached for places 1 to 3 only. The left half repeats the own place with a small avatar, the
// right half shows the chips won above the flags.
void RaceResultNotification::showBonus(Banner& banner) {
    step_ = Step::Bonus;
    auto group = stepGroup(banner);
    const auto italic = UiBlockers::getItalicFont();
    auto left = kit::_newGrp(group.get());
    left->setX(kBonusLeftX);
    left->insert(text(banner, {.text = kit::S_("slotrace_event.result"), .size = 8, .font = italic, .y = kCaptionY})->group());
    auto avatar = kit::_newGrp(left.get());
    avatar->setPosition(-28, kLineY + 4);
    // Kept in the list so that destroy() can reach it after its group has been replaced.
    avatars_.push_back(slotrace::addAvatar(*avatar, setup_, dataManager->shownAvatar(), 33, "", kRaceResultContext,
                                           {.scale = 0.75, .resourceMask = kMask, .maskScale = 0.25}));
    resource(banner, "league/frame_ranking_" + std::to_string(ownDivision()), 0, 0, avatar.get())->setScale(0.8, 0.8);
    avatar->setScale(0.7, 0.7);
    left->insert(text(banner, {.text = placeText(rank_, false), .size = 16, .font = italic, .color = placeColor(rank_),
                               .x = 12, .y = kLineY + 4, .maxWidth = 70})->group());
    auto right = kit::_newGrp(group.get());
    right->setX(kBonusRightX);
    right->insert(text(banner, {.text = kit::S_("slotrace_event.bonus"), .size = 8, .font = italic, .y = kCaptionY})->group());
    resource(banner, "common-v2/ico_chip", -30, kLineY, right.get())->setScale(0.7, 0.7);
    auto chips = kit::Utils::createBorderTextOption({.text = kit::Utils::formatNumber(winamount_), .size = 10,
                                                     .font = UiBlockers::getBoldFont(), .x = 8, .y = kLineY,
                                                     .maxWidth = 60},
                                                    chipsColor(), "000000");
    right->insert(chips->group());
    // The bordered text is not made by the banner's text helper, so it is added to the banner's
    // texts by hand.
    banner.texts.push_back(chips->text());
    packPicture(banner, "top_notification/top_flag_big", -30, kSecondLineY, right.get());
    right->insert(text(banner, {.text = "x" + kit::Utils::formatNumber(flags_), .size = 12, .font = italic, .x = 8,
                                .y = kSecondLineY})->group());
}

// Shows up to three leading rows through a window 47 high, which holds three rows of 15. For a
// place off the podium the own row is added below them, and the group starts scrolled down to it.
void RaceResultNotification::showListing(Banner& banner) {
    step_ = Step::Listing;
    auto group = stepGroup(banner);
    group->setY(kListingY);
    auto window = engine::Container::create(group.get(), kWindowWidth, kWindowHeight);
    rowsGroup_ = kit::_newGrp(window.get());
    const bool podium = rank_ >= 1 && rank_ <= 3;
    // The standings may hold fewer than three racers, or none.
    const std::size_t shown = std::min<std::size_t>(3, ranking_->size());
    for (std::size_t i = 0; i < shown; ++i) {
        const int index = static_cast<int>(i) + 1;
        // On the podium the rows slide in from the top: 100, 200, 300 ms. Otherwise they come from
        // the bottom up: the own row at 0, then the third at 300, the second at 400 and the first
        // at 500.
        addRow(banner, (*ranking_)[i], index, podium ? 100 * index : 100 * (6 - index));
    }
    // Rows k stand 15 k down: the window's middle shows rows 1 to 3.
    const double podiumY = -2 * kRowGap;
    // At -30 the rows standing at 15, 30 and 45 show at -15, 0 and 15, around the window's middle.
    rowsGroup_->setY(podiumY);
    if (!podium) {
        // The own row is made from the player's own data, not from the standings. It needs no
        // chips or flags, as addRow() reads those for places 1 to 3 only.
        addRow(banner, {{"rank", rank_}, {"avatarUrl", dataManager->shownAvatar()},
                        {"name", textOf(dataManager->userField("name"))}},
               static_cast<int>(shown) + 1, 0);
        // Puts the own row on the window's lowest line however many rows stand above it. With
        // three above, the group starts at -45 and the own row at 60 shows at 15; with one above,
        // it starts at -15 and the own row at 30 shows at 15 too.
        rowsGroup_->setY(podiumY - kRowGap * (static_cast<double>(shown) - 2));
        // The timer holds the group weakly: it does not keep the rows alive, and does nothing if
        // they are gone when it fires.
        std::weak_ptr<engine::Group> rows = rowsGroup_;
        later(banner, kScrollAfterMs, [rows, podiumY](Banner& b) {
            if (auto r = rows.lock()) b.tweens->to(r, {.y = podiumY, .timeMs = kScrollMs});
        });
    }
    // Counted from the moment the standings appear, not from the start of the banner.
    later(banner, kListingCloseMs, [this](Banner&) { close(this->banner()); });
}

// Builds one row at its final height but off to the left, then slides it in after the given delay.
// The index counts from 1 and sets only the position; the place shown comes from the entry itself.
void RaceResultNotification::addRow(Banner& banner, const json& entry, int index, std::int64_t delayMs) {
    Row row;
    row.rank = number(entry, "rank");
    row.name = textOf(jr::field(entry, "name"));
    // Compared by place and not by racer, so every entry that shares the own place is highlighted.
    row.highlighted = row.rank == rank_;
    row.amounts = row.rank >= 1 && row.rank <= 3;
    row.group = kit::_newGrp(rowsGroup_.get());
    auto& g = *row.group;
    const auto italic = UiBlockers::getItalicFont();
    // Drawn first so that it lies behind the avatar and the texts.
    if (row.highlighted) packPicture(banner, "top_notification/top_select", 0, 0, &g);
    auto avatar = kit::_newGrp(&g);
    avatar->setX(kRowAvatarX);
    avatars_.push_back(slotrace::addAvatar(*avatar, setup_, textOf(jr::field(entry, "avatarUrl")), 33, "", kRaceResultContext,
                                           {.scale = 0.75, .resourceMask = kMask, .maskScale = 0.25}));
    packPicture(banner, "track/player_frame", 0, 0, avatar.get());
    avatar->setScale(0.4, 0.4);
    g.insert(text(banner, {.text = placeText(row.rank, false), .size = 8, .font = italic, .x = kRowPlaceX,
                           .align = "left", .anchorX = 0})->group());
    g.insert(text(banner, {.text = row.name, .size = 8, .font = UiBlockers::getRegularFont(), .x = kRowNameX,
                           .maxWidth = 90, .align = "left", .anchorX = 0})->group());
    // Chips and flags stand in the podium rows only; the amounts are not even read for the others.
    if (row.amounts) {
        resource(banner, "common-v2/ico_chip", kRowChipX, 0, &g)->setScale(0.5, 0.5);
        auto chips = kit::Utils::createBorderTextOption({.text = kit::Utils::formatNumber(amount(entry, "winamount")),
                                                         .size = 8, .font = UiBlockers::getBoldFont(), .x = kRowAmountX,
                                                         .align = "right", .anchorX = 1},
                                                        chipsColor(), "000000");
        g.insert(chips->group());
        banner.texts.push_back(chips->text());
        packPicture(banner, "top_notification/top_flag_big", kRowFlagX, 0, &g)->setScale(0.7, 0.7);
        g.insert(text(banner, {.text = "x" + kit::Utils::formatNumber(amount(entry, "flags")), .size = 8, .font = italic,
                               .x = kRowFlagsX, .align = "left", .anchorX = 0})->group());
    }
    // The row starts 200 to the left and transparent, so nothing of it shows during its delay.
    g.setPosition(-kRowSlide, kRowGap * index);
    g.setAlpha(0);
    banner.tweens->to(row.group, {.x = 0, .alpha = 1, .timeMs = kRowSlideMs, .delayMs = delayMs});
    // Comes last, because the row is moved from here and its group is used up to the tween above.
    rows_.push_back(std::move(row));
}

// Is 0 until the standings are built, and follows the scroll while it runs.
double RaceResultNotification::rowsY() const { return rowsGroup_ ? rowsGroup_->y() : 0; }

// Avatars from all steps are destroyed before the base class takes the banner down. The lists are
// emptied as well, so a second call finds none left.
void RaceResultNotification::destroy() {
    for (auto& avatar : avatars_) avatar->destroy();
    avatars_.clear();
    if (ownAvatar_) ownAvatar_->destroy();
    ownAvatar_.reset();
    SlotRaceBanner::destroy();
}
