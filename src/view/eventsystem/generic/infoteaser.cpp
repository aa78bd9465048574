/*
 * Shows a full-screen event introduction whose pictures are loaded before anything is laid out.
 * init() stores the record and the callback, presents the layer and starts the load; the loader's
 * answer goes to arrangeAssets(), which builds the parts from look() and hands them to initTween()
 * for their entrance. The buttons lead to go() or leave(), and both end in finish(), which runs
 * the callback before closing. Actions and callbacks may replace the layer while they run, so
 * values needed afterwards are copied first and isDestroyed() is asked again. The counter showing_
 * ties each load to the showing that began it.
 */
#include "src/view/eventsystem/generic/infoteaser.h"

#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/display/Group.h"
#include "engine/display/Paint.h"
#include "engine/display/Shapes.h"
#include "engine/json/JsonRead.h"
#include "engine/transition/Easing.h"
#include "src/manager/assetManager.h"
#include "src/manager/assetManager/BulkRemoteImages.h"
#include "src/manager/localizationManager.h"
#include "src/manager/soundManager.h"
#include "src/manager/tweenManager.h"
#include "src/manager/uiManager.h"
#include "src/manager/uimanager/OverlayRegistry.h"
#include "src/view/events-v2/components/LegacyTeaserKit.h"
#include "src/view/events-v2/components/LegacyTeasers.h"
#include "utils/kit/ColorKit.h"
#include "utils/kit/Globals.h"
#include "utils/kit/TableKit.h"
#include "utils/kit/TextKit.h"
#include "utils/kit/TouchGroupButton.h"

namespace jr = engine::json;
using nlohmann::json;

namespace {

constexpr const char* kContext = "infoteaser";
constexpr double kStripHeight = 30, kEdge = 5;

// An empty string in the config counts as missing and gives the fallback too.
std::string colourOf(const json& config, const char* key, const char* fallback) {
    const std::string value = jr::getString(config, key, {}, kContext);
    return value.empty() ? fallback : value;
}

engine::Color colour(const std::string& hex) {
    const auto rgb = kit::Utils::hex2rgb(hex);
    return {rgb.r, rgb.g, rgb.b, 1};
}

}  // namespace

// Layers keep a reference to their row, so a row has to outlive every layer made from it; these
// two are static.
const LegacyInfoTeaser::Variant LegacyInfoTeaser::kGeneric{.blockerAndFailure = true,
                                                           .textSlug = true,
                                                           .stripColour = true,
                                                           .shrinkInfoLine = true,
                                                           .buttonByConfigHeight = false,
                                                           .introSound = "info_intro"};
const LegacyInfoTeaser::Variant LegacyInfoTeaser::kPresentHunter{.blockerAndFailure = false,
                                                                 .textSlug = false,
                                                                 .stripColour = false,
                                                                 .shrinkInfoLine = false,
                                                                 .buttonByConfigHeight = true,
                                                                 .introSound = "geschenkejagd"};

LegacyInfoTeaser::LegacyInfoTeaser(const Variant& variant) : variant_(variant) {}

// An empty or missing `textSlug` falls back to `slug`, so an event can borrow another's texts
// while its pictures still follow its own record.
std::string LegacyInfoTeaser::textBase() const {
    const std::string own = variant_.textSlug ? jr::getString(*record_, "textSlug", {}, kContext) : std::string();
    return own.empty() ? jr::getString(*record_, "slug", {}, kContext) : own;
}

void LegacyInfoTeaser::init(const OverlayParams& params) {
    BaseOverlay::init(params);
    // A new number for each showing makes answers still under way for an earlier one recognisable
    // as stale.
    ++showing_;
    laidOut_ = false;
    const json& record = jr::getObject(params.data(), "teaserData", kContext);
    *record_ = record.is_object() ? record : json::object();
    eventId_ = jr::getString(params.data(), "eventId", {}, kContext);
    // The pointer is null when the caller passed no callback. An empty function is stored then,
    // which also clears one left from an earlier showing.
    const auto* callBack = params.get<std::function<void()>>("callBack");
    callBack_ = callBack ? *callBack : std::function<void()>{};
    if (!record.is_object()) {
        // Opened without its record (the "overlay" action passes none).
        engine::log::info(std::string("infoteaser: no teaserData, closing"));
        return close();
    }
    // Presented before the load starts, because arrangeAssets() builds nothing while there is no
    // view().
    present();
    initAssets();
}

void LegacyInfoTeaser::initAssets() {
    if (variant_.blockerAndFailure) uiManager->showWaitBlocker();
    const bool closeButton = jr::getBool(jr::getObject(*record_, "config", kContext), "closebutton", false, kContext);
    list_ = BulkImageList::create();
    (*list_)["splash"].url = pictureUrl("splash");
    (*list_)["button"].url = pictureUrl("button");
    // Requested just for records that ask for it. Otherwise the list has no such entry,
    // arrangeAssets() finds none and builds no close button.
    if (closeButton) (*list_)["closebutton"].url = pictureUrl("closebutton");
    // A subclass's pictures join the same list, so they have been answered for by the time
    // arrangeExtras() looks for them.
    addPictures(*list_);
    std::weak_ptr<Overlay> weak = weak_from_this();
    const std::uint64_t showing = showing_;
    // Copied out of the row because the handlers below may run when the layer is already gone.
    const bool failureCloses = variant_.blockerAndFailure;
    // Gives the layer only if it still exists, is open and is in the showing that started this
    // load. For example, init() makes showing_ 1, destroy() 2 and a second init() 3: an answer
    // carrying 1 is ignored even though the layer is open again.
    auto live = [weak, showing]() -> std::shared_ptr<LegacyInfoTeaser> {
        auto self = std::static_pointer_cast<LegacyInfoTeaser>(weak.lock());
        return self && !self->isDestroyed() && self->showing_ == showing ? self : nullptr;
    };
    assetManager->loadBulkRemoteImages(
        list_,
        [live, failureCloses](BulkImageList& list) {
            if (failureCloses) uiManager->hideWaitBlocker();
            if (auto self = live()) self->arrangeAssets(list);
        },
        true,
        [live, failureCloses, answered = std::make_shared<bool>(false)](const std::optional<std::string>& address) {
            engine::log::info("infoteaser: picture failed " + address.value_or(""));
            // The loader tells each failed picture; the first one decides.
            if (!failureCloses || std::exchange(*answered, true)) return;
            auto self = live();
            if (!self) {
                uiManager->hideWaitBlocker();
                return;
            }
            // The callback may close the layer, and destroy() empties callBack_; the copy keeps
            // the function alive while it runs, as `self` does for the layer.
            auto callBack = self->callBack_;
            if (callBack) callBack();
            uiManager->hideWaitBlocker();
            // A callback that opened another overlay has replaced this one;
            // closing now would close that one.
            if (!self->isDestroyed()) self->close();
        });
}

// The role is appended to "info_", so "button" asks for "info_button". Subclasses override this to
// take pictures from elsewhere.
std::string LegacyInfoTeaser::pictureUrl(const std::string& role) const {
    if (role == "splash") return legacyteaser::imagePath(*record_, "info_splash");
    return legacyteaser::imagePath(*record_, "info_" + role);
}

// Turns the record into colours and text keys; a text base of "spring" gives
// "eventsystem.spring_splash_title". The strip colour has no fallback here, since empty is itself
// a choice that arrangeAssets() reads. The description's width share and height keep the defaults
// of Look, which a subclass may change.
LegacyInfoTeaser::Look LegacyInfoTeaser::look() const {
    const json& config = jr::getObject(*record_, "config", kContext);
    const std::string base = "eventsystem." + textBase();
    return {.base = colourOf(config, "generic_bg_base_color", "1E0A3C"),
            .inner = colourOf(config, "generic_bg_top_color", "6A2C9A"),
            .outer = colourOf(config, "generic_bg_bottom_color", "1E0A3C"),
            .titleTop = "FFFFFF",
            .titleBottom = colourOf(config, "generic_title_color", "FFE066"),
            .info = colourOf(config, "generic_description_color", "FFFFFF"),
            .desc = colourOf(config, "generic_description2_color", "FFFFFF"),
            .strip = variant_.stripColour ? jr::getString(config, "generic_strip_color", {}, kContext) : std::string(),
            .titleKey = base + "_splash_title",
            .infoKey = base + "_splash_info",
            .descKey = base + "_splash_desc",
            .shrinkInfo = variant_.shrinkInfoLine};
}

void LegacyInfoTeaser::arrangeAssets(BulkImageList& list) {
    // One layout for each showing. laidOut_ also tells destroy() that the load was answered and
    // the wait blocker needs no lifting there.
    if (!view() || laidOut_) return;
    laidOut_ = true;
    const json& config = jr::getObject(*record_, "config", kContext);
    const double width = kit::_screenWidth(), height = kit::_screenHeight();
    auto group = content();
    kit::Utils::stopPropagation(*group);

    // Created even when the splash is missing, because initTween() moves header_ without a null
    // check.
    header_ = kit::_newGrp(group);
    if (auto* splash = list.find("splash"); splash && splash->group) {
        header_->insert(splash->group);
        // Raised by half its height so that its lower edge rests on the centre line: a picture 200
        // high goes to y -100.
        splash->group->setY(-splash->group->height() / 2);
    }

    const Look paint = look();
    lower_ = kit::_newGrp(group);
    // Coordinates run from the middle of the screen. At a height of 320 the rectangle is centred
    // on y 80 and 160 high, so it fills 0 to 160, the lower half.
    auto base = engine::Rect::create(lower_.get(), 0, height / 4, width, height / 2);
    base->setFill(colour(paint.base));
    auto glow = engine::Rect::create(lower_.get(), 0, height / 4, width, height / 2);
    glow->setFill(engine::RadialGradient{.color1 = colour(paint.inner), .color2 = colour(paint.outer),
                                         .centerX = 0.5, .centerY = 0.1, .innerRadius = 0.45, .outerRadius = 0.95});

    strip_ = kit::_newGrp(group);
    // Centred at 15 with a height of 30, the band covers y 0 to 30, directly below the centre
    // line. The title uses the same centre.
    auto band = engine::Rect::create(strip_.get(), 0, kStripHeight / 2, width, kStripHeight);
    if (paint.strip.empty()) {
        band->setFillColor(0, 0, 0, 0.3);
    } else {
        band->setFill(colour(paint.strip));
    }
    // A shared starting point for the three texts; each copies it and adds its own settings, so a
    // change to the shadow reaches them all.
    const kit::TextOption shadowed{.shadowColor = std::string("000000"), .shadowAlpha = 0.8, .shadowSizeX = 0.5,
                                   .shadowSizeY = 0.5};
    auto title = shadowed;
    title.text = kit::S_(paint.titleKey);
    title.size = 15;
    title.font = UiManager::getBoldFont();
    title.color = kit::Utils::gradient(paint.titleTop, paint.titleBottom);
    title.y = kStripHeight / 2;
    kit::Utils::createTextOption(strip_.get(), title)->group()->setName("infoteaser.title");

    description_ = kit::_newGrp(group);
    auto info = shadowed;
    info.text = kit::S_(paint.infoKey);
    info.size = 11;
    info.font = UiManager::getBoldFont();
    info.color = kit::ColorSpec(paint.info);
    info.y = 38;
    // With a maximum width the line is held to the screen; rows without shrinkInfo set no limit.
    if (paint.shrinkInfo) info.maxWidth = width;
    kit::Utils::createTextOption(description_.get(), info)->group()->setName("infoteaser.info");
    auto text = shadowed;
    text.text = kit::S_(paint.descKey);
    text.size = 10;
    text.color = kit::ColorSpec(paint.desc);
    text.y = 75;
    // At the default share of 0.76 a screen 480 wide gives the text 364.8.
    text.maxAreaWidth = paint.descWidthShare * width;
    text.maxHeight = paint.descHeight;
    // Asks whether a height is set at all, not whether it is zero. Without one the text may grow,
    // so it must hang from a fixed top edge instead of spreading from its centre into the info
    // line.
    if (!paint.descHeight) {
        // As high as it needs, from the top of the usual box down.
        text.anchorY = 0;
        // Half the default height of 52: the usual box centred on 75 begins at 75 - 26 = 49, and
        // so does the growing text.
        text.y -= 26;
    }
    kit::Utils::createTextOption(description_.get(), text)->group()->setName("infoteaser.desc");

    // The layer owns the buttons and the buttons own their handlers, so a strong pointer here
    // would form a cycle that keeps the layer alive.
    std::weak_ptr<Overlay> weak = weak_from_this();
    if (auto* picture = list.find("button"); picture && picture->group) {
        // The height affects the placing, not the size of the picture. At a screen height of 320
        // and the default 51 the centre is at 160 - 25.5 - 5 = 129.5, which leaves kEdge below the
        // button.
        const double buttonHeight = variant_.buttonByConfigHeight
                                        ? jr::getNumber(config, "button_height", 51, kContext)
                                        : picture->group->height();
        button_ = kit::TouchGroupButton::create(picture->group, [weak] {
                      if (auto self = std::static_pointer_cast<LegacyInfoTeaser>(weak.lock())) self->go();
                  })->view();
        button_->setName("infoteaser.go");
        button_->setY(height / 2 - buttonHeight / 2 - kEdge);
        group->insert(button_);
    }
    // A picture that was never requested and one that arrived without a group are both passed
    // over, and closeButton_ stays null.
    if (auto* picture = list.find("closebutton"); picture && picture->group) {
        closeButton_ = kit::TouchGroupButton::create(picture->group, [weak] {
                           if (auto self = std::static_pointer_cast<LegacyInfoTeaser>(weak.lock())) self->leave();
                       })->view();
        closeButton_->setName("infoteaser.close");
        // Top right corner, kEdge from both sides: on a screen 480 wide a button 40 wide is
        // centred at x 240 - 20 - 5 = 215, with its right edge at 235.
        closeButton_->setPosition(width / 2 - picture->group->width() / 2 - kEdge,
                                  -height / 2 + picture->group->height() / 2 + kEdge);
        group->insert(closeButton_);
    }
    // Before initTween(), whose last step, tweenExtras(), may animate what is built here.
    arrangeExtras(list);
    initTween();
}

void LegacyInfoTeaser::initTween() {
    soundManager->playSFX(variant_.introSound);
    // The distance each part drops: 150 on a screen 320 high.
    const double shift = kit::_screenHeight() / 2 - 10;
    const struct {
        std::shared_ptr<engine::Group> part;
        std::int64_t delayMs;
    } slides[] = {{header_, 300}, {lower_, 150}, {description_, 150}, {strip_, 0}};
    for (const auto& slide : slides) {
        // The laid-out position is the target, so the layout must be final before this runs. Each
        // part is lifted at once and falls back after its delay: the strip first, the lower half
        // and the description together at 150 ms, the header last.
        const double y = slide.part->y();
        slide.part->setY(y - shift);
        tweenGroup()->to(slide.part, {.y = y, .timeMs = 1000, .delayMs = slide.delayMs, .easing = engine::easing::outBack});
    }
    const struct {
        std::shared_ptr<engine::Group> button;
        std::int64_t delayMs;
    } fades[] = {{button_, 800}, {closeButton_, 500}};
    for (const auto& fade : fades) {
        // Either button may be missing. Those present turn invisible right away, so they don't
        // show during their delay; the close button is fully visible after 1000 ms, the main one
        // after 1300 ms.
        if (!fade.button) continue;
        fade.button->setAlpha(0);
        tweenGroup()->to(fade.button, {.alpha = 1, .timeMs = 500, .delayMs = fade.delayMs,
                                       .easing = engine::easing::outQuad});
    }
    tweenExtras();
}

void LegacyInfoTeaser::runButtonAction() {
    // A copy, because the action may open a screen that closes this layer, and destroy() then
    // empties the record these fields come from.
    const json action = jr::getObject(jr::getObject(*record_, "config", kContext), "button_action", kContext);
    legacyteaser::runAction(jr::field(action, "action"), jr::field(action, "param"));
}

// Runs the callback even if the action has already replaced the layer, which is where it differs
// from goUnlessReplaced(). It is copied first because destroy() would have cleared callBack_ by
// then.
void LegacyInfoTeaser::go() {
    if (isDestroyed()) return;
    auto callBack = callBack_;
    runButtonAction();
    finish(callBack);
}

void LegacyInfoTeaser::goUnlessReplaced() {
    if (isDestroyed() || !view()) return;
    auto callBack = callBack_;
    runButtonAction();
    // The action's screen (or its pack's loader) has taken this layer's
    // place; that screen stays and the callback is not the layer's to run.
    if (isDestroyed()) return;
    finish(callBack);
}

// Does nothing on a closed layer, so a late tap can't run the callback again.
void LegacyInfoTeaser::leave() {
    if (!isDestroyed()) finish(callBack_);
}

// Takes the function by value: if the callback closes the layer, destroy() clears callBack_, and a
// reference would leave the running function without its object.
void LegacyInfoTeaser::finish(std::function<void()> callBack) {
    if (callBack) callBack();
    // An action that opened another overlay has replaced this one already;
    // closing now would close that one.
    if (!isDestroyed()) close();
}

// The blocker test has to come first, as it reads list_ and laidOut_ before they lose their
// meaning. A layer opened without teaserData has no list and never showed a blocker, so it lifts
// none.
void LegacyInfoTeaser::destroy() {
    // Closed while its pictures still load: their answer will build nothing,
    // so the blocker goes now.
    if (variant_.blockerAndFailure && list_ && !laidOut_ && !isDestroyed()) uiManager->hideWaitBlocker();
    // From here live() gives null for the load under way, and its answer no longer reaches the
    // layer.
    ++showing_;
    if (list_) assetManager->destroyBulkList(list_);
    list_.reset();
    header_.reset();
    lower_.reset();
    strip_.reset();
    description_.reset();
    button_.reset();
    closeButton_.reset();
    // May run while this very callback is executing, which is why the callers hold copies.
    callBack_ = {};
    eventId_.clear();
    *record_ = json::object();
    // Last, because the blocker test above relies on isDestroyed() still being false during a
    // first close.
    BaseOverlay::destroy();
}

void registerLegacyInfoTeaser(OverlayRegistry& overlays, LegacyTeaserRegistry& teasers, const char* folder,
                              const LegacyInfoTeaser::Variant& variant) {
    // The factory keeps this pointer and reads the row each time the overlay is opened, so
    // `variant` must last as long as the registry; a temporary would not.
    const LegacyInfoTeaser::Variant* row = &variant;
    overlays.add(LegacyTeaserRegistry::pathOf(folder, "infoteaser"),
                 [row] { return std::make_shared<LegacyInfoTeaser>(*row); });
    teasers.addOverlay(folder, "infoteaser");
}
