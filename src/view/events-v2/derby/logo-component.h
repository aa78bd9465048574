#pragma once

#include <cstdint>
#include <memory>
#include <string>

class DerbyLogo;
class TweenGroup;
namespace engine {
class DisplayObject;
class Group;
}  // namespace engine

namespace channelrace::horse {

// The horse race's logo: the team derby's logo in the race's pack, with its
// own horseshoe mask, on an optional plate whose lights swap once it runs.
// Its animations run in a sub-group of the owner's tween group.
class RaceLogo {
public:
    static constexpr std::int64_t kLightsMs = 300;

    RaceLogo(TweenGroup& ownerTweens, bool noFrame);
    ~RaceLogo();
    // The entrance, and the plate's lights from then on.
    void animate();
    const std::shared_ptr<engine::Group>& view() const { return view_; }
    const DerbyLogo& logo() const { return *logo_; }

private:
    std::shared_ptr<TweenGroup> tweens_;
    std::shared_ptr<engine::Group> view_;
    std::shared_ptr<engine::DisplayObject> lights1_, lights2_;
    std::unique_ptr<DerbyLogo> logo_;
};

// Two lights of a plate taking turns every everyMs (the first one on at the
// start), in the tween group.
void swapLights(TweenGroup& tweens, std::int64_t everyMs, const std::shared_ptr<engine::DisplayObject>& first,
                const std::shared_ptr<engine::DisplayObject>& second);

// The horse's mask file for the race's theme ("" gives "logo_horseshoe-.png").
std::string logoMaskFile();

}  // namespace channelrace::horse
