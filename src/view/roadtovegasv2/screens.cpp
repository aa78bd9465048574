/*
 * Builds the overlays around the second generation's main one, plus a standalone panel with two
 * notices. The splash and the timeout notice fill one shared set of intro options and differ in
 * texts, colours and what their checkbox stores. The lock screen fills its content between the
 * base init and the showing, while the end-of-run layer starts its picture requests when shown and
 * places each picture from its load callback. The overlays are reached through factories
 * registered by name at the end; the panel is shown directly on a parent group.
 */
#include "src/view/roadtovegasv2/screens.h"

#include <nlohmann/json.hpp>

#include "engine/display/Group.h"
#include "engine/display/Image.h"
#include "engine/transition/Easing.h"
#include "src/manager/dataManager.h"
#include "src/manager/googleAnalyticsManager.h"
#include "src/manager/localizationManager.h"
#include "src/manager/roadToVegasManager.h"
#include "src/manager/themeManager.h"
#include "src/manager/tweenManager.h"
#include "src/manager/uiManager.h"
#include "src/manager/uimanager/OverlayRegistry.h"
#include "src/view/roadtovegas/introWindow.h"
#include "src/view/roadtovegasv2/assets.h"
#include "src/view/roadtovegasv2/overlay.h"
#include "utils/kit/FormKit.h"
#include "utils/kit/Globals.h"
#include "utils/kit/RemoteSourceImage.h"
#include "utils/kit/TableKit.h"

namespace {

// The intro layout in the second generation's pictures and texts.
RoadToVegasIntroWindow::Options introOptions(std::string topColour, std::string bottomColour, const char* title,
                                             const char* description, const char* button) {
    // Leaves `store` and `onButton` unset, so a caller has to add whichever its window needs.
    return {.topColour = std::move(topColour),
            .bottomColour = std::move(bottomColour),
            .titleColour = roadToVegasThemeHex("splash_screen_title_color", "b39db6"),
            .titleSlug = title,
            .descriptionSlug = description,
            .buttonSlug = button,
            .picture = roadToVegasV2Asset("/splash/bg_splash"),
            .checkbox = roadToVegasV2Asset("/splash/checkbox"),
            .checker = roadToVegasV2Asset("/splash/checker"),
            .boxSlug = "journeyv2.intro_dont_show_tut"};
}

}  // namespace

// --- Splash ------------------------------------------------------------------------------------------

RoadToVegasIntroWindow::Options RoadToVegasV2Splash::windowOptions() const {
    // Sets `store` but not `onButton`, which leaves here as introOptions made it.
    auto options = introOptions(roadToVegasThemeHex("splash_screen_top_color", "5b2a63"),
                                roadToVegasThemeHex("splash_screen_buttom_color", "2e1532"), "journeyv2.splash_title",
                                "journeyv2.splash_desc", "journeyv2.splash_go_button");
    // A ticked box switches further showings off.
    options.store = [](bool ticked) { roadToVegasManager->setSplashEnabled(!ticked); };
    return options;
}

// --- Lock screen ---------------------------------------------------------------------------------------

RoadToVegasLockTexts RoadToVegasV2LockScreen::texts() {
    const double level = roadToVegasManager->getMinLevel();
    // The cast drops the fraction part that std::to_string would print for a double: a level of
    // 12.0 gives "12", not "12.000000".
    return {.locked = "journeyv2.locked",
            .info = "journeyv2.locked_info_title",
            .linePrefix = "journeyv2.locked_line",
            .infoParams = {{"level", std::to_string(static_cast<long long>(level))}}};
}

void RoadToVegasV2LockScreen::init(const OverlayParams& params) {
    setDarkenerAlpha(0.9);
    BaseOverlay::init(params);
    googleAnalyticsManager->trackEvent("Journey", "Lockscreen", "", 0);
    buildRoadToVegasLockScreen(*content(), texts());
    present();
}

// --- End of the run ------------------------------------------------------------------------------------

std::vector<std::string> RoadToVegasV2EndOfOverlay::picturePaths(const std::string& shortLocale) {
    // The order here is a contract with the switch in place(), which picks position and animation
    // by index. For the locale "de" the headline ends in "headline_feb20_de.png", while
    // background, sign and the last picture keep their "en" names.
    const std::string base = "popup/jackpot-journey/jj_help_layer_endR2V_";
    return {base + "background_feb20_en.png", base + "sign_feb20_en.png", base + "headline_feb20_" + shortLocale + ".png",
            base + "badge_feb20_" + shortLocale + ".png", base + "xbtn_feb20_en.png"};
}

void RoadToVegasV2EndOfOverlay::init(const OverlayParams& params) {
    BaseOverlay::init(params);
    enableBackgroundTapClose();
    present();
}

// May run again on the same overlay: the earlier showing's pictures are destroyed and the count
// starts over before new ones are requested.
void RoadToVegasV2EndOfOverlay::present() {
    BaseOverlay::present();
    for (auto& picture : pictures_) picture->destroy();
    pictures_.clear();
    placed_ = 0;
    // The overlay owns the pictures and they carry this callback, so a strong pointer in it would
    // form a cycle. The second weak pointer ties a picture to the tween group of this showing.
    std::weak_ptr<Overlay> weak = weak_from_this();
    std::weak_ptr<TweenGroup> showing = tweenGroup();
    const auto paths = picturePaths(localizationManager->getLocaleShort());
    for (std::size_t i = 0; i < paths.size(); ++i) {
        pictures_.push_back(kit::RemoteSourceImage::create(
            {.url = paths[i],
             .onLoaded =
                 [weak, showing, i](kit::RemoteSourceImage& picture) {
                     // A picture may arrive late: it is dropped if the overlay is gone, if this
                     // showing's tween group has been released, or if the overlay is still held
                     // somewhere but already destroyed.
                     auto self = weak.lock();
                     if (!self || !showing.lock()) return;
                     auto& layer = static_cast<RoadToVegasV2EndOfOverlay&>(*self);
                     if (!layer.isDestroyed()) layer.place(i, picture);
                 },
             .fromContentServer = true}));
    }
}

// Runs once a picture has loaded, since the cases need its real size. Tween delays therefore count
// from that picture's arrival, not from the start of the showing.
void RoadToVegasV2EndOfOverlay::place(std::size_t index, kit::RemoteSourceImage& picture) {
    const double w = kit::_screenWidth(), h = kit::_screenHeight();
    auto view = picture.getDisplayGroup();
    addToContent(view);
    ++placed_;
    auto& tweens = *tweenGroup();
    switch (index) {
        case 0: {
            // The pictures come in any order: a late backdrop stays behind the rest.
            view->toBack();
            // Only enlarges, by one factor for both axes: a 480 wide picture on a 960 wide screen
            // gets scale 2. The check for a width above 0 also guards the division.
            if (view->width() > 0 && view->width() < w) view->setScale(w / view->width(), w / view->width());
            view->setAlpha(0);
            tweens.to(view, {.alpha = 1, .timeMs = 500});
            break;
        }
        case 1: {
            // Swings up about its bottom edge from hanging below the screen.
            view->setAnchor(0.5, 1);
            // With the anchor on the bottom edge, half the height puts the upright picture around
            // the middle: at height 200 the edge sits at 100 and the picture reaches up to -100.
            view->setY(view->height() / 2);
            view->setRotation(180);
            tweens.to(view, {.rotation = 0, .timeMs = 800, .easing = engine::easing::outBounce});
            break;
        }
        case 2: {
            // The resting place is read before the picture is moved a full screen height up, as
            // the tween needs it as its target.
            const double y = view->y();
            view->setY(-h);
            tweens.to(view, {.y = y, .timeMs = 400, .delayMs = 400, .easing = engine::easing::outBounce});
            break;
        }
        case 3: {
            // Starts oversized and transparent, then shrinks to its natural size while fading in.
            view->setScale(1.8, 1.8);
            view->setAlpha(0);
            tweens.to(view, {.alpha = 1, .xScale = 1, .yScale = 1, .timeMs = 400, .delayMs = 400,
                             .easing = engine::easing::outBounce});
            break;
        }
        default:
            // Coordinates run from the middle, so this is 30 in from the top right corner: on a
            // 480 by 320 screen, 210 and -130.
            view->setPosition(w / 2 - 30, -h / 2 + 30);
            break;
    }
}

// Empties the list too, so a repeated call finds no picture to destroy twice.
void RoadToVegasV2EndOfOverlay::destroy() {
    for (auto& picture : pictures_) picture->destroy();
    pictures_.clear();
    BaseOverlay::destroy();
}

// --- The two unwired panels ------------------------------------------------------------------------------

std::shared_ptr<engine::Group> RoadToVegasV2Panel::show(engine::Group& parent) {
    // Removes the group of an earlier showing first, which keeps a panel to one view at a time.
    destroy();
    view_ = kit::_newGrp(&parent);
    kit::Utils::stopPropagation(*view_);
    if (kind_ == Kind::Timeout) {
        googleAnalyticsManager->trackEvent("Journey", "Timeout splash shown", "", 0);
        auto options = introOptions("5b2a63", "2e1532", "journeyv2.timeout_title", "journeyv2.timeout_desc",
                                    "journeyv2.timeout_go_button");
        // The flag is passed on as it is, since this setting means "off": a ticked box stores true
        // here, where the splash hands on false.
        options.store = [](bool ticked) { dataManager->setZado2VizovTimeout(ticked); };
        // Holds a plain `this`, so the panel object must outlive the view it shows. The same goes
        // for the jackpot's button below.
        options.onButton = [this] { destroy(); };
        // Replacing the pointer lets go of the previous showing's window, which destroy() had left
        // alive.
        window_ = std::make_shared<RoadToVegasIntroWindow>(*view_, options);
        return view_;
    }
    googleAnalyticsManager->trackScreen("Journey Jackpot");
    kit::_newImg(view_, roadToVegasV2Asset("/jackpot/bg_jackpot"));
    roadToVegasText(*view_, kit::S_("journeyv2.jackpot_title1"), true, 18, 0, -60, "ffffff");
    // The amount is a fixed text, not read from the manager. The last argument is 70% of the
    // screen width, 336 on a 480 wide screen.
    roadToVegasText(*view_, kit::S_("journeyv2.jackpot_info", {{"star_amount", "60"}}), false, 13, 0, 10, "ffffff",
                    kit::_screenWidth() * 0.7);
    auto later = kit::Utils::getGenericButton(kit::S_("journeyv2.jackpot_later_button"), 160, [this] { destroy(); },
                                              themeManager->getDefaultButtonHexColor(), 40, 14);
    later.view->setY(80);
    view_->insert(later.view);
    return view_;
}

// `view_` keeps pointing to the removed group, so view() is not null after closing, only before
// the first showing.
void RoadToVegasV2Panel::destroy() {
    // The window goes at the next showing: its own button may be the caller.
    if (view_) view_->removeSelf();
}

// Each factory makes a new overlay per call, so no state carries over between two instances opened
// under the same name.
void registerRoadToVegasV2Overlays(OverlayRegistry& registry) {
    registry.add(RoadToVegasV2Overlay::kName, [] { return std::make_shared<RoadToVegasV2Overlay>(); });
    registry.add(RoadToVegasV2Splash::kName, [] { return std::make_shared<RoadToVegasV2Splash>(); });
    registry.add(RoadToVegasV2LockScreen::kName, [] { return std::make_shared<RoadToVegasV2LockScreen>(); });
    registry.add(RoadToVegasV2EndOfOverlay::kName, [] { return std::make_shared<RoadToVegasV2EndOfOverlay>(); });
}
