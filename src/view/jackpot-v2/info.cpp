/*
 * Lays out the tier choice and runs the pulses and the pointing hand on the overlay's tween group.
 * init() stores the parameters and calls present(), which draws the picture, the rows, the texts
 * and the buttons, then starts the motion. Each row decides its own state from the flags addRow()
 * gives it, and the open ones drive the animation. A tap on an open row comes back through
 * choose(), which closes the layer before it passes the bet on.
 */
#include "src/view/jackpot-v2/info.h"

#include <algorithm>
#include <limits>

#include "engine/display/Group.h"
#include "engine/json/JsonRead.h"
#include "engine/transition/Easing.h"
#include "src/manager/datamanager/JsonValues.h"
#include "src/manager/localizationManager.h"
#include "src/manager/tweenManager.h"
#include "src/manager/uiManager.h"
#include "src/manager/uimanager/OverlayRegistry.h"
#include "src/view/jackpot-v2/components/jackpotDisplay.h"
#include "utils/kit/Globals.h"
#include "utils/kit/TableKit.h"
#include "utils/kit/TextKit.h"

namespace jr = engine::json;
using nlohmann::json;

namespace {

constexpr const char* kFolder = "jackpot-v2/activate/";
// The head starts under the top bar, which stays on screen dimmed; the three
// rows stand between the divider and the back button, clear of both.
constexpr double kTitleTop = 54, kRowGap = 50, kFirstRowY = -26, kMonoRowY = 30, kHandX = 198, kCloseMargin = 30;
// The buckets and the close button keep to the panel's corners: a wide
// screen would strand them beside it, on the dimmed game.
constexpr double kPanelReach = 24;
// In the three-row layout a hand's turn is 1000 ms in and 500 ms out, so it is gone 500 ms before
// the next 2000 ms slot begins.
constexpr std::int64_t kHandInMs = 1000, kHandOutMs = 500, kMonoHandInMs = 500;

double value(const json& tier, const char* key) { return jsonvalues::toNumber(jr::field(tier, key)).value_or(0); }

// An inactive tier takes the greyed name: "bg_box", "mega" and false give
// "jackpot-v2/activate/bg_box_mega_disabled".
std::string image(const char* kind, const char* tier, bool active) {
    return std::string(kFolder) + kind + "_" + tier + (active ? "" : "_disabled");
}

std::shared_ptr<kit::TextObject> text(const std::shared_ptr<engine::Group>& parent, const std::string& slug, double size,
                                      double y, const char* name) {
    kit::TextOption o{.text = slug.empty() ? "" : kit::S_(slug), .size = size, .font = UiManager::getBoldFont(), .y = y};
    auto t = kit::Utils::createTextOption(parent.get(), o);
    t->group()->setName(name);
    return t;
}

}  // namespace

// The first tier's minimum decides the title, the smallest one the line under the back button.
// With minimums 5000, 2000 and 1000, a last bet of 500 gets header 1 and the description; 1500
// gets header 1 without it; 5000 gets header 2 and the plural subtitle but still the first back
// text; 6000 gets the back-to-game text. No tiers leave all four slugs empty.
JackpotActivationLayer::Texts JackpotActivationLayer::textsFor(const json& tiers, double lastBet) {
    Texts texts;
    if (!tiers.is_array() || tiers.empty()) return texts;
    const double firstMin = value(tiers[0], "minBetAmount");
    double smallestMin = std::numeric_limits<double>::infinity();
    for (const json& tier : tiers) smallestMin = std::min(smallestMin, value(tier, "minBetAmount"));
    const bool covered = lastBet >= firstMin;
    texts.title = covered ? "jackpot.activate_header_2" : "jackpot.activate_header_1";
    texts.subtitle = !covered              ? "jackpot.activate_subtitle_1"
                     : tiers.size() >= 2 ? "jackpot.activate_subtitle_2_plural"
                                         : "jackpot.activate_subtitle_2_sing";
    texts.backHeader = lastBet > firstMin ? "upsalewheel.backtogame" : "jackpot.activate_back_btn_1";
    if (lastBet <= firstMin && lastBet < smallestMin) texts.backDescription = "jackpot.activate_back_btn_2";
    return texts;
}

void JackpotActivationLayer::init(const OverlayParams& params) {
    // present() reads the tiers, the level and the last bet, so all of them are set before it is
    // called at the end.
    rows_.clear();
    hand_.reset();
    const json& given = jr::getArray(params.data(), "jackpotsData", JackpotManager::kInfoLayer);
    tiers_ = given.is_array() ? given : json::array();
    userLevel_ = value(params.data(), "userLevel");
    lastBet_ = value(params.data(), "lastBetAmount");
    const auto* choose = params.get<JackpotManager::ChooseCallback>(JackpotManager::kOnChoose);
    onChoose_ = choose ? *choose : JackpotManager::ChooseCallback{};
    BaseOverlay::init(params);
    present();
}

void JackpotActivationLayer::present() {
    // The base's present() is skipped for an empty list, and the close waits for a timer so that
    // init() can finish first.
    if (tiers_.empty()) {
        // Nothing to choose: the layer goes as soon as it has opened.
        tweenGroup()->timer(0, [this] {
            if (!isDestroyed()) close();
        });
        return;
    }
    BaseOverlay::present();
    auto coins = kit::_newImg(std::string(kFolder) + "bg_coin");
    addToContent(coins);
    // Taps on the picture stop there, through a hidden catcher, so that the
    // picture stays a picture under the rows.
    kit::Utils::stopPropagationUnder(*coins);
    const double bottom = kit::_screenCenterY();
    // The origin is the screen's centre, so side is a distance to either edge. With a picture 400
    // wide and a half screen of 300, side is min(300, 200 + 24) = 224: the buckets stand at -164
    // and 164, the close button at 194.
    const double side = std::min(kit::_screenCenterX(), coins->width() / 2 + kPanelReach);
    auto left = kit::_newImg(std::string(kFolder) + "bg_bucket");
    left->setPosition(-side + 60, bottom - 50);
    addToContent(left);
    auto right = kit::_newImg(std::string(kFolder) + "bg_bucket");
    right->setPosition(side - 60, bottom - 50);
    right->setXScale(-1);
    addToContent(right);

    // Rows are made for exactly three tiers or one. With another count rows_ stays empty and the
    // hand keeps its alpha of 0.
    if (tiers_.size() == 3) {
        showTriJackpot();
    } else if (tiers_.size() == 1) {
        showMonoJackpot();
    }

    auto closeButton = kit::_newImg("common-v2/buttons/btn_close");
    closeButton->setName("jackpot-v2.info.close");
    closeButton->setPosition(side - kCloseMargin, -bottom + kCloseMargin);
    closeButton->addTapListener([this](const engine::TapEvent&) {
        close();
        return true;
    });
    addToContent(closeButton);

    const Texts texts = textsFor(tiers_, lastBet_);
    auto head = kit::_newGrp();
    addToContent(head);
    const double top = -bottom + kTitleTop;
    text(head, texts.title, 20, top, "jackpot-v2.info.title");
    text(head, texts.subtitle, 12, top + 22, "jackpot-v2.info.subtitle");
    text(head, "jackpot.activate_desc", 10, top + 38, "jackpot-v2.info.desc");
    kit::_newImg(head, std::string(kFolder) + "divider")->setY(top + 48);

    auto back = kit::_newGrp();
    back->setName("jackpot-v2.info.back");
    back->setY(bottom - 35);
    kit::_newImg(back, std::string(kFolder) + "btn_cancel");
    const bool withDescription = !texts.backDescription.empty();
    text(back, texts.backHeader, 13, withDescription ? -6 : 0, "jackpot-v2.info.back.header");
    if (withDescription) text(back, texts.backDescription, 9, 9, "jackpot-v2.info.back.description");
    back->addTapListener([this](const engine::TapEvent&) {
        close();
        return true;
    });
    addToContent(back);

    // The hand stands in front of the rows, invisible until it points.
    hand_ = kit::_newImg(std::string(kFolder) + "hand");
    hand_->setName("jackpot-v2.info.hand");
    hand_->setAlpha(0);
    addToContent(hand_);

    // The hand's run starts at once and again after 6000 ms, the length of three 2000 ms slots.
    // pulseCycle() goes first because it also places the hand beside the first open row.
    if (rows_.size() == 3) {
        pulseCycle();
        handSequence();
        tweenGroup()->timer(kHandRepeatMs, [this] { handSequence(); });
    } else if (rows_.size() == 1 && rows_[0]->state() == JackpotDisplay::State::Open) {
        rows_[0]->startAnimation();
        tweenGroup()->timer(kPulseEveryMs, [this] { rows_[0]->startAnimation(); }, 0);
        moveHandTo(*rows_[0]);
        // The single row's hand is fully in at 500 ms, holds until 1000 ms and is out at 1500 ms,
        // before the next turn at 2000 ms.
        const auto point = [this] {
            tweenGroup()->to(hand_, {.alpha = 1, .timeMs = kMonoHandInMs, .easing = engine::easing::outCubic});
            tweenGroup()->to(hand_, {.alpha = 0, .timeMs = kHandOutMs, .delayMs = kHandInMs,
                                     .easing = engine::easing::outCubic});
        };
        point();
        tweenGroup()->timer(kSingleHandRepeatMs, point);
    }
}

// The index must lie within tiers_; the callers make sure of it through the size check in
// present(). A level equal to the minimum opens the tier, and a last bet equal to its minimum bet
// selects it. At level 10 with a last bet of 1000, a tier asking for level 5 and a bet of 2000 is
// open.
void JackpotActivationLayer::addRow(std::size_t index, const char* tier, double fontSize, double y) {
    const json& record = tiers_[index];
    const bool active = userLevel_ >= value(record, "minUserLevel");
    auto row = JackpotDisplay::create({.labelUrl = image("label", tier, active),
                                       .bgUrl = image("bg_box", tier, active),
                                       .jackpotData = record,
                                       .callback = [this](double bet) { choose(bet); },
                                       .selected = lastBet_ >= value(record, "minBetAmount"),
                                       .active = active,
                                       .jackpotFontSize = fontSize});
    row->view()->setName(std::string("jackpot-v2.row.") + tier);
    row->view()->setY(y);
    addToContent(row->view());
    addToDestroy(row);
    rows_.push_back(row);
}

// Names go by position, so the record order decides which tier is drawn as mega. The rows stand at
// y -26, 24 and 74.
void JackpotActivationLayer::showTriJackpot() {
    addRow(0, "mega", 24, kFirstRowY);
    addRow(1, "super", 19, kFirstRowY + kRowGap);
    addRow(2, "turbo", 15, kFirstRowY + 2 * kRowGap);
}

void JackpotActivationLayer::showMonoJackpot() {
    auto logo = kit::_newImg(std::string(kFolder) + "icon_jackpot");
    logo->setY(kMonoRowY - 52);
    addToContent(logo);
    addRow(0, "jackpot", 15, kMonoRowY);
}

// close() may lead to destroy(), which empties onChoose_, so the callback is copied first. The
// early return keeps a late tap from choosing again.
void JackpotActivationLayer::choose(double betAmount) {
    if (isDestroyed()) return;
    auto callback = onChoose_;
    close();
    if (callback) callback(betAmount);
}

std::vector<std::shared_ptr<JackpotDisplay>> JackpotActivationLayer::callingRows() const {
    std::vector<std::shared_ptr<JackpotDisplay>> calling;
    for (const auto& row : rows_) {
        if (row->state() == JackpotDisplay::State::Open) calling.push_back(row);
    }
    return calling;
}

void JackpotActivationLayer::moveHandTo(const JackpotDisplay& row) {
    if (hand_ && row.view()) hand_->setPosition(kHandX, row.view()->y());
}

// Pulses the open rows one after another, top to bottom, and moves the hand along. With two open
// rows the pulses start at 0 and 2000 ms and the next cycle at 4000 ms. Without an open row the
// cycle ends and arms nothing.
void JackpotActivationLayer::pulseCycle() {
    const auto calling = callingRows();
    if (calling.empty()) return;
    const auto pulse = [this](const std::shared_ptr<JackpotDisplay>& row) {
        row->startAnimation();
        moveHandTo(*row);
    };
    pulse(calling[0]);
    for (std::size_t i = 1; i < calling.size(); ++i) {
        std::weak_ptr<JackpotDisplay> weak = calling[i];
        tweenGroup()->timer(static_cast<std::int64_t>(i) * kPulseEveryMs, [weak, pulse] {
            if (auto row = weak.lock()) pulse(row);
        });
    }
    // The next cycle starts 2000 ms after this one's last pulse started.
    tweenGroup()->timer(static_cast<std::int64_t>(calling.size()) * kPulseEveryMs, [this] { pulseCycle(); });
}

// Sets only the hand's alpha; its place comes from pulseCycle(). Slots are counted by row
// position, so a row that isn't open leaves its slot empty: with just the third row open the hand
// fades in from 4000 to 5000 ms and out by 5500 ms.
void JackpotActivationLayer::handSequence() {
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        if (rows_[i]->state() != JackpotDisplay::State::Open) continue;
        const auto slot = static_cast<std::int64_t>(i) * kPulseEveryMs;
        tweenGroup()->to(hand_, {.alpha = 1, .timeMs = kHandInMs, .delayMs = slot, .easing = engine::easing::outCubic});
        tweenGroup()->to(hand_, {.alpha = 0, .timeMs = kHandOutMs, .delayMs = slot + kHandInMs,
                                 .easing = engine::easing::outCubic});
    }
}

// Only the layer's own references go here; the rows were handed to the base through
// addToDestroy().
void JackpotActivationLayer::destroy() {
    rows_.clear();
    hand_.reset();
    onChoose_ = {};
    BaseOverlay::destroy();
}

void registerJackpotActivationLayer(OverlayRegistry& registry) {
    registry.add(JackpotManager::kInfoLayer, [] { return std::make_shared<JackpotActivationLayer>(); });
}
