/*
 * Builds the frame of the board and manages its life: darkener, backgrounds, close button, glyph
 * sweeps and the weak record of which board is current. create() makes a board current, and init()
 * must run before addToParent(), which inserts the view that init() makes. close() gives up the
 * current slot and asks for the overlay to be hidden, while destroy() does the teardown.
 */
#include "src/view/eventsystem/vivudadar/vivudadar.h"
#include "src/view/ui/effects/CoinFountain.h"

#include <utility>

#include "engine/display/Group.h"
#include "engine/display/Mask.h"
#include "engine/display/Shapes.h"
#include "engine/transition/Easing.h"
#include "src/manager/assetManager.h"
#include "src/manager/connectionManager.h"
#include "src/manager/soundManager.h"
#include "src/manager/tweenManager.h"
#include "src/manager/uiManager.h"
#include "src/view/eventsystem/vivudadar/boardLayout.h"
#include "utils/kit/Globals.h"
#include "utils/kit/TableKit.h"
#include "utils/kit/TouchGroupButton.h"

using namespace kit;
using namespace balldrop::layout;

namespace {

// The slot is weak, so being current does not keep a board alive, and current() gives null once
// the last owner lets go.
std::weak_ptr<VivudaDarView>& currentBoard() {
    static std::weak_ptr<VivudaDarView> board;
    return board;
}

struct Strip {
    const char* name;
    double x, y;
    bool across;  // runs along the top or the bottom: its mask is turned
    // The sweep of its mask, from and to, along the strip.
    double from, to;
};

}  // namespace

// Key is private, so outside code has to go through create(). That guarantees shared ownership,
// without which weak_from_this() would yield an empty pointer and the guarded steps would do
// nothing.
VivudaDarView::VivudaDarView(Key) : tweens_(TweenGroup::create()) {}

VivudaDarView::~VivudaDarView() {
    tweens_->cancelAll();
    if (view_) view_->removeSelf();
}

std::shared_ptr<VivudaDarView> VivudaDarView::create() {
    auto board = std::make_shared<VivudaDarView>(Key{});
    currentBoard() = board;
    registerGameLoop();
    return board;
}

std::shared_ptr<VivudaDarView> VivudaDarView::current() { return currentBoard().lock(); }

VivudaDarView::ModeHook& VivudaDarView::modeHook() {
    static ModeHook hook;
    return hook;
}

void VivudaDarView::setModeHook(ModeHook hook) { modeHook() = std::move(hook); }

// The board is looked up at each call, not when the step is booked. destroyed_ is tested as well,
// because another owner may still hold the board after destroy().
std::function<void()> VivudaDarView::whileAlive(std::function<void(VivudaDarView&)> step) {
    std::weak_ptr<VivudaDarView> weak = weak_from_this();
    return [weak, step = std::move(step)] {
        auto self = weak.lock();
        if (self && !self->destroyed_) step(*self);
    };
}

void VivudaDarView::init(bool playIntroSound) {
    view_ = _newGrp();
    finished_ = {false, false, false};

    auto dark = engine::Rect::create(view_.get(), 0, 0, _screenWidth(), _screenHeight());
    dark->setFillColor(0, 0, 0);
    dark->setAlpha(0);
    dark->setName("balldrop.darkener");
    Utils::stopPropagation(*dark);
    tweens_->to(dark, {.alpha = 0.7, .timeMs = 500});

    bgNormal_ = _newImg(view_, "vivudadar/game_normal/bg_normal");
    Utils::stopPropagation(*bgNormal_);
    bgRisk_ = _newImg(view_, "vivudadar/game_risk/bg_risk");
    bgRisk_->setVisible(false);

    if (playIntroSound) soundManager->playSFX("vivudadar/sounds/intro", {}, 0.2);
    createCloseButton();
    createStartGame();
}

void VivudaDarView::addToParent(engine::Group& parent, double x, double y) {
    parent.insert(view_);
    view_->setPosition(x, y);
}

// The flag is set first, so a repeated or nested call returns at once. The current slot is cleared
// only if it still names this board; otherwise the late teardown of an old board would drop a
// newer one.
void VivudaDarView::destroy() {
    if (destroyed_) return;
    destroyed_ = true;
    if (coins_) coins_->destroy();
    tweens_->cancelAll();
    if (view_) view_->removeSelf();
    if (current().get() == this) currentBoard().reset();
    // The game may have booked chips and bugs: the shown wallet follows.
    connectionManager->makeHeartbeat();
}

void VivudaDarView::close() {
    currentBoard().reset();
    soundManager->stopAll();
    uiManager->hideOverlay();
}

void VivudaDarView::createCloseButton() {
    std::weak_ptr<VivudaDarView> weak = weak_from_this();
    // A close control: it waits while a risk bet is unanswered.
    auto button = TouchGroupButton::create(_newImg("vivudadar/game_normal/btn_close"), [weak] {
        if (uiManager->isBusy()) return;
        if (auto self = weak.lock()) self->close();
    });
    const auto& v = button->view();
    v->setName("balldrop.close");
    v->setPosition(kBoardWidth / 2 - kCloseSize / 2 - 4, -kBoardHeight / 2 + kCloseSize / 2 + 4);
    view_->insert(v);
}

void VivudaDarView::createGlyphs(bool risk) {
    if (glyphs_) glyphs_->removeSelf();
    // The old sweeps are cancelled before the new group is made, so switching from normal to risk
    // does not leave two timers running.
    if (glyphTweens_) glyphTweens_->cancelAll();
    glyphTweens_ = tweens_->createSubTweenGroup();
    glyphs_ = _newGrp(view_);
    glyphs_->setName(risk ? "balldrop.glyphs.risk" : "balldrop.glyphs");

    const double sideX = kBoardWidth / 2 - kSideStripInset, sideY = kBoardHeight / 2 - kStripInset;
    const double along = kStripLong;
    // With y growing downwards, the four directions send the bands clockwise: right along the top,
    // down the right side, left along the bottom and up the left side.
    const Strip strips[] = {
        {"hiero_top", 0, -sideY, true, -along, along},
        {"hiero_lft", -sideX, 0, false, along, -along},
        {"hiero_btm", 0, sideY, true, along, -along},
        {"hiero_rgt", sideX, 0, false, -along, along},
    };
    const auto mask = assetManager->getAssetMask(kMask);
    std::vector<std::pair<std::shared_ptr<engine::DisplayObject>, Strip>> masked;
    for (const Strip& s : strips) {
        auto strip = _newImg(glyphs_, std::string("vivudadar/anims/") + s.name + (risk ? "_risk" : ""));
        strip->setPosition(s.x, s.y);
        // A strip that gets no mask stays on the board whole and is left out of the sweeps.
        if (!mask || !mask->applyTo(*strip, assetManager->getMaskSize() / mask->scale)) continue;
        if (s.across) engine::setMaskRotation(*strip, -90);
        // The band waits off the strip until its first sweep.
        if (s.across) engine::setMaskX(*strip, s.from);
        else engine::setMaskY(*strip, s.from);
        masked.emplace_back(strip, s);
    }
    // The timer belongs to this group, so a strong pointer in its step would let the group keep
    // itself alive.
    std::weak_ptr<TweenGroup> group = glyphTweens_;
    auto sweep = [group, masked](VivudaDarView& board) {
        auto g = group.lock();
        if (!g) return;
        ++board.glyphSweeps_;
        for (const auto& [strip, s] : masked) {
            if (s.across) {
                engine::setMaskX(*strip, s.from);
                g->to(strip, {.maskX = s.to, .timeMs = kGlyphSweepMs});
            } else {
                engine::setMaskY(*strip, s.from);
                g->to(strip, {.maskY = s.to, .timeMs = kGlyphSweepMs});
            }
        }
    };
    // A sweep lasts as long as the timer's interval, 3000 ms, so a band reaches its far end about
    // when the next tick sets it back.
    glyphTweens_->timer(kGlyphSweepMs, whileAlive(sweep), 0);
}
