/*
 * Puts the ladder on screen as an overlay: a dimmed backdrop, the step table under the theme's
 * headline, and two buttons. init() makes the table at once, but the olymp theme opened for a
 * climb-down shows that screen first and lets its callback run buildOverview(). The tweens and
 * timers started here go through tweens_, so destroy() can cancel them together before it drops
 * the objects they work on. close() just plays the exit and then asks the overlay manager to hide;
 * the fields are reset in destroy().
 */
#include "src/view/events-v2/biggest-winner/themes/winOverview.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/display/FillEffect.h"
#include "engine/display/Group.h"
#include "engine/display/Shapes.h"
#include "engine/display/Stage.h"
#include "engine/input/TouchEvent.h"
#include "engine/json/JsonRead.h"
#include "engine/transition/Easing.h"
#include "src/manager/fontManager.h"
#include "src/manager/localizationManager.h"
#include "src/manager/soundManager.h"
#include "src/manager/tweenManager.h"
#include "src/manager/uiManager.h"
#include "src/manager/uimanager/OverlayRegistry.h"
#include "src/view/events-v2/biggest-winner/bigWinnerManager.h"
#include "src/view/events-v2/biggest-winner/themes/climbDownLayer.h"
#include "utils/kit/Globals.h"
#include "utils/kit/TextKit.h"
#include "utils/kit/TouchGroupButton.h"

namespace ease = engine::easing;
using nlohmann::json;

namespace {

// The framed looks' frame behind the ladder, as high as the ten rows and
// the headline over them.
constexpr double kFrameHeight = 230;

// The default headline stands low enough to keep its words under the top
// bar's rim (over it, the dimmed coin counter showed through the letters),
// its stroke on the table's top edge.
// High enough that the stroke under the words stays above the columns'
// top rims (the tables reach 90 above the middle); the button stands just
// under their lower rims.
constexpr double kDefaultHeadlineY = -109;
// The y values count from the screen's middle. kDrop serves twice: the default headline's pieces
// fall from that far above their place, and the columns slide in from that far out to the side.
constexpr double kOverviewHeadlineY = -122, kButtonY = 118, kHeadingY = -52, kDrop = 80;
// The framed looks' button stands below the frame's lower rim (115 below
// the middle), not across it.
constexpr double kFramedButtonY = 137;
constexpr double kInfoBoxX = 178, kInfoBoxY = 55;

// True only when the effect was attached and its intensity was taken, so a caller fades the
// brightness back down just on an object that has it. A null object gives false.
bool overviewBright(const std::shared_ptr<engine::DisplayObject>& object, double intensity) {
    return object && engine::setFillEffect(*object, "brightness") &&
           engine::setEffectParam(*object, "intensity", intensity);
}

}  // namespace

// images_ ends in a slash, so picture names are appended straight to it: the inferno frame is
// "bigwinnerinferno/frame".
BigWinnerWinOverview::BigWinnerWinOverview(Theme theme)
    : theme_(theme),
      images_(theme == Theme::Default   ? "bigwinner/"
              : theme == Theme::Inferno ? "bigwinnerinferno/"
                                        : "bigwinnerolymp/") {}

// Covers an overview dropped while still open. After an earlier destroy() the pointers are null
// and just the tween group is cancelled once more.
BigWinnerWinOverview::~BigWinnerWinOverview() { destroy(); }

// The default theme takes the table's own defaults; the framed looks set just the fields named
// here and leave the others as WinnerTableLook has them.
WinnerTableLook BigWinnerWinOverview::tableLook() const {
    if (theme_ == Theme::Default) return {};
    if (theme_ == Theme::Inferno)
        return {.framed = true, .images = images_, .avatarMaskScale = 0.2, .avatarFrameX = -1};
    return {.framed = true, .images = images_, .avatarMaskScale = 0.18, .avatarPictureY = 7};
}

void BigWinnerWinOverview::init(const OverlayParams& params) {
    const json* steps = bigWinnerManager.exists() ? bigWinnerManager->getServerData() : nullptr;
    if (!steps || view_) {
        // Nothing to show (or one is open): the screen manager's showing ends at once.
        engine::log::info("bigwinner overview: no ladder to show; it closes");
        // A group that is already there is kept: with an overview open it holds the running
        // tweens, and a fresh one in its place would put them out of destroy()'s reach.
        tweens_ = tweens_ ? tweens_ : TweenGroup::create();
        tweens_->timer(kEmptyCloseMs, [] { uiManager->hideOverlay(); });
        return;
    }
    closing_ = false;
    // Olymp starts with backdrop taps off. buildOverview() turns them on 700 ms after the ladder
    // is built, so a tap on the backdrop during the climb-down screen closes nothing.
    darkenerTaps_ = theme_ != Theme::Olymp;
    tweens_ = TweenGroup::create();
    view_ = kit::_newGrp(engine::stage().root().get());
    auto darkener = engine::Rect::create(view_.get(), kit::_screenCenterX(), kit::_screenCenterY(), kit::_screenWidth(),
                                         kit::_screenHeight());
    darkener->setFillColor(0, 0, 0);
    darkener->setAlpha(0.8);
    // It takes every touch; a tap closes the overview once that is allowed.
    darkener->setHitTestable(true);
    darkener->addTouchListener([](const engine::TouchEvent&) { return true; });
    darkener->addTapListener([this](const engine::TapEvent&) {
        if (darkenerTaps_) close();
        return true;
    });
    darkener_ = darkener;
    // Built while steps is known to be there. With a climb-down first, buildOverview() runs later
    // and needs just the finished table, not the server data.
    table_ = WinnerTable::createWinnerTable(*steps, tableLook());
    const bool climbDown = engine::json::field(params.data(), "showClimbDownLayer") == true;
    if (theme_ == Theme::Olymp && climbDown) {
        climbDown_ = bigwinnerclimbdown::create([this] {
            climbDown_.reset();
            buildOverview();
        });
        view_->insert(climbDown_);
        climbDown_->setPosition(kit::_screenCenterX(), kit::_screenCenterY());
        // No ladder exists yet at this point: middle_ and both buttons stay null until the
        // callback runs, which is why close() tests each of them.
        return;
    }
    buildOverview();
}

void BigWinnerWinOverview::buildOverview() {
    // A climb-down callback that comes after destroy() finds no view and builds nothing.
    if (!view_) return;
    // The parts below are placed by their offset from the screen's middle, and close() can squeeze
    // and fade them all through this one group.
    middle_ = kit::_newGrp(view_);
    middle_->setPosition(kit::_screenCenterX(), kit::_screenCenterY());
    if (theme_ != Theme::Default) {
        // The frame's face hides what lies behind the overview; the row
        // rules lie on it.
        auto frame = kit::_newImg(middle_, images_ + "frame");
        // The win layer keeps the frame low; here it stands as high as the
        // ladder's ten rows with the headline above them.
        frame->setScale(1, kFrameHeight / frame->height());
        lines_ = kit::_newImg(middle_, images_ + "lines");
        // Invisible at first; buildThemedHeadline() fades the rules in behind the headline's
        // entry.
        lines_->setAlpha(0);
    }
    // Inserted after the frame and the rules, so the rows draw over both.
    middle_->insert(table_->view());
    if (theme_ == Theme::Default) {
        buildHeadline();
        soundManager->playDelayedSound("bigwinner_info", 280);
    } else {
        buildThemedHeadline();
        soundManager->playSFX(theme_ == Theme::Inferno ? "bigwinnerinferno/intro" : "lightning-thunder");
    }
    if (theme_ == Theme::Olymp) {
        // Lower right, a narrow note between the bonus column and the frame's rim.
        auto box = kit::_newGrp(middle_);
        box->setPosition(kInfoBoxX, kInfoBoxY);
        auto picture = kit::_newImg(box, images_ + "achtung-box");
        kit::Utils::createTextOption(box.get(), {.text = kit::S_("bigwinner.info_text"),
                                                 .size = 9,
                                                 .font = FNT->bold(),
                                                 .shadowColor = "000000",
                                                 .maxAreaWidth = picture->width() - 18});
        box->setRotation(-3.5);
        tweens_->timer(kOlympTapFromMs, [this] { darkenerTaps_ = true; });
    }
    buildButtons();
    introTables();
    // Both columns have arrived by then: the left one needs 300 + 400 ms, the right one 400 + 300
    // ms. An earlier start would mix the idle motion with their entry.
    tweens_->timer(kIdleAtMs, [this] {
        if (table_) table_->startIdle(0);
    });
}

// Title and stroke grow out of almost nothing while they fall into place; the blob and its trail
// fall with the stroke and sweep along it from left to right.
void BigWinnerWinOverview::buildHeadline() {
    auto headline = kit::_newGrp(middle_);
    headline->setY(kDefaultHeadlineY);
    auto title = kit::_newImg(headline, images_ + "headline_" + kit::_locale());
    auto stroke = kit::_newImg(headline, images_ + "headline_stroke");
    // The title is centred on the group's origin, so half its height is its lower edge.
    stroke->setY(title->height() / 2);
    const double endX = stroke->width() / 2;
    auto blob = kit::_newImg(headline, images_ + "headline_blob");
    auto trail = kit::_newImg(headline, images_ + "headline_blob_trail");
    // The title was made first and would lie under the stroke and the blob; this lifts it over
    // them.
    title->toFront();
    for (const auto& [object, timeMs, delayMs] : {std::tuple{title, std::int64_t{300}, std::int64_t{0}},
                                                  std::tuple{stroke, std::int64_t{350}, std::int64_t{50}}}) {
        // The final y is read before the piece is moved up, as it is the tween's target.
        const double y = object->y();
        object->setScale(0.01, 0.01);
        object->setY(y - kDrop);
        tweens_->to(object,
                    {.y = y, .xScale = 1, .yScale = 1, .timeMs = timeMs, .delayMs = delayMs, .easing = ease::outCirc});
    }
    // With a stroke 200 wide, endX is 100: the blob runs from -100 to 100 and the trail from -86
    // to 86, ending 14 behind it.
    for (const auto& [object, x] : {std::pair{blob, endX}, std::pair{trail, endX - 14}}) {
        const double y = stroke->y();
        object->setPosition(-x, y - kDrop);
        object->setAlpha(0);
        // Fall and sweep are separate tweens because they differ in time: the fall ends at 400 ms
        // together with the stroke's, the sweep at 600 ms.
        tweens_->to(object, {.y = y, .timeMs = 350, .delayMs = 50, .easing = ease::outCirc});
        tweens_->to(object, {.x = x, .alpha = 1, .timeMs = 500, .delayMs = 100, .easing = ease::outCirc});
    }
}

// The group shrinks from 2.4 to its own size while the header's glare fades; 200 ms in, the bolts
// unfold and the row rules appear.
void BigWinnerWinOverview::buildThemedHeadline() {
    auto headline = kit::_newGrp(middle_);
    headline->setY(kOverviewHeadlineY);
    // The bolts are made before the header, so the words draw over them.
    auto left = kit::_newImg(headline, images_ + "thunder_01");
    auto right = kit::_newImg(headline, images_ + "thunder_02");
    auto header = kit::_newImg(headline, images_ + "header_" + kit::_locale());
    // Each bolt spreads from its inner edge: the first rightward, the second leftward.
    left->setAnchorX(0);
    left->setX(-header->width() / 2);
    right->setAnchorX(1);
    right->setX(header->width() / 2);
    headline->setScale(2.4, 2.4);
    tweens_->to(headline, {.xScale = 1, .yScale = 1, .timeMs = 300, .easing = ease::outBack});
    if (overviewBright(header, 1))
        tweens_->to(header, {.effect = {{"intensity", 0.01}}, .timeMs = 500, .easing = ease::inExpo});
    for (const auto& bolt : {left, right}) {
        if (overviewBright(bolt, 2)) {
            tweens_->to(bolt, {.effect = {{"intensity", 0.01}}, .timeMs = 500, .delayMs = 200, .easing = ease::inExpo});
        }
        bolt->setXScale(0.01);
        tweens_->to(bolt, {.xScale = 1, .timeMs = 300, .delayMs = 200, .easing = ease::inQuad});
    }
    if (lines_) tweens_->to(lines_, {.alpha = 1, .timeMs = 300, .delayMs = 200, .easing = ease::outBack});
    // The headings take their x from the table's column constant and so stay above the columns
    // when that changes.
    for (const auto& [name, x] :
         {std::pair{"win_", -WinnerTable::kFramedColumnX}, std::pair{"bonus_", WinnerTable::kFramedColumnX}}) {
        kit::_newImg(middle_, images_ + name + kit::_locale())->setPosition(x, kHeadingY);
    }
}

void BigWinnerWinOverview::buildButtons() {
    auto close = kit::_newImg("common-v2/buttons/btn_close");
    close->setWidth(25);
    close->setHeight(25);
    auto closeFace = kit::_newGrp();
    closeFace->insert(close);
    // this-> is needed: the local picture named close hides the method.
    auto closeButton = kit::TouchGroupButton::create(closeFace, [this] { this->close(); });
    // Both buttons hang on view_, not on middle_, so they keep out of the ladder's squeeze and
    // close() has to shrink them itself.
    view_->insert(closeButton->view());
    // 24 in from the right edge and 24 down from the top: a 480 by 320 screen centred at (240,
    // 160) gives (456, 24).
    closeButton->view()->setPosition(kit::_screenCenterX() + kit::_screenWidth() / 2 - 24,
                                     kit::_screenCenterY() - kit::_screenHeight() / 2 + 24);
    closeButton_ = closeButton->view();
    closeButton_->setName("bigwinner.overview.close");

    auto face = kit::_newGrp();
    kit::_newImg(face, images_ + "button");
    auto label = kit::Utils::createBorderTextOption(
        {.text = kit::Utils::toUpper(kit::S_("bigwinner.winlayer_button")), .size = 13, .font = FNT->bold()}, "ffffff",
        "000000");
    face->insert(label->group());
    auto main = kit::TouchGroupButton::create(face, [this] { this->close(); });
    mainButton_ = main->view();
    mainButton_->setName(kMainButton);
    view_->insert(mainButton_);
    mainButton_->setPosition(kit::_screenCenterX(),
                             kit::_screenCenterY() + (theme_ == Theme::Default ? kButtonY : kFramedButtonY));
    // The cast gives both entries the same type, without which the braced list does not compile.
    for (const auto& button : {closeButton_, std::static_pointer_cast<engine::DisplayObject>(mainButton_)}) {
        button->setScale(0.01, 0.01);
        tweens_->to(button, {.xScale = 1, .yScale = 1, .timeMs = 300, .delayMs = 250, .easing = ease::outBack});
    }
}

// Each part's laid-out x is read first as the target, then the part is moved outward and squeezed.
// A left part at -90 starts at -170 and slides back.
void BigWinnerWinOverview::introTables() {
    // A table without a left column gets no entry. The right column is not tested, so the two must
    // come as a pair.
    if (!table_->tableLeft()) return;
    const WinnerColumn* left = table_->tableLeft().get();
    const WinnerColumn* right = table_->tableRight().get();
    for (const auto& [column, shift, timeMs, delayMs] :
         {std::tuple{left, -kDrop, std::int64_t{400}, std::int64_t{300}},
          std::tuple{right, kDrop, std::int64_t{300}, std::int64_t{400}}}) {
        // The panel comes in with its rows.
        for (const auto& part : {column->view(), column->back()}) {
            const double x = part->x();
            part->setX(x + shift);
            part->setXScale(0.01);
            tweens_->to(part, {.x = x, .xScale = 1, .timeMs = timeMs, .delayMs = delayMs, .easing = ease::outCirc});
        }
    }
}

// Buttons and backdrop all end up here. closing_ lets the first call through and stays set until
// destroy(), so a second tap during the 250 ms exit does not ask for another hide.
void BigWinnerWinOverview::close() {
    if (closing_ || !view_) return;
    closing_ = true;
    for (const auto& button : {closeButton_, std::static_pointer_cast<engine::DisplayObject>(mainButton_)}) {
        if (button)
            tweens_->to(button,
                        {.alpha = 0, .xScale = 0.01, .yScale = 0.01, .timeMs = kCloseMs, .easing = ease::outQuad});
    }
    if (middle_) {
        tweens_->to(middle_,
                    {.y = middle_->y() + 20, .alpha = 0, .xScale = 0.01, .timeMs = kCloseMs, .easing = ease::outQuad});
    }
    // The hide hangs on the backdrop's tween because the backdrop is there from init() on, while
    // the ladder and the buttons may not be. All exit tweens last kCloseMs, so they end together.
    tweens_->to(darkener_,
                {.alpha = 0, .timeMs = kCloseMs, .easing = ease::outQuad, .onComplete = [](engine::DisplayObject&) {
                     uiManager->hideOverlay();
                 }});
}

void BigWinnerWinOverview::destroy() {
    // Goes first, so that no timer or onComplete runs against the fields reset below.
    if (tweens_) tweens_->cancelAll();
    if (table_) table_->destroy();
    table_.reset();
    // The view may already have been removed from the stage by other hands; then just the
    // reference is dropped.
    if (view_ && !view_->isRemoved()) view_->removeSelf();
    view_.reset();
    middle_.reset();
    mainButton_.reset();
    climbDown_.reset();
    darkener_.reset();
    closeButton_.reset();
    lines_.reset();
    closing_ = false;
}

void registerBigWinnerOverviews(OverlayRegistry& registry) {
    using Theme = BigWinnerWinOverview::Theme;
    // The key picks the module folder and the enum the look, so each pair must name the same
    // theme. The default theme has no key.
    for (const auto& [key, theme] : {std::pair<std::optional<std::string>, Theme>{std::nullopt, Theme::Default},
                                     {std::string("inferno"), Theme::Inferno},
                                     {std::string("olymp"), Theme::Olymp}}) {
        registry.add(BigWinnerManager::namesOf(key)->folder + ".winOverview",
                     [theme] { return std::make_shared<BigWinnerWinOverview>(theme); });
    }
}
