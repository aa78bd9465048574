/*
 * Runs the sheet on which a player marks six of 49 numbers and books a raffle ticket. The
 * constructor works out which draw the ticket is for and builds the grid, the result balls, the
 * buttons and the tutorial. A tap on a field or on the random button changes selectedNumbers_,
 * after which refresh() redraws the balls and swaps the grey button for the confirm button.
 * finished() sends the booking and onBooked() takes the reply, with booking_ blocking a second
 * request in between. destroyed_ stops the callbacks that can still arrive while the sheet is
 * being taken down.
 */
#include "src/view/events-v2/daily-bonus-calendar/overlays/raffle/theme/xmas18/newticket/NewRaffleTicketOverlayClass.h"

#include <algorithm>
#include <set>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/display/FillEffect.h"
#include "engine/display/Group.h"
#include "engine/json/JsonRead.h"
#include "src/manager/connectionmanager/ServiceAlerts.h"
#include "src/manager/fontManager.h"
#include "src/manager/tweenManager.h"
#include "src/view/events-v2/daily-bonus-calendar-core/CalendarCore.h"
#include "src/view/events-v2/daily-bonus-calendar-core/CalendarModules.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/CalendarViewModules.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/components/MessageLayer.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/components/buttons/ButtonClass.h"
#include "src/view/events-v2/daily-bonus-calendar/components/HeadlineColour.h"
#include "src/view/events-v2/daily-bonus-calendar/overlays/raffle/components/ClassicRaffleText.h"
#include "src/view/events-v2/daily-bonus-calendar/overlays/raffle/theme/xmas18/newticket/components/FinalRaffleNumberClass.h"
#include "src/view/events-v2/daily-bonus-calendar/overlays/raffle/theme/xmas18/newticket/components/SelectNumberClass.h"
#include "src/view/events-v2/daily-bonus-calendar/overlays/raffle/theme/xmas18/newticket/components/TutorialLayerClass.h"
#include "utils/kit/Anim.h"
#include "utils/kit/Globals.h"
#include "utils/kit/Interface.h"
#include "utils/kit/TableKit.h"
#include "utils/kit/TextKit.h"
#include "utils/kit/TimeKit.h"
#include "utils/kit/TouchGroupButton.h"

using nlohmann::json;
namespace jr = engine::json;

namespace dbc::classic {

namespace {

constexpr double kFieldStep = 32, kRowStep = 28, kBallStep = 31;
// With 49 numbers this makes four full rows and a fifth of nine, which is why the result line is
// placed five row steps below the grid's top.
constexpr int kPerRow = 10;
constexpr const char* kContext = "ticket sheet";
constexpr const char* kBet = "lotterie/lottery_bet/";

// A text in the theme's headline colours.
kit::TextOption headlineText(const std::string& text, double size) {
    // Without a running calendar the text keeps the default font and shadow. The headline colour
    // is looked up separately.
    kit::TextOption option{.text = text, .size = size};
    const auto* calendar = runningCalendar();
    if (calendar) option.font = calendar->getThemeFont();
    if (auto colour = themeHeadlineColour()) option.color = *colour;
    const auto shadow = calendar ? calendar->getThemeValue("headlineShadowColor") : json();
    if (shadow.is_string()) option.shadowColor = shadow.get<std::string>();
    return option;
}

}  // namespace

NewRaffleSheetOverlay::NewRaffleSheetOverlay(std::weak_ptr<CalendarHost> main, const json& params)
    : CalendarSubView(std::move(main), params) {
    const auto& p = this->params();
    // The optional stays empty unless the parameter is a number, so finished() and onClose() can
    // tell a door's ticket from the others even when the day is 0.
    if (jr::field(p, "fieldId").is_number()) fieldId_ = jr::getInt(p, "fieldId", 0, kContext, jr::range::kIndex);
    paramBroadcast_ = jr::getString(p, "broadcast", "", kContext);
    gift_ = jr::getBool(p, "gift", false, kContext);
    auto* calendar = runningCalendar();
    const BroadcastConfig* broadcast = nullptr;
    if (calendar) {
        // The door's day wins over a named broadcast. If the chosen lookup finds nothing, or
        // neither was given, the next broadcast is used.
        if (fieldId_) broadcast = calendar->getNextBroadcastByDay(*fieldId_);
        else if (!paramBroadcast_.empty()) broadcast = calendar->getBroadcast(paramBroadcast_);
        if (!broadcast) broadcast = calendar->getNextBroadcast().broadcast;
    }
    // Just the slug outlives the constructor; the broadcast pointer is used once more below for
    // the date.
    if (broadcast) broadcast_ = broadcast->slug;

    auto bg = kit::_newImg(view(), themeImage(std::string(kBet) + "bet_bg"));
    // Positions count from the sheet's centre, so top and left are negative: a 300 high background
    // gives top = -150, and -top is the bottom edge.
    const double top = -bg->height() / 2, left = -bg->width() / 2;
    auto headline = headlineText(raffleText("quillo_ticket"), 22);
    headline.maxWidth = bg->width() - 60;
    headline.y = top + 22;
    kit::Utils::createTextOption(view().get(), headline);

    // The grid stands in the sheet's middle, with equal margins left and right,
    // and low enough to leave the info button in the corner a clear gap.
    const double gridLeft = -kFieldStep * (kPerRow - 1) / 2, gridTop = top + 64;
    // Fields are stored in number order, so number nr is at index nr - 1. The tap callback,
    // randomNumbers() and field() rely on this.
    for (int nr = 1; nr <= kNumbers; ++nr) {
        auto field = std::make_unique<RaffleNumber>(tweenGroup(), nr, [this](int picked) {
            if (destroyed_) return;
            // selectNumber() changes the selection and returns the new state, which the field then
            // draws. A refused seventh number returns false, so its field stays unmarked.
            fields_[static_cast<std::size_t>(picked - 1)]->selected(selectNumber(picked));
            refresh();
        });
        view()->insert(field->view());
        // Number 23 lands in row 2, column 2. Since gridLeft is -32 * 9 / 2 = -144, its x is -144
        // + 64 = -80.
        const int row = (nr - 1) / kPerRow, column = (nr - 1) % kPerRow;
        field->view()->setPosition(gridLeft + kFieldStep * column, gridTop + kRowStep * row);
        fields_.push_back(std::move(field));
    }
    const double resultY = gridTop + kRowStep * 5 + 12;
    kit::TextOption label{.text = raffleText("my_numbers"), .size = 12, .font = FontManager().bold(),
                          .color = "4b2e00", .x = gridLeft + 40, .y = resultY};
    kit::Utils::createTextOption(view().get(), label);
    // Balls start hidden and are filled from the left by refresh().
    for (std::size_t i = 0; i < kPicks; ++i) {
        auto ball = std::make_unique<FinalRaffleNumber>();
        view()->insert(ball->view());
        ball->view()->setPosition(gridLeft + kBallStep * static_cast<double>(i), resultY + 26);
        balls_.push_back(std::move(ball));
    }

    // This is 75 inside the right edge, because left is negative.
    const double buttonsX = -left - 75;
    auto& registry = calendarModules();
    // The button exists only if its maker is registered, so random_ may stay null and is checked
    // before use in destroy().
    if (auto make = registry.find<modules::ThemedButtonMake>("components.theme.AlternativeButtonClass")) {
        random_ = make(tweenGroup(), view().get(), raffleText("random_numbers"), [this] { randomNumbers(); }, {},
                       ButtonBackground(std::string(kBet) + "bet_btn1"));
        random_->view()->setPosition(buttonsX, resultY);
        random_->view()->setName("raffle.sheet.random");
    }
    // The greyed copy stands where the confirm button shows once six are marked.
    greyed_ = kit::_newGrp(view());
    auto greyArt = kit::_newImg(greyed_, themeImage(std::string(kBet) + "bet_btn2"));
    engine::setFillEffect(*greyArt, "grayscale");
    kit::TextOption greyLabel{.text = raffleText("finished"), .size = 14, .font = FontManager().bold(),
                              .color = "DDDDDD"};
    greyLabel.maxWidth = greyArt->width() - 20;
    kit::Utils::createTextOption(greyed_.get(), greyLabel);
    kit::Utils::stopPropagation(*greyArt);
    greyed_->setPosition(buttonsX, resultY + 40);
    confirm_ = editionConfirmButton(tweenGroup(), view().get(), raffleText("finished"), [this] { finished(); }, {},
                                    ButtonBackground(std::string(kBet) + "bet_btn2"));
    confirm_->view()->setPosition(buttonsX, resultY + 40);
    confirm_->view()->setName("raffle.sheet.finished");
    // Matches the empty selection at the start, as the constructor does not call refresh().
    confirm_->view()->setVisible(false);

    showCloseButton([this] { onClose(); });
    if (broadcast) {
        auto valid = headlineText(raffleText("valid_on") + " " +
                                      kit::Utils::timeToDateReadable(jr::wholeNumber(broadcast->start)).readable,
                                  12);
        valid.y = -top - 14;
        kit::Utils::createTextOption(view().get(), valid);
    }
    auto infoArt = kit::_newImg(themeImage("btn_info"));
    auto info = kit::Interface::createTouchButton(view().get(), infoArt, [this] { showTutorial(); });
    info_ = info.view;
    infoTouch_ = info.button;
    info_->setName("raffle.sheet.info");
    // Left of the close button in the corner with a clear gap to it, wholly
    // inside the sheet's frame, above the grid's top row.
    info_->setPosition(-left - 92, top + 22);
    // Stays hidden until the tutorial is closed or, when no tutorial opens by itself, until the
    // timer below fires.
    info_->setVisible(false);
    if (calendar && calendar->isFirstStart("newticket")) {
        // Stored at once: the tutorial opens by itself once per device.
        calendar->setFirstStart("newticket", true);
        showTutorial();
    } else {
        tweenGroup()->timer(kInfoAfterMs, [this] { showInfoButton(true); });
    }
}

// The qualified name states which destroy() runs, since virtual calls do not reach derived classes
// from a destructor. After an earlier destroy() the flag makes this a no-op.
NewRaffleSheetOverlay::~NewRaffleSheetOverlay() { NewRaffleSheetOverlay::destroy(); }

void NewRaffleSheetOverlay::destroy() {
    if (destroyed_) return;
    // Set before anything is torn down, so a callback reached on the way sees it and returns.
    destroyed_ = true;
    if (tutorial_) tutorial_->destroy();
    if (layer_) layer_->destroy();
    for (const auto& button : {random_, confirm_}) {
        if (button) button->destroy();
    }
    if (infoTouch_) infoTouch_->destroy();
    // The fields and balls take their own views off the sheet when they go, so they are released
    // before the base class destroys itself.
    fields_.clear();
    balls_.clear();
    CalendarSubView::destroy();
}

// Changes the selection alone; the caller has to update the field and call refresh(). Numbers
// outside 1 to 49 are refused before they can reach the map.
bool NewRaffleSheetOverlay::selectNumber(int nr) {
    if (nr < 1 || nr > kNumbers) return false;
    // Reading through [] adds a false entry for a number not seen before, so the map's size is not
    // the count of picks. selection() counts the true entries instead.
    if (selectedNumbers_[nr]) {
        selectedNumbers_[nr] = false;
        return false;
    }
    // A seventh number is refused without a word.
    if (selection().size() >= kPicks) return false;
    selectedNumbers_[nr] = true;
    return true;
}

std::vector<int> NewRaffleSheetOverlay::selection() const {
    std::vector<int> numbers;
    for (const auto& [nr, on] : selectedNumbers_) {
        if (on) numbers.push_back(nr);
    }
    return numbers;  // the map keeps them ascending
}

std::vector<int> NewRaffleSheetOverlay::genRandomNumber() const {
    // The set drops repeats, so the loop draws until six different numbers are in. It ends because
    // kPicks is below kNumbers.
    std::set<int> drawn;
    while (drawn.size() < kPicks) drawn.insert(static_cast<int>(engine::runtime().random().integer(1, kNumbers)));
    return {drawn.begin(), drawn.end()};
}

// Replaces the whole selection, including numbers marked by hand, instead of filling it up to six.
void NewRaffleSheetOverlay::randomNumbers() {
    if (destroyed_) return;
    const auto drawn = genRandomNumber();
    selectedNumbers_.clear();
    for (const int nr : drawn) selectedNumbers_[nr] = true;
    // Every field is set, not just the drawn ones, so that old marks disappear.
    for (int nr = 1; nr <= kNumbers; ++nr) {
        fields_[static_cast<std::size_t>(nr - 1)]->selected(std::find(drawn.begin(), drawn.end(), nr) != drawn.end());
    }
    refresh();
}

// The button's visibility, set by refresh(), is itself the state; no separate flag is kept.
bool NewRaffleSheetOverlay::confirmEnabled() const { return confirm_ && confirm_->view()->isVisible(); }

// Must follow each change of the selection. The balls show it in ascending order, so marking 30, 7
// and then 12 gives 7, 12, 30 and leaves three balls hidden. A new number can thus move the others
// along.
void NewRaffleSheetOverlay::refresh() {
    const auto numbers = selection();
    for (std::size_t i = 0; i < balls_.size(); ++i) {
        balls_[i]->setNumber(i < numbers.size() ? std::optional<int>(numbers[i]) : std::nullopt);
    }
    const bool six = numbers.size() == kPicks;
    if (confirm_) confirm_->view()->setVisible(six);
    greyed_->setVisible(!six);
}

void NewRaffleSheetOverlay::finished() {
    auto* calendar = runningCalendar();
    // No second request while one runs.
    if (destroyed_ || booking_ || !calendar || selection().size() != kPicks) return;
    json numbers = json::array();
    for (const int nr : selection()) numbers.push_back(nr);
    // Set before the request goes out, so that a reply arriving during the call itself clears it
    // afterwards and not too early.
    booking_ = true;
    // The reply may come after the sheet is gone. A weak pointer lets it be dropped then, without
    // keeping the sheet alive.
    std::weak_ptr<CalendarSubView> weak = weak_from_this();
    const auto done = [weak](bool ok, const std::string& message) {
        auto self = std::static_pointer_cast<NewRaffleSheetOverlay>(weak.lock());
        if (self && !self->destroyed_) self->onBooked(ok, message);
    };
    // The sources are tried in the same order as in onClose(): door, broadcast, gift.
    if (fieldId_) {
        calendar->bookNewRaffle("calendar", *fieldId_, std::nullopt, numbers,
                                [done](const json& result, const std::string& message) {
                                    // An object or a plain true counts as booked. False, null or
                                    // any other type is a failure and passes the message on.
                                    done(result.is_object() || (result.is_boolean() && result.get<bool>()), message);
                                });
    } else if (!paramBroadcast_.empty()) {
        calendar->bookNewRaffle("broadcast", std::nullopt, paramBroadcast_, numbers,
                                [done](const json& result, const std::string& message) {
                                    done(result.is_object() || (result.is_boolean() && result.get<bool>()), message);
                                });
    } else if (gift_) {
        engine::log::info("dbc: the completion gift's ticket is booked without the numbers chosen on the sheet");
        calendar->collectGift(json::array(), done);
    } else {
        // No request was sent, so no reply will clear the flag; left set, it would block every
        // later tap.
        booking_ = false;
        engine::log::warn("dbc: the ticket sheet was opened for nothing it could book");
        // The tap on "finished" is answered all the same.
        servicealerts::showUnusableReply();
    }
}

void NewRaffleSheetOverlay::onBooked(bool ok, const std::string& message) {
    // Cleared on failure too, so the player can try again with the same numbers.
    booking_ = false;
    if (ok) {
        auto main = host();
        // From the raffle menu the player goes to the page of the draw resolved at opening,
        // elsewhere the sheet just closes.
        if (main && main->menuOption() == "raffle") return main->showOverlay("raffle", {{"broadcast", broadcast_}});
        return close();
    }
    // Without a message nothing is shown; the selection stays either way.
    if (message.empty()) return;
    if (auto* calendar = runningCalendar()) calendar->playSound("attention_bling");
    auto make = calendarModules().find<modules::LayerMake>("components.theme.InfoLayerClass");
    if (!make) return engine::log::warn("dbc: no info layer is registered for the ticket sheet");
    // An earlier message is removed first, so repeated failures do not stack layers.
    if (layer_) layer_->destroy();
    LayerContent content;
    content.subTitle = message;
    content.confirmText = raffleText("understood");
    content.darkener = true;
    layer_ = make(tweenGroup(), std::move(content));
    if (!layer_) return;
    layer_->coverPage(*view());
    if (layer_->confirmButton()) layer_->confirmButton()->view()->setName("raffle.sheet.understood");
}

void NewRaffleSheetOverlay::onClose() {
    auto main = host();
    if (destroyed_ || !main) return;
    if (fieldId_) return main->showOverlay("calendar", {{"scrollToDay", *fieldId_}});
    // Uses the parameter and not broadcast_, which may hold a draw picked as a fallback that the
    // player did not come from.
    if (!paramBroadcast_.empty()) return main->showOverlay("raffle", {{"broadcast", paramBroadcast_}});
    if (gift_) return main->showOverlay("calendar", {{"scrollToDay", kGiftDay}});
    close();
}

void NewRaffleSheetOverlay::showTutorial() {
    if (destroyed_) return;
    // Pressing the info button again replaces the old tutorial instead of adding a second one.
    if (tutorial_) tutorial_->destroy();
    tutorial_ = std::make_unique<TutorialLayer>(tweenGroup(), [this] {
        if (!destroyed_) showInfoButton(false);
    });
    view()->insert(tutorial_->view());
}

void NewRaffleSheetOverlay::showInfoButton(bool bounce) {
    info_->setVisible(true);
    if (bounce) kit::Anim::bounce(info_);
}

std::shared_ptr<CalendarSubView> makeNewRaffleSheet(std::weak_ptr<CalendarHost> main, const json& params) {
    // The sheet has to be owned by a shared_ptr, because finished() takes a weak pointer to
    // itself.
    return CalendarSubView::make<NewRaffleSheetOverlay>(std::move(main), params);
}

}  // namespace dbc::classic
