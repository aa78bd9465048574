#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/display/Forward.h"

class TweenGroup;
class BaseDisplayClass;

// The photos of the result show: a frame over a masked window with the
// photographed horses and the camera flashes. Colours are the racers'
// horse colours; a colour that is not there leaves its horse out.
namespace derbywin {

using Colour = std::optional<std::string>;

struct Polaroid {
    std::shared_ptr<BaseDisplayClass> view;
    std::shared_ptr<engine::Group> window;
    std::shared_ptr<engine::DisplayObject> frame;
    int horses = 0;  // the horse pictures in the window
};

// The winner's photo; frame and horse flash when it is made.
Polaroid polaroid1st(const Colour& winner, const std::shared_ptr<TweenGroup>& parentTweens);
// The second place in front, the third behind it.
Polaroid polaroid2nd(const Colour& second, const Colour& third, const std::shared_ptr<TweenGroup>& parentTweens);
// The second place ahead, the third, photographed, behind it.
Polaroid polaroid3rd(const Colour& second, const Colour& third, const std::shared_ptr<TweenGroup>& parentTweens);
Polaroid polaroid4th(const Colour& fourth, const std::shared_ptr<TweenGroup>& parentTweens);

// "derby2019/win/winlayer/" + name.
std::string winlayer(const std::string& name);
// Plays a sound of the derby pack ("derby2019/sounds/" + name).
void playSound(const std::string& name);
// The theme of the running premium-shop event; empty: none.
std::string premiumShopTheme();

}  // namespace derbywin
