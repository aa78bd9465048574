/*
 * Runs the scrolling map of stages with its header, info area, info bar and hints. init() puts up
 * a wait blocker and asks for the journey; onJourneyData() builds the map once the record is
 * there. From then on scrolling switches between the info area above and the map below, taps open
 * the challenge window after a short delay, and the journey manager's events rebuild single stages
 * or refresh the jackpot. Timers and tweens belong to the showing's tween group, and a weak
 * reference to that group tells a late callback whether its showing is still alive.
 */
#include "src/view/roadtovegas/overlay.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>
#include <vector>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/display/Group.h"
#include "engine/display/Shapes.h"
#include "engine/input/TouchEvent.h"
#include "engine/core/Log.h"
#include "engine/json/JsonRead.h"
#include "engine/net/HttpTypes.h"
#include "engine/widgets/ScrollView.h"
#include "src/manager/dataManager.h"
#include "src/manager/datamanager/JsonValues.h"
#include "src/manager/googleAnalyticsManager.h"
#include "src/manager/journeyManager.h"
#include "src/manager/localizationManager.h"
#include "src/manager/particleManager.h"
#include "src/manager/roadtovegas/MapSpots.h"
#include "src/manager/themeManager.h"
#include "src/manager/tweenManager.h"
#include "src/manager/uiManager.h"
#include "src/manager/uimanager/OverlayRegistry.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/transition/Easing.h"
#include "src/view/roadtovegas/challenge.h"
#include "src/view/roadtovegas/infoBar.h"
#include "src/view/roadtovegas/introWindow.h"
#include "src/view/roadtovegas/stageButton.h"
#include "src/view/roadtovegas/jackpot.h"
#include "src/view/weblayer/webLayer.h"
#include "utils/kit/AddressRule.h"
#include "utils/kit/FormKit.h"
#include "utils/kit/Globals.h"
#include "utils/kit/Interface.h"
#include "utils/kit/NumberKit.h"
#include "utils/kit/TableKit.h"
#include "utils/kit/TextKit.h"

using nlohmann::json;

namespace {

// The place table, the stage list and the running light all depend on this count.
constexpr int kStages = 30;
// The count-up's time is divided into this many equal ticks.
constexpr int kCountUpSteps = 30;
constexpr double kHeaderHeight = 27;
// The widest the amount may get, and the least space between it and the title. buildHeader()
// shrinks the amount to the first, and addTitle() reckons with both.
constexpr double kJackpotWidth = 58, kTitleGap = 6;
// The chip after the header's amount, about as tall as its digits.
constexpr double kChipScale = 1.5, kChipGap = 3;
// The header bar's title plate is drawn a little left of its middle (its
// centre at this share of the width left of it), which leaves the amount and
// the lock right of it room to stand apart on a narrow screen.
constexpr double kTitleShift = 0.07;
// The jackpot amount's centre right of the middle, as a share of the screen's
// width: between the title's plate and the lock's box.
double jackpotX(double screenWidth) { return screenWidth / 8; }
// The map scrolled this far (or less) shows the info area.
constexpr double kInfoInView = -220;
// Each name serves as particle kind and as emitter, so destroy() can delete the emitters by name.
// The index pairs a name with its place below, given in fractions of the map picture.
constexpr std::array<const char*, 4> kSparkles{"sparklesr2v", "sparklesr2v2", "sparklesr2v3", "sparklesr2v4"};
constexpr std::array<std::array<double, 2>, 4> kSparklePlaces{{{0.74, 0.15}, {0.25, 0.45}, {0.59, 0.6}, {0.3, 0.8}}};
constexpr const char* kFillUp = "jackpotFillup";

// Each stage's place as fractions of the map picture's width and height.
constexpr const auto& kStagePlaces = roadtovegas::kMapSpots;
// buildStages() indexes the table with stage - 1 and no check of its own, so a table of another
// length must not compile.
static_assert(kStagePlaces.size() == kStages);

// A null table, a missing key and a value that is not a number all read as 0, so the info tables
// can be drawn without a jackpot configuration.
std::string amountOf(const json* table, const char* key) {
    const double value = table && table->is_object() && table->contains(key) && (*table)[key].is_number()
                             ? (*table)[key].get<double>()
                             : 0;
    // A share or bonus is an amount: outside that range the table is broken (logged once) and reads 0.
    return kit::Utils::formatNumber(
        engine::json::numberInRange(value, engine::json::range::kAmount, "road to vegas:star table").value_or(0));
}

// A stage number sent as a number or as text; what is none reads as 0.
int stageOf(const nlohmann::json& value) {
    // 0 is no stage: showChallenge() takes it as "the current challenge", and onChallengeUpdate()
    // drops the event.
    const auto n = jsonvalues::toNumber(value).value_or(0);
    return static_cast<int>(engine::json::wholeNumber(n, 0, engine::json::range::kIndex, "road to vegas:challenge"));
}

}  // namespace

// A function's static outlives the single map, so the next showing counts up from the amount the
// player saw last. It is empty until the first map is built.
std::optional<double>& RoadToVegasMap::lastShownJackpot() {
    static std::optional<double> shown;
    return shown;
}

// The comparison is strict, so a threshold that has been reached counts as passed: 29 stars give
// 30, 30 give 60, and 90 or more give 0 for no further threshold.
int RoadToVegasMap::nextThreshold(double stars) {
    for (int threshold : {30, 60, 90}) {
        if (stars < threshold) return threshold;
    }
    return 0;
}

// Only starts the loading. Until onJourneyData() has run there is no scroll view, header or stage,
// which is why many methods here check their pointers first.
void RoadToVegasMap::init(const OverlayParams& params) {
    setDarkenerAlpha(1);
    BaseOverlay::init(params);
    built_ = false;
    challengePending_ = false;
    particleManager->registerParticleUpdate(kParticleUpdate);
    // Each of the two callbacks below hides the blocker before any early return, so that it does
    // not stay up over another screen.
    uiManager->showWaitBlocker();
    // A record asked for by an ended showing builds nothing: the showing's
    // tween group is gone with it.
    std::weak_ptr<TweenGroup> showing = tweenGroup();
    journeyManager->loadJourney(
        [this, showing] {
            uiManager->hideWaitBlocker();
            // The weak reference has to be tested first: it is held by the lambda itself, whereas
            // isDestroyed() reads the map, which may be gone with its showing.
            if (!showing.lock() || isDestroyed()) return;
            onJourneyData();
        },
        [showing] {
            uiManager->hideWaitBlocker();
            if (!showing.lock()) return;
            engine::log::info("road to vegas map: no journey to show, closing");
            // hideOverlay() acts on the current overlay, so without this test a late failure could
            // close another one.
            if (uiManager->getCurrentOverlayName() == RoadToVegasMap::kName) uiManager->hideOverlay();
        });
    // Presented without waiting for the answer; what is built later goes into a content group that
    // may already be on show.
    present();
}

void RoadToVegasMap::onJourneyData() {
    // The first map of a run has no earlier amount, so its count-up begins at the amount known at
    // startup.
    if (!lastShownJackpot()) lastShownJackpot() = journeyManager->getStartupJackpotAmount();
    // The handler holds a bare pointer to the map, so destroy() has to clear it.
    journeyManager->onChanged = [this](const json& event) { onChallengeUpdate(event); };

    const double w = kit::_screenWidth(), h = kit::_screenHeight();
    auto map = kit::_newImg(roadToVegasImage("map", true));
    // A picture without a size falls back to the screen's width and twice its height, which keeps
    // the division for the scale below from dividing by zero.
    const double mapWidth = map->width() > 0 ? map->width() : w;
    const double mapHeight = map->height() > 0 ? map->height() : h * 2;
    mapWidth_ = mapWidth;
    mapHeight_ = mapHeight;
    // Makes the scaled content one unit wider than the screen: a picture of 640 on a screen of 320
    // is scaled by 321 / 640, about 0.502.
    scale_ = (w + 1) / mapWidth;

    // The scroll view ends where the screen does, or above the info bar
    // while a challenge runs, so that the map's last row can be scrolled into
    // sight.
    const double barHeight = journeyManager->getCurrentChallenge() ? RoadToVegasInfoBar::height() : 0;
    scroll_ = engine::widgets::ScrollView::create(
        content().get(), {.left = -w / 2,
                          .top = -h / 2 + kHeaderHeight,
                          .width = w,
                          .height = h - kHeaderHeight - barHeight,
                          .horizontalLocked = true,
                          .scrollBar = false,
                          .listener = [this](const engine::widgets::ScrollEvent& e) { onScroll(e); }});
    scroll_->setName("roadtovegas.map.scroll");
    // Everything in this group is placed in the map picture's own units and scaled once at the
    // end. Code that deals with the scroll view, which works in screen units, has to multiply by
    // scale_ itself.
    auto inner = kit::_newGrp(scroll_->content());
    inner_ = inner;
    buildInfoArea(*inner, mapWidth);
    map->setAnchor(0, 0);
    // The map starts where the info area ends, so each y on the map carries kInfoHeight as an
    // offset.
    map->setPosition(0, kInfoHeight);
    inner->insert(map);
    for (double side : {-1.0, 1.0}) {
        auto divider = kit::_newImg(inner, roadToVegasImage("bottom_divider_half"));
        divider->setAnchor(side < 0 ? 1 : 0, 0.5);
        divider->setPosition(mapWidth / 2, kInfoHeight);
        if (side > 0) divider->setScale(-1, 1);
    }
    auto sign = kit::_newImg(inner, roadToVegasImage("start", true));
    sign->setScale(0.75, 0.75);
    sign->setPosition(mapWidth / 2, kInfoHeight + 12);
    buildStages(*inner, mapWidth, mapHeight);
    inner->setScale(scale_, scale_);
    // Measured only after the stages are in and the scale is set, because both decide how far the
    // content reaches.
    scroll_->measureContent();

    buildHeader();
    auto close = kit::Interface::createCloseButton(content().get(), [] { uiManager->hideOverlay(); });
    close_ = close.view;
    if (close_) {
        close_->setName("roadtovegas.map.close");
        close_->setPosition(w / 2 - 20, -h / 2 + 20);
    }
    // Creates the hint in its "map in view" form, which matches the jump to the map just below.
    showDragInfo(false);
    const bool scrollDown = params().data().value("scrollDown", false) == true;
    // With scrollDown set the view takes 1500 ms to reach the map; otherwise it goes there in no
    // time.
    jumpToGamePosition(scrollDown ? 1500 : 0);
    // Has to be set before the next call, since buildInfoBar() builds nothing on an unfinished
    // map.
    built_ = true;
    buildInfoBar();
    updateStartArrow();
    // Leaves the header at "0" when the map was opened on a challenge; the count-up then runs when
    // that window closes.
    fillUpJackpot();
    googleAnalyticsManager->trackScreen("Journey");
    const json& asked = params().data().contains("showChallenge") ? params().data()["showChallenge"] : json();
    if (!asked.is_null()) {
        // A value that reads as 0 opens the challenge that is running, if there is one.
        showChallenge(stageOf(asked));
    }
    startSparkles();
    startRunLight();
}

void RoadToVegasMap::openHelp() {
    const json& base = dataManager->getConfigValueSave("faqContent::zado2VizovURL");
    if (!base.is_string()) return engine::log::info("road to vegas help: no address configured");
    // The locale is percent-encoded so that no character in it can end or extend the query value.
    const std::string url =
        base.get<std::string>() + "/?locale=" + engine::net::percentEncode(localizationManager->getLocaleLong());
    if (!kit::address::isUsable(url, kit::address::Use::Page, "road to vegas help")) return;
    webLayer->open(url);
}

// All positions are in the map picture's units, and `width` is the picture's width, not the
// screen's.
void RoadToVegasMap::buildInfoArea(engine::Group& content, double width) {
    auto veil = engine::Rect::create(&content, width / 2, kInfoHeight / 2, width, kInfoHeight);
    veil->setFillColor(0x0e / 255.0, 0x0d / 255.0, 0x2c / 255.0, 0.5);
    auto help = kit::Utils::getGenericButton(kit::S_("journey.overlay_helpbutton"), 110, [] { openHelp(); },
                                             themeManager->getDefaultButtonHexColor(), 30, 12);
    help.view->setName("roadtovegas.map.help");
    help.view->setPosition(70, 30);
    content.insert(help.view);
    // Both lines keep to the room right of the help button.
    const double titleWidth = width - 20 - 140;
    // The text ends at width - 20 and may take width - 160, so it starts at 140 at the earliest.
    // The help button, 110 wide and centred at 70, ends at 125.
    roadToVegasText(content, kit::S_("journey.overlay_title"), true, 22, width - 20, 30, "ffffff", titleWidth, "right");
    roadToVegasText(content, kit::S_("journey.overlay_title2"), false, 14, width - 20, 56, "ffffff", titleWidth, "right");
    // Each level is looked up only if the one above exists. A gap anywhere leaves both table
    // pointers null, and amountOf() then writes 0 into the cells.
    const json* config = journeyManager->getJackpotConfig();
    const json* jackpotConfig = config && config->contains("config") ? &(*config)["config"] : nullptr;
    const json* starShare = jackpotConfig && jackpotConfig->contains("starShare") ? &(*jackpotConfig)["starShare"] : nullptr;
    const json* bonus = jackpotConfig && jackpotConfig->contains("thresholdBonus") ? &(*jackpotConfig)["thresholdBonus"]
                                                                                 : nullptr;
    // The tables stand right under the titles: on a wide screen the map's
    // scale leaves only the area's upper part in view while it is shown.
    const double top = 86;
    roadToVegasText(content, kit::S_("journey.overlay_tablehead_left"), true, 12, width * 0.25, top, "ffcd44");
    roadToVegasText(content, kit::S_("journey.overlay_tablehead_right"), true, 12, width * 0.75, top, "ffcd44");
    // A row centred on its column: its star icons, a text, the chip icon and the value.
    static constexpr double kIcon = 11, kGap = 3;
    // Works in two passes: it first creates the items and notes the room each one takes, then
    // places them, because the row can be centred only once its full width is known.
    const auto tableRow = [&content](const std::string& name, double x, double y, int stars, const std::string& label,
                                     const std::string& value) {
        auto row = kit::_newGrp(&content);
        row->setName(name);
        row->setPosition(x, y);
        std::vector<std::pair<std::shared_ptr<engine::DisplayObject>, double>> items;
        // A row's stars stand close together, as one mark.
        const auto icon = [&](const char* image, double room) {
            auto picture = kit::_newImg(row, roadToVegasImage(image));
            // Scales by height, so icons of different sizes end up equally tall; a picture without
            // a height keeps its size.
            if (picture->height() > 0) picture->setScale(kIcon / picture->height(), kIcon / picture->height());
            items.emplace_back(picture, room);
        };
        const auto words = [&](const std::string& text) {
            auto shown = roadToVegasText(*row, text, false, 11, 0, 0, "ffffff");
            items.emplace_back(shown->group(), shown->getWidth());
        };
        // A star is given 7 units of room instead of 11. With the gap of 3 the stars stand 10
        // apart, a little less than their height.
        for (int i = 0; i < stars; ++i) icon("table_star", kIcon - kGap - 1);
        if (!label.empty()) words(label);
        icon("table_chip", kIcon);
        words(value);
        // For one star, the chip and a value 20 wide: 7 + 11 + 20 plus two gaps of 3 make 44, so
        // the row starts at -22 and the centres fall at -18.5, -6.5 and 12.
        double total = 0;
        for (const auto& item : items) total += item.second;
        // The subtraction is unsigned but cannot wrap, because each row holds at least the chip
        // and the value.
        total += kGap * static_cast<double>(items.size() - 1);
        double left = -total / 2;
        for (const auto& [object, w] : items) {
            object->setX(left + w / 2);
            left += w + kGap;
        }
    };
    // The left table is keyed "1" to "3" by the stars of a challenge, the right one "30", "60" and
    // "90" by threshold. The rows stand at y 100, 114 and 128.
    for (int row = 1; row <= 3; ++row) {
        const std::string key = std::to_string(row);
        const std::string threshold = std::to_string(row * 30);
        const double y = top + row * 14;
        tableRow("roadtovegas.map.starshare." + key, width * 0.25, y, row, {}, amountOf(starShare, key.c_str()));
        tableRow("roadtovegas.map.bonus." + threshold, width * 0.75, y, 1,
                 threshold + " " + kit::S_("journey.overlay_stars"), amountOf(bonus, threshold.c_str()));
    }
}

void RoadToVegasMap::buildStages(engine::Group& content, double mapWidth, double mapHeight) {
    // Filled with nulls first so that a stage can be stored by its index; stage n lives at n - 1.
    stages_.assign(kStages, nullptr);
    for (int stage = 1; stage <= kStages; ++stage) {
        const auto& place = kStagePlaces[static_cast<std::size_t>(stage - 1)];
        stages_[static_cast<std::size_t>(stage - 1)] =
            createStage(content, stage, mapWidth * place[0], kInfoHeight + mapHeight * place[1]);
    }
}

// Used for the first build and for replacing a single stage later, so both give the button the
// same callbacks. x and y are the final place within the inner group, with the info area's height
// already added.
std::shared_ptr<engine::Group> RoadToVegasMap::createStage(engine::Group& content, int stage, double x, double y) {
    return buildRoadToVegasStage(
        content, stage, x, y, *tweenGroup(), [this](int n) { showChallenge(n); }, [this] { showUnlockBubble(); });
}

// Takes the stage number, not the index. Out-of-range numbers give null, and so does any number
// once destroy() has emptied the list.
std::shared_ptr<engine::Group> RoadToVegasMap::stage(int n) const {
    return n >= 1 && n <= static_cast<int>(stages_.size()) ? stages_[static_cast<std::size_t>(n - 1)] : nullptr;
}

void RoadToVegasMap::addTitle(engine::Group& header) {
    const auto& colour = themeManager->getDesignValueById("roadtovegas_maintitle_text_color");
    auto title = roadToVegasText(header, kit::S_("journey.overlay_mainTitle"), true, 15, 0, 0,
                                 colour.is_string() ? colour.get<std::string>() : "ffffff");
    title->group()->setName("roadtovegas.map.title");
    // On the bar's plate, or moved left just enough to keep a gap to the widest jackpot amount.
    const double w = kit::_screenWidth();
    const double room = jackpotX(w) - kJackpotWidth / 2 - kTitleGap;
    // The position further left wins. On a screen of 320 the room ends at 40 - 29 - 6 = 5 and the
    // plate is at -22.4: a title 50 wide would need only -20 and stays on the plate, one 80 wide
    // moves to -35.
    title->group()->setX(std::min(-w * kTitleShift, room - title->getWidth() / 2));
    auto icon = kit::_newImg(&header, roadToVegasImage("ico_r2v"));
    // Placed from the title's final position, so the icon follows when the title is moved.
    icon->setX(title->group()->x() - title->getWidth() / 2 - 20);
}

void RoadToVegasMap::buildHeader() {
    const double w = kit::_screenWidth(), h = kit::_screenHeight();
    auto header = kit::_newGrp(content());
    header->setY(-h / 2 + kHeaderHeight / 2);
    auto bar = kit::_newImg(header, roadToVegasImage("r2v_header"));
    // Stretched in width only; the height stays that of the picture.
    if (bar->width() > 0) bar->setScale(w / bar->width(), 1);
    stars_ = roadToVegasText(*header, starsText(), true, 14, -w / 2 + 60, 0, "FFCD44");
    // The star before the count says what is counted: the journey's stars.
    kit::_newImg(header, roadToVegasImage("ico_star"))->setX(-w / 2 + 60 - stars_->getWidth() / 2 - 10);
    // The amount between the title and the lock, shrunk to that room; it ends
    // at the room's right edge, where the chip after it says what it counts.
    const double amountRight = jackpotX(w) + kJackpotWidth / 2;
    // Starts at "0"; fillUpJackpot() writes the real amount. It is aligned right, so it grows to
    // the left and never pushes the chip away.
    jackpot_ = roadToVegasText(*header, "0", true, 16, amountRight, 0, kit::Utils::gradient("ffffff", "b8a76a"), {},
                               "right");
    jackpot_->setMaxSize(kJackpotWidth, std::nullopt);
    auto chip = kit::_newImg(header, roadToVegasImage("table_chip"));
    chip->setScale(kChipScale, kChipScale);
    // The chip's x is its centre, so half of its scaled width is added after the gap.
    chip->setX(amountRight + kChipGap + chip->width() * kChipScale / 2);
    // Between the jackpot amount and the close button: the lock on the left
    // end of its box, the text in the rest of it.
    lock_ = kit::_newGrp(header);
    lock_->setX(w / 3 - 2);
    auto box = kit::_newImg(lock_, roadToVegasImage("bg_lockinfo"));
    auto lockIcon = kit::_newImg(lock_, roadToVegasImage("ico_jackpot_lock"));
    // Centres the icon on the box's left edge, half of it outside.
    lockIcon->setX(-box->width() / 2);
    // The text keeps clear of the icon and of the box's rounded right end.
    const double textLeft = lockIcon->x() + lockIcon->width() / 2 + 3;
    const double textRight = box->width() / 2 - 8;
    // Centred in the free part of the box: with a box of 70 and an icon of 16 the text may run
    // from -24 to 27, so it stands at 1.5 and is shrunk to 51.
    lockText_ = roadToVegasText(*lock_, lockText(), false, 12, (textLeft + textRight) / 2, 0, "ffffff");
    lockText_->setMaxSize(textRight - textLeft, std::nullopt);
    addTitle(*header);
    // Comes after the lock has been built, because showClaimBox() hides the lock without checking
    // that it exists.
    if (journeyManager->isJackpotClaimable()) showClaimBox();
}

// The casts drop the fraction, so the header shows whole counts such as "12/90".
std::string RoadToVegasMap::starsText() const {
    return fmt::format("{}/{}", static_cast<long long>(journeyManager->getOverallStars()),
                       static_cast<long long>(journeyManager->getOverallMaxStars()));
}

// The number is the next threshold above the present stars: 45 stars show 60.
std::string RoadToVegasMap::lockText() const {
    return kit::S_("journey.overlay_collectable_at") + " " +
           std::to_string(nextThreshold(journeyManager->getOverallStars()));
}

std::string RoadToVegasMap::mapJackpotText() const { return jackpot_ ? jackpot_->text() : ""; }
bool RoadToVegasMap::isLockShown() const { return lock_ && lock_->isVisible(); }

// Takes the lock's place when the jackpot can be claimed. The box hangs in the overlay's content
// rather than in the scroll view, so it stays put while the map moves.
void RoadToVegasMap::showClaimBox() {
    lock_->setVisible(false);
    claimBox_ = kit::_newGrp(content());
    auto box = kit::_newImg(claimBox_, roadToVegasImage("jackpot_buttonbox"));
    const double boxH = box->height();
    // y is the box's centre, so half of its height is added to keep its top edge 10 below the
    // header.
    claimBox_->setY(-kit::_screenHeight() / 2 + kHeaderHeight + 10 + boxH / 2);
    // Under the lock it stands for, at the header's right end, clear of the start sign in the middle
    // and, a little lower, of the close button hanging below the header's corner.
    claimBox_->setX(kit::_screenWidth() / 2 - box->width() / 2 - 6);
    // What the buttons claim: the journey jackpot and its amount over them.
    auto title = roadToVegasText(*claimBox_, kit::S_("journey.jackpot_title1"), true, 11, 0, -boxH / 2 + 12, "ffffff");
    title->setMaxSize(box->width() - 16, std::nullopt);
    auto amount = roadToVegasText(*claimBox_, kit::Utils::formatNumber(journeyManager->getJackpotAmount()), true, 15,
                                  0, -boxH / 2 + 31, kit::Utils::gradient("ffffff", "b8a76a"));
    amount->setMaxSize(box->width() - 50, std::nullopt);
    amount->group()->setName("roadtovegas.map.claim.amount");
    auto chip = kit::_newImg(claimBox_, roadToVegasImage("table_chip"));
    // Measured after the amount has been shrunk, so the chip stands next to the text as it is
    // drawn.
    chip->setPosition(-amount->getWidth() / 2 - chip->width() / 2 - 4, amount->group()->y());
    const std::string colour = themeManager->getDefaultButtonHexColor();
    auto collect = kit::Utils::getGenericButton(kit::S_("journey.overlay_collect_button"), 100,
                                                [this] { collectFromClaimBox(); }, colour, 34, 13);
    auto later = kit::Utils::getGenericButton(kit::S_("journey.overlay_notnow_button"), 100,
                                              [this] { dismissClaimBox(); }, colour, 34, 13);
    collect.view->setName("roadtovegas.map.claim.collect");
    later.view->setName("roadtovegas.map.claim.later");
    // Buttons of 100 centred at -55 and 55 leave 10 between them.
    collect.view->setPosition(-55, boxH / 2 - 22);
    later.view->setPosition(55, boxH / 2 - 22);
    claimBox_->insert(collect.view);
    claimBox_->insert(later.view);
}

// Claims nothing by itself: it opens the jackpot window, whose own Collect button makes the claim.
void RoadToVegasMap::collectFromClaimBox() {
    showJackpot();
    dismissClaimBox();
}

void RoadToVegasMap::dismissClaimBox() {
    // The lock stays hidden until a claim succeeds.
    if (claimBox_) claimBox_->removeSelf();
    claimBox_.reset();
}

// Opened in the overlay's view, so the window lies over header and map alike. Without a view
// nothing is opened.
void RoadToVegasMap::showJackpot() {
    if (view()) roadToVegasJackpotWindow->show(*view());
}

void RoadToVegasMap::showTimeout() {
    if (view()) timeout_.show(*view());
}

// Counts the header's amount up from the last one shown to the present one, with particles.
// `forced` is for the call after the challenge window has closed, which must get past the check
// for a map opened on a challenge.
void RoadToVegasMap::fillUpJackpot(bool forced) {
    if (!jackpot_) return;
    // A map opened on a challenge keeps "0" until that window closes.
    if (!forced && params().data().contains("showChallenge")) return;
    const double amount = journeyManager->getJackpotAmount();
    const double from = lastShownJackpot().value_or(0);
    // Stored before the counting starts, so a call that comes during the count does not run the
    // same gain again.
    lastShownJackpot() = amount;
    // With no gain, or with a smaller jackpot than before, the amount is written at once.
    if (from >= amount) {
        jackpot_->setText(kit::Utils::formatNumber(amount));
        return;
    }
    // The counter is shared so that it lives as long as the timer's callback, and the text is held
    // weakly so that a running count does not keep a closed map's header alive.
    auto step = std::make_shared<int>(0);
    std::weak_ptr<kit::TextObject> text = jackpot_;
    auto& particles = particleManager->getParticleClass();
    particles.defineKind({.name = kFillUp,
                          .image = "assets/res/particle/sparcleorange.png",
                          .width = 12,
                          .height = 12,
                          .shape = engine::particles::EmissionShape::Disc,
                          .emissionRadius = 20,
                          .speed = 60,
                          .directionVariation = 360,
                          .alpha = 1,
                          .fadeOutSpeed = -1.5,
                          .lifetimeMs = 700});
    // Without an emitter only the particles are missing; the number still counts up.
    if (particles.createEmitter(jackpot_->group().get(), {.name = kFillUp})) {
        particles.attach(kFillUp, kFillUp, 20, static_cast<double>(kCountUpMs));
        particles.start(kFillUp);
    }
    tweenGroup()->timer(
        kCountUpMs / kCountUpSteps,
        [text, step, from, amount] {
            auto shown = text.lock();
            if (!shown) return;
            ++*step;
            // From 1000 to 1600 the first step shows 1020, the fifteenth 1300 and the thirtieth
            // 1600. The product is a floating-point number before it is divided, so the fraction
            // is not lost, and rounding keeps the shown amounts whole.
            shown->setText(kit::Utils::formatNumber(std::round(from + (amount - from) * *step / kCountUpSteps)));
        },
        kCountUpSteps);
}

// Called by the journey manager on changes. A claimed jackpot touches only the header; a started,
// canceled or collected challenge replaces that one stage button; other events are ignored.
void RoadToVegasMap::onChallengeUpdate(const json& event) {
    const std::string type = event.value("type", "");
    if (type == "jackpotClaimed") {
        // Brings back the lock that showClaimBox() hid.
        if (lock_) lock_->setVisible(true);
        if (jackpot_) jackpot_->setText(kit::Utils::formatNumber(journeyManager->getJackpotAmount()));
        // The next count-up has to start from the amount left after the claim, not from the one
        // just paid out.
        lastShownJackpot() = journeyManager->getJackpotAmount();
        return;
    }
    if (type != "started" && type != "canceled" && type != "collected") return;
    const json& stage = event.contains("challenge") ? event["challenge"] : json();
    const int n = stageOf(stage);
    // The range is checked before the list is indexed, and events without a usable stage number
    // stop here as 0.
    if (n < 1 || n > kStages || !stages_[static_cast<std::size_t>(n - 1)]) return;
    // A reference to the list's slot, so the assignment at the end puts the new button in place of
    // the old one.
    auto& old = stages_[static_cast<std::size_t>(n - 1)];
    auto* parent = old->parent();
    // Parent and position are read before removeSelf(), which takes the button out of its parent.
    // They are already in the inner group's units and go to createStage() unchanged.
    const double x = old->x(), y = old->y();
    old->removeSelf();
    old = createStage(*parent, n, x, y);
}

void RoadToVegasMap::onScroll(const engine::widgets::ScrollEvent& event) {
    using engine::widgets::ScrollDirection;
    using engine::widgets::ScrollPhase;
    const double y = event.content.y;
    // Events without a direction keep the last one, so that the end of a drag still knows which
    // way it went.
    if (event.direction != ScrollDirection::None) direction_ = event.direction;
    // Letting go after a downward pull, with the content within the info area's height of its top,
    // goes on to the very top.
    if (event.phase == ScrollPhase::Ended && y >= -kInfoHeight && y <= 0 && direction_ == ScrollDirection::Down) {
        jumpToInfoPosition();
    }
    // Read again because the jump above may have moved the content. The event's own value serves
    // while scroll_ is not yet assigned.
    const double now = scroll_ ? scroll_->contentPosition().y : y;
    showDragInfo(now >= kInfoInView);
    // At -220 or above the info area counts as in view and the bar goes in; from just below that,
    // the map does and the bar comes out.
    if (now >= kInfoInView) {
        rollinInfoBar();
    } else {
        rolloutInfoBar();
    }
}

void RoadToVegasMap::jumpToInfoPosition() {
    if (!scroll_) return;
    // Content pulled beyond the top has a positive y and counts as 0. The time below thus never
    // falls under 200 ms; from -150 it is 200 + 300 = 500 ms.
    const double y = std::min(0.0, scroll_->contentPosition().y);
    scroll_->scrollToPosition({.y = 0, .timeMs = static_cast<std::int64_t>(200 - 2 * y)});
    showDragInfo(true);
    rollinInfoBar();
}

void RoadToVegasMap::jumpToGamePosition(std::int64_t scrollTimeMs) {
    if (!scroll_) return;
    // The info area's height is in picture units, while the scroll view moves in screen units,
    // hence the scale.
    scroll_->scrollToPosition({.y = -kInfoHeight * scale_, .timeMs = scrollTimeMs});
    showDragInfo(false);
    rolloutInfoBar();
}

// --- Challenge window, info bar, hints ----------------------------------------------------------

void RoadToVegasMap::showChallenge(int stage) {
    // Opens the window for a stage, or for the current challenge when given 0, as the info bar
    // does. The bar goes in first, and the scroll view takes over its space.
    rollinInfoBar();
    // With the bar rolled away the map reaches down under the window, so no
    // empty band shows where the bar stood.
    fitScrollToBar(false);
    if (stage <= 0) stage = journeyManager->getCurrentChallengeId();
    // Stops when no challenge is running either, and also while an earlier tap still waits for its
    // window, so two quick taps open one window.
    if (stage <= 0 || challengePending_) return;
    challengePending_ = true;
    tweenGroup()->timer(kChallengeDelayMs, [this, stage] {
        // Cleared before the checks below, so that an early return does not block later taps.
        challengePending_ = false;
        if (!view() || isDestroyed()) return;
        std::weak_ptr<TweenGroup> showing = tweenGroup();
        // The window brings its own close; the map's would stand beside it.
        if (close_) close_->setVisible(false);
        roadToVegasChallengeWindow->show(
            stage, *view(),
            [this, showing] {
                // The window may report its closing after this showing has ended; the weak
                // reference is tested before the map is touched.
                if (showing.lock() && !isDestroyed()) onChallengeClosed();
            },
            true);
    });
}

// The challenge may have been started, ended or left alone in the window, so the bar, the scroll
// height and the start arrow are all brought in line with the journey manager's present state.
void RoadToVegasMap::onChallengeClosed() {
    buildInfoBar();
    fitScrollToBar(true);
    // Forced, because a map opened on a challenge still shows "0" and has held its count-up back
    // until now.
    fillUpJackpot(true);
    updateStartArrow();
    // A window that rebuilds itself closes and opens in one go; the map's
    // close comes back only once no window stands over the map.
    tweenGroup()->timer(0, [this] {
        if (close_ && !isDestroyed()) close_->setVisible(!roadToVegasChallengeWindow->view());
    });
}

void RoadToVegasMap::buildInfoBar() {
    // The old bar goes in any case. When no challenge runs, build() returns null and the map stays
    // without a bar.
    infoBar_.reset();
    if (!built_ || !content()) return;
    infoBar_ = RoadToVegasInfoBar::build(*content(), *tweenGroup(), [this] { showChallenge(0); });
}

// Room is left for the bar only if it is asked for and a challenge is running, so `barShown` may
// be true without a challenge.
void RoadToVegasMap::fitScrollToBar(bool barShown) {
    if (!scroll_) return;
    const double h = kit::_screenHeight();
    const double bar = barShown && journeyManager->getCurrentChallenge() ? RoadToVegasInfoBar::height() : 0;
    const double height = h - kHeaderHeight - bar;
    // y is the view's centre, so a new height needs a new y. On a screen 480 high with a bar of 60
    // the height is 393 and the centre -16.5, which keeps the top edge at -213.
    scroll_->setHeight(height);
    // The top edge stays put, so the map does not move.
    scroll_->setY(-h / 2 + kHeaderHeight + height / 2);
}

// Both roll methods do nothing when there is no bar, so scrolling and jumping can call them
// without asking whether a challenge runs.
void RoadToVegasMap::rolloutInfoBar(std::int64_t delayMs) {
    if (infoBar_) infoBar_->rollOut(delayMs);
}

void RoadToVegasMap::rollinInfoBar() {
    if (infoBar_) infoBar_->rollIn();
}

void RoadToVegasMap::showUnlockBubble() {
    // A tap while a bubble is up replaces it. Its tweens are cancelled first, so that the old fade
    // does not go on with a removed object.
    if (bubble_) {
        tweenGroup()->cancel(bubble_);
        bubble_->removeSelf();
    }
    // Lives in the content group, so it shows in the middle of the screen wherever the map is
    // scrolled to.
    bubble_ = kit::_newGrp(content());
    bubble_->setName("roadtovegas.map.lockbubble");
    kit::_newImg(bubble_, roadToVegasImage("bg_infolayer"));
    kit::TextOption o;
    o.text = kit::S_("journey.map_lockfield");
    o.size = 14;
    o.maxAreaWidth = 220;
    bubble_->insert(kit::Utils::createGlowTextOption(o, "ffcd44", "000000")->group());
    kit::Utils::stopPropagation(*bubble_);
    bubble_->setScale(0.5, 0.5);
    bubble_->setAlpha(0);
    tweenGroup()->to(bubble_, {.alpha = 1, .xScale = 1, .yScale = 1, .timeMs = 500, .easing = engine::easing::outBack});
    // Held weakly, so the waiting tween's callback does not keep the bubble alive by itself.
    std::weak_ptr<engine::Group> shown = bubble_;
    // The fade-in is over after 500 ms and this tween starts at 2000 ms, which leaves the bubble
    // fully open for 1.5 seconds.
    tweenGroup()->to(bubble_, {.alpha = 0,
                               .xScale = 0.01,
                               .yScale = 0.01,
                               .timeMs = 500,
                               .delayMs = 2000,
                               .easing = engine::easing::inQuart,
                               .onComplete = [this, shown](engine::DisplayObject&) {
                                   auto bubble = shown.lock();
                                   // Only the bubble on show may clear bubble_; the completion of
                                   // an older one must not remove its successor.
                                   if (!bubble || bubble != bubble_) return;
                                   bubble->removeSelf();
                                   bubble_.reset();
                               }});
}

// Shows the arrow only while no challenge runs. It may be called at any time and brings the arrow
// in line with the present state.
void RoadToVegasMap::updateStartArrow() {
    if (journeyManager->getCurrentChallenge()) {
        if (arrow_) arrow_->removeSelf();
        arrow_.reset();
        return;
    }
    // An arrow already there is kept, so repeated calls add neither a second one nor a second
    // sway.
    if (arrow_ || !inner_) return;
    arrow_ = kit::_newGrp(inner_);
    arrow_->setName("roadtovegas.map.startarrow");
    const auto& first = kStagePlaces[0];
    // 70 left of and 20 above the first stage, in picture units, so it scrolls and scales with the
    // map.
    arrow_->setPosition(mapWidth_ * first[0] - 70, kInfoHeight + mapHeight_ * first[1] - 20);
    auto pointer = kit::_newImg(arrow_, roadToVegasImage("start_pointer"));
    pointer->setRotation(-15);
    roadToVegasText(*arrow_, kit::Utils::toUpper(kit::S_("journey.start_arrow_line1")), true, 12, -10, -40, "ffffff");
    roadToVegasText(*arrow_, kit::Utils::toUpper(kit::S_("journey.start_arrow_line2")), false, 11, -10, -26, "ffffff");
    // Sways for ever: 10 left and a third of that down, and back.
    tweenGroup()->to(arrow_, {.x = -10,
                              .y = 10.0 / 3,
                              .relative = true,
                              .timeMs = 4000,
                              .easing = engine::easing::continuousLoop,
                              .iterations = -1});
}

void RoadToVegasMap::showDragInfo(bool down) {
    // Scrolling calls this on each event; the hint is rebuilt only when its direction changes.
    if (dragInfo_ && down == dragDown_) return;
    dragDown_ = down;
    if (!inner_) return;
    if (dragInfo_) dragInfo_->removeSelf();
    auto face = kit::_newGrp();
    auto arrow = kit::_newImg(face, roadToVegasImage("ico_pull"));
    // The same picture turned upside down serves for the other direction.
    if (down) arrow->setScale(1, -1);
    roadToVegasText(*face, kit::S_(down ? "journey.overlay_dragforinfo2" : "journey.overlay_dragforinfo"), false, 11,
                    18, 0, "ffffff", {}, "left");
    dragInfo_ = kit::_newGrp(inner_);
    dragInfo_->setName("roadtovegas.map.draginfo");
    dragInfo_->insert(face);
    // Just above the lower edge of the info area, where the map begins.
    dragInfo_->setPosition(20, kInfoHeight - 16);
    dragInfo_->addTouchListener([this, down](const engine::TouchEvent& event) {
        if (event.phase != engine::TouchPhase::Ended) return true;
        // `down` is the state this hint was built for: with the info area in view a touch leads to
        // the map, otherwise to the info area.
        if (down) {
            jumpToGamePosition();
        } else {
            jumpToInfoPosition();
        }
        return true;
    });
}

void RoadToVegasMap::startRunLight() {
    runLight_ = 0;
    tweenGroup()->timer(
        400,
        [this] {
            // Runs from 1 to 30 and starts over: 0 gives 1, 29 gives 30 and 30 gives 1.
            runLight_ = runLight_ % kStages + 1;
            // Looked up on each tick instead of being kept, because onChallengeUpdate() may have
            // replaced the button in the meantime.
            auto button = stage(runLight_);
            if (!button) return;
            auto number = button->findByName(button->name() + ".number");
            if (!number) return;
            number->setAlpha(1);
            // Stays bright for 250 ms and dims within 150, so it is back at 0.8 when the next
            // number lights up after 400 ms.
            tweenGroup()->to(number, {.alpha = 0.8, .timeMs = 150, .delayMs = 250});
        },
        -1, true);
}

void RoadToVegasMap::startSparkles() {
    if (!inner_) return;
    auto& particles = particleManager->getParticleClass();
    for (std::size_t i = 0; i < kSparkles.size(); ++i) {
        const std::string name = kSparkles[i];
        particles.defineKind({.name = name,
                              .image = "assets/res/common/sparkle-01.png",
                              .width = 16,
                              .height = 16,
                              .shape = engine::particles::EmissionShape::Disc,
                              .emissionRadius = 80,
                              .speed = 8,
                              .directionVariation = 360,
                              .alpha = 0,
                              .fadeInSpeed = 1,
                              .fadeOutSpeed = -1,
                              .fadeOutDelayMs = 1000,
                              .scale = 0.6,
                              .scaleVariation = 0.4,
                              .lifetimeMs = 2000});
        // Placed in the inner group, so the sparkles scroll and scale with the map.
        auto emitter = particles.createEmitter(inner_.get(), {.name = name});
        // A sparkle that gets no emitter is left out; the others still start.
        if (!emitter) continue;
        emitter->setPosition(mapWidth_ * kSparklePlaces[i][0], kInfoHeight + mapHeight_ * kSparklePlaces[i][1]);
        particles.attach(name, name, 1, -1);
        particles.start(name);
    }
}

void RoadToVegasMap::destroy() {
    // Clears the handler first, as it holds a bare pointer to this map. The exists() test covers a
    // teardown in which the manager is already gone.
    if (journeyManager.exists()) journeyManager->onChanged = nullptr;
    roadToVegasJackpotWindow->destroy();
    timeout_.destroy();
    // The window goes with the map's view; its callback reaches no map.
    roadToVegasChallengeWindow->release();
    if (particleManager.exists()) {
        particleManager->unRegisterParticleUpdate(kParticleUpdate);
        auto& particles = particleManager->getParticleClass();
        // The emitters are deleted while the groups they were created in are still held; those
        // references are dropped further down.
        for (const char* name : kSparkles) particles.deleteEmitter(name, true);
        particles.deleteEmitter(kFillUp, true);
    }
    infoBar_.reset();
    // The bubble is taken off the screen by hand before its reference is dropped.
    if (bubble_) bubble_->removeSelf();
    bubble_.reset();
    arrow_.reset();
    dragInfo_.reset();
    close_.reset();
    inner_.reset();
    challengePending_ = false;
    stages_.clear();
    claimBox_.reset();
    lock_.reset();
    stars_.reset();
    jackpot_.reset();
    lockText_.reset();
    scroll_.reset();
    // Keeps buildInfoBar() from building a bar on a map that has been torn down.
    built_ = false;
    // Comes last, so that the steps above still find the overlay's own parts in place.
    BaseOverlay::destroy();
}

// Registers a factory instead of a map; what has to last from one map object to the next is kept
// in lastShownJackpot().
void registerRoadToVegasMap(OverlayRegistry& registry) {
    registry.add(RoadToVegasMap::kName, [] { return std::make_shared<RoadToVegasMap>(); });
}
