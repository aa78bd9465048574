/*
 * Composes the result photos: a masked window holds the horse pictures and flash images, and a
 * frame is drawn over it. One shared helper builds the empty photo, two others add horses and
 * flashes, and the public functions choose the pictures, angles and flash count. Drawing order
 * follows creation order, so a horse further back has to be added first. Beside them stand small
 * helpers for the asset paths, sounds and shop theme.
 */
#include "src/view/events-v2/rivozadiravi2/scenario/DERBY/overlays/components/Polaroid.h"

#include "engine/display/FillEffect.h"
#include "engine/display/Group.h"
#include <nlohmann/json.hpp>

#include "src/manager/assetManager.h"
#include "src/manager/eventManager.h"
#include "src/manager/soundManager.h"
#include "src/view/baseClasses/BaseDisplayClass.h"
#include "utils/kit/Anim.h"
#include "utils/kit/Globals.h"

namespace derbywin {

namespace {

constexpr double kFrontAngle = 25, kBackAngle = 22, kBackShift = -100, kFlashX = 40, kFlashY = -20;
constexpr double kMadeFlash = 0.8;

// The mask cuts the window group alone, so the frame, made after it as its sibling, stays whole
// and is drawn over the window. A missing mask leaves the window uncut.
Polaroid photo(const std::string& frame, const std::string& mask, const std::shared_ptr<TweenGroup>& parentTweens) {
    Polaroid made;
    made.view = BaseDisplayClass::create(parentTweens);
    made.view->setName("derby.win.photo." + frame);
    made.window = kit::_newGrp(made.view);
    if (auto picture = assetManager->getAssetMask("derby2019/win/" + mask)) picture->applyTo(*made.window);
    made.frame = kit::_newImg(made.view, "derby2019/win/" + frame);
    return made;
}

// Null means there was no colour and nothing was added; the horses count grows just for pictures
// made.
std::shared_ptr<engine::DisplayObject> horse(Polaroid& photo, const Colour& colour, double x, double angle) {
    if (!colour) return nullptr;
    auto picture = kit::_newImg(photo.window, "derby2019/win/" + *colour);
    picture->setX(x);
    picture->setRotation(angle);
    ++photo.horses;
    return picture;
}

void flashes(Polaroid& photo, int count) {
    for (int i = 0; i < count; ++i) {
        auto flash = kit::_newImg(photo.window, "derby2019/win/cameraflash");
        engine::setBlendMode(*flash, engine::BlendMode::Add);
        // The first flash goes right of the centre at 40, a second one left at -40.
        flash->setPosition(i == 0 ? kFlashX : -kFlashX, kFlashY);
    }
}

}  // namespace

std::string winlayer(const std::string& name) { return "derby2019/win/winlayer/" + name; }

void playSound(const std::string& name) { soundManager->playSFX("derby2019/sounds/" + name); }

// Each step down to outputData.theme is checked, so no event, a wrong shape or a theme that is not
// text gives an empty string.
std::string premiumShopTheme() {
    const auto event = eventManager->getEventByEventType("premiumshop");
    if (!event || !event->is_object() || !event->contains("outputData")) return {};
    const nlohmann::json& out = (*event)["outputData"];
    return out.is_object() && out.contains("theme") && out["theme"].is_string() ? out["theme"].get<std::string>()
                                                                                : std::string();
}

Polaroid polaroid1st(const Colour& winner, const std::shared_ptr<TweenGroup>& parentTweens) {
    auto made = photo("1st", "1st_mask", parentTweens);
    auto picture = horse(made, winner, 0, 0);
    flashes(made, 2);
    kit::Anim::flash(made.frame, kMadeFlash);
    // The picture is null when the winner has no colour; the frame flashes regardless.
    if (picture) kit::Anim::flash(picture, kMadeFlash);
    return made;
}

// The second place in front on the right, the third behind it to the left.
Polaroid placesPhoto(const std::string& frame, const Colour& second, const Colour& third,
                     const std::shared_ptr<TweenGroup>& parentTweens) {
    auto made = photo(frame, "2nd_mask", parentTweens);
    horse(made, third, kBackShift, kBackAngle);
    horse(made, second, 0, kFrontAngle);
    flashes(made, 1);
    return made;
}

Polaroid polaroid2nd(const Colour& second, const Colour& third, const std::shared_ptr<TweenGroup>& parentTweens) {
    return placesPhoto("2nd", second, third, parentTweens);
}

Polaroid polaroid3rd(const Colour& second, const Colour& third, const std::shared_ptr<TweenGroup>& parentTweens) {
    return placesPhoto("3rd", second, third, parentTweens);
}

Polaroid polaroid4th(const Colour& fourth, const std::shared_ptr<TweenGroup>& parentTweens) {
    // Shares the mask of the second and third photos and gets no camera flash.
    auto made = photo("4th", "2nd_mask", parentTweens);
    horse(made, fourth, 0, kBackAngle);
    return made;
}

}  // namespace derbywin
