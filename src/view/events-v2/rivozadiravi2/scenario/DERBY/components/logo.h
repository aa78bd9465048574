#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "src/view/events-v2/rivozadiravi2/scenario/DERBY/components/derbySetup.h"

namespace engine {
class DisplayObject;
class Group;
}  // namespace engine
class TweenGroup;

// The derby logo: the word mark, the horseshoe and the horse showing only
// within the horseshoe. Its animations run on a sub-group of the owner's
// tween group, so the owner's cancelAll stops them too.
class DerbyLogo {
public:
    static constexpr std::int64_t kEntranceMs = 500, kHorseDelayMs = 100, kHorseMs = 600;

    // What a logo is made of and how its horse ends: the team derby's and
    // the horse race's differ only in these.
    struct Look {
        std::string wordMark, horseshoe, horse;  // picture names
        // The horse's mask: a pack mask (maskFromPack) or a resource file,
        // with its scale (none: the file's own) and its shift.
        std::string mask;
        bool maskFromPack = true;
        std::optional<double> maskScale;
        double maskShiftX = 0;
        double horseEndRotation = 0;
        std::int64_t shoeDelayMs = 0, horseDelayMs = kHorseDelayMs;
    };
    // The team derby's look in its pack.
    static Look teamLook(const DerbySetup& setup);

    DerbyLogo(const DerbySetup& setup, TweenGroup& ownerTweens);
    DerbyLogo(const Look& look, TweenGroup& ownerTweens);
    // The entrance; every call starts the horse and the horseshoe over while
    // the word mark, once in place, stays there.
    void animate();
    const std::shared_ptr<engine::Group>& getView() const { return view_; }

    const std::shared_ptr<engine::DisplayObject>& wordMark() const { return wordMark_; }
    const std::shared_ptr<engine::Group>& horseshoeGroup() const { return shoeGroup_; }
    const std::shared_ptr<engine::DisplayObject>& horse() const { return horse_; }

private:
    std::shared_ptr<engine::Group> view_, shoeGroup_, horseMask_;
    std::shared_ptr<engine::DisplayObject> wordMark_, shoe_, horse_;
    std::shared_ptr<TweenGroup> tweens_;
    double horseEndRotation_ = 0;
    std::int64_t shoeDelayMs_ = 0, horseDelayMs_ = kHorseDelayMs;
};
