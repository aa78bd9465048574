/*
 * Builds and runs the case table: the board of cases, the tilted sign with round and instruction,
 * and the pedestal for the own case. A tap blocks all cases and asks the server to lock an own
 * case or, once there is one, to open another. updateData() brings the cases in line with the
 * manager's record and frees them after a delay; an answered pick also shows the opened case above
 * the table, and closing that calls the host's refresh. Callbacks hold the layer weakly and test
 * destroyed_, since destroy() can come before the last owner lets go.
 */
#include "src/view/events-v2/deal-or-no-deal/layer/chooselayer.h"

#include <utility>

#include "engine/display/Group.h"
#include "engine/display/Shapes.h"
#include "engine/display/Text.h"
#include "engine/transition/Easing.h"
#include "src/manager/localizationManager.h"
#include "src/manager/soundManager.h"
#include "src/manager/tweenManager.h"
#include "src/manager/uiManager.h"
#include "src/view/events-v2/deal-or-no-deal/components/suitcase.h"
#include "src/view/events-v2/deal-or-no-deal/components/suitcaseOpen.h"
#include "src/view/events-v2/deal-or-no-deal/layer/layerSlides.h"
#include "src/view/events-v2/deal-or-no-deal/layer/tableLayout.h"
#include "utils/kit/Anim.h"
#include "utils/kit/Globals.h"
#include "utils/kit/TextKit.h"

namespace {

// The tilt in degrees of both texts on the sign, whose right end stands higher.
constexpr double kSlant = -15;
// These must equal kOwnCaseX and kOwnCaseY in the manager, which place the own case on this
// pedestal.
constexpr double kPlatformX = 50, kPlatformY = 110;
using briefcasetable::kPlayX;

// Starting and stopping both take the name from here, so destroy() stops exactly the sound that
// build() started.
std::string musicOf(const BriefcaseTheme& theme) { return theme.pack + "/sounds/case_select_music"; }

}  // namespace

// Building is a separate step because weak_from_this() yields nothing until a shared pointer owns
// the layer, which is not yet so inside the constructor.
std::shared_ptr<ChooseLayer> ChooseLayer::create(const BriefcaseTheme& theme, std::function<void()> updateMainView) {
    std::shared_ptr<ChooseLayer> layer(new ChooseLayer(theme, std::move(updateMainView)));
    layer->build();
    return layer;
}

ChooseLayer::ChooseLayer(const BriefcaseTheme& theme, std::function<void()> updateMainView)
    : theme_(theme), updateMainView_(std::move(updateMainView)), view_(engine::Group::create()),
      background_(engine::Group::create()), platform_(engine::Group::create()),
      content_(engine::Group::create()), tweens_(TweenGroup::create()) {}

ChooseLayer::~ChooseLayer() {
    // A layer dropped without destroy (its slide ended with its parent) still stops its music.
    destroy();
}

std::string ChooseLayer::text(const std::string& key, int amount) const {
    // A negative amount means a text without a number; 0 is still filled in.
    if (amount < 0) return kit::S_(theme_.textGroup + key);
    return kit::S_(theme_.textGroup + key, {{"amount", std::to_string(amount)}});
}

void ChooseLayer::build() {
    // May be null. The table is then built with round 0 and without cases.
    auto* game = briefcaseGame();
    soundManager->playMusic(musicOf(theme_), {.loops = -1});
    // A faint full-screen rect under everything; it lets taps through.
    auto screen = engine::Rect::create(view_.get(), 0, 0, kit::_screenWidth(), kit::_screenHeight());
    screen->setFillColor(0, 0, 0, 0.01);
    // The groups go in from back to front while still empty, so their stacking does not depend on
    // the order in which they are filled below. The cases lie in the last one, above the pedestal,
    // so the own case can stand on it.
    view_->insert(background_);
    view_->insert(platform_);
    view_->insert(content_);
    const std::string folder = theme_.pack + "/mainlayer/chooselayer/";
    kit::_newImg(background_, folder + "background")->setX(kPlayX);
    if (theme_.lamps) {
        const double swing[2] = {3, 5};
        const std::int64_t swingMs[2] = {3000, 5000};
        for (int i = 0; i < 2; ++i) {
            auto lamp = kit::_newImg(content_, folder + "lamp");
            lamp->setAnchor(0.5, 0);  // swings about its top edge
            lamp->setScale(0.8, 0.8);
            // Hangs from behind the title plate into the gaps beside the top row's cases.
            lamp->setPosition(i == 0 ? -47 : 70, -96);
            // Lamp 0 starts at 3 degrees and heads for -3 in 3 seconds, lamp 1 starts at -5 and
            // heads for 5 in 5 seconds, so the two do not swing together.
            const double from = i == 0 ? swing[i] : -swing[i];
            lamp->setRotation(from);
            tweens_->to(lamp, {.rotation = -from, .timeMs = swingMs[i], .easing = engine::easing::inOutSine,
                               .iterations = 0, .tag = "lamp"});
        }
    }
    // The sign rises to the right: it stands left of the stage's middle,
    // where its low end clears the top row's first case and its high end
    // stays under the frame's top line. The round and the description stand
    // high on it: both are tilted, and the description's left end runs low,
    // onto its lower border if they stood at its middle.
    kit::_newImg(content_, folder + "background_title")->setPosition(kPlayX - 80, -105);
    kit::TextOption title;
    title.text = text("round", game ? game->getRound() : 0);
    title.size = 26;
    title.font = UiBlockers::getLimeLight();
    title.rotation = kSlant;
    title.x = kPlayX - 80, title.y = -113;
    round_ = kit::Utils::createGlowTextOption(title, theme_.roundHex, theme_.roundGlowHex);
    content_->insert(round_->group());
    kit::TextOption line;
    line.size = 13;
    line.font = UiBlockers::getBoldFont();
    line.maxAreaWidth = 270;
    line.rotation = kSlant;
    line.y = -92;
    // The shadow uses the same options moved by 1 to the right and 1 down, and is inserted first
    // so that it lies under the real line. The offset is taken back before the second text is
    // made.
    line.x = kPlayX - 79, line.y += 1;
    shadow_ = kit::Utils::createTextOption(nullptr, line);
    shadow_->field()->setFillColor(0, 0, 0, 0.7);
    content_->insert(shadow_->group());
    line.x = kPlayX - 80, line.y -= 1;
    describe_ = kit::Utils::createTextOption(nullptr, line);
    content_->insert(describe_->group());

    // The cases belong to this layer, so a shared pointer in their callbacks would keep the layer
    // alive in a circle.
    const std::weak_ptr<ChooseLayer> weak = weak_from_this();
    if (game) {
        for (const auto& data : game->getAllSuitCaseData()) {
            auto suitcase = std::make_unique<Suitcase>(theme_, data, [weak](const SuitcaseData& tapped) {
                if (auto self = weak.lock()) self->onCase(tapped);
            });
            content_->insert(suitcase->getView());
            cases_.push_back(std::move(suitcase));
        }
    }
    kit::_newImg(platform_, folder + "background_platform")->setPosition(kPlatformX, kPlatformY);
    kit::_newImg(platform_, folder + "suitcase_platform")->setPosition(kPlatformX, kPlatformY);
    kit::TextOption label;
    label.text = text("your_briefcase_small");
    label.size = 13;
    label.font = UiBlockers::getRegularFont();
    label.maxWidth = 120;
    // Under the pedestal's lower rim.
    label.x = kPlatformX, label.y = kPlatformY + 32;
    platform_->insert(kit::Utils::createBorderTextOption(label, "FFFFFF", "000000", 1, 0.3)->group());
    kit::TextOption mark;
    mark.text = "?";
    mark.size = 36;
    mark.font = UiBlockers::getLimeLight();
    mark.x = kPlatformX, mark.y = kPlatformY;
    question_ = kit::Utils::createGlowTextOption(mark, theme_.questionHex, theme_.questionGlowHex,
                                                 theme_.questionGlowSize, theme_.questionGlowSize,
                                                 theme_.questionGlowAlpha);
    platform_->insert(question_->group());
    // With an own case already standing on the pedestal the mark is hidden from the start;
    // otherwise it pulses until updateData() fades it out.
    if (game && game->hasUserSuitCaseSelected()) {
        question_->group()->setVisible(false);
    } else {
        tweens_->to(question_->group(), {.y = kPlatformY - 2, .xScale = 0.8, .yScale = 0.8, .timeMs = 3000,
                                         .easing = engine::easing::continuousLoop, .iterations = 0});
    }
    // Both texts were created empty, so this call writes the first instruction; it has to follow
    // their creation.
    applyDescription();
    kit::Anim::bounce(describe_->group(), 1.1, 2500);
    kit::Anim::bounce(describe_->group(), 1.1, 3000);
}

void ChooseLayer::onCase(const SuitcaseData& data) {
    auto* game = briefcaseGame();
    // Taps count only while cases are being collected; during an offer or after the end they do
    // nothing.
    if (destroyed_ || !game || !game->isStatusCollect()) return;
    // Blocked before the request goes out, so a second tap cannot send another one. A failure
    // lifts the block at once, otherwise the timer in updateData() does.
    activePressBlock(true);
    const std::weak_ptr<ChooseLayer> weak = weak_from_this();
    // A call the request layer gives up on frees the cases again.
    auto failed = [weak] {
        if (auto self = weak.lock(); self && !self->destroyed_) self->activePressBlock(false);
    };
    // The first tap chooses the own case and opens nothing, so it needs no completion; later taps
    // ask to open the tapped case.
    if (!game->hasUserSuitCaseSelected()) return game->serverSetLocked(data.id, {}, failed);
    // Copied because data is a reference from the caller and the answer comes later.
    const int id = data.id;
    game->serverSetPicked(
        id,
        [weak, id] {
            // The manager runs this with the new record in place and before its listeners, so
            // reveal() reads the reward just uncovered.
            if (auto self = weak.lock(); self && !self->destroyed_) self->reveal(id);
        },
        failed);
}

void ChooseLayer::reveal(int id) {
    auto* game = briefcaseGame();
    if (!game) return;
    // One opened case is shown at a time, so an earlier one is taken down first.
    if (open_) open_->destroy();
    const SuitcaseData data = game->getSuitCaseDataById(id);
    // The table stops blinking while the opened case is shown; onRevealClosed() starts it again.
    blinkAllSuitCases(false);
    const std::weak_ptr<ChooseLayer> weak = weak_from_this();
    open_ = SuitcaseOpen::create(theme_, data, [weak](const SuitcaseData&) {
        if (auto self = weak.lock()) self->onRevealClosed();
    });
    // Inserted into the view itself, after the three groups, so it covers the whole table.
    view_->insert(open_->getView());
}

void ChooseLayer::onRevealClosed() {
    open_.reset();
    if (destroyed_) return;
    blinkAllSuitCases(true);
    // Kept alive: the host's refresh may slide this layer out.
    const auto self = shared_from_this();
    if (updateMainView_) updateMainView_();
    // The host's refresh may have destroyed the layer, so the flag is tested a second time.
    if (!destroyed_) applyDescription();
}

void ChooseLayer::updateData() {
    auto* game = briefcaseGame();
    if (destroyed_ || !game) return;
    // The set of cases is fixed in build(); each one fetches its new state and place by its own
    // id.
    for (const auto& suitcase : cases_) suitcase->updateData(game->getSuitCaseDataById(suitcase->getId()));
    // The sign is blanked now and written again when the release timer ends, so the next
    // instruction appears together with the freed cases.
    writeDescription("");
    if (game->hasUserSuitCaseSelected() && question_->group()->isVisible()) {
        const auto& mark = question_->group();
        // The endless pulse has to end first, or it would go on moving the mark during the fade.
        // Hiding it at the end keeps later updates from fading it again.
        tweens_->cancel(mark);
        tweens_->to(mark, {.alpha = 0, .timeMs = 500, .onComplete = [mark](engine::DisplayObject&) { mark->setVisible(false); }});
    }
    tweens_->timerId("release", kReleaseAfterMs, [this] {
        activePressBlock(false);
        applyDescription();
    });
}

void ChooseLayer::applyDescription() {
    auto* game = briefcaseGame();
    // The order of the tests matters: an offer or an opened case blanks the sign whatever else
    // holds, then a missing own case asks for one, and only after that is the number of cases
    // still needed shown.
    if (!game || game->isStatusOffer() || isSuitCaseOpen()) return writeDescription("");
    if (!game->hasUserSuitCaseSelected()) return writeDescription(text("select_briefcase"));
    writeDescription(text("needed_briefcase", game->getNeeded()));
}

void ChooseLayer::writeDescription(const std::string& line) {
    // An unchanged line is left alone, so repeated updates do not make the sign bounce. Otherwise
    // text and shadow are written together and stay equal.
    if (line == description_) return;
    description_ = line;
    for (const auto& shown : {describe_, shadow_}) {
        shown->setText(line);
        kit::Anim::bounce(shown->group(), 1.5);
    }
}

std::string ChooseLayer::roundText() const { return round_->text(); }

void ChooseLayer::blinkAllSuitCases(bool on) {
    for (const auto& suitcase : cases_) suitcase->blink(on);
}

void ChooseLayer::activePressBlock(bool value) {
    for (const auto& suitcase : cases_) suitcase->activePressBlock(value);
}

void ChooseLayer::show(bool visible) { view_->setVisible(visible); }

void ChooseLayer::fadeIn() { briefcaseslides::slideIn(*tweens_, view_); }

// The slide keeps the layer alive: its host forgets it at once.
void ChooseLayer::fadeOut() {
    briefcaseslides::slideOut(*tweens_, view_, [self = shared_from_this()] { self->destroy(); });
}

void ChooseLayer::destroy() {
    // The destructor calls this too, so a second run has to end here.
    if (destroyed_) return;
    // Set before the rest is taken down, so a callback arriving during the teardown finds the
    // layer closed and does not refresh the host.
    destroyed_ = true;
    // The sound manager may already be gone when the program shuts down.
    if (soundManager.exists()) soundManager->stopSound(musicOf(theme_));
    if (open_) open_->destroy();
    open_.reset();
    for (const auto& suitcase : cases_) suitcase->destroy();
    // Also drops a pending release timer, which would otherwise reach for cases already destroyed.
    tweens_->cancelAll();
    view_->removeSelf();
}
