#include "src/view/match3/overlay.h"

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

constexpr double kFieldW = 66, kFieldH = 60, kGridX = -96, kGridY = 22, kSideX = 185, kSideRowH = 34;
constexpr double kTapAlpha = 0.01;  // invisible yet taking touches
constexpr std::int64_t kFlipOutMs = 300, kFlipInMs = 500;
constexpr std::int64_t kLogoFlashEveryMs = 2000, kHeaderBlinkEveryMs = 1000;
constexpr std::int64_t kRandomFlipMinMs = 100, kRandomFlipMaxMs = 1000;

// The icon of a chips-variant symbol; "" for any other item.
std::string symbolIcon(const std::string& item) {
    if (item == "symbol-tripple-seven") return "icon_seven";
    if (item == "symbol-horseshoe") return "icon_horseshoe";
    if (item == "symbol-cloverleaf") return "icon_clover";
    return "";
}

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

kit::TextOption textOf(const std::string& text, double size, double y = 0) {
    return {.text = text, .size = size, .font = UiManager::getBoldFont(), .y = y};
}

}  // namespace

const Match3Variant& Match3Variant::prize() {
    static const Match3Variant v{"match3", "match3_tuto_seen", false};
    return v;
}

const Match3Variant& Match3Variant::chipsCard() {
    static const Match3Variant v{"match3chips", "match3_chips_tuto_seen", true};
    return v;
}

template <class Fn>
auto Match3Overlay::guarded(Fn fn) {
    std::weak_ptr<Overlay> weak = weak_from_this();
    return [weak, showing = showing_, fn = std::move(fn)](auto&&... args) {
        auto self = std::static_pointer_cast<Match3Overlay>(weak.lock());
        if (!self || self->showing_ != showing || self->isDestroyed()) return;
        fn(*self, std::forward<decltype(args)>(args)...);
    };
}

template <class Fn>
void Match3Overlay::onTap(const std::shared_ptr<engine::DisplayObject>& object, Fn fn) {
    auto run = guarded(std::move(fn));
    object->addTapListener([run](const engine::TapEvent&) {
        run();
        return true;
    });
}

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
    isRevealed_ = false;
    canTapLayer_ = true;
    resultShown_ = false;
    collecting_ = false;
    coinsFlown_ = false;
    showTutorial_ = dataManager->getLocalConfigValue(variant_.tutorialKey) != json(true);
    present();
    if (showTutorial_) showTutorial();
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
            text->group()->setPosition(-205, -20 + i * 34);
            addToContent(text->group());
        }
    } else {
        auto desc = kit::Utils::createTextOption(nullptr, textOf(kit::S_("match3.main_desc1"), 12));
        desc->group()->setPosition(-205, 20);
        addToContent(desc->group());
    }

    fieldGrp_ = kit::_newGrp();
    addToContent(fieldGrp_);
    for (int position = 1; position <= 9; ++position) createField(position);
    createSideColumn();

    // Picks made before are shown again as if fresh.
    const std::string state = match3Manager->getState();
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

void Match3Overlay::onFieldTap(int position) {
    if (showTutorial_) return dismissTutorial();
    if (selected_.size() >= kPicks || !canTapLayer_ || isRevealed_) return;
    Field& field = fields_[static_cast<std::size_t>(position - 1)];
    if (!field.hidden) return;
    canTapLayer_ = false;
    field.hidden = false;
    match3Manager->revealField(position - 1, guarded([position](Match3Overlay& self) {
        // The pick did not go through: the field is covered again and takes taps.
        self.fields_[static_cast<std::size_t>(position - 1)].hidden = true;
        self.canTapLayer_ = true;
    }));
}

void Match3Overlay::revealNextPick() {
    const int n = static_cast<int>(selected_.size()) + 1;
    if (n > kPicks) return;
    const auto pick = match3Manager->getFieldByRevealedIndex(n);
    if (pick.position < 1 || pick.position > static_cast<int>(fields_.size())) {
        engine::log::warn("match-three: no uncovered field " + std::to_string(n) + " to show");
        canTapLayer_ = true;
        return;
    }
    reveal(fields_[static_cast<std::size_t>(pick.position - 1)], true, pick.chips, pick.item);
}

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
    kit::_newImg(field.badge, img("badge-bonus"));
    field.badge->setPosition(-kFieldW / 2 + 18, -kFieldH / 2 + 8);
    auto chip = kit::_newImg(field.badge, "common-v2/ico_chip");
    chip->setScale(0.65, 0.65);
    chip->setX(-13);
    kit::Utils::createTextOption(field.badge.get(),
                                 textOf(kit::Utils::formatNumber2(chips, variant_.chips ? 1 : 2), 9, 0))
        ->group()
        ->setX(6);
    showPicture(field, item);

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

void Match3Overlay::onFlipped() {
    tweenGroup()->timer(50, guarded([](Match3Overlay& self) {
        self.canTapLayer_ = true;
        self.evaluate();
    }));
}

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

void Match3Overlay::showCheckMark(Field& field) {
    soundManager->playSFX("mark");
    field.check->setVisible(true);
    kit::Anim::bounce(field.check, 0.1);
    kit::Anim::flash(field.check, 0.2);
}

int Match3Overlay::checkMarksShown() const {
    int n = 0;
    for (const Field& field : fields_) n += field.check && field.check->isVisible();
    return n;
}

void Match3Overlay::blinkHeader(const std::shared_ptr<kit::TextObject>& header) {
    std::weak_ptr<kit::TextObject> weak = header;
    tweenGroup()->timer(
        kHeaderBlinkEveryMs,
        guarded([weak](Match3Overlay& self) {
            auto text = weak.lock();
            if (!text) return;
            text->group()->setAlpha(0.5);
            self.tweenGroup()->to(text->group(), {.alpha = 1, .timeMs = 300});
        }),
        0);
}

// The prize variant's win background moves (two frames, 500 ms a loop);
// the chips variant's stands on its first frame.
std::shared_ptr<engine::DisplayObject> Match3Overlay::winBackground() const {
    return sheetAnimation(img("bg-win-sprite"), 1350, 810, 500, !variant_.chips, 0.25);
}

void Match3Overlay::showWonLayer() {
    wonGrp_ = kit::_newGrp();
    wonGrp_->setName("match3.won");
    addToContent(wonGrp_);
    wonGrp_->insert(winBackground());
    wonTap_ = tapArea(wonGrp_.get(), kit::_screenWidth(), kit::_screenHeight());
    wonTap_->setName("match3.won.tap");
    if (variant_.chips) {
        // The matched symbol three times, in the layer's own blinking header.
        if (header_) header_->group()->removeSelf();
        header_.reset();
        auto header = kit::Utils::createTextOption(wonGrp_.get(), textOf(kit::S_("match3.win_header"), 20, -98));
        blinkHeader(header);
        const std::string item = match3Manager->getWonPrize();
        for (int i = 0; i < 3; ++i) {
            auto icon = itemPicture(item, false);
            if (!icon) continue;
            wonGrp_->insert(icon);
            icon->setX((i - 1) * 80);
            kit::Anim::bounce(icon, 0.1);
            kit::Anim::flash(icon, 0.2);
        }
    } else {
        header_->setText(kit::S_("match3.win_header"));
        blinkHeader(header_);
        kit::Utils::createTextOption(wonGrp_.get(), textOf(kit::S_("match3.win_desc"), 14, 100));
        if (auto picture = itemPicture(match3Manager->getWonPrize(), true)) {
            picture->setScale(0.8, 0.8);
            wonGrp_->insert(picture);
        }
    }
    soundManager->playSFX("level_up_5");
    onTap(wonTap_, [](Match3Overlay& self) {
        if (!self.wonGrp_ || !self.wonGrp_->isVisible()) return;
        self.wonGrp_->setVisible(false);
        self.showChipRewardLayer();
    });
}

void Match3Overlay::showChipRewardLayer() {
    if (resultShown_) return;
    resultShown_ = true;
    const bool matched = match3Manager->hasWonPrize();
    soundManager->playSFX("magic_bonus_coll");
    fieldGrp_->removeSelf();
    fields_.clear();

    resultGrp_ = kit::_newGrp();
    resultGrp_->setName("match3.chips");
    addToContent(resultGrp_);
    if (prizeGrp_) prizeGrp_->toFront();
    resultGrp_->insert(winBackground());
    kit::Utils::createTextOption(resultGrp_.get(), textOf(kit::S_("match3.win_desc"), 14, -45));
    kit::_newImg(resultGrp_, img("bg-reward"))->setY(10);
    if (!variant_.chips) kit::_newImg(resultGrp_, img("coins"))->setY(42);
    amount_ = kit::Utils::createTextOption(resultGrp_.get(), textOf("0", 24, 10));
    coinGrp_ = kit::_newGrp(resultGrp_);
    coinGrp_->setY(10);
    if (variant_.chips) {
        if (header_) header_->group()->removeSelf();
        header_ = kit::Utils::createTextOption(resultGrp_.get(), textOf(kit::S_("match3.win_header"), 20, 70));
        blinkHeader(header_);
    } else if (header_) {
        header_->setText(kit::S_("match3.win_header"));
        if (!matched) blinkHeader(header_);
    }
    for (std::size_t i = 0; i < sideChecks_.size(); ++i) {
        tweenGroup()->timer(static_cast<std::int64_t>(i) * 500, guarded([i](Match3Overlay& self) {
            const auto& check = self.sideChecks_[i];
            soundManager->playSFX("mark");
            self.tweenGroup()->to(check, {.alpha = 1, .timeMs = 200,
                                          .onComplete = [check](engine::DisplayObject&) { kit::Anim::flash(check, 0.2); }});
        }));
    }

    canTapLayer_ = false;
    kit::Utils::ScoreOptions count;
    count.onComplete = guarded([](Match3Overlay& self) { self.canTapLayer_ = true; });
    kit::Utils::showScoreOption(amount_, match3Manager->getChipsTotal(), 0, kCountMs, textOf("", 24), count);

    resultTap_ = tapArea(resultGrp_.get(), kit::_screenWidth(), kit::_screenHeight());
    resultTap_->toBack();
    resultTap_->setName("match3.chips.tap");
    onTap(resultTap_, [](Match3Overlay& self) { self.onCollectTap(); });
}

void Match3Overlay::onCollectTap() {
    if (!canTapLayer_ || collecting_) return;
    canTapLayer_ = false;
    collecting_ = true;
    // The coins fly only for chips the server booked.
    match3Manager->collect(guarded([](Match3Overlay& self) { self.createCoinFlow(); }),
                           guarded([](Match3Overlay& self) {
                               self.collecting_ = false;
                               self.canTapLayer_ = true;
                           }));
}

void Match3Overlay::createCoinFlow() {
    soundManager->playSFX("big_chip_fall_short1");
    kit::Utils::Point from{coinGrp_->x(), coinGrp_->y() - 2};
    kit::Utils::Point to = from;
    if (auto* bar = barLinks->initedMainBar()) {
        if (auto target = bar->coinIconPosition()) {
            const auto local = resultGrp_->contentToLocal({target->first - 40, target->second - 40});
            to = {local.x, local.y};
        }
    }
    kit::Utils::createCoinFlow(resultGrp_.get(), tweenGroup(), from, to, 100, 10,
                               {.spawnRangeX = {-60, 60},
                                .callback = guarded([](Match3Overlay& self) {
                                    self.coinsFlown_ = true;
                                    self.close();
                                })});
}

void Match3Overlay::showTutorial() {
    tutorialGrp_ = kit::_newGrp();
    tutorialGrp_->setName("match3.tutorial");
    addToContent(tutorialGrp_);
    auto panel = kit::_newGrp(tutorialGrp_);
    kit::_newImg(panel, img("bg-tutorial"));
    kit::Utils::createTextOption(panel.get(), textOf(kit::S_("match3.tuto_header"), 16, -80));
    kit::Utils::createTextOption(panel.get(),
                                 textOf(kit::S_("match3.tuto_desc1a") + "= " + kit::S_("match3.tuto_desc1b"), 12, 42));
    kit::Utils::createTextOption(panel.get(), textOf(kit::S_("match3.tuto_desc2"), 12, 64));
    for (int i = 1; i <= 3; ++i) {
        auto tile = kit::_newGrp(panel);
        tile->setPosition((i - 2) * 48, -22);
        auto covered = kit::_newGrp(tile);
        kit::_newImg(covered, img("tile-neutral"));
        kit::_newImg(covered, img("tile-questionmark"));
        covered->setScale(0.59, 0.59);
        auto face = kit::_newGrp(tile);
        auto example = kit::_newImg(face, img("prize-example"));
        auto check = kit::_newImg(face, "common/ico_check");
        check->setScale(0.75, 0.75);
        check->setVisible(false);
        face->setYScale(0.01);
        face->setAlpha(0);
        tweenGroup()->to(covered, {.alpha = 0, .yScale = 0.01, .timeMs = 500, .delayMs = i * 1000, .easing = ease::inQuad});
        tweenGroup()->to(face, {.alpha = 1, .yScale = 1, .timeMs = 500, .delayMs = i * 1000 + 500, .easing = ease::outQuad,
                                .onComplete = guarded([example, check](Match3Overlay& self, engine::DisplayObject&) {
                                    check->setVisible(true);
                                    kit::Anim::flash(example, 0.5);
                                    kit::Anim::flash(check, 0.5);
                                    kit::Anim::bounce(check, 0.5);
                                    self.tweenGroup()->timer(2500, [example, check] {
                                        kit::Anim::flash(example, 0.2);
                                        kit::Anim::flash(check, 0.2);
                                        kit::Anim::bounce(check, 0.2);
                                    }, 0);
                                })});
    }
    auto hand = sheetAnimation(img("hand-sprite"), 277, 382, 750, true, 0.15);
    panel->insert(hand);
    hand->setPosition(-70, 4);
    tweenGroup()->to(hand, {.x = 65, .relative = true, .timeMs = 500, .delayMs = 1000});
    tweenGroup()->to(hand, {.x = 65, .relative = true, .timeMs = 500, .delayMs = 2000});
    tweenGroup()->to(hand, {.alpha = 0, .timeMs = 500, .delayMs = 3000, .easing = ease::inQuad});

    tutorialGrp_->setX(-500);
    tutorialGrp_->setAlpha(0);
    tweenGroup()->to(tutorialGrp_, {.x = -50, .alpha = 1, .timeMs = 500, .easing = ease::inQuad});
    // Any tap on the panel while the tutorial shows only dismisses it.
    tutorialTap_ = tapArea(tutorialGrp_.get(), kit::_screenWidth() * 2, kit::_screenHeight());
    tutorialTap_->setName("match3.tutorial.tap");
    onTap(tutorialTap_, [](Match3Overlay& self) { self.dismissTutorial(); });
}

void Match3Overlay::dismissTutorial() {
    if (!showTutorial_) return;
    showTutorial_ = false;
    dataManager->setLocalConfigValue(variant_.tutorialKey, true);
    if (tutorialTap_) tutorialTap_->removeSelf();
    tutorialTap_.reset();
    tweenGroup()->to(tutorialGrp_, {.x = 500, .alpha = 0, .timeMs = 500, .easing = ease::inQuad});
}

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
