/*
 * Runs the board screen: it builds the layers and pieces from the board setup, plays out rolls and
 * lets a finger drag the board. A roll passes from onRoll() to the dice, then to the prize layers
 * one by one, to walk() field by field and to walkEnded(), which either frees the bar or enters
 * changeStage(), and that leads back to openingAnimation(). These stages are chained callbacks,
 * and guarded() ties them to alive_, so resetting it in destroy() ends a chain wherever it stands.
 * tokenAnimation_ is shared by the sequences and the touch handler: while it is set, the board
 * can't be dragged.
 */
#include "src/view/boardgame/boardOverlay.h"

#include <algorithm>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/display/Group.h"
#include "engine/input/Input.h"
#include "engine/input/TouchEvent.h"
#include "engine/json/JsonRead.h"
#include "engine/transition/Easing.h"
#include "src/manager/boardgameManager.h"
#include "src/manager/inventoryManager.h"
#include "src/manager/soundManager.h"
#include "src/manager/tweenManager.h"
#include "src/manager/uiManager.h"
#include "src/view/boardgame/config/BoardSetup.h"
#include "src/view/boardgame/elements/decoration.h"
#include "src/view/boardgame/elements/dices.h"
#include "src/view/boardgame/elements/field.h"
#include "src/view/boardgame/elements/interactionBar.h"
#include "src/view/boardgame/elements/token.h"
#include "src/view/boardgame/elements/treasure.h"
#include "src/view/boardgame/misc/helpButton.h"
#include "src/view/boardgame/misc/infoBubble.h"
#include "src/view/boardgame/overlays/helpLayer.h"
#include "src/view/boardgame/overlays/nextRoundLayer.h"
#include "src/view/boardgame/overlays/winDicePrizeLayer.h"
#include "src/view/boardgame/overlays/winTreasurePrizeLayer.h"
#include "utils/kit/Globals.h"
#include "utils/kit/Interface.h"

using nlohmann::json;
namespace easing = engine::easing;

namespace {
constexpr const char* kContext = "boardgame.overlay";
constexpr const char* kIntroDeco = "introDeco";

// Null, text or any other non-number gives the fallback, so a missing field id opens the board on
// field 1.
int idOf(const json& value, int fallback) {
    return value.is_number() ? static_cast<int>(engine::json::wholeNumber(value.get<double>(), fallback, engine::json::range::kInt, "board game:number")) : fallback;
}
}  // namespace

void BoardOverlay::init(const OverlayParams& params) {
    BaseOverlay::init(params);
    present();
    // A new token for each opening. Callbacks left from an earlier one hold the old, expired token
    // and stay silent, although this is the same object. It must exist before build(), which hands
    // out weak copies.
    alive_ = std::make_shared<int>(0);
    // One overlay object serves every opening: nothing of the last one stays.
    tokenAnimation_ = fingerDown_ = false;
    gatheredX_ = gatheredY_ = 0;
    theme_ = boardgameManager->getTheme();
    setup_ = &boardgameManager->getBoardSetup();
    // Stages count from 1, so a stored 0 opens as stage 1.
    stage_ = std::max(1, boardgameManager->getCurrentStage());
    fieldId_ = idOf(boardgameManager->getCurrentFieldId(), 1);
    // The camera has its own subgroup so that moveCamera() can cancel a running glide without
    // stopping the overlay's other transitions, such as the close button's entry.
    camera_ = tweenGroup()->createSubTweenGroup();
    build();
    boardgameManager->addOnRollCallbackListener(
        [this, alive = std::weak_ptr<int>(alive_)](const json& dice, const json& steps, const json& stage, const json&) {
            if (!alive.expired()) onRoll(dice, steps, stage);
        });
    boardgameManager->addOnDataRefreshCallbackListener([this, alive = std::weak_ptr<int>(alive_)] {
        if (!alive.expired()) refresh();
    });
    // A failed roll brings no dice and no walk, so the bar is told at once that the roll is over.
    boardgameManager->addOnRollFailedCallbackListener([this, alive = std::weak_ptr<int>(alive_)] {
        if (!alive.expired() && bar_) bar_->rollPlayedOut();
    });
    // Needs the bar and treasure from build(), and fills in their counts before the opening
    // starts.
    refresh();
    openingAnimation();
}

// The wrapper holds alive_ weakly, so a pending step doesn't prolong the opening it belongs to. An
// empty step is accepted too: the result can be called without a test, which moveCamera() relies
// on.
BoardOverlay::Step BoardOverlay::guarded(Step step) {
    return [alive = std::weak_ptr<int>(alive_), step = std::move(step)] {
        if (!alive.expired() && step) step();
    };
}

void BoardOverlay::build() {
    // The base's darkener (0.8, swallowing touches) lies under these layers.
    board_ = kit::_newGrp(content());
    // Only board_ moves with the camera. The interface and the layers in top_ are its siblings, so
    // they stay in place while the board is dragged or zoomed.
    interface_ = kit::_newGrp(content());
    top_ = kit::_newGrp(content());
    boardgameManager->setBoardOverlay(top_);

    background_ = kit::_newImg(board_, BoardPiece::themePath(theme_, "background"));
    background_->addTouchListener([this, alive = std::weak_ptr<int>(alive_)](const engine::TouchEvent& event) {
        if (!alive.expired()) onBackgroundTouch(event);
        return true;
    });
    // A group of its own keeps the treasure's place beneath the decorations and fields, even when
    // changeStage() builds a new treasure after them.
    treasureLayer_ = kit::_newGrp(board_);
    buildTreasure();
    for (const auto& record : setup_->getDecorations()) {
        auto deco = BoardDecoration::create(theme_, record,
                                            [this, alive = std::weak_ptr<int>(alive_)](const std::string& id) {
                                                if (!alive.expired()) animateDecoration(id);
                                            });
        // A record that yields no decoration is left out; decoration() then returns null for its
        // id and callers go on without it.
        if (!deco) continue;
        board_->insert(deco->getView());
        decorations_.push_back(deco);
    }
    // Ids run from 1 to the length inclusive. An id without an entry leaves a gap, so a field's
    // position in fields_ need not be its id minus 1.
    for (int id = 1; id <= setup_->getFieldLenght(); ++id) {
        const json* entry = setup_->getFieldById(id);
        if (!entry) continue;
        auto field = BoardField::create(theme_, *entry);
        if (!field) continue;
        board_->insert(field->getView());
        fields_.push_back(field);
    }
    help_ = BoardHelpButton::create(theme_, *setup_->helpButton);
    help_->setClickCallback(guarded([this] {
        auto help = BoardHelpLayer::create(theme_);
        top_->insert(help->getView());
        // Kept so that destroy() can also take down a layer that is still open.
        layers_.push_back(help);
    }));
    board_->insert(help_->getView());
    token_ = BoardToken::create(theme_);
    board_->insert(token_->getView());

    noRollsInfo_ = BoardInfoBubble::create(BoardInfoBubble::Kind::NoRolls, theme_, 0, -30);
    interface_->insert(noRollsInfo_->getView());
    // Without a special item there is no bubble, and specialItemsInfo_ stays null; its users test
    // for that.
    if (treasure_ && engine::json::getBool(*setup_->treasure, "hasSpecialItem", false, kContext)) {
        specialItemsInfo_ = BoardInfoBubble::create(BoardInfoBubble::Kind::SpecialItems, theme_, 0, -30);
        interface_->insert(specialItemsInfo_->getView());
    }
    bar_ = InteractionBar::create({.theme = theme_, .yPos = kit::_screenHeight() / 2 + 10,
                                   .onClickDeactiveCallback = guarded([this] { noRollsInfo_->show(); }),
                                   .shopItems = setup_->getShopPices()});
    bar_->getView()->setScale(0.8, 0.8);
    interface_->insert(bar_->getView());
    dices_ = BoardDices::create(theme_);
    interface_->insert(dices_->getView());
    auto close = kit::Interface::createCloseButton(interface_.get(), [] { uiManager->hideOverlay(); }, "popup/btn_close");
    closeButton_ = close.view;
    closeButton_->setName("boardgame.close");
    // Positions count from the screen's centre: on a 1000 by 600 screen this is (470, -270), 30 in
    // from the top right corner.
    closeButton_->setPosition(kit::_screenWidth() / 2 - 30, -kit::_screenHeight() / 2 + 30);
    closeButton_->setScale(0.01, 0.01);
    // The button starts nearly invisible, waits 500 ms and reaches full size at 1000 ms, springing
    // a little past it on the way.
    tweenGroup()->to(closeButton_, {.xScale = 1, .yScale = 1, .timeMs = 500, .delayMs = 500, .easing = easing::outElastic});
}

// Used by build() and again for each new stage. The treasure takes stage_ as its id, so stage_ has
// to be up to date before the call.
void BoardOverlay::buildTreasure() {
    const json& record = *setup_->treasure;
    treasure_ = BoardTreasure::create({.id = stage_, .theme = theme_,
                                       .x = engine::json::getNumber(record, "x", 0, kContext),
                                       .y = engine::json::getNumber(record, "y", 0, kContext),
                                       .assetAnimation = engine::json::getArray(record, "assetAnimation", kContext),
                                       .hasSpecialItem = engine::json::getBool(record, "hasSpecialItem", false, kContext),
                                       .onTouchSpecialItemCallback = guarded([this] {
                                           if (specialItemsInfo_) specialItemsInfo_->show();
                                       })});
    treasureLayer_->insert(treasure_->getView());
    treasure_->updateSpecialItem(boardgameManager->getCurrentSpecialItem(), boardgameManager->getMaxSpecialItem());
}

std::shared_ptr<BoardDecoration> BoardOverlay::decoration(const std::string& id) const {
    for (const auto& deco : decorations_) {
        if (deco->getId() == id) return deco;
    }
    return nullptr;
}

// Searches by id rather than by index because ids can have gaps. Null means the board has no such
// field, and moveToField() and walk() both allow for it.
std::shared_ptr<BoardField> BoardOverlay::fieldById(int id) const {
    for (const auto& field : fields_) {
        if (field->id() == id) return field;
    }
    return nullptr;
}

// This is the configured length, whether or not that field could be built; if it couldn't,
// moveToField() runs its done step straight away.
int BoardOverlay::lastFieldId() const { return setup_->getFieldLenght(); }

void BoardOverlay::refresh() {
    if (bar_) {
        bar_->setRollCount(boardgameManager->getDiceCount());
        bar_->setRollBarProgress(boardgameManager->getRollProgress());
    }
    if (treasure_)
        treasure_->updateSpecialItem(boardgameManager->getCurrentSpecialItem(), boardgameManager->getMaxSpecialItem());
}

// --- Camera ---------------------------------------------------------------------

double BoardOverlay::cameraX() const { return -board_->x(); }
// The camera is the board's offset with the sign turned: a board at y -120 means a camera at 120.
double BoardOverlay::cameraY() const { return -board_->y(); }

// Brings the board point (x, y) to the screen's centre, as far as the background's edges allow.
// done belongs to animated moves only; a jump never calls it.
void BoardOverlay::moveCamera(double x, double y, bool animated, Step done) {
    double ox = -x, oy = -y;
    // Already there, so no transition is started. An animated move must still report its end, or
    // the sequence waiting for it would stop here.
    if (ox == board_->x() && oy == board_->y()) {
        if (animated && done) done();
        return;
    }
    // The board may shift by half of what the background has beyond the screen. A background 2000
    // wide on a screen 1200 wide gives 400, so a wish for x 600 ends with the board at -400. A
    // background smaller than the screen gives 0 and stays centred.
    const double spanX = std::max(0.0, (background_->width() - kit::_screenWidth()) / 2);
    const double spanY = std::max(0.0, (background_->height() - kit::_screenHeight()) / 2);
    ox = std::clamp(ox, -spanX, spanX);
    oy = std::clamp(oy, -spanY, spanY);
    // An older glide would otherwise keep pulling the board towards its own target.
    camera_->cancelAll();
    if (!animated) return board_->setPosition(ox, oy);
    camera_->to(board_, {.x = ox, .y = oy, .timeMs = kCameraMs, .easing = easing::inOutSine,
                         .onComplete = [done = guarded(std::move(done))](engine::DisplayObject&) { done(); }});
}

void BoardOverlay::dragBy(double dx, double dy) {
    // The board follows the finger, so the camera goes the other way: with the camera at 100, a
    // drag of 30 to the right puts it at 70 and the board moves from -100 to -70. Being a jump, it
    // keeps to moveCamera()'s limits.
    moveCamera(cameraX() - dx, cameraY() - dy, false, {});
}

// --- Token ----------------------------------------------------------------------

void BoardOverlay::moveToField(int id, bool animated, bool cameraAnimated, Step done) {
    // A finger still on the board must not pull against the move that starts now.
    stopDrag();
    auto field = fieldById(id);
    // An unknown field leaves fieldId_ and the token as they are, but done still runs so that the
    // caller's chain goes on.
    if (!field) {
        if (done) done();
        return;
    }
    if (animated || cameraAnimated) tokenAnimation_ = true;
    // Set before the token arrives; the ambient sounds read it on arrival.
    fieldId_ = id;
    // Fields and decorations share the token's parent, so it has to be raised above them.
    token_->getView()->toFront();
    token_->stepTo(field, animated, guarded([this, done] {
        updateAmbientSounds();
        if (done) done();
    }));
    // done waits for the token, while the camera's end clears the flag. Without a camera glide the
    // flag is left as it is, and the caller has to clear it.
    moveCamera(field->getView()->x(), field->getView()->y(), cameraAnimated,
               cameraAnimated ? Step([this] { tokenAnimation_ = false; }) : Step());
}

// --- Opening --------------------------------------------------------------------

void BoardOverlay::openingAnimation() {
    // Away from field 1 a round is already under way: the treasure is shown, token and camera jump
    // to the field, and the intro is left out.
    if (fieldId_ != 1) {
        treasure_->show();
        moveToField(fieldId_, false, false, {});
        return;
    }
    bar_->setHideBoard(true, true);
    tokenAnimation_ = true;
    const std::string& intro = setup_->boardIntroSound;
    if (!intro.empty() && !soundManager->isSoundPlaying(intro)) soundManager->playSFX(intro);
    moveToField(1, false, false, {});
    tokenAnimation_ = true;
    // The second half of the intro: glide to the last field, let the treasure play, wait 1000 ms,
    // then zoom and glide back to the token's field.
    auto toTreasure = guarded([this] {
        auto last = fieldById(static_cast<int>(fields_.size()));
        const double x = last ? last->getView()->x() : 0, y = last ? last->getView()->y() : 0;
        moveCamera(x, y, true, guarded([this] {
            treasure_->startBlub(800, guarded([this] {
                tweenGroup()->timer(1000, guarded([this] {
                    // The board shrinks from 100 to 700 ms and grows back from 800 to 1400 ms. The
                    // two transitions drive the same scale, so their times must not overlap.
                    tweenGroup()->to(board_, {.xScale = 0.9, .yScale = 0.9, .timeMs = 600, .delayMs = 100,
                                              .easing = easing::inQuad});
                    tweenGroup()->to(board_, {.xScale = 1, .yScale = 1, .timeMs = 600, .delayMs = 800,
                                              .easing = easing::outQuad,
                                              .onComplete = [step = guarded([this] {
                                                                 // Dragging and the bar are released only here, at
                                                                 // the end of the intro.
                                                                 tokenAnimation_ = false;
                                                                 bar_->setHideBoard(false);
                                                                 bar_->setBlock(false);
                                                             })](engine::DisplayObject&) { step(); }});
                    if (auto field = fieldById(fieldId_)) moveCamera(field->getView()->x(), field->getView()->y(), true, {});
                }));
            }));
        }));
    });
    auto deco = decoration(kIntroDeco);
    // Without the intro decoration the camera goes straight to the treasure.
    if (!deco) return toTreasure();
    // Hidden until the camera arrives, so that its picture first appears together with its
    // animation.
    deco->getAniImage()->setVisible(false);
    moveCamera(deco->getView()->x(), deco->getView()->y(), true, guarded([deco, toTreasure] {
        deco->getAniImage()->setVisible(true);
        deco->animate();
        toTreasure();
    }));
}

// --- Roll -----------------------------------------------------------------------

void BoardOverlay::onRoll(const json& rolled, const json& steps, const json& stage) {
    // Read through the same list check as the dice themselves: a server that
    // sends an object plays out as a roll without dice, never a thrown read.
    const json dice = rolled.is_array() ? rolled : json::array();
    if (!rolled.is_array()) engine::log::warn("board game: the rolled dice are not a list: " + rolled.dump());
    tokenAnimation_ = true;
    refresh();
    bar_->setBlock(true);
    bar_->setHideBoard(true);
    hideInfos();
    // The callback keeps its own copies of dice, steps and stage, as it runs long after the
    // caller's references may have ended.
    dices_->setFinishedCallback(guarded([this, dice, steps, stage] {
        hideInfos();
        std::vector<int> prizes;
        // At most two dice count. If only the second one shows no number, prizes is {1}; with two
        // plain numbers it is empty and the walk follows directly.
        for (int k = 0; k < 2 && k < static_cast<int>(dice.size()); ++k) {
            if (!BoardDices::showsNumber(dice[k])) prizes.push_back(k);
        }
        showPrizes(prizes, 0, guarded([this, steps, stage] {
            dices_->clear();
            std::vector<int> ids;
            // Steps that are not a list leave ids empty. The walk then ends at once, and
            // walkEnded() still releases the bar.
            if (steps.is_array()) {
                for (const auto& id : steps) {
                    if (id.is_number()) ids.push_back(static_cast<int>(engine::json::wholeNumber(id.get<double>(), 0, engine::json::range::kIndex, "board game:field id")));
                }
            }
            // The list is shared because every step's callback carries it on to the next.
            walk(std::make_shared<const std::vector<int>>(ids), 0, guarded([this, stage] { walkEnded(stage); }));
        }));
    }));
    dices_->rollDices(dice);
    diceRecords_ = dice;
}

// Shows one prize layer at a time: each layer's callback opens the next. For {0, 1} that is the
// first die, then the second, and index 2 runs done. An empty list runs done at once.
void BoardOverlay::showPrizes(std::vector<int> prizeDice, std::size_t index, Step done) {
    if (index >= prizeDice.size()) return done();
    const int k = prizeDice[index];
    hideInfos();
    auto layer = WinDicePrizeLayer::create(
        {.theme = theme_, .dice = k == 0 ? dices_->dice1() : dices_->dice2(), .diceWinData = diceRecords_[k],
         .callback = guarded([this, prizeDice, index, done] { showPrizes(prizeDice, index + 1, done); })});
    top_->insert(layer->getView());
    layers_.push_back(layer);
}

// Moves the token along ids, one field per call, each arrival starting the next. Ids without a
// field are passed over: with no field 99, the list 4, 99, 5 walks to 4 and then to 5.
void BoardOverlay::walk(std::shared_ptr<const std::vector<int>> ids, std::size_t index, Step done) {
    while (index < ids->size() && !fieldById((*ids)[index])) ++index;
    if (index >= ids->size()) return done();
    const int id = (*ids)[index];
    // fieldId_ is still the field being left, since moveToField() is what changes it. The lookup
    // for this pair of fields therefore has to come before the move.
    if (const json* jump = setup_->getRunInteractionByFields(fieldId_, id)) {
        const std::string sound = engine::json::getString(*jump, "playSound", "", kContext);
        if (!sound.empty()) soundManager->play(sound);
        for (const auto& name : engine::json::getArray(*jump, "playDecos", kContext)) {
            if (name.is_string()) animateDecoration(name.get<std::string>());
        }
    }
    moveToField(id, true, true, guarded([this, ids, index, done] { walk(ids, index + 1, done); }));
}

void BoardOverlay::walkEnded(const json& stage) {
    // Goal data means that this roll won the treasure. A stage reply that is not a number falls
    // back to the current stage, which changeStage() then raises by one.
    if (!boardgameManager->getGoalData().is_null()) return changeStage(idOf(stage, stage_));
    bar_->rollPlayedOut();
    bar_->setHideBoard(false);
    tokenAnimation_ = false;
    inventoryManager->resumeAutoStart();
}

// Plays the change of stage: the token goes to the last field, the treasure opens, the prize layer
// and the next-round layer follow, and the board starts over at field 1.
void BoardOverlay::changeStage(int replyStage) {
    // With five stages and stage 2 running, a reply of 2 or of 3 leads to 3. On the last stage the
    // result stays at 5.
    const int nextStage = std::min(setup_->maxStages, replyStage == stage_ ? replyStage + 1 : replyStage);
    // Copied before resetGoalData() clears it, because the treasure and the prize layer need it
    // later.
    const json goal = boardgameManager->getGoalData();
    boardgameManager->setCurrentStage(nextStage);
    boardgameManager->resetGoalData();
    // The next-round layer and buildTreasure() read the new stage from here.
    stage_ = nextStage;
    bar_->setBlock(true);
    bar_->setHideBoard(true);
    // The token walks but the camera jumps, so no camera end clears tokenAnimation_ during the
    // sequence.
    moveToField(lastFieldId(), true, false, guarded([this, goal] {
        tokenAnimation_ = true;
        treasure_->openTresure(goal, guarded([this, goal] {
            treasure_->destroy();
            auto prize = WinTreasurePrizeLayer::create({.theme = theme_, .priceData = goal, .callback = guarded([this] {
                inventoryManager->resumeAutoStart();
                auto next = NextRoundLayer::create({.theme = theme_, .nextRound = stage_, .callback = guarded([this] {
                    // Manager and overlay both go back to field 1; openingAnimation() plays the
                    // intro only when fieldId_ is 1.
                    boardgameManager->setCurrentFieldId(1);
                    fieldId_ = 1;
                    // Must precede openingAnimation(), which makes the new treasure play.
                    buildTreasure();
                    bar_->rollPlayedOut();
                    // Comes after rollPlayedOut() so that the bar stays blocked until the intro's
                    // last step lifts it.
                    bar_->setBlock(true);
                    openingAnimation();
                })});
                top_->insert(next->getView());
                layers_.push_back(next);
            })});
            top_->insert(prize->getView());
            layers_.push_back(prize);
        }));
    }));
    tokenAnimation_ = true;
}

void BoardOverlay::hideInfos() {
    for (const auto& info : {noRollsInfo_, specialItemsInfo_}) {
        if (info) info->hide();
    }
}

void BoardOverlay::animateDecoration(const std::string& id) {
    // A decoration that is still moving is not started again, and an unknown id does nothing.
    if (auto deco = decoration(id); deco && !deco->isTweening()) deco->animate();
}

// Brings the looping sounds in line with fieldId_. Both ends of a range belong to it: with
// startStep 5 and endStep 9 the sound starts on 5, plays on through 9 and stops on 10.
void BoardOverlay::updateAmbientSounds() {
    for (const auto& entry : *setup_->ambientAreaSounds) {
        const std::string sound = engine::json::getString(entry, "sound", "", kContext);
        if (sound.empty()) continue;
        const bool inside = fieldId_ >= engine::json::getNumber(entry, "startStep", 0, kContext) &&
                            fieldId_ <= engine::json::getNumber(entry, "endStep", 0, kContext);
        // Tested first, so that a step within the same area doesn't start a second loop over the
        // first.
        const bool playing = soundManager->isSoundPlaying(sound);
        if (inside && !playing) {
            engine::PlayOptions endless;
            // -1 repeats without end, so the sound lasts until stopSound() here or in destroy().
            endless.loops = -1;
            soundManager->playSFX(sound, endless);
        }
        else if (!inside && playing) soundManager->stopSound(sound);
    }
}

// --- Drag -----------------------------------------------------------------------

void BoardOverlay::onBackgroundTouch(const engine::TouchEvent& event) {
    // During a sequence the finger has no say, and movement gathered before it is dropped so that
    // the frame listener has nothing left to apply.
    if (tokenAnimation_) {
        fingerDown_ = false;
        gatheredX_ = gatheredY_ = 0;
        return;
    }
    switch (event.phase) {
        case engine::TouchPhase::Began:
            // Ties this finger to the background until its end or cancellation gives the focus
            // back.
            engine::input::setFocus(background_, event.id);
            fingerDown_ = true;
            lastX_ = event.x;
            lastY_ = event.y;
            if (!dragFrame_) {
                // The board moves once per frame, not once per touch event. The listener is bound
                // to alive_, and the test above keeps a second finger from adding another.
                dragFrame_ = engine::runtime().addFrameListener(
                    std::weak_ptr<const void>(alive_), [this](const engine::FrameEvent&) {
                        if (!fingerDown_ || (gatheredX_ == 0 && gatheredY_ == 0)) return;
                        dragBy(gatheredX_, gatheredY_);
                        gatheredX_ = gatheredY_ = 0;
                    });
            }
            bar_->setHideBoard(true);
            break;
        case engine::TouchPhase::Moved:
            // The board travels twice as far as the finger: a move of 10 shifts it by 20.
            gatheredX_ = 2 * (event.x - lastX_);
            gatheredY_ = 2 * (event.y - lastY_);
            lastX_ = event.x;
            lastY_ = event.y;
            break;
        case engine::TouchPhase::Ended:
        case engine::TouchPhase::Cancelled:
            stopDrag();
            engine::input::setFocus(nullptr, event.id);
            bar_->setHideBoard(false);
            break;
    }
}

// Also called when no drag is running, by moveToField() and destroy(); the listener is removed
// only if there is one.
void BoardOverlay::stopDrag() {
    if (dragFrame_) engine::runtime().removeFrameListener(dragFrame_);
    dragFrame_ = {};
    fingerDown_ = false;
    gatheredX_ = gatheredY_ = 0;
}

// --- Closing --------------------------------------------------------------------

void BoardOverlay::destroy() {
    // Goes first, so that whatever the teardown below sets off finds its guarded callbacks already
    // dead.
    alive_.reset();
    inventoryManager->resumeAutoStart();
    // setup_ is null if the overlay was never opened.
    if (setup_) {
        // The ambient sounds loop endlessly and would play on after the screen has closed.
        for (const auto& entry : *setup_->ambientAreaSounds) {
            const std::string sound = engine::json::getString(entry, "sound", "", kContext);
            if (!sound.empty()) soundManager->stopSound(sound);
        }
    }
    boardgameManager->addOnRollCallbackListener({});
    boardgameManager->addOnDataRefreshCallbackListener({});
    boardgameManager->addOnRollFailedCallbackListener({});
    stopDrag();
    if (dices_) dices_->setFinishedCallback({});
    // Gathered under their common base so that one loop can destroy them. The list holds its own
    // references, and entries may be null, as the special-items bubble is on some boards.
    std::vector<std::shared_ptr<BoardPiece>> pieces{treasure_, token_, help_, bar_, dices_, noRollsInfo_, specialItemsInfo_};
    pieces.insert(pieces.end(), fields_.begin(), fields_.end());
    pieces.insert(pieces.end(), decorations_.begin(), decorations_.end());
    pieces.insert(pieces.end(), layers_.begin(), layers_.end());
    for (const auto& piece : pieces) {
        if (piece) piece->destroy();
    }
    // The object is used again for the next opening, and build() appends to these lists, so old
    // pieces must not remain in them.
    fields_.clear();
    decorations_.clear();
    layers_.clear();
    treasure_.reset();
    token_.reset();
    help_.reset();
    bar_.reset();
    dices_.reset();
    noRollsInfo_.reset();
    specialItemsInfo_.reset();
    board_.reset();
    interface_.reset();
    top_.reset();
    treasureLayer_.reset();
    BaseOverlay::destroy();
}
