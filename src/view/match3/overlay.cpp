/*
 * Builds and runs the match-three card up to its end layers: the panel, the grid of covered
 * fields, the side column of picked amounts and the flips. A tap only sends a request; the flip
 * comes when the manager's change notice reaches revealNextPick, which shows the next pick not yet
 * in selected_. The end of a pick's flip leads to evaluate, which after the third pick turns over
 * the remaining fields and then opens the won layer or the chips layer. Delayed work that touches
 * the overlay goes through guarded, which compares showing_, so a callback from an earlier showing
 * does nothing.
 */
#include "src/view/match3/overlay.h"
#include "src/view/match3/overlayParts.h"

#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/display/Group.h"
#include "engine/display/Shapes.h"
#include "engine/display/Sprite.h"
#include "engine/input/TouchEvent.h"
#include "engine/transition/Easing.h"
#include "src/manager/assetManager.h"
#include "src/manager/dataManager.h"
#include "src/manager/localizationManager.h"
#include "src/manager/match3Manager.h"
#include "src/manager/soundManager.h"
#include "src/manager/tweenManager.h"
#include "src/manager/uiManager.h"
#include "src/manager/uimanager/BarLinks.h"
#include "src/manager/uimanager/OverlayRegistry.h"
#include "utils/kit/Anim.h"
#include "utils/kit/AssetPath.h"
#include "utils/kit/Globals.h"
#include "utils/kit/MotionKit.h"
#include "utils/kit/NumberKit.h"
#include "utils/kit/RemoteSourceImage.h"
#include "utils/kit/TextKit.h"

using nlohmann::json;
namespace ease = engine::easing;

namespace {

// The grid stands in the panel's middle, midway between the left texts
// and the side column.
constexpr double kFieldW = 66, kFieldH = 60, kGridX = -66, kSideX = 185, kSideRowH = 34;
constexpr double kDescX = -184, kDescWidth = 88;
// The chips variant's prize amounts end left of the chip and symbol the layer shows beside them.
constexpr double kPrizeRight = -184, kPrizeWidth = 42;
constexpr double kTapAlpha = 0.01;  // invisible yet taking touches
constexpr double kNoteWidth = 250;
// Under the grid's last row, inside the panel.
constexpr double kPickNoteY = 120;
// The uncovered side starts only after the covered one has folded away, so a flip takes 300 + 500
// = 800 ms.
constexpr std::int64_t kFlipOutMs = 300, kFlipInMs = 500;
constexpr std::int64_t kLogoFlashEveryMs = 2000;
// The slowest of these flips ends about 1000 + 800 = 1800 ms after revealAllFields, well inside
// kResultAfterMs (3000). Keep it so: the chips layer clears fields_, and the delayed reveals index
// into it.
constexpr std::int64_t kRandomFlipMinMs = 100, kRandomFlipMaxMs = 1000;

// The icon of a chips-variant symbol; "" for any other item.
std::string symbolIcon(const std::string& item) {
    if (item == "symbol-tripple-seven") return "icon_seven";
    if (item == "symbol-horseshoe") return "icon_horseshoe";
    if (item == "symbol-cloverleaf") return "icon_clover";
    return "";
}

}  // namespace

namespace match3parts {

std::shared_ptr<engine::DisplayObject> tapArea(engine::Group* parent, double w, double h) {
    auto rect = engine::Rect::create(parent, 0, 0, w, h);
    rect->setFillColor(0, 0, 0, 1);
    rect->setAlpha(kTapAlpha);
    return rect;
}

// A looping animation of a sheet of frames side by side or stacked, drawn at
// `scale`; the still picture when the sheet cannot be read.
std::shared_ptr<engine::DisplayObject> sheetAnimation(const std::string& path, double frameW, double frameH,
                                                      std::int64_t loopMs, bool play, double scale) {
    if (auto sheet = assetManager->getImageSheet(path, {.frameWidth = frameW, .frameHeight = frameH, .numFrames = 2})) {
        if (auto sprite = engine::Sprite::create(nullptr, sheet, {{.name = "loop", .start = 1, .count = 2, .timeMs = loopMs}})) {
            sprite->setScale(scale, scale);
            if (play) sprite->play();
            return sprite;
        }
    }
    auto still = kit::_newImg(path);
    still->setScale(scale, scale);
    return still;
}

kit::TextOption textOf(const std::string& text, double size, double y) {
    return {.text = text, .size = size, .font = UiManager::getBoldFont(), .y = y};
}

kit::TextOption tapHintOf(double y) {
    kit::TextOption hint = textOf(kit::Utils::toUpper(kit::S_("ftue.tap_continue")), 9, y);
    hint.color = "d8cce8";
    return hint;
}

kit::TextOption noteOf(const std::string& text, double y) {
    kit::TextOption note = textOf(text, 12, y);
    note.color = "ffd27a";
    note.maxWidth = kNoteWidth;
    return note;
}

}  // namespace match3parts

using match3parts::kGridY;
using match3parts::noteOf;
using match3parts::tapArea;
using match3parts::textOf;

// Match3Overlay keeps a reference to its variant, not a copy. The function-local static is built
// on the first call and lives until the program ends, so that reference stays valid.
const Match3Variant& Match3Variant::prize() {
    static const Match3Variant v{"match3", "match3_tuto_seen", false};
    return v;
}

const Match3Variant& Match3Variant::chipsCard() {
    static const Match3Variant v{"match3chips", "match3_chips_tuto_seen", true};
    return v;
}

// Resets what an earlier showing left, then lets present build the scene. The order matters:
// showing_ is raised before any callback is made, because guarded copies its value at that moment,
// and a callback holding the old value would never run.
void Match3Overlay::init(const OverlayParams& params) {
    if (match3Manager->getState() == match3State::COLLECTED) {
        // Nothing is left to play: the card closes before anything is drawn.
        engine::log::debug("match-three card already collected: its overlay closes");
        uiManager->hideOverlay();
        return;
    }
    BaseOverlay::init(params);
    ++showing_;
    fields_.clear();
    selected_.clear();
    sideRows_.clear();
    sideAmounts_.clear();
    sideChecks_.clear();
    wonGrp_.reset();
    resultGrp_.reset();
    resultTap_.reset();
    wonTap_.reset();
    tutorialTap_.reset();
    pickNote_.reset();
    collectNote_.reset();
    collectHint_.reset();
    isRevealed_ = false;
    canTapLayer_ = true;
    resultShown_ = false;
    collecting_ = false;
    coinsFlown_ = false;
    // Only the JSON value true counts as seen; a string "true" or a number 1 would still show the
    // tutorial.
    showTutorial_ = dataManager->getLocalConfigValue(variant_.tutorialKey) != json(true);
    present();
    if (showTutorial_) showTutorial();
    // The listener is added last, once present has filled fields_, which revealNextPick indexes.
    // It passes on nothing about the change: revealNextPick works out from selected_ what comes
    // next.
    match3Manager->addChangeListener(guarded([](Match3Overlay& self) { self.revealNextPick(); }));
}

void Match3Overlay::present() {
    BaseOverlay::present();
    auto bg = kit::_newImg(img("layer"));
    addToContent(bg);
    auto logo = kit::_newImg(img("logo-" + localizationManager->getLocaleShort()));
    logo->setY(-128);
    addToContent(logo);
    header_ = kit::Utils::createTextOption(nullptr, textOf(kit::S_("match3.main_header"), 20, -98));
    addToContent(header_->group());
    kit::Anim::flash(logo, 1, 700);
    kit::Anim::bounce(logo, 1.5);
    kit::Anim::bounce(content());
    tweenGroup()->timer(kLogoFlashEveryMs, [logo] { kit::Anim::flash(logo, 0.2); }, 0);

    if (variant_.chips) {
        const char* symbols[] = {"tripple-seven", "cloverleaf", "horseshoe"};
        for (int i = 0; i < 3; ++i) {
            const double value = match3Manager->getSymbolValue(symbols[i]);
            auto text = kit::Utils::createTextOption(nullptr, textOf(kit::Utils::formatNumber2(value, 1), 13));
            // Its right edge a few units left of its symbol, so a six-digit
            // amount ("50.000") never touches it.
            kit::Utils::scaleText(*text, kPrizeWidth);
            // The width is read after scaleText has fitted the text. At the full 42 units the
            // centre falls at -184 - 21 = -205; a narrower amount moves right, so the right edge
            // stays at -184.
            text->group()->setPosition(kPrizeRight - text->getWidth() / 2, -20 + i * 34);
            addToContent(text->group());
        }
    } else {
        auto desc = kit::Utils::createTextOption(nullptr, textOf(kit::S_("match3.main_desc1"), 12));
        // Between the panel's left border and the grid, fitted into that gap.
        kit::Utils::scaleText(*desc, kDescWidth);
        desc->group()->setPosition(kDescX, 20);
        addToContent(desc->group());
        pickHint_ = desc;
        pickHint_->group()->setName("match3.pickHint");
    }

    fieldGrp_ = kit::_newGrp();
    addToContent(fieldGrp_);
    // Creation in ascending order is what makes fields_[position - 1] the field of that position;
    // the tap, reveal and check mark code relies on it.
    for (int position = 1; position <= 9; ++position) createField(position);
    createSideColumn();

    // Picks made before are shown again as if fresh.
    const std::string state = match3Manager->getState();
    // Any other state leaves replays at 0. Three replays fire at 300, 600 and 900 ms, and none
    // needs its number, because revealNextPick takes the pick after those in selected_.
    int replays = 0;
    if (state == match3State::REVEAL1) replays = 1;
    if (state == match3State::REVEAL2) replays = 2;
    if (state == match3State::COLLECTABLE) replays = 3;
    for (int k = 1; k <= replays; ++k) {
        tweenGroup()->timer(k * kReplayStepMs, guarded([](Match3Overlay& self) { self.revealNextPick(); }));
    }
}

void Match3Overlay::createField(int position) {
    Field field;
    field.position = position;
    field.view = kit::_newGrp(fieldGrp_);
    field.view->setName("match3.field" + std::to_string(position));
    // Positions run row by row from the top left. Position 6 gives row 5 / 3 = 1 and col 5 % 3 =
    // 2, so x = -66 + 2 * 66 = 66 and y = 22 + 0 * 60 = 22: right column, middle row.
    const int row = (position - 1) / 3, col = (position - 1) % 3;
    field.view->setPosition(kGridX + col * kFieldW, kGridY + (row - 1) * kFieldH);

    field.covered = kit::_newGrp(field.view);
    kit::_newImg(field.covered, img("tile-neutral"));
    std::vector<std::shared_ptr<engine::DisplayObject>> marks;
    for (const char* name : {"tile-questionmark", "tile-questionmark-3", "tile-questionmark-2"}) {
        auto mark = kit::_newImg(field.covered, img(name));
        kit::Anim::prepareBrightness(*mark);
        marks.push_back(mark);
    }
    kit::Utils::imageBlendAnimation(marks, tweenGroup(), 1300, 300, 500);

    field.uncovered = kit::_newGrp(field.view);
    field.uncovered->setVisible(false);
    field.neutral = kit::_newImg(field.uncovered, img("tile-neutral"));
    field.picked = kit::_newImg(field.uncovered, img("tile-prize"));
    field.picture = kit::_newGrp(field.uncovered);
    field.badge = kit::_newGrp(field.uncovered);
    field.check = kit::_newImg(field.uncovered, "common/ico_check");
    for (const auto& part : {field.neutral, field.picked, field.check}) part->setVisible(false);
    field.check->setName("match3.check");

    tapArea(field.view.get(), kFieldW - 4, kFieldH - 4);
    onTap(field.view, [position](Match3Overlay& self) { self.onFieldTap(position); });

    field.view->setYScale(0.01);
    field.view->setAlpha(0);
    tweenGroup()->to(field.view, {.alpha = 1, .yScale = 1, .timeMs = position * 100, .easing = ease::inOutSine});
    fields_.push_back(std::move(field));
}

// Prepares one empty row per pick, at y -22, 12 and 46. The column stays hidden until reveal shows
// it with the first pick and then fills a row for each; the check marks start at alpha 0 and are
// faded in by showChipRewardLayer.
void Match3Overlay::createSideColumn() {
    prizeGrp_ = kit::_newGrp();
    prizeGrp_->setX(kSideX);
    prizeGrp_->setVisible(false);
    addToContent(prizeGrp_);
    if (variant_.chips) {
        kit::_newImg(prizeGrp_, img("bonus_" + localizationManager->getLocaleShort()))->setY(-62);
    } else {
        kit::Utils::createTextOption(prizeGrp_.get(), textOf(kit::S_("match3.main_desc2"), 12, -70));
        kit::_newImg(prizeGrp_, img("bonus-arrow"))->setY(-52);
    }
    for (int i = 0; i < kPicks; ++i) {
        auto row = kit::_newGrp(prizeGrp_);
        row->setY(-22 + i * kSideRowH);
        row->setAlpha(0);
        auto chip = kit::_newImg(row, "common-v2/ico_chip");
        chip->setX(-32);
        auto amount = kit::Utils::createTextOption(row.get(), textOf("", 14));
        auto check = kit::_newImg(row, "common/ico_check");
        check->setScale(0.7, 0.7);
        check->setX(36);
        check->setAlpha(0);
        sideRows_.push_back(row);
        sideAmounts_.push_back(amount);
        sideChecks_.push_back(check);
    }
}

// Turns a tap into a request and flips nothing itself. canTapLayer_ closes the grid until the flip
// has ended or the pick has failed, so further taps are ignored meanwhile, and the field's hidden
// flag refuses a second tap on it. While the tutorial shows, the tap only dismisses it.
void Match3Overlay::onFieldTap(int position) {
    if (showTutorial_) return dismissTutorial();
    if (selected_.size() >= kPicks || !canTapLayer_ || isRevealed_) return;
    Field& field = fields_[static_cast<std::size_t>(position - 1)];
    if (!field.hidden) return;
    canTapLayer_ = false;
    field.hidden = false;
    if (pickNote_) pickNote_->setText("");
    match3Manager->revealField(position - 1, guarded([position](Match3Overlay& self) {
        // The pick did not go through: the field is covered again and takes taps.
        self.fields_[static_cast<std::size_t>(position - 1)].hidden = true;
        self.canTapLayer_ = true;
        if (!self.pickNote_) {
            self.pickNote_ = kit::Utils::createTextOption(self.fieldGrp_.get(), noteOf("", kPickNoteY));
            self.pickNote_->group()->setX(kGridX + kFieldW);
            self.pickNote_->group()->setName("match3.pick.note");
        }
        self.pickNote_->setText(kit::S_("match3.pick_retry"));
    }));
}

// Serves both the change listener and the replay timers. The manager is asked for the nth
// uncovered field, with n one more than the picks shown: with one pick in selected_, n is 2.
void Match3Overlay::revealNextPick() {
    const int n = static_cast<int>(selected_.size()) + 1;
    // With three picks shown n is 4, so a later change notice ends here and does not reach
    // fields_, which the chips layer empties.
    if (n > kPicks) return;
    const auto pick = match3Manager->getFieldByRevealedIndex(n);
    if (pick.position < 1 || pick.position > static_cast<int>(fields_.size())) {
        engine::log::warn("match-three: no uncovered field " + std::to_string(n) + " to show");
        // Without a field to flip, onFlipped would not run, so the taps that onFieldTap closed are
        // opened here.
        canTapLayer_ = true;
        return;
    }
    reveal(fields_[static_cast<std::size_t>(pick.position - 1)], true, pick.chips, pick.item);
}

// Flips one field, either as a pick or as one of the leftovers at the end. Only a pick fills a
// side row, joins selected_ and, when its flip is over, leads on to evaluate through onFlipped; a
// leftover shows the neutral tile and stops there.
void Match3Overlay::reveal(Field& field, bool byPlayer, double chips, const std::string& item) {
    if (byPlayer) {
        const std::size_t n = selected_.size();
        field.picked->setVisible(true);
        soundManager->playSFX("cardnew0" + std::to_string(n + 1));
        prizeGrp_->setVisible(true);
        if (n < sideRows_.size()) {
            sideAmounts_[n]->setText(kit::Utils::formatNumber2(chips, 1));
            const auto& row = sideRows_[n];
            const double y = row->y();
            row->setX(100);
            tweenGroup()->to(row, {.x = 0, .y = y, .alpha = 1, .timeMs = 300, .easing = ease::inExpo});
        }
        selected_.push_back(field.position);
    } else {
        field.neutral->setVisible(true);
    }
    // In the tile's top left corner, inside its frame line: the tile is
    // smaller than the field's step.
    auto plate = kit::_newImg(field.badge, img("badge-bonus"));
    field.badge->setPosition(-field.neutral->width() / 2 + plate->width() / 2 + 4,
                             -field.neutral->height() / 2 + plate->height() / 2 + 4);
    auto chip = kit::_newImg(field.badge, "common-v2/ico_chip");
    chip->setScale(0.65, 0.65);
    chip->setX(-13);
    kit::Utils::createTextOption(field.badge.get(),
                                 textOf(kit::Utils::formatNumber2(chips, variant_.chips ? 1 : 2), 9, 0))
        ->group()
        ->setX(6);
    showPicture(field, item);

    // A tap has already cleared this, but a replayed pick arrives without a tap; left set, it
    // would make revealAllFields flip the field again.
    field.hidden = false;
    tweenGroup()->to(field.covered, {.alpha = 0, .yScale = 0.01, .timeMs = kFlipOutMs, .easing = ease::inQuad});
    field.uncovered->setVisible(true);
    field.uncovered->setYScale(0.01);
    field.uncovered->setAlpha(0);
    const bool pick = byPlayer;
    tweenGroup()->to(field.uncovered,
                     {.alpha = 1, .yScale = 1, .timeMs = kFlipInMs, .delayMs = kFlipOutMs, .easing = ease::outQuad,
                      .onComplete = guarded([pick](Match3Overlay& self, engine::DisplayObject&) {
                          if (pick) self.onFlipped();
                      })});
}

void Match3Overlay::showPicture(Field& field, const std::string& item) {
    if (item.empty()) return;
    auto picture = itemPicture(item, false);
    if (!picture) return;
    picture->setScale(0.8, 0.8);
    field.picture->insert(picture);
}

// Returns nullptr when there is no picture, so callers must check. The chips variant uses an icon
// from its own folder and ignores big; the prize variant loads by item name, so "abc" becomes
// "treasure-card/abc/prize_thumb.png", or prize_big.png for the won layer.
std::shared_ptr<engine::DisplayObject> Match3Overlay::itemPicture(const std::string& item, bool big) {
    if (variant_.chips) {
        const std::string icon = symbolIcon(item);
        return icon.empty() ? nullptr : kit::_newImg(img(icon));
    }
    const std::string path = "treasure-card/" + item + (big ? "/prize_big.png" : "/prize_thumb.png");
    if (!kit::isSafeAssetPath(path)) {
        // The item names a folder of the content service; one that climbs
        // out of it or is no plain path leaves the slot empty.
        engine::log::warn("match-three prize picture refused: " + path);
        return nullptr;
    }
    auto remote = kit::RemoteSourceImage::create({.url = path, .fromContentServer = true});
    return remote->getDisplayGroup();
}

// Opens the grid for the next tap 50 ms after the flip, before evaluate; after the third pick the
// size check in onFieldTap keeps it closed all the same.
void Match3Overlay::onFlipped() {
    tweenGroup()->timer(50, guarded([](Match3Overlay& self) {
        self.canTapLayer_ = true;
        self.evaluate();
    }));
}

// Does nothing until three picks are in, and then runs once. Replayed picks overlap: the third
// joins selected_ at 900 ms, before the first flip reports at about 1150 ms (300 + 800 + 50). That
// first report passes, and isRevealed_ turns away the two that follow.
void Match3Overlay::evaluate() {
    if (selected_.size() < kPicks || isRevealed_) return;
    isRevealed_ = true;
    if (match3Manager->hasWonPrize()) {
        for (int k = 0; k < kPicks; ++k) {
            const int position = selected_[static_cast<std::size_t>(k)];
            tweenGroup()->timer((k + 1) * kReplayStepMs, guarded([position](Match3Overlay& self) {
                self.showCheckMark(self.fields_[static_cast<std::size_t>(position - 1)]);
            }));
        }
    }
    tweenGroup()->timer(kRevealAllAfterMs, guarded([](Match3Overlay& self) { self.revealAllFields(); }));
}

void Match3Overlay::revealAllFields() {
    for (Field& field : fields_) {
        if (!field.hidden) continue;
        const int position = field.position;
        tweenGroup()->timer(kit::_random(kRandomFlipMinMs, kRandomFlipMaxMs), guarded([position](Match3Overlay& self) {
            Field& f = self.fields_[static_cast<std::size_t>(position - 1)];
            const auto values = match3Manager->getFieldByIndex(position);
            self.reveal(f, false, values.chips, values.item);
            soundManager->playSFX("flipcard");
        }));
    }
    tweenGroup()->timer(kResultAfterMs, guarded([](Match3Overlay& self) {
        if (match3Manager->hasWonPrize()) {
            self.showWonLayer();
        } else {
            self.showChipRewardLayer();
        }
    }));
}

// Raising showing_ first turns guarded callbacks still pending into no-ops before the vectors and
// groups they use are emptied. BaseOverlay::destroy comes last, after this class has let go of its
// own references.
void Match3Overlay::destroy() {
    ++showing_;
    fields_.clear();
    sideRows_.clear();
    sideAmounts_.clear();
    sideChecks_.clear();
    fieldGrp_.reset();
    prizeGrp_.reset();
    wonGrp_.reset();
    resultGrp_.reset();
    tutorialGrp_.reset();
    coinGrp_.reset();
    resultTap_.reset();
    wonTap_.reset();
    tutorialTap_.reset();
    header_.reset();
    amount_.reset();
    BaseOverlay::destroy();
}

void registerMatch3Overlays(OverlayRegistry& registry) {
    registry.add(Match3Manager::kOverlay, [] { return std::make_shared<Match3Overlay>(Match3Variant::prize()); });
    registry.add(Match3Manager::kChipsOverlay,
                 [] { return std::make_shared<Match3Overlay>(Match3Variant::chipsCard()); });
}
