/*
 * Shows the end of a game as a chain of views inside one frame. init builds the frame and hands
 * the requested view to changeView, which empties the content group and calls one build method.
 * The question's yes leads to the two amounts and then to the win, its no straight to the win,
 * whose button claims and then hides the overlay. Each view has its own tween sub-group, so a
 * change of view stops its animations and timers together, while the slide-out runs on the parent
 * group. The shown_ flag tells late taps and callbacks that the screen has closed.
 */
#include "src/view/events-v2/deal-or-no-deal/usermessageoverlay.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/display/Group.h"
#include "engine/display/Shapes.h"
#include "engine/display/Stage.h"
#include "engine/display/Text.h"
#include "engine/json/JsonRead.h"
#include "engine/transition/Easing.h"
#include "src/manager/localizationManager.h"
#include "src/manager/soundManager.h"
#include "src/manager/tweenManager.h"
#include "src/manager/uiManager.h"
#include "src/view/bookedrewards/components/rewardIcon.h"
#include "src/view/events-v2/deal-or-no-deal/components/chipAmount.h"
#include "src/view/events-v2/deal-or-no-deal/dealnodealmanager.h"
#include "src/view/ui/components/dynamicBorderTextField.h"
#include "utils/kit/Anim.h"
#include "utils/kit/Globals.h"
#include "utils/kit/NumberKit.h"
#include "utils/kit/TableKit.h"
#include "utils/kit/TextKit.h"

using nlohmann::json;

namespace {

constexpr double kIconGap = 14;

// Resting height of the button row. Buttons start 30 higher, at y 80, and drop to 110 as they
// appear.
constexpr double kButtonRowY = 110;
// The entrance ends at this scale, slightly under full size, which leaves the idle pulse room to
// swell to 1.
constexpr double kButtonRest = 0.95;

}  // namespace

BriefcaseMessageOverlay::BriefcaseMessageOverlay(const BriefcaseTheme& theme) : theme_(theme) {}

BriefcaseMessageOverlay::~BriefcaseMessageOverlay() = default;

// The theme's text group is put directly before the key with no separator, so a key used here must
// exist in the group of each theme that shows the view.
std::string BriefcaseMessageOverlay::text(const std::string& key) const { return kit::S_(theme_.textGroup + key); }

// A field missing from the parameters reads as 0, so an amount then shows as 0 and the extra
// reward's condition fails.
double BriefcaseMessageOverlay::number(const char* key) const {
    return engine::json::getNumber(*params_, key, 0, "dealnodeal message");
}

void BriefcaseMessageOverlay::init(const OverlayParams& params) {
    // Opening again while a showing is still up sends the old frame off first. destroy() clears
    // shown_, so the flag is set after this call; set earlier, it would be false again and
    // changeView would return at once.
    if (frame_) destroy();
    params_ = params.data();
    shown_ = true;
    tweens_ = TweenGroup::create();
    frame_ = engine::Group::create(engine::stage().root().get());
    frame_->setPosition(kit::_screenCenterX(), kit::_screenCenterY());
    // Its own darkener: everything below is blocked, a tap beside the content does nothing.
    auto darkener = engine::Rect::create(frame_.get(), 0, 0, kit::_screenWidth(), kit::_screenHeight());
    darkener->setFillColor(0, 0, 0, 0.8);
    kit::Utils::stopPropagation(*darkener);
    // The order of the next three children matters: the content group lies between the background
    // and the border, so the border is drawn over whatever a view puts inside.
    const std::string folder = theme_.pack + "/messageoverlay/";
    kit::_newImg(frame_, folder + "border_bg");
    content_ = engine::Group::create(frame_.get());
    kit::_newImg(frame_, folder + "border");
    // Comes last because changeView hangs its group in content_, takes its sub-group from tweens_
    // and reads params_ through the build methods.
    changeView(engine::json::getString(*params_, "viewType", {}, "dealnodeal message"));
}

void BriefcaseMessageOverlay::changeView(const std::string& viewType) {
    if (!shown_) return;
    // Stops the old view's timers and tweens before their targets go, such as a delayed sound or a
    // button still growing in. After a reopening this is the sub-group of the previous showing,
    // whose slide-out goes on because it belongs to that showing's parent group.
    if (viewTweens_) viewTweens_->cancelAll();
    // The reward icon has a destroy of its own, so it is released before the group that holds its
    // picture is removed.
    if (icon_) icon_->destroy();
    icon_.reset();
    if (current_) current_->removeSelf();
    buttons_.clear();
    winFigures_.clear();
    view_ = viewType;
    // Everything a build method adds hangs in this one group, so removing it clears the whole view
    // and leaves frame and border standing.
    current_ = engine::Group::create(content_.get());
    viewTweens_ = tweens_->createSubTweenGroup();
    if (viewType == STATE_VIEW_OFFER_ACCEPT) {
        buildQuestion();
    } else if (viewType == STATE_VIEW_SHOW_SUITCASE) {
        buildShowSuitcase();
    } else if (viewType == STATE_VIEW_SUITCASE_COLLECT) {
        buildCollect();
    } else {
        return engine::log::warn(theme_.managerKey + ": no message view \"" + viewType + "\"; the frame stays empty");
    }
    // Runs after the build method, which puts the ribbons over the view's pictures and buttons. An
    // unknown view has already returned and gets none.
    if (theme_.winRibbons) addWinRibbons(viewType);
}

void BriefcaseMessageOverlay::addWinRibbons(const std::string& viewType) {
    const std::string folder = theme_.pack + "/messageoverlay/";
    // Where each view leaves room for them: the question's lamps and its row
    // of two buttons fill the corners, so there the ribbons flank its
    // picture; the other views' stage leaves a band above its rim, where the
    // upper ribbon stands (beside the win's headline), and the lower one
    // flanks the button, below the rim of the taller stage that shows the
    // own case.
    double upperX = -kRibbonX, upperY = -kRibbonHeadlineY, lowerX = kRibbonX, lowerY = kRibbonY;
    // The pair mirrors through the centre in two cases: the question has it at (-160, -30) and
    // (160, 30), the two amounts at (-150, -128) and (150, 128). The win keeps the starting
    // values, with the lower ribbon at (150, 110), level with its button.
    if (viewType == STATE_VIEW_OFFER_ACCEPT) {
        upperX = -kRibbonQuestionX, upperY = -kRibbonQuestionY;
        lowerX = kRibbonQuestionX, lowerY = kRibbonQuestionY;
    } else if (viewType == STATE_VIEW_SHOW_SUITCASE) {
        lowerY = kRibbonHeadlineY;
    }
    auto upper = kit::_newImg(current_, folder + "win_banderole_01");
    upper->setName("message.ribbon.upper");
    upper->setPosition(upperX, upperY);
    auto lower = kit::_newImg(current_, folder + "win_banderole_02");
    lower->setName("message.ribbon.lower");
    lower->setPosition(lowerX, lowerY);
}

void BriefcaseMessageOverlay::addButtons(const std::vector<Button>& row) {
    const std::string folder = theme_.pack + "/mainlayer/deallayer/";
    const double step = 160;
    // Centres the row on x 0 with 160 between neighbours: two buttons stand at -80 and 80, a
    // single one at 0.
    double x = -step * static_cast<double>(row.size() - 1) / 2;
    for (const auto& spec : row) {
        auto button = engine::Group::create(current_.get());
        button->setName("dealnodeal.message.button." + std::to_string(buttons_.size()));
        kit::_newImg(button, folder + "btn_" + spec.style);
        kit::TextOption title;
        title.text = kit::Utils::toUpper(text(spec.title));
        title.size = 14;
        title.font = UiBlockers::getBoldFont();
        button->insert(kit::Utils::createDropShadowText(title, "000000", theme_.messageButtonShadowAlpha, 1)->group());
        button->setPosition(x, kButtonRowY - 30);
        button->setScale(0.01, 0.01);
        button->setAlpha(0);
        x += step;
        // Both flags are shared pointers because the timer and the tap listener outlive this loop
        // pass; each button has its own pair.
        auto used = std::make_shared<bool>(false);
        auto ready = std::make_shared<bool>(false);
        viewTweens_->timer(kButtonsTapFromMs, [ready] { *ready = true; });
        button->addTapListener([this, used, ready, action = spec.action](const engine::TapEvent&) {
            // A tap is ignored in the first 250 ms, so the tap that opened this view can't also
            // answer it. The used flag lets a button act once, which keeps a double tap on the
            // win's button from claiming twice. Ignored taps still return true, as handled ones
            // do.
            if (!*ready || *used || !shown_) return true;
            *used = true;
            action();
            return true;
        });
        buttons_.push_back(button);
        // Entrance and pulse both drive the scale, so the entrance must end before idleMs. For the
        // question's yes button it runs from 1000 to 1500 ms and the pulse starts at 2600; for no
        // it ends at 1700 and the pulse starts at 4600. Keep idleMs above entranceMs + 500 when
        // changing either.
        viewTweens_->to(button, {.y = kButtonRowY, .alpha = 1, .xScale = kButtonRest, .yScale = kButtonRest,
                                 .timeMs = 500, .delayMs = spec.entranceMs, .easing = engine::easing::outBack});
        viewTweens_->to(button, {.xScale = 1, .yScale = 1, .timeMs = 4000, .delayMs = spec.idleMs,
                                 .easing = engine::easing::continuousLoop, .iterations = 0});
    }
}

void BriefcaseMessageOverlay::buildQuestion() {
    const std::string folder = theme_.pack + "/messageoverlay/";
    auto background = kit::_newImg(current_, folder + "neugierig_illustration");
    background->setAlpha(0);
    viewTweens_->to(background, {.alpha = 1, .timeMs = 400});
    const std::string table = theme_.pack + "/mainlayer/chooselayer/";
    if (theme_.lamps) {
        // Still decoration here, unlike the swinging lamps over the table:
        // they hang from the frame's inner top edge, the outer two beside
        // the picture, between its sides and the frame's.
        const double lamp[3][3] = {{-182, -149, 1.2}, {0, -149, 0.5}, {182, -149, 1}};
        for (const auto& at : lamp) {
            auto image = kit::_newImg(current_, table + "lamp");
            image->setAnchor(0.5, 0);
            image->setPosition(at[0], at[1]);
            image->setScale(at[2], at[2]);
        }
    }
    kit::TextOption headline;
    headline.text = text("curious");
    headline.size = 28;
    headline.font = UiBlockers::getLimeLight();
    headline.y = -100;
    auto title = kit::Utils::createGlowTextOption(headline, "FFFFFF", theme_.roundGlowHex, 10, 7,
                                                  theme_.questionHeadlineGlowAlpha);
    current_->insert(title->group());
    title->group()->setAlpha(0);
    viewTweens_->to(title->group(), {.alpha = 1, .timeMs = 1200});
    // Added before the case so that the case is drawn on top of it. Both wait a full screen height
    // above the centre, out of sight, and the case follows the platform by 100 ms: they arrive at
    // 800 and 900 ms.
    auto platform = kit::_newImg(current_, table + "suitcase_platform");
    platform->setScale(2.5, 2.5);
    platform->setY(-kit::_screenHeight());
    // The platform and its case stand high enough that the question below
    // them keeps clear of the platform's foot.
    viewTweens_->to(platform, {.y = 12, .timeMs = 600, .delayMs = 200, .easing = engine::easing::outBack});
    auto suitcase = kit::_newImg(current_, table + "suitcase");
    suitcase->setScale(1.5, 1.5);
    suitcase->setY(-kit::_screenHeight());
    viewTweens_->to(suitcase, {.y = -14, .timeMs = 600, .delayMs = 300, .easing = engine::easing::outSine});
    kit::TextOption ask;
    ask.text = text("willknow_briefcase");
    ask.size = 15;
    ask.font = UiBlockers::getBoldFont();
    ask.y = 66;
    auto question = kit::Utils::createDropShadowText(ask, "000000");
    current_->insert(question->group());
    question->group()->setAlpha(0);
    viewTweens_->to(question->group(), {.alpha = 1, .timeMs = 1200, .delayMs = 200});
    // Each entry gives picture style, text key, entrance delay, pulse delay and action, in that
    // order. Yes goes through the two amounts, no skips them; both end at the win, where the claim
    // is made.
    addButtons({{"yes", "answer_yes", 1000, 2600, [this] { changeView(STATE_VIEW_SHOW_SUITCASE); }},
                {"no", "answer_no", 1200, 4600, [this] { changeView(STATE_VIEW_SUITCASE_COLLECT); }}});
    soundManager->playSFX("ww_wush", {}, soundManager->getVolume() + 0.5);
    // Timed to the start of the case's drop, which has the same 300 ms delay. As a timer of the
    // view, it stays silent if the player has already moved on.
    viewTweens_->timer(300, [sound = theme_.pack + "/sounds/case_close"] { soundManager->playSFX(sound); });
}

void BriefcaseMessageOverlay::buildShowSuitcase() {
    kit::_newImg(current_, theme_.pack + "/messageoverlay/background_showsuitcase");
    // The arrays from here to the loop run in parallel: index 0 is the own case at x -90, index 1
    // the offer at x 90. A change to one column has to hit the same index in each of them.
    const double column[2] = {-90, 90};
    const char* label[2] = {"this_was_briefcase", "accept_offer"};
    const double chips[2] = {number("suitCaseChips"), number("winChips")};
    const double size[2] = {15, 22};
    const std::string labelHex[2] = {theme_.ownCaseLabelHex, theme_.offerLabelHex};
    const std::int64_t labelDelay[2] = {100, theme_.offerLabelDelayMs};
    const std::int64_t amountDelay[2] = {0, theme_.offerAmountDelayMs};
    // The own case's picture, then the offer's, each growing in over its amount.
    const char* picture[2] = {"koffer", "deal_ico"};
    const std::int64_t pictureTime[2] = {300, 500}, pictureDelay[2] = {0, 500};
    for (int i = 0; i < 2; ++i) {
        kit::TextOption line;
        line.text = kit::Utils::toUpper(text(label[i]));
        line.size = 11;
        line.font = UiBlockers::getBoldFont();
        line.color = labelHex[i];
        line.x = column[i], line.y = -40;
        auto caption = kit::Utils::createDropShadowText(line, "000000");
        current_->insert(caption->group());
        caption->group()->setAlpha(0);
        viewTweens_->to(caption->group(), {.alpha = 1, .timeMs = 800, .delayMs = labelDelay[i]});
        auto amount = std::make_shared<ChipAmount>(chips[i], size[i]);
        // Starts above the screen's top edge. The frame is centred, so with a screen height of 320
        // that edge is at -160 and the amount waits at -260 before it drops to 0.
        amount->getView()->setPosition(column[i], -kit::_screenHeight() / 2 - 100);
        current_->insert(amount->getView());
        viewTweens_->to(amount->getView(), {.y = 0, .timeMs = 600, .delayMs = amountDelay[i],
                                            .easing = engine::easing::outBack});
        // Leaves the pass early for themes without pictures, so anything both kinds of theme need
        // must be added above this line.
        if (!theme_.showSuitcasePictures) continue;
        auto image = kit::_newImg(current_, theme_.pack + "/messageoverlay/" + picture[i]);
        image->setName(std::string("dealnodeal.message.") + picture[i]);
        image->setPosition(column[i], -80);
        image->setScale(0.1, 0.1);
        image->setAlpha(0);
        viewTweens_->to(image, {.alpha = 1, .xScale = 1, .yScale = 1, .timeMs = pictureTime[i],
                                .delayMs = pictureDelay[i], .easing = engine::easing::outBack});
    }
    // The two sounds have fixed times and do not follow the theme's delays; changing
    // offerAmountDelayMs moves the amount but not its sound.
    for (std::int64_t at : {300, 500}) {
        viewTweens_->timer(at, [sound = theme_.pack + "/sounds/deal_button_wush"] { soundManager->playSFX(sound); });
    }
    addButtons({{"yes", "continue", 1000, 2600, [this] { changeView(STATE_VIEW_SUITCASE_COLLECT); }}});
}

void BriefcaseMessageOverlay::buildCollect() {
    kit::_newImg(current_, theme_.pack + "/messageoverlay/background_win");
    kit::TextOption headline;
    headline.text = text("winnings");
    headline.size = 28;
    headline.font = UiBlockers::getLimeLight();
    // Above the stage's top rim (110 up), inside the frame.
    headline.y = -128;
    current_->insert(kit::Utils::createGlowTextOption(headline, "FFFFFF", theme_.roundGlowHex, 10, 7, 0.7)->group());
    soundManager->playSFX(theme_.pack + "/sounds/deal_coin_upup");
    // Amount and icon share this row, so shifting the row centres them together. Either builder
    // below leaves the amount's middle at the row's x 0, which the icon's placement relies on.
    winRow_ = engine::Group::create(current_.get());
    if (theme_.winChip) {
        buildCountedWin();
    } else {
        buildOutlinedWin();
    }
    const json& extras = engine::json::field(*params_, "extraRewards");
    // Needs both a positive amount and a non-empty list; the icon is then made from the list's
    // first entry alone.
    if (number("extraRewardAmount") > 0 && extras.is_array() && !extras.empty()) {
        icon_ = rewardIcon::createItem(extras[0], true);
        if (icon_ && icon_->isValidItem()) {
            const auto& view = icon_->getView();
            winRow_->insert(view);
            // Right of the amount as it will end, whatever its length; the two
            // stand centred as one row.
            kit::TextOption won{.text = kit::Utils::formatNumber(number("winChips")), .size = 40,
                                .font = UiBlockers::getBoldFont()};
            // Measured on a separate text with the final number, because the visible figure still
            // reads 0 and its width would put the icon too far left.
            const double amountHalf = kit::Utils::createTextOption(nullptr, won)->getWidth() / 2;
            // With an amount 100 wide and an icon 40 wide, iconX is 50 + 14 + 20 = 84 and the row
            // moves to -(84 + 20 - 50) / 2 = -27. The pair then spans from -77 to 77.
            const double iconX = amountHalf + kIconGap + view->width() / 2;
            view->setPosition(iconX, 0);
            winRow_->setX(-(iconX + view->width() / 2 - amountHalf) / 2);
            view->setScale(0.1, 0.1);
            view->setAlpha(0);
            viewTweens_->to(view, {.alpha = 1, .xScale = 1, .yScale = 1, .timeMs = 500, .delayMs = 300,
                                   .easing = engine::easing::outBack});
        } else if (icon_) {
            // An icon that isn't valid is dropped at once, so rewardIcons() reports 0 and the
            // amount stays centred.
            icon_->destroy();
            icon_.reset();
        }
    }
    // The answer may come after this screen is gone, so the callback holds a weak pointer and
    // hides the overlay only while this one is still current; otherwise it could close a different
    // screen. The same callback serves both of the claim's outcomes, and it runs directly when
    // there is no game.
    addButtons({{"yes", "continue", 1000, 2600, [weak = weak_from_this()] {
                     // The claim is a spend: the message stays until its answer, then goes. A failed claim
                     // leaves the game finished, and the next opening shows this again.
                     auto close = [weak] {
                         auto self = weak.lock();
                         if (self && uiManager->getCurrentOverlay() == self) uiManager->hideOverlay();
                     };
                     if (auto* game = briefcaseGame()) return game->serverClaim(close, close);
                     close();
                 }}});
    soundManager->playSFX("big_win2", {}, soundManager->getVolume() - 0.55);
}

void BriefcaseMessageOverlay::buildCountedWin() {
    kit::TextOption figure;
    figure.text = "0";
    figure.size = 40;
    figure.font = UiBlockers::getBoldFont();
    figure.color = kit::GradientPaint{"FFFFFF", "FFEE7A", "down"};
    auto amountGroup = engine::Group::create(winRow_.get());
    auto amount = kit::Utils::createDropShadowText(figure, "000000", 0.5, 2);
    amountGroup->insert(amount->group());
    winFigures_ = {amount};
    const double win = number("winChips");
    // Counting starts 200 ms into the view and takes 2000, so the chip appears about 2.2 seconds
    // in, once the figure has its final width.
    viewTweens_->timer(200, [this, amount, amountGroup, win] {
        kit::Utils::showScore2(amount, win, 0, 2000, {.onComplete = [this, amount, amountGroup] {
                                   // The count isn't given the view's tween group, so it can
                                   // finish after a change of view or a closing. shown_ alone
                                   // would not do, since the screen may have been reopened; the
                                   // first figure must still be this very text.
                                   if (!shown_ || winFigures_.empty() || winFigures_.front() != amount) return;
                                   auto chip = kit::_newImg(amountGroup, "common-v2/chip");
                                   chip->setName("dealnodeal.message.chip");
                                   // Left of the figure with a gap of 5: a figure 100 wide and a
                                   // chip 30 wide give x -50 - 15 - 5 = -70.
                                   chip->setX(-amount->getWidth() / 2 - chip->width() / 2 - 5);
                                   kit::Anim::flash(chip, 0.6);
                                   kit::Anim::bounce(amountGroup, 1.5);
                               }});
    });
}

void BriefcaseMessageOverlay::buildOutlinedWin() {
    BorderTextField::Options back;
    back.text = {.text = "0", .size = 40, .font = UiBlockers::getBoldFont()};
    back.textHex = "FFC676";
    back.borderHex = "FFEE7A";
    back.borderAlpha = 0.7;
    back.numberMode = true;
    // Copied after the shared settings are made, so both layers have the same font, size and
    // number mode. A later change to back would not reach front.
    BorderTextField::Options front = back;
    front.textHex = "FFFFFF";
    front.borderHex = "FF8227";
    front.borderAlpha = 0.3;
    auto behind = createTextField(back);
    behind->view()->setY(1.5);
    behind->view()->setAlpha(0.8);
    auto ahead = createTextField(front);
    winFigures_.clear();
    // The rear field goes in first and so lies underneath, 1.5 lower. Both count to the same win
    // in the same time, which keeps their digits on top of each other.
    for (const auto& field : {behind, ahead}) {
        winRow_->insert(field->view());
        field->setScore(0);
        field->showScore(number("winChips"), 2000);
        winFigures_.push_back(field->textObject());
    }
}

// A second call does nothing more, because the first one has emptied frame_.
void BriefcaseMessageOverlay::destroy() {
    shown_ = false;
    if (!frame_) return;
    // This showing slides out on its own; a new showing keeps its own view.
    auto frame = std::move(frame_);
    auto tweens = std::move(tweens_);
    if (icon_) icon_->destroy();
    icon_.reset();
    current_.reset();
    content_.reset();
    buttons_.clear();
    // Runs on the parent group, out of reach of the next showing's changeView. The closure holds
    // frame and tween group, which the members have given up, until the slide ends; what still ran
    // in the view goes on until then.
    tweens->to(frame, {.y = -300, .timeMs = 750, .easing = engine::easing::inBack,
                       .onComplete = [tweens, frame](engine::DisplayObject&) {
                           frame->removeSelf();
                           tweens->cancelAll();
                       }});
}
