/*
 * Puts a calendar event's welcome pictures on screen, with snow and jingles where the layer's Look
 * asks for them. Control runs from init through present, which works out the picture folder and
 * starts the load, to build, which lays out whatever arrived. The members set on the way are
 * released again in destroy, where the frame listener has to go before the snow it draws. The
 * function at the end ties each module name to its own Look, so the editions share this one class.
 */
#include "src/view/events-v2/daily-bonus-calendar-spring20/CalendarWelcomeLayer.h"

#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/display/Group.h"
#include "engine/json/JsonRead.h"
#include "src/manager/assetManager/BulkRemoteImages.h"
#include "src/manager/localizationManager.h"
#include "src/manager/soundManager.h"
#include "src/manager/tweenManager.h"
#include "src/manager/uimanager/OverlayRegistry.h"
#include "src/view/events-v2/daily-bonus-calendar-core/CalendarModules.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/CalendarViewModules.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/SnowFlakesClass.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/HelpRecordFolder.h"
#include "src/view/factory/overlay-pictures.h"
#include "utils/kit/Anim.h"
#include "utils/kit/AssetPath.h"
#include "utils/kit/Globals.h"

namespace jr = engine::json;

namespace dbc {

namespace {
constexpr const char* kWelcomeContext = "calendar welcome";
}  // namespace

CalendarWelcomeLayer::CalendarWelcomeLayer(Look look) : look_(std::move(look)) {}

// Defaulted here because the header only forward-declares SnowFlakes, and destroying a unique_ptr
// needs the complete type.
CalendarWelcomeLayer::~CalendarWelcomeLayer() = default;

void CalendarWelcomeLayer::init(const OverlayParams& params) {
    BaseOverlay::init(params);
    enableBackgroundTapClose();
    present();
}

void CalendarWelcomeLayer::present() {
    BaseOverlay::present();
    addSpinner();
    const auto& teaserData = jr::getObject(params().data(), "teaserData", kWelcomeContext);
    const auto folder = helpRecordFolder(teaserData, kWelcomeContext);
    // Without a folder there is no address to load from, so the layer closes itself before any
    // list exists.
    if (!folder) {
        close();
        return;
    }
    const std::string& base = folder->base;
    const std::string& locale = folder->locale;
    // Only the welcome picture varies by locale. The locale string follows "welcome" directly, so
    // any separator has to be part of it already.
    auto list = BulkImageList::create();
    (*list)["bg"].url = base + "welcome_bg.png";
    (*list)["welcome"].url = base + "welcome" + locale + ".png";
    (*list)["welcome_left"].url = base + "welcome_left.png";
    (*list)["welcome_right"].url = base + "welcome_right.png";
    // Stored before the load starts, because the accessor passed below reads list_. After destroy
    // has reset it, the accessor yields null.
    list_ = list;
    loadShowingPictures(
        *this, list, [](BaseOverlay& o) { return static_cast<CalendarWelcomeLayer&>(o).list_.get(); },
        [](BaseOverlay& o, BulkImageList& loaded) { static_cast<CalendarWelcomeLayer&>(o).build(loaded); }, kWelcomeContext);
}

void CalendarWelcomeLayer::build(BulkImageList& list) {
    removeSpinner();
    // Gives null for a key the list does not hold, which is why each picture is checked before it
    // is used.
    const auto picture = [&list](const char* key) {
        auto* item = list.find(key);
        return item ? item->group : nullptr;
    };
    if (auto bg = picture("bg")) {
        bg->setPosition(0, 0);
        addToContent(bg);
    }
    left_ = picture("welcome_left");
    right_ = picture("welcome_right");
    welcome_ = picture("welcome");
    slideIn(left_, -1, 0);
    slideIn(right_, 1, look_.rightDrop);
    if (look_.snow && content()) {
        const double width = kit::_screenWidth(), height = kit::_screenHeight();
        // The edition's own snow is tried first. If the folder is empty, lacks the module or
        // yields no maker, snow_ stays null and the frame's own class takes over below.
        if (!look_.snowFolder.empty() && calendarModules().has(look_.snowFolder, "SnowFlakesClass")) {
            if (auto make = calendarModules().find<modules::SnowMake>(look_.snowFolder, "SnowFlakesClass"))
                snow_ = make(tweenGroup(), width, height, kSnowWind, kSnowFlakes);
        }
        if (!snow_) snow_ = std::make_unique<SnowFlakes>(tweenGroup(), width, height, kSnowWind, kSnowFlakes);
        // Moves the snow's origin from the centre to the top left corner: a 480 by 320 screen
        // gives -240, -160.
        snow_->view()->setPosition(-width / 2, -height / 2);
        content()->insert(snow_->view());
        SnowFlakes* snow = snow_.get();
        snowFrame_ = engine::runtime().addFrameListener(*snow_->view(), [snow](const engine::FrameEvent&) {
            snow->makeSnow();
        });
    }
    if (welcome_) {
        welcome_->setPosition(0, -10);
        addToContent(welcome_);
        kit::Anim::bounce(welcome_, 1.5);
    }
    playSound(kIntroSound);
}

// From just beyond its screen edge to its resting place, its bottom on the
// screen's bottom.
void CalendarWelcomeLayer::slideIn(const std::shared_ptr<engine::DisplayObject>& side, double direction,
                                   double drop) {
    if (!side) return;
    const double halfWidth = kit::_screenWidth() / 2, halfSide = side->width() / 2;
    // On a 480 wide screen a 100 wide left picture starts at -(240 + 50) = -290 and rests at -(240
    // - 50) = -190. An inset of -30 moves the rest to -220, 30 beyond the edge.
    side->setPosition(direction * (halfWidth + halfSide), kit::_screenHeight() / 2 - side->height() / 2 + drop);
    addToContent(side);
    tweenGroup()->to(side, {.x = direction * (halfWidth - halfSide - look_.sideInset), .easing = engine::easing::outBack});
    kit::Anim::bounce(side, 0.5);
}

void CalendarWelcomeLayer::playSound(const char* name) {
    if (look_.sounds) soundManager->playSFX(name, {}, 0, look_.soundSlug);
}

void CalendarWelcomeLayer::destroy() {
    // The check keeps a repeated destroy from playing the closing jingle again.
    if (!isDestroyed() && look_.sounds) {
        playSound(kClosingSound);
        soundManager->stopSound(kIntroSound);
    }
    // The listener holds a plain pointer to the snow, so it is removed before the snow is
    // destroyed.
    if (snowFrame_) engine::runtime().removeFrameListener(snowFrame_);
    snowFrame_ = {};
    if (snow_) snow_->destroy();
    snow_.reset();
    left_.reset();
    right_.reset();
    welcome_.reset();
    list_.reset();
    BaseOverlay::destroy();
}

void registerCalendarWelcomeLayers(OverlayRegistry& registry) {
    // The winter's jingles go silent with its calendar sounds; xmas18 plays them plainly.
    const std::pair<const char*, CalendarWelcomeLayer::Look> layers[] = {
        {CalendarWelcomeLayer::kWinterModule, {.snow = true, .snowFolder = "src.view.events-v2.daily-bonus-calendar-xmas19", .sounds = true, .soundSlug = "xmas19"}},
        {CalendarWelcomeLayer::kXmas18Module, {.snow = true, .sounds = true, .soundSlug = ""}},
        {CalendarWelcomeLayer::kSummerModule, {.sideInset = -30, .rightDrop = 30, .snow = false, .sounds = false, .soundSlug = ""}},
    };
    for (const auto& [module, look] : layers) {
        // The look is captured by copy, since the factory outlives this function's local table.
        registry.add(module, [look] { return std::make_shared<CalendarWelcomeLayer>(look); });
    }
}

}  // namespace dbc
